// Buttons pressed by name, by mouse and by several fingers at once.
#include "platform/resources/prefab.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

using Log = std::vector<std::string>;

// Names stand in for a finger here: a press stays held until the release by the same name, and
// that release is what completes the click. No frame is run, so every event must reach the log
// inside the call itself.
TEST_F(UiTest, NamedPressesSendPressReleaseAndClickInOrder) {
  GameObject* panel = Element("PlayPanel", {0, 0}, {1280, 720});
  MakeButton("btnThrottleG1", {400, -200}, {200, 200}, panel);
  MakeButton("btnPause", {-500, 300}, {80, 80}, panel);
  auto& ui = EventSystem::Get();

  EXPECT_TRUE(ui.PressByName(*panel, "btnThrottleG1"));
  EXPECT_EQ(log, Log{"btnThrottleG1.press"});
  EXPECT_TRUE(ui.ReleaseByName(*panel, "btnThrottleG1"));
  EXPECT_TRUE(ui.ClickByName(*panel, "btnPause"));
  EXPECT_EQ(log, (Log{"btnThrottleG1.press", "btnThrottleG1.release", "btnThrottleG1.click",
                      "btnPause.press", "btnPause.release", "btnPause.click"}));
  // The search over every canvas finds it too.
  EXPECT_TRUE(ui.ClickByName("btnPause"));
  // The second click on btnPause adds its own press, release and click to the six entries above.
  EXPECT_EQ(log.size(), 9u);
}

// One button goes through every obstacle in turn, and each is undone before the next. The log is
// never cleared, so a refused click that sent even a lone press would also spoil the final
// comparison.
TEST_F(UiTest, NamedPressesMeetWhatAPlayerWouldMeet) {
  Button* play = MakeButton("btnPlay", {0, 0});
  MakeButton("btnHidden", {300, 0})->gameObject()->SetActive(false);
  auto& ui = EventSystem::Get();

  struct Case {
    const char* what;
    std::function<void()> setUp;
  };
  // Declared ahead of the table because the lambda fills it by reference and the loop destroys
  // what it points to.
  GameObject* cover = nullptr;
  const Case refused[] = {
      {"not interactable", [&] { play->SetInteractable(false); }},
      {"covered by a popup",
       [&] {
         // 400 x 300 around the same centre as the 200 x 80 button, and created later, so it lies
         // on top and leaves no part of the button free.
         cover = Element("imgMsg", {0, 0}, {400, 300});
         cover->AddComponent<Image>();
       }},
      {"moved off the screen",
       [&] {
         // The canvas ends 640 units right of its centre, while the button now spans 1900 to 2100.
         play->transform()->SetLocalPosition({2000, 0, 0});
       }},
  };
  for (const Case& c : refused) {
    c.setUp();
    EXPECT_FALSE(ui.ClickByName("btnPlay")) << c.what;
    EXPECT_TRUE(log.empty()) << c.what;
    // Put it back as it was.
    play->SetInteractable(true);
    // The comma keeps both steps under the if. Without the reset to null, the next pass would
    // destroy the same object again.
    if (cover) DestroyNow(cover), cover = nullptr;
    play->transform()->SetLocalPosition({0, 0, 0});
  }
  EXPECT_FALSE(ui.ClickByName("btnHidden"));
  EXPECT_FALSE(ui.ClickByName("btnMissing"));
  EXPECT_FALSE(ui.ReleaseByName("btnPlay"));  // never pressed
  EXPECT_TRUE(ui.ClickByName("btnPlay"));
  EXPECT_EQ(log, (Log{"btnPlay.press", "btnPlay.release", "btnPlay.click"}));
}

TEST_F(UiTest, TwoFingersHoldTwoButtonsIndependently) {
  MakeButton("btnThrottleG1", {400, -200}, {200, 200});
  MakeButton("btnSteerLeft", {-400, -200}, {200, 200});
  // Screen turns this into pixel (1040, 560). Running a frame after each injection fixes the order
  // of the log entries.
  Input::InjectTouch(1, Screen({400, -200}), Touch::Phase::Began);
  Frame();
  Input::InjectTouch(2, Screen({-400, -200}), Touch::Phase::Began);
  Frame();
  Input::InjectTouch(2, Screen({-400, -200}), Touch::Phase::Ended);
  Frame();
  // The throttle finger is still down and moves a little on the button.
  Input::InjectTouch(1, Screen({420, -190}), Touch::Phase::Moved);
  Frame();
  // The move to (420, -190) stays within the button's 300 to 500 by -300 to -100, so it logs
  // nothing. Nor does the second finger's lift end the first finger's press.
  EXPECT_EQ(log, (Log{"btnThrottleG1.press", "btnSteerLeft.press", "btnSteerLeft.release",
                      "btnSteerLeft.click"}));
  // Slid off the button before lifting: released, but no click.
  Input::InjectTouch(1, Screen({0, 0}), Touch::Phase::Moved);
  Frame();
  Input::InjectTouch(1, Screen({0, 0}), Touch::Phase::Ended);
  Frame();
  EXPECT_EQ(log.back(), "btnThrottleG1.release");
  EXPECT_EQ(log.size(), 5u);
}

// Both button changes arrive before the frame runs. Looking only at the final state would show a
// button that is up and miss the tap.
TEST_F(UiTest, MouseTapWithinOneFrameIsAWholeClick) {
  MakeButton("btnPlay", {0, 0});
  Input::InjectMouseMove(Screen({10, 10}));
  Input::InjectMouseButton(0, true);
  Input::InjectMouseButton(0, false);
  Frame();
  EXPECT_EQ(log, (Log{"btnPlay.press", "btnPlay.release", "btnPlay.click"}));
}

TEST_F(UiTest, AButtonHiddenWhileHeldHearsItsRelease) {
  GameObject* hud = Element("PlayPanel", {0, 0}, {1280, 720});
  MakeButton("btnThrottleG1", {400, -200}, {200, 200}, hud);
  auto& ui = EventSystem::Get();
  ASSERT_TRUE(ui.PressByName("btnThrottleG1"));
  hud->SetActive(false);  // the race ends under the player's thumb
  Frame();
  // Hiding the panel ends the press with a release but no click, so whatever the button was
  // driving stops without being triggered.
  EXPECT_EQ(log, (Log{"btnThrottleG1.press", "btnThrottleG1.release"}));
  // Lifting the finger later changes nothing; shown again, it is not held.
  EXPECT_TRUE(ui.ReleaseByName("btnThrottleG1"));
  hud->SetActive(true);
  Frame();
  EXPECT_EQ(log.size(), 2u);
  EXPECT_FALSE(
      hud->transform().Find("btnThrottleG1")->gameObject()->GetComponent<Button>()->isPressed());
}

TEST_F(UiTest, DragHandlersHearBeginDragAndEnd) {
  struct Spinner : Component, DragHandler {
    std::vector<std::string> events;
    Vec2 travelled{0, 0};
    void OnPointerDown(const PointerEvent&) override { events.push_back("down"); }
    void OnBeginDrag(const PointerEvent&) override { events.push_back("begin"); }
    // Summing the deltas makes the total independent of how many calls the drag is split into. It
    // must reach 760 - 640 = 120 pixels, including the stretch travelled before the drag was
    // recognised.
    void OnDrag(const PointerEvent& e) override { travelled += e.delta; }
    void OnEndDrag(const PointerEvent&) override { events.push_back("end"); }
  };
  GameObject* area = Element("InputRotate", {0, 0}, {600, 400});
  area->AddComponent<Image>()->color.a = 0;  // invisible, still catches the finger
  auto* spinner = area->AddComponent<Spinner>();
  const Vec2 from = Screen({0, 0}), to = Screen({120, 0});
  EventSystem::Get().DragScreen(from, to, 6);
  EXPECT_EQ(spinner->events, (std::vector<std::string>{"down", "begin", "end"}));
  EXPECT_NEAR(spinner->travelled.x, 120, 1e-3);

  // A wobble under the threshold is no drag.
  spinner->events.clear();
  EventSystem::Get().DragScreen(from, from + Vec2(3, 0), 3);
  // Three pixels in all: the touch is heard, but without a begin there must be no end either.
  EXPECT_EQ(spinner->events, (std::vector<std::string>{"down"}));
}

TEST_F(UiTest, ACopyOfAButtonIsNeitherHeldNorWired) {
  Button* original = MakeButton("btnBuy", {0, 0});
  // Pressed before the copy is made, so there is a held state that could wrongly be carried over.
  ASSERT_TRUE(EventSystem::Get().PressByName("btnBuy"));
  GameObject* copy = Instantiate(*original->gameObject(), &root->transform());
  copy->name = "btnBuyCopy";
  // The copy spans -240 to -160 and the original -40 to 40, so neither covers the other when
  // clicked.
  copy->transform().SetLocalPosition({0, -200, 0});
  Button* b = copy->GetComponent<Button>();
  EXPECT_FALSE(b->isPressed());
  // MakeButton's listeners hold the name btnBuy, so a copied one would log the copy's click under
  // the original's name.
  EXPECT_EQ(b->onClick.listenerCount(), 0);
  EXPECT_TRUE(EventSystem::Get().ClickByName("btnBuyCopy"));
  EXPECT_EQ(log, Log{"btnBuy.press"});
}

TEST_F(UiTest, ActiveTextsAreListedByNameWithTheirContent) {
  GameObject* panel = Element("OverPanel", {0, 0}, {1280, 720});
  Element("txtScoreValue", {0, 0}, {200, 50}, panel)->AddComponent<Text>()->text = "2345";
  GameObject* hidden = Element("txtX", {0, 100}, {200, 50}, panel);
  hidden->AddComponent<Text>()->text = "X2";
  // The hidden text sits between the two visible ones, so leaving it out must not disturb their
  // order.
  hidden->SetActive(false);
  Element("txtTotalCoins", {0, -100}, {200, 50}, panel)->AddComponent<Text>()->text =
      "<color=#FFFF00FF>700</color>";
  const auto texts = EventSystem::Get().ActiveTexts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].path, "Canvas/OverPanel/txtScoreValue");
  EXPECT_EQ(texts[0].text, "2345");
  EXPECT_EQ(texts[1].name, "txtTotalCoins");
  EXPECT_EQ(StripRichText(texts[1].text), "700");
}

}  // namespace
}  // namespace uitest

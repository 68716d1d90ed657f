// Keyboard and pad navigation, sliders and dropdowns.
#include <map>
#include <string>

#include "platform/ui/dropdown.h"
#include "platform/ui/slider.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

using Log = std::vector<std::string>;

void Tap(Key k) {
  Input::InjectKey(k, true);
  Engine::Get().RunFrames(1);
  Input::InjectKey(k, false);
  Engine::Get().RunFrames(1);
}

TEST_F(UiTest, ArrowsMoveFocusAndEnterClicks) {
  // A row of three with one below the middle.
  Button* left = MakeButton("btnCars", {-300, 0});
  Button* mid = MakeButton("btnPlay", {0, 0});
  MakeButton("btnSet", {300, 0});
  Button* below = MakeButton("btnRate", {0, -200});
  auto& ui = EventSystem::Get();

  Tap(Key::Right);  // the first press only shows the focus, top left first
  EXPECT_EQ(ui.focused(), left);
  EXPECT_TRUE(ui.showFocus());
  Tap(Key::Right);
  EXPECT_EQ(ui.focused(), mid);
  Tap(Key::Down);
  EXPECT_EQ(ui.focused(), below);
  Tap(Key::Down);  // nothing further down: the focus stays
  EXPECT_EQ(ui.focused(), below);
  Tap(Key::Enter);
  EXPECT_EQ(log, (Log{"btnRate.press", "btnRate.release", "btnRate.click"}));

  // A popup over the screen keeps the focus to itself.
  GameObject* popup = Element("ExitPanel", {0, 0}, {1280, 720});
  popup->AddComponent<Image>()->color = {0, 0, 0, 0.5f};
  Button* yes = MakeButton("btnYes", {-100, 0}, {150, 80}, popup);
  Button* no = MakeButton("btnNo", {100, 0}, {150, 80}, popup);
  ui.SetFocus(yes);
  Tap(Key::Right);
  EXPECT_EQ(ui.focused(), no);
  Tap(Key::Right);
  EXPECT_EQ(ui.focused(), no);

  // The pad works the same way.
  int backs = 0;
  ui.onBack.AddListener([&] { ++backs; });
  Input::InjectPadConnected(true);
  Input::InjectPadButton(PadButton::DpadLeft, true);
  Frame();
  Input::InjectPadButton(PadButton::DpadLeft, false);
  Input::InjectPadButton(PadButton::B, true);
  Frame();
  EXPECT_EQ(ui.focused(), yes);
  EXPECT_EQ(backs, 1);
  Tap(Key::Escape);
  EXPECT_EQ(backs, 2);

  // While a race steers with the arrows, they leave the focus alone; back still works.
  ui.navigationEnabled = false;
  Tap(Key::Right);
  Tap(Key::Enter);
  EXPECT_EQ(ui.focused(), yes);
  EXPECT_EQ(log.size(), 3u);
  Tap(Key::Escape);
  EXPECT_EQ(backs, 3);
}

TEST_F(UiTest, FocusMovesToTheNearestControlAheadRowByRow) {
  // Two columns of three rows, close together, and an off-centre button
  // under them: from it, the column above is far across and near along, the
  // case where a score of distance along over distance squared jumped a row.
  const float xs[] = {-150, 150};
  const float ys[] = {160, 80, 0};
  std::map<std::string, Button*> grid;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 2; ++col) {
      const std::string name = "r" + std::to_string(row + 1) + (col ? "R" : "L");
      grid[name] = MakeButton(name, {xs[col], ys[row]}, {200, 60});
    }
  grid["ok"] = MakeButton("ok", {-10, -80}, {80, 60});
  grid["close"] = MakeButton("close", {560, 320}, {80, 80});
  auto& ui = EventSystem::Get();

  struct Case {
    const char* from;
    Key key;
    const char* to;
  };
  const Case cases[] = {
      {"ok", Key::Up, "r3L"},  // the row straight above, not the one past it
      {"r3L", Key::Up, "r2L"},     {"r2L", Key::Up, "r1L"},
      {"r1L", Key::Up, "close"},    // the only control above, however far across
      {"close", Key::Up, "close"},  // nothing above: the focus stays
      {"r1L", Key::Right, "r1R"},   // along the row, not to the nearer corner button
      {"r1R", Key::Down, "r2R"},   {"r2R", Key::Left, "r2L"},
      {"r3R", Key::Down, "ok"},    {"ok", Key::Down, "ok"},
      {"r3R", Key::Up, "r2R"},     {"r1R", Key::Right, "close"},  // the only control there
      {"close", Key::Left, "r1R"},
  };
  for (const Case& c : cases) {
    ui.SetFocus(grid[c.from]);
    Tap(c.key);
    ASSERT_NE(ui.focused(), nullptr);
    EXPECT_EQ(ui.focused()->gameObject()->name, c.to) << "from " << c.from;
  }

  // A row with a gap above the current button: Up still stops at that row.
  Destroy(grid["r2L"]->gameObject());
  Frame();
  ui.SetFocus(grid["r3L"]);
  Tap(Key::Up);
  ASSERT_NE(ui.focused(), nullptr);
  EXPECT_EQ(ui.focused()->gameObject()->name, "r2R");
}

TEST_F(UiTest, SliderFollowsThePointerAndTheKeys) {
  GameObject* go = Element("volumeSlider", {0, 0}, {400, 40});
  go->AddComponent<Image>();
  GameObject* fill = Element("Fill", {0, 0}, {0, 0}, go);
  auto* fillRect = fill->GetComponent<RectTransform>();
  auto* slider = go->AddComponent<Slider>();
  slider->fillRect = fillRect;
  std::vector<float> changes;
  slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });

  // Pressing at three quarters of the way along, then dragging to the end.
  EventSystem::Get().DragScreen(Screen({100, 0}), Screen({300, 0}), 4);
  ASSERT_FALSE(changes.empty());
  EXPECT_NEAR(changes.front(), 0.75f, 1e-4);
  EXPECT_EQ(slider->value(), 1);
  EXPECT_EQ(fillRect->anchorMax.x, 1);

  changes.clear();
  slider->SetValueWithoutNotify(0.5f);
  slider->SetValue(0.5f);  // no change, no event
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(fillRect->anchorMax.x, 0.5f);

  EventSystem::Get().SetFocus(slider);
  Tap(Key::Left);
  EXPECT_NEAR(slider->value(), 0.4f, 1e-5);
  EXPECT_EQ(EventSystem::Get().focused(), slider);  // left and right belong to the slider

  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  slider->SetValue(12.7f);
  EXPECT_EQ(slider->value(), 10);
}

TEST_F(UiTest, DropdownOpensChoosesAndCloses) {
  GameObject* go = Element("dropControl", {0, 300}, {300, 60});
  go->AddComponent<Image>();
  GameObject* caption = Element("Label", {0, 0}, {300, 60}, go);
  auto* label = caption->AddComponent<Text>();
  auto* drop = go->AddComponent<Dropdown>();
  drop->options = {"Gyro", "Button", "SteeringWheel"};
  drop->captionText = label;
  std::vector<int> changes;
  drop->onValueChanged.AddListener([&](int v) { changes.push_back(v); });
  drop->SetValueWithoutNotify(1);
  EXPECT_EQ(label->text, "Button");
  EXPECT_TRUE(changes.empty());

  auto& ui = EventSystem::Get();
  ASSERT_TRUE(ui.ClickByName("dropControl"));
  ASSERT_TRUE(drop->isExpanded());
  ASSERT_TRUE(ui.ClickByName(*drop->listObject(), "Item 2"));
  EXPECT_EQ(changes, std::vector<int>{2});
  EXPECT_EQ(label->text, "SteeringWheel");
  EXPECT_FALSE(drop->isExpanded());
  Frame();

  // A press outside the list, or back, closes it without a change.
  ASSERT_TRUE(ui.ClickByName("dropControl"));
  ASSERT_TRUE(ui.ClickByName(*drop->listObject(), "Dropdown List"));
  EXPECT_FALSE(drop->isExpanded());
  Frame();
  ASSERT_TRUE(ui.ClickByName("dropControl"));
  int backs = 0;
  ui.onBack.AddListener([&] { ++backs; });
  Tap(Key::Escape);
  EXPECT_FALSE(drop->isExpanded());
  EXPECT_EQ(backs, 0);  // the list took the back key
  EXPECT_EQ(changes, std::vector<int>{2});
  drop->SetValue(7);  // out of range: clamped
  EXPECT_EQ(drop->value(), 2);
}

}  // namespace
}  // namespace uitest

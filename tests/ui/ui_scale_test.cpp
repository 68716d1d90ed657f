// The UI scale: each screen grows as far as its layout allows and no further,
// 100 % and below lay out as they always did, and the layout check finds the
// texts and buttons a player could not read or reach.
#include "platform/ui/layout_check.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

class UiScaleTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    screen = GameObject::Create("Screen", &root->transform());  // fills the canvas
  }
  void TearDown() override {
    Canvas::SetUiScale(1);
    UiTest::TearDown();
  }
  GameObject* Placed(const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                     GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name, &(parent ? parent : screen)->transform());
    go->AddComponent<RectTransform>()->Place(anchor, pos, size);
    go->AddComponent<Image>();
    return go;
  }
  float ScreenScale() const { return canvas->ScreenUiScale(canvas->RootFrame(1280, 720), *screen); }
  static UiRect OnScreen(GameObject* go) { return go->GetComponent<RectTransform>()->ScreenRect(); }
  Text* Words(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
              const std::string& words, int fontSize) {
    GameObject* go = GameObject::Create(name, &parent->transform());
    go->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, pos, size);
    auto* t = go->AddComponent<Text>();
    t->text = words;
    t->fontSize = fontSize;
    t->wrap = false;
    return t;
  }

  GameObject* screen = nullptr;
};

TEST_F(UiScaleTest, EachScreenGrowsByTheLargestStepItsLayoutAllows) {
  struct Case {
    std::string layout;
    float wanted, expected;
  };
  const Case cases[] = {
      {"small card", 1.5f, 1.5f},        {"small card", 1.25f, 1.25f},
      {"wide card", 1.5f, 1.25f},         // 1000 x 1.25 is the widest under 1280
      {"edge and centre", 1.5f, 1.05f},   // the bottom button rises into the centred one
      {"edge and centre", 0.75f, 0.75f},  // below 1 there is only more room
      {"edge and centre", 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout + " at " + std::to_string(c.wanted));
    // A screen of its own for each layout.
    DestroyNow(screen);
    screen = GameObject::Create("Screen", &root->transform());
    std::vector<GameObject*> parts;
    if (c.layout == "small card") {
      parts.push_back(Placed("card", {0.5f, 0.5f}, {0, 0}, {400, 200}));
    } else if (c.layout == "wide card") {
      parts.push_back(Placed("card", {0.5f, 0.5f}, {0, 0}, {1000, 300}));
    } else {
      parts.push_back(Placed("centred", {0.5f, 0.5f}, {0, -200}, {200, 80}));
      parts.push_back(Placed("bottom", {0.5f, 0}, {0, 60}, {200, 80}));
    }
    Canvas::SetUiScale(c.wanted);
    EXPECT_NEAR(ScreenScale(), c.expected, 1e-4);
    // The screen grows as a whole: every part by the same factor.
    for (GameObject* p : parts)
      EXPECT_NEAR(OnScreen(p).width, p->GetComponent<RectTransform>()->sizeDelta.x * c.expected,
                  0.5f);
    for (GameObject* p : parts) {
      const UiRect r = OnScreen(p);
      EXPECT_GE(r.x, -0.5f);
      EXPECT_GE(r.y, -0.5f);
      EXPECT_LE(r.x + r.width, 1280.5f);
      EXPECT_LE(r.y + r.height, 720.5f);
    }
    if (parts.size() == 2) {
      EXPECT_LE(OnScreen(parts[0]).y + OnScreen(parts[0]).height, OnScreen(parts[1]).y + 0.5f)
          << "the two stay apart";
    }
  }
}

TEST_F(UiScaleTest, AtOneAndBelowEveryFrameIsTheCanvasOwn) {
  GameObject* card = Placed("card", {0.5f, 1}, {30, -100}, {500, 120});
  for (float scale : {0.75f, 0.9f, 1.0f}) {
    Canvas::SetUiScale(scale);
    const UiFrame root = canvas->RootFrame(1280, 720);
    const UiFrame laid = canvas->ScreenRootFrame(root, *screen);
    EXPECT_EQ(laid.toScreen, root.toScreen) << scale;
    EXPECT_FLOAT_EQ(laid.rect.width, root.rect.width) << scale;
    // Anchored to the top: 100 canvas units below it, whatever the scale.
    const UiRect r = OnScreen(card);
    EXPECT_NEAR(r.y + r.height * 0.5f, 100 * scale, 1e-3) << scale;
    EXPECT_NEAR(r.width, 500 * scale, 1e-3) << scale;
  }
}

TEST_F(UiScaleTest, AnAnimationDoesNotMoveTheScaleButAPageThatCameToRestDoes) {
  // A card popping in (its own scale tweened up) counts at its resting size.
  GameObject* card = Placed("card", {0.5f, 0.5f}, {0, 0}, {1000, 300});
  card->transform().SetLocalScale({2, 2, 1});
  Canvas::SetUiScale(1.5f);
  EXPECT_NEAR(ScreenScale(), 1.25f, 1e-4);

  // A page that starts off the window and slides in is measured again once
  // it stands still.
  card->transform().SetLocalScale({1, 1, 1});
  card->GetComponent<RectTransform>()->SetAnchoredPosition({3000, 0});
  Canvas::SetUiScale(1.25f);  // measured afresh, with the card away
  ScreenScale();
  Canvas::SetUiScale(1.5f);
  EXPECT_NEAR(ScreenScale(), 1.5f, 1e-4);
  card->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
  Frame();
  EXPECT_NEAR(ScreenScale(), 1.5f, 1e-4) << "not while it may still be moving";
  for (int i = 0; i < 12; ++i) Frame();
  EXPECT_NEAR(ScreenScale(), 1.25f, 1e-4);
  EXPECT_LE(OnScreen(card).width, 1280.5f);
}

TEST_F(UiScaleTest, TheLayoutCheckFindsWhatAPlayerCouldNotReadOrReach) {
  using Kind = LayoutOverflow::Kind;
  GameObject* card = Placed("card", {0.5f, 0.5f}, {0, 0}, {400, 200});
  Words(card, "fits", {0, 40}, {360, 50}, "PLAY", 30);
  Words(card, "tooLong", {0, -20}, {360, 50}, "A CAPTION FAR TOO LONG FOR ITS CARD", 30);
  // A caption set under its icon on purpose, inside the card around both.
  GameObject* icon = Placed("icon", {0.5f, 0.5f}, {-120, -60}, {40, 40}, card);
  Words(icon, "caption", {0, -30}, {120, 20}, "VIP", 14);
  Words(screen, "offWindow", {700, 0}, {300, 50}, "GONE", 30);
  GameObject* half = Placed("halfOut", {1, 0}, {0, 100}, {120, 60});
  half->AddComponent<Button>();
  GameObject* hidden = Placed("hidden", {1, 0}, {0, 200}, {120, 60});
  hidden->AddComponent<Button>();
  hidden->SetActive(false);

  std::vector<std::string> found;
  for (const LayoutOverflow& o : FindLayoutOverflow()) {
    const char* kind = o.kind == Kind::TextOutsidePanel    ? "panel"
                       : o.kind == Kind::TextOutsideWindow ? "window"
                                                           : "button";
    found.push_back(std::string(kind) + " " + o.path.substr(o.path.rfind('/') + 1));
    EXPECT_FALSE(Describe(o).empty());
  }
  EXPECT_EQ(found,
            (std::vector<std::string>{"panel tooLong", "window offWindow", "button halfOut"}));
}

}  // namespace
}  // namespace uitest

// The UI scale: each screen grows as far as its layout allows and no further,
// 100 % and below lay out as they always did, and the layout check finds the
// texts and buttons a player could not read or reach.
#include <cmath>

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

// A full-screen layout whose central card has no room to grow: the screen
// stays, while the buttons in its corners grow about their corners, each as
// far as the window and the card allow.
TEST_F(UiScaleTest, WhereTheScreenCannotGrowItsCornersGrowAroundAStillCard) {
  // The parts sit in a full-screen group, as a screen's panels often do.
  GameObject* hud = GameObject::Create("hud", &screen->transform());
  GameObject* card = Placed("card", {0.5f, 0.5f}, {0, 0}, {800, 700}, hud);
  Words(card, "title", {0, 300}, {400, 60}, "GARAGE", 40);
  struct Corner {
    const char* name;
    Vec2 anchor, inward;
  };
  const Corner corners[] = {{"TL", {0, 1}, {1, -1}},
                            {"TR", {1, 1}, {-1, -1}},
                            {"BL", {0, 0}, {1, 1}},
                            {"BR", {1, 0}, {-1, 1}}};
  std::vector<GameObject*> clusters;
  for (const Corner& c : corners) {
    // A cluster: a button with its caption under it, 20 units in from the corner.
    GameObject* cluster = GameObject::Create(std::string("cluster") + c.name, &hud->transform());
    clusters.push_back(cluster);
    cluster->AddComponent<RectTransform>()->Place(c.anchor, c.inward * 20.0f, {120, 80}, c.anchor);
    MakeButton(std::string("btn") + c.name, {0, 15}, {120, 50}, cluster);
    Words(cluster, std::string("caption") + c.name, {0, -30}, {120, 20}, "VIP", 14);
  }
  // Wider, on the right edge: the card stops it first.
  GameObject* side = Placed("side", {1, 0.5f}, {-20, 0}, {200, 80}, hud);
  side->GetComponent<RectTransform>()->pivot = {1, 0.5f};

  struct Case {
    float wanted;
    float corner, side;  // the scale each grows to
  };
  const Case cases[] = {
      {1.5f, 1.5f, 1.05f},  // 1280 - 220 x 1.05 still clears the card at 1040
      {1.25f, 1.25f, 1.05f},
      {1.0f, 1.0f, 1.0f},
      {0.75f, 0.75f, 0.75f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.wanted);
    Canvas::SetUiScale(k.wanted);
    Frame();
    const float screenScale = std::min(k.wanted, 1.0f);
    EXPECT_NEAR(ScreenScale(), screenScale, 1e-4) << "the card cannot grow";
    const UiRect c = OnScreen(card);
    EXPECT_NEAR(c.width, 800 * screenScale, 1e-3);
    EXPECT_NEAR(c.x + c.width * 0.5f, 640, 1e-3);
    for (std::size_t i = 0; i < clusters.size(); ++i) {
      const Corner& corner = corners[i];
      SCOPED_TRACE(corner.name);
      const UiRect r = OnScreen(clusters[i]);
      EXPECT_NEAR(r.width, 120 * k.corner, 1e-3);
      EXPECT_NEAR(r.height, 80 * k.corner, 1e-3);
      // Its corner stays 20 units in from the window's, in its own units.
      const float x = corner.anchor.x == 0 ? r.x : 1280 - (r.x + r.width);
      const float y = corner.anchor.y == 0 ? 720 - (r.y + r.height) : r.y;
      EXPECT_NEAR(x, 20 * k.corner, 1e-3);
      EXPECT_NEAR(y, 20 * k.corner, 1e-3);
    }
    EXPECT_NEAR(OnScreen(side).width, 200 * k.side, 1e-3);
    EXPECT_LE(OnScreen(card).x + OnScreen(card).width, OnScreen(side).x + 0.5f);

    std::vector<std::pair<std::string, int>> grown;
    for (const auto& [part, scale] : canvas->GrownParts(canvas->RootFrame(1280, 720), *screen))
      grown.emplace_back(part->name, static_cast<int>(std::lround(scale * 100)));
    if (k.wanted > 1) {
      const int corner = static_cast<int>(std::lround(k.corner * 100));
      EXPECT_EQ(grown, (std::vector<std::pair<std::string, int>>{{"clusterTL", corner},
                                                                 {"clusterTR", corner},
                                                                 {"clusterBL", corner},
                                                                 {"clusterBR", corner},
                                                                 {"side", 105}}));
    } else {
      EXPECT_TRUE(grown.empty());
    }
    EXPECT_TRUE(FindLayoutOverflow().empty());
  }

  // What is drawn is what takes the pointer: a point of the grown button
  // outside where it stood at 100 % presses it.
  Canvas::SetUiScale(1.5f);
  Frame();
  log.clear();
  Input::InjectMouseMove({200, 95});  // at 100 % the button ends at 140 x 70
  Input::InjectMouseButton(0, true);
  Frame();
  Input::InjectMouseButton(0, false);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"btnTL.press", "btnTL.release", "btnTL.click"}));
  log.clear();
  EXPECT_TRUE(EventSystem::Get().ClickByName("btnBR"));
  EXPECT_EQ(log.back(), "btnBR.click");

  // A part in a pop-in animation keeps the scale it had at rest.
  GameObject* tl = clusters[0];
  tl->transform().SetLocalScale({0.2f, 0.2f, 1});
  for (int i = 0; i < 15; ++i) Frame();
  tl->transform().SetLocalScale({1, 1, 1});
  EXPECT_NEAR(OnScreen(tl).width, 180, 1e-3);
}

// Siblings of one size on one anchor are a row, and grow together: the row
// stops where its last button meets the window's edge, rather than each button
// growing as far as it alone could.
TEST_F(UiScaleTest, ARowOfLikeButtonsGrowsAsOne) {
  Placed("card", {0.5f, 0.5f}, {0, 40}, {1250, 400});  // no room for the screen
  std::vector<GameObject*> row;
  for (float x : {20.0f, 440.0f, 860.0f}) {
    GameObject* b = Placed("btn" + std::to_string(static_cast<int>(x)), {0, 0}, {x, 20}, {200, 60});
    b->GetComponent<RectTransform>()->pivot = {0, 0};
    row.push_back(b);
  }
  // One of a size of its own in the top corner grows alone, the whole way.
  GameObject* odd = Placed("odd", {1, 1}, {-20, -20}, {100, 50});
  odd->GetComponent<RectTransform>()->pivot = {1, 1};
  Canvas::SetUiScale(1.5f);
  EXPECT_NEAR(ScreenScale(), 1, 1e-4);
  for (GameObject* b : row) EXPECT_NEAR(OnScreen(b).width, 200 * 1.2f, 1e-3) << b->name;
  EXPECT_LE(OnScreen(row.back()).x + OnScreen(row.back()).width, 1280.5f);
  EXPECT_NEAR(OnScreen(odd).width, 100 * 1.5f, 1e-3);
}

// Screens drawn over each other without a shade, like a race's readouts and
// its buttons on canvases of their own, keep clear of each other: the first
// measured grows until it would meet the other where that stands, the other
// then grows into what room is left. A popup over its shade covers what lies
// beneath and need not.
TEST_F(UiScaleTest, LayeredScreensKeepClearOfEachOtherUnlessOneShadesTheWindow) {
  GameObject* readout = Placed("readout", {0.5f, 1}, {0, -50}, {700, 80});
  GameObject* second = GameObject::Create("Canvas2");
  auto* buttons = second->AddComponent<Canvas>();
  buttons->referenceResolution = {1280, 720};
  GameObject* layer = GameObject::Create("Buttons", &second->transform());
  GameObject* pause = Placed("pause", {1, 1}, {-100, -50}, {150, 64}, layer);

  struct Case {
    bool shaded;
    float readout, pause;
  };
  const Case cases[] = {
      {false, 1.3f, 1.05f},  // 640 + 350 x 1.3 still clears the button at 1105
      {true, 1.5f, 1.5f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.shaded ? "shaded" : "layered");
    if (k.shaded) {
      GameObject* shade = GameObject::Create("shade", &layer->transform());
      shade->AddComponent<RectTransform>()->Stretch();
      shade->AddComponent<Image>()->color = {0, 0, 0, 0.5f};
    }
    Canvas::SetUiScale(1.25f);  // both measured afresh at 150 %, the readout first
    ScreenScale();
    buttons->ScreenUiScale(canvas->RootFrame(1280, 720), *layer);
    Canvas::SetUiScale(1.5f);
    const UiFrame root = canvas->RootFrame(1280, 720);
    EXPECT_NEAR(canvas->ScreenUiScale(root, *screen), k.readout, 1e-4);
    EXPECT_NEAR(buttons->ScreenUiScale(root, *layer), k.pause, 1e-4);
    const UiRect a = OnScreen(readout), b = OnScreen(pause);
    EXPECT_NEAR(b.width, 150 * k.pause, 1e-3);
    if (!k.shaded) {
      EXPECT_LE(a.x + a.width, b.x + 0.5f);
    }
  }
  Canvas::SetUiScale(1);
  DestroyNow(second);
}

TEST_F(UiScaleTest, TheLayoutCheckFindsWhatAPlayerCouldNotReadOrReach) {
  using Kind = LayoutOverflow::Kind;
  GameObject* card = Placed("card", {0.5f, 0.5f}, {0, 0}, {400, 200});
  Words(card, "fits", {0, 40}, {360, 50}, "PLAY", 30);
  // Too long for its box at its size: it shrinks into it and is not reported.
  Words(card, "tooLong", {0, -20}, {360, 50}, "A CAPTION FAR TOO LONG FOR ITS CARD", 30);
  // One line far taller than its thin box at the card's foot: its ink leaves the card.
  Words(card, "tooTall", {0, -80}, {360, 20}, "PLAY", 90);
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
            (std::vector<std::string>{"panel tooTall", "window offWindow", "button halfOut"}));
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

TEST_F(UiScaleTest, TheLayoutCheckFindsTextsRunningIntoEachOther) {
  GameObject* card = Placed("card", {0.5f, 0.5f}, {0, 0}, {600, 300});
  // A label whose box spans its row, and the value at the row's end.
  Words(card, "label", {0, 100}, {560, 40}, "ACCELERATION", 30);
  Text* value = Words(card, "value", {250, 100}, {60, 40}, "3", 30);
  value->alignment = TextAnchor::MiddleRight;
  card->FindChild("label")->GetComponent<Text>()->alignment = TextAnchor::MiddleLeft;
  // Two short captions side by side, well apart.
  Words(card, "left", {-150, 0}, {200, 40}, "PAINT", 30);
  Words(card, "right", {150, 0}, {200, 40}, "SHARE", 30);
  // A dialog's own panel over the card: its text lies over the card's on purpose.
  GameObject* dialog = Placed("dialog", {0.5f, 0.5f}, {0, 100}, {560, 60});
  Words(dialog, "question", {0, 0}, {500, 40}, "LEAVE THE ROAD?", 30);

  std::vector<std::string> found;
  for (const LayoutOverflow& o : FindTextCollisions()) {
    found.push_back(o.path.substr(o.path.rfind('/') + 1) + ": " + o.text);
    EXPECT_EQ(o.kind, LayoutOverflow::Kind::TextOverText);
  }
  EXPECT_EQ(found, std::vector<std::string>{});

  // The label grows (a longer language) into the value.
  card->FindChild("label")->GetComponent<Text>()->text = "BESCHLEUNIGUNG UND HÖCHSTGESCHWINDIGKEIT";
  found.clear();
  for (const LayoutOverflow& o : FindTextCollisions()) {
    found.push_back(o.path.substr(o.path.rfind('/') + 1) + ": " + o.text);
    EXPECT_NE(Describe(o).find("runs into"), std::string::npos);
  }
  EXPECT_EQ(found,
            std::vector<std::string>{"label: BESCHLEUNIGUNG UND HÖCHSTGESCHWINDIGKEIT\" over \"3"});
}

}  // namespace
}  // namespace uitest

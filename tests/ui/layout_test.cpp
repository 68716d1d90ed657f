// Canvas scaling, rect transforms and what a point on the screen hits.
#include <cmath>

#include "ui_fixture.h"

namespace uitest {
namespace {

TEST_F(UiTest, CanvasScaleMatchesWidthHeightOrBetween) {
  struct Case {
    int w, h;
    float match, scale;
  };
  const Case cases[] = {
      {1280, 720, 0.5f, 1},
      {2560, 1440, 0.5f, 2},
      {1280, 1440, 0, 1},
      {1280, 1440, 1, 2},
      {1280, 1440, 0.5f, std::sqrt(2.0f)},  // the geometric middle
      {0, 0, 0.5f, 1},                      // a window not there yet
  };
  for (const Case& c : cases) {
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->ScaleFactor(c.w, c.h), c.scale, 1e-5)
        << c.w << "x" << c.h << " " << c.match;
  }
}

TEST_F(UiTest, RectTransformsPlaceElementsOnScreen) {
  struct Case {
    Vec2 anchorMin, anchorMax, pivot, position, size;
    UiRect expected;  // screen pixels
  };
  const Case cases[] = {
      // Centred, 200 x 100, 50 up: y grows downwards on screen.
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 50}, {200, 100}, {540, 260, 200, 100}},
      // Bottom-left corner, pivot at its own bottom left.
      {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 40}, {10, 660, 100, 40}},
      // Top-right corner, pivot at its own top right.
      {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {1220, 10, 50, 50}},
      // Stretched across the top, 10 units in from each side, 60 high.
      {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-20, 60}, {10, 0, 1260, 60}},
  };
  GameObject* go = Element("imgP1", {0, 0}, {1, 1});
  auto* rt = go->GetComponent<RectTransform>();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - cases) << " of the table");
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->sizeDelta = c.size;
    rt->SetAnchoredPosition(c.position);
    const UiRect r = rt->ScreenRect();
    EXPECT_NEAR(r.x, c.expected.x, 1e-3);
    EXPECT_NEAR(r.y, c.expected.y, 1e-3);
    EXPECT_NEAR(r.width, c.expected.width, 1e-3);
    EXPECT_NEAR(r.height, c.expected.height, 1e-3);
  }

  // On a screen twice the size everything doubles.
  Application::SetScreenSize(2560, 1440);
  rt->Place({0.5f, 0.5f}, {0, 50}, {200, 100});
  const UiRect big = rt->ScreenRect();
  EXPECT_NEAR(big.x, 1080, 1e-3);
  EXPECT_NEAR(big.width, 400, 1e-3);
}

TEST_F(UiTest, ChildrenFollowTheirParentsPositionScaleAndRotation) {
  GameObject* panel = Element("imgMsg", {100, 0}, {400, 200});
  GameObject* child = Element("txtMsg", {50, 0}, {40, 20}, panel);
  auto* rt = child->GetComponent<RectTransform>();
  EXPECT_NEAR(rt->ScreenRect().center().x, 640 + 150, 1e-3);

  // The local position is the anchored position: moving one moves the other.
  child->transform().SetLocalPosition({-300, 10, 0});
  EXPECT_EQ(rt->anchoredPosition(), Vec2(-300, 10));

  child->transform().SetLocalPosition({50, 0, 0});
  panel->transform().SetLocalScale({2, 1, 1});
  EXPECT_NEAR(rt->ScreenRect().center().x, 640 + 100 + 100, 1e-3);
  EXPECT_NEAR(rt->ScreenRect().width, 80, 1e-3);

  // A quarter turn about the view axis swings the child above the pivot.
  panel->transform().SetLocalScale({1, 1, 1});
  panel->transform().SetLocalEulerAngles({0, 0, 90});
  const Vec2 c = rt->ScreenRect().center();
  EXPECT_NEAR(c.x, 740, 1e-3);
  EXPECT_NEAR(c.y, 360 - 50, 1e-3);
  // A scale of zero hides it from the pointer rather than breaking anything.
  panel->transform().SetLocalScale({0, 1, 1});
  EXPECT_FALSE(rt->ScreenToLocal({740, 310}).has_value());
}

TEST_F(UiTest, HitTestFindsTheTopmostRaycastTarget) {
  Button* under = MakeButton("btnPlay", {0, 0});
  // A later sibling is drawn over an earlier one; text is not a raycast
  // target, so a label on a button lets the press through to it.
  GameObject* label = Element("txtPlay", {0, 0}, {200, 80}, under->gameObject());
  label->AddComponent<Text>()->text = "PLAY";
  EXPECT_EQ(EventSystem::Get().HitTest(Screen({0, 0})).target, under);

  GameObject* cover = Element("imgCover", {50, 0}, {100, 80});
  auto* coverImage = cover->AddComponent<Image>();
  EXPECT_EQ(EventSystem::Get().HitTest(Screen({60, 0})).graphic, coverImage);
  EXPECT_EQ(EventSystem::Get().HitTest(Screen({60, 0})).target, nullptr);  // blocks, no handler
  EXPECT_EQ(EventSystem::Get().HitTest(Screen({-60, 0})).target, under);
  coverImage->raycastTarget = false;
  EXPECT_EQ(EventSystem::Get().HitTest(Screen({60, 0})).target, under);

  // A canvas with a higher sort order is on top of it, whatever came first.
  GameObject* popupRoot = GameObject::Create("PopupCanvas");
  auto* popupCanvas = popupRoot->AddComponent<Canvas>();
  popupCanvas->sortOrder = 5;
  GameObject* popupButton = GameObject::Create("btnOk", &popupRoot->transform());
  popupButton->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {100, 100});
  popupButton->AddComponent<Image>();
  auto* ok = popupButton->AddComponent<Button>();
  EXPECT_EQ(EventSystem::Get().HitTest(Screen({0, 0})).target, ok);
  canvas->sortOrder = 10;
  EXPECT_EQ(EventSystem::Get().HitTest(Screen({0, 0})).target, under);
  popupRoot->SetActive(false);
  canvas->sortOrder = 0;
  EXPECT_EQ(EventSystem::Get().HitTest(Screen({0, 0})).target, under);
}

}  // namespace
}  // namespace uitest

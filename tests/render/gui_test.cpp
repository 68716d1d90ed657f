// The immediate-mode pass, headless: components call it from OnGui, clicks
// come from injected mouse events.

#include "platform/imgui/gui.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/render/texture.h"
#include "platform/render/ui_draw_list.h"

namespace {

using namespace platform;

class GuiProbe : public Component {
 public:
  std::function<void()> gui;
  void OnGui() override {
    if (gui) gui();
  }
};

class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Get().UseVirtualClock();
    Input::Reset();
    probe = GameObject::Create("Probe")->AddComponent<GuiProbe>();
  }
  void TearDown() override { Engine::Shutdown(); }
  void Tap(Vec2 at) {
    Input::InjectMouseMove(at);
    Input::InjectMouseButton(0, true);
    Input::InjectMouseButton(0, false);
  }
  GuiProbe* probe = nullptr;
};

TEST_F(GuiTest, ButtonClicksOnlyWhenPressedAndReleasedOverIt) {
  const GuiRect rect{100, 100, 80, 40};
  int clicks = 0;
  probe->gui = [&] { clicks += Gui::InvisibleButton(rect) ? 1 : 0; };

  struct Step {
    const char* name;
    Vec2 press, release;
    int expected;
  };
  const Step steps[] = {
      {"inside", {120, 110}, {150, 130}, 1},
      {"released outside", {120, 110}, {300, 300}, 0},
      {"pressed outside", {10, 10}, {120, 110}, 0},
  };
  for (const Step& s : steps) {
    clicks = 0;
    Input::InjectMouseMove(s.press);
    Input::InjectMouseButton(0, true);
    Engine::Get().RunFrames(2);  // held over frames
    Input::InjectMouseMove(s.release);
    Input::InjectMouseButton(0, false);
    Engine::Get().RunFrames(2);
    EXPECT_EQ(clicks, s.expected) << s.name;
  }
  // A tap inside one frame is a click, reported once.
  clicks = 0;
  Tap({130, 120});
  Engine::Get().RunFrames(3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(GuiTest, OverlappingButtonsTheFirstCallerTakesTheClick) {
  // The order of the promotion screen: the close button is asked first.
  bool close = false, picture = false;
  probe->gui = [&] {
    close |= Gui::InvisibleButton({200, 0, 40, 40});
    picture |= Gui::InvisibleButton({0, 0, 240, 200});
  };
  Tap({220, 20});
  Engine::Get().RunFrames(1);
  EXPECT_TRUE(close);
  EXPECT_FALSE(picture);
  Tap({50, 50});
  Engine::Get().RunFrames(1);
  EXPECT_TRUE(picture);
}

TEST_F(GuiTest, PassDrawsThisFrameOnlyInTheLastOverlay) {
  Texture picture(10, 5);
  probe->gui = [&] {
    Gui::Label({0, 0, 200, 50}, "Hello");
    Gui::DrawTexture({0, 100, 100, 100}, &picture, GuiScale::ScaleToFit);
  };
  // A canvas overlay is drawn under the pass.
  const int canvas = AddOverlay({10, [](UiDrawList& l, int, int) { l.AddRect(0, 0, 1, 1, 0); }});
  Engine::Get().RunFrames(1);
  const auto& lists = BuildOverlays(640, 360);
  ASSERT_EQ(lists.size(), 2u);
  const UiDrawList& pass = lists.back();
  ASSERT_EQ(pass.batches.size(), 2u);  // glyphs, then the picture
  EXPECT_EQ(pass.batches[1].texture, &picture);
  // Fitted: a 2:1 picture in a square sits in the middle half.
  const UiVertex& topLeft = pass.vertices[pass.vertices.size() - 4];
  EXPECT_FLOAT_EQ(topLeft.y, 125.0f);
  EXPECT_FLOAT_EQ(pass.vertices.back().y, 175.0f);

  // A component that stops calling stops showing.
  probe->gui = nullptr;
  Engine::Get().RunFrames(1);
  EXPECT_TRUE(BuildOverlays(640, 360).back().vertices.empty());
  RemoveOverlay(canvas);
}

TEST_F(GuiTest, LabelWrapsAtTheRectangleWidthAndStyleResetsEachFrame) {
  probe->gui = [&] {
    Gui::fontSize = 20;
    Gui::textColor = {1, 0, 0, 1};
    Gui::Label({0, 0, 60, 200}, "one two three four");
  };
  Engine::Get().RunFrames(1);
  const UiDrawList& pass = BuildOverlays(640, 360).back();
  float maxY = 0, maxX = 0;
  for (const UiVertex& v : pass.vertices) {
    maxY = std::max(maxY, v.y);
    maxX = std::max(maxX, v.x);
  }
  EXPECT_GT(maxY, 40.0f);  // more than one line
  EXPECT_LE(maxX, 62.0f);
  EXPECT_EQ(pass.vertices[0].rgba, PackColor({1, 0, 0, 1}));
  probe->gui = [] {};
  Engine::Get().RunFrames(1);
  EXPECT_EQ(Gui::fontSize, 16.0f);
}

}  // namespace

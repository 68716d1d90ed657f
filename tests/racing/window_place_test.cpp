// Where the window opens and at what sizes: never larger than the display or
// off it, the sizes offered fitted to it, and the place and size the player
// chose remembered for the next run.

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/prefs/store.h"
#include "platform/ui/text.h"
#include "platform/window/display.h"
#include "platform/window/window.h"
#include "racing/display_settings.h"

namespace {

using platform::DesktopArea;
using platform::FitWindowToArea;
using platform::WindowGeometry;

TEST(WindowPlace, AWindowIsClampedOntoItsDisplay) {
  struct Case {
    const char* name;
    WindowGeometry want;
    bool placed;
    DesktopArea area;
    WindowGeometry expected;
  };
  const DesktopArea hd{0, 0, 1920, 1080};
  const DesktopArea panelled{0, 27, 1366, 741};   // a top panel takes 27 points
  const DesktopArea second{1920, 0, 1280, 1024};  // a display right of the first
  const Case cases[] = {
      {"fits: kept where it was", {100, 50, 1280, 720}, true, hd, {100, 50, 1280, 720}},
      {"off the right edge: moved back", {1500, 50, 1280, 720}, true, hd, {640, 50, 1280, 720}},
      {"above and left: moved in", {-300, -40, 800, 600}, true, hd, {0, 0, 800, 600}},
      {"larger than the display: shrunk and placed",
       {200, 0, 2560, 1440},
       true,
       panelled,
       {0, 27, 1366, 741}},
      {"under the panel: moved below it", {10, 0, 800, 600}, true, panelled, {10, 27, 800, 600}},
      {"unplaced: centred", {0, 0, 1280, 720}, false, hd, {320, 180, 1280, 720}},
      {"unplaced and too large: the whole area",
       {0, 0, 1920, 1080},
       false,
       panelled,
       {0, 27, 1366, 741}},
      {"on the second display", {3000, 900, 800, 600}, true, second, {2400, 424, 800, 600}},
  };
  for (const Case& c : cases) {
    const WindowGeometry got = FitWindowToArea(c.want, c.placed, c.area);
    EXPECT_EQ(got, c.expected) << c.name << ": got " << got.x << "," << got.y << " " << got.width
                               << "x" << got.height;
  }
}

TEST(WindowPlace, TheSizesOfferedFitTheDisplayWithRoomForTheFrame) {
  struct Case {
    const char* name;
    DesktopArea area;
    platform::Resolution largest, smallest;
  };
  const Case cases[] = {
      // A single-mode 1920x1080 display: a screen-sized "window" is not offered.
      {"full HD with a panel", {0, 27, 1920, 1053}, {1600, 900}, {640, 360}},
      {"a 1280x720 screen", {0, 0, 1280, 720}, {1024, 576}, {640, 360}},
      {"4K", {0, 0, 3840, 2160}, {2560, 1440}, {640, 360}},
      {"smaller than any common size", {0, 0, 600, 400}, {597, 336}, {597, 336}},
  };
  for (const Case& c : cases) {
    const auto sizes = platform::FittedWindowSizes(c.area);
    ASSERT_FALSE(sizes.empty()) << c.name;
    EXPECT_EQ(sizes.front(), c.largest) << c.name;
    EXPECT_EQ(sizes.back(), c.smallest) << c.name;
    for (const auto& s : sizes)
      EXPECT_TRUE(s.width <= c.area.width && s.height < c.area.height) << c.name;
  }
}

class ChosenGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Prefs::OpenMemory();
    platform::Engine::Get();
  }
  void TearDown() override { platform::Engine::Shutdown(); }
};

TEST_F(ChosenGeometryTest, APlaceAndSizeChosenByHandAreStoredForTheNextRun) {
  // The display screen is up: its RESOLUTION row follows the window.
  auto* caption =
      platform::GameObject::Create("btnResolutionCaption")->AddComponent<platform::Text>();
  caption->text = "1280 x 720";
  racing::ApplyStoredDisplaySettings(true);  // a player's own window listens
  ASSERT_TRUE(static_cast<bool>(platform::Window::geometryChosen));
  platform::Window::geometryChosen({140, 90, 1100, 650});

  racing::DisplaySettings next;
  next.Load();
  EXPECT_TRUE(next.placed);
  EXPECT_EQ(next.windowX, 140);
  EXPECT_EQ(next.windowY, 90);
  EXPECT_EQ(next.width, 1100);
  EXPECT_EQ(next.height, 650);
  EXPECT_TRUE(racing::DisplaySettings::AnyStored());
  EXPECT_EQ(caption->text, "1100 x 650");
  // The next window opens there at once.
  int w = 0, h = 0, x = 0, y = 0;
  bool placed = false;
  ASSERT_TRUE(racing::StoredWindowPlacement(&w, &h, &placed, &x, &y));
  EXPECT_TRUE(placed);
  EXPECT_EQ((platform::WindowGeometry{x, y, w, h}), (platform::WindowGeometry{140, 90, 1100, 650}));

  // Dragged smaller than a stored size may be: the place is kept, the size not.
  platform::Window::geometryChosen({10, 20, 300, 200});
  next.Load();
  EXPECT_EQ(next.windowX, 10);
  EXPECT_EQ(next.width, 1100);
}

TEST_F(ChosenGeometryTest, OnlyAWindowedWindowOfThePlayersOwnIsRemembered) {
  racing::ApplyStoredDisplaySettings(false);  // a run given --window
  EXPECT_FALSE(static_cast<bool>(platform::Window::geometryChosen));

  racing::DisplaySettings d;
  d.windowMode = racing::WindowMode::Fullscreen;
  d.FollowChosenGeometry(5, 5, 1000, 600);
  EXPECT_FALSE(d.placed);
  EXPECT_EQ(d.width, 1280);
}

}  // namespace

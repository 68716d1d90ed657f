// The display and accessibility settings: stored and read back, clamped when
// the store holds nonsense, applied to the canvases at once; and the cue
// colours, which must stay apart for the common colour vision deficiencies.

#include <gtest/gtest.h>

#include "app/player_prefs.h"
#include "platform/core/engine.h"
#include "platform/prefs/store.h"
#include "platform/ui/canvas.h"
#include "racing/cue_palette.h"
#include "racing/display_settings.h"

namespace {

using racing::ColourVision;
using racing::CuePalette;
using racing::DisplaySettings;

// Below this CIE76 difference two small HUD cues read as the same colour.
constexpr float kDistinct = 20;

TEST(CuePalette, TheSafeCuesStayDistinctForEveryKindOfColourBlindness) {
  for (ColourVision v : {ColourVision::Normal, ColourVision::Protanopia, ColourVision::Deuteranopia,
                         ColourVision::Tritanopia})
    EXPECT_GE(racing::SmallestCueDifference(CuePalette::ColourBlindSafe(), v), kDistinct)
        << "vision " << static_cast<int>(v);
  // The game's own colours are why the safe set exists: danger and the
  // timer's red are too close, and red against green collapses for some.
  EXPECT_LT(racing::SmallestCueDifference(CuePalette::Standard(), ColourVision::Deuteranopia),
            kDistinct);
}

TEST(CuePalette, TheSimulationKeepsGreysAndMergesRedWithGreenForDeuteranopia) {
  const platform::Color grey{0.5f, 0.5f, 0.5f, 1};
  for (ColourVision v :
       {ColourVision::Protanopia, ColourVision::Deuteranopia, ColourVision::Tritanopia})
    EXPECT_LT(racing::ColourDifference(racing::SimulateColourVision(grey, v), grey), 2);
  const platform::Color red{0.8f, 0.35f, 0.1f, 1}, green{0.55f, 0.5f, 0.1f, 1};
  EXPECT_GT(racing::ColourDifference(red, green), 20);
  EXPECT_LT(
      racing::ColourDifference(racing::SimulateColourVision(red, ColourVision::Deuteranopia),
                               racing::SimulateColourVision(green, ColourVision::Deuteranopia)),
      12);
}

class DisplaySettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Prefs::OpenMemory();
    platform::Engine::Get();
  }
  void TearDown() override {
    platform::Canvas::SetUiScale(1);
    platform::Engine::Shutdown();
  }
};

TEST_F(DisplaySettingsTest, ChangesAreStoredAppliedAndReadBackNextRun) {
  DisplaySettings& d = DisplaySettings::Current();
  EXPECT_EQ(d.uiScalePercent, 100);
  d.windowMode = racing::WindowMode::Borderless;
  d.vsync = false;
  d.frameCap = 144;
  d.uiScalePercent = 90;
  d.renderScalePercent = 70;
  d.colourBlindCues = true;
  d.touchControlsPercent = 110;
  d.Commit();
  EXPECT_FLOAT_EQ(platform::Canvas::uiScale(), 0.9f);
  EXPECT_EQ(CuePalette::Active().danger, CuePalette::ColourBlindSafe().danger);

  platform::Engine::Shutdown();  // the next run reads the store again
  platform::Engine::Get();
  const DisplaySettings& again = DisplaySettings::Current();
  EXPECT_EQ(again.windowMode, racing::WindowMode::Borderless);
  EXPECT_FALSE(again.vsync);
  EXPECT_EQ(again.frameCap, 144);
  EXPECT_EQ(again.uiScalePercent, 90);
  EXPECT_EQ(again.renderScalePercent, 70);
  EXPECT_TRUE(again.colourBlindCues);
  EXPECT_EQ(again.touchControlsPercent, 110);
  EXPECT_TRUE(DisplaySettings::AnyStored());
}

// A window opened by the command line (--window 1920x1080) is what the
// display screen shows, without being stored as the player's choice.
TEST_F(DisplaySettingsTest, TheSettingsFollowAWindowTheCommandLineOpened) {
  struct Case {
    int width, height;
    bool fullscreen;
    int wantWidth, wantHeight;
    racing::WindowMode wantMode;
  } cases[] = {
      {1920, 1080, false, 1920, 1080, racing::WindowMode::Windowed},
      {2560, 1440, true, 2560, 1440, racing::WindowMode::Fullscreen},
      {100, 80, false, 1280, 720, racing::WindowMode::Windowed},  // no such size: kept
  };
  for (const Case& c : cases) {
    DisplaySettings d;
    d.Load();
    d.FollowWindow(c.width, c.height, c.fullscreen);
    EXPECT_EQ(d.width, c.wantWidth) << c.width;
    EXPECT_EQ(d.height, c.wantHeight) << c.width;
    EXPECT_EQ(d.windowMode, c.wantMode) << c.width;
  }
  EXPECT_FALSE(DisplaySettings::AnyStored());
}

TEST_F(DisplaySettingsTest, StoredNonsenseIsClampedToTheNearestChoice) {
  app::PlayerPrefs::SetInt("INT_WINDOW_MODE", 7);
  app::PlayerPrefs::SetInt("INT_WINDOW_WIDTH", -5);
  app::PlayerPrefs::SetInt("INT_FRAME_CAP", 100);
  app::PlayerPrefs::SetInt("INT_UI_SCALE", 400);
  app::PlayerPrefs::SetInt("INT_RENDER_SCALE", 5);
  app::PlayerPrefs::SetInt("INT_TOUCH_CONTROLS", 300);
  DisplaySettings d;
  d.Load();
  EXPECT_EQ(d.windowMode, racing::WindowMode::Windowed);
  EXPECT_EQ(d.width, 640);
  EXPECT_EQ(d.frameCap, 120);
  EXPECT_EQ(d.uiScalePercent, 150);
  EXPECT_EQ(d.renderScalePercent, 50);
  EXPECT_EQ(d.touchControlsPercent, 110);
  // The canvases take no scale outside the range either.
  platform::Canvas::SetUiScale(9);
  EXPECT_FLOAT_EQ(platform::Canvas::uiScale(), 1.5f);
  platform::Canvas::SetUiScale(0.1f);
  EXPECT_FLOAT_EQ(platform::Canvas::uiScale(), 0.75f);
}

}  // namespace

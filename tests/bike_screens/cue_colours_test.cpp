// The colour-blind-safe cues reach the race screens: built with the setting
// on, and switched over while shown; off, the layouts keep their own colours.

#include "bike/screens/cue_colours_rk.h"
#include "content/bike/ui/layout_helpers.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "racing/cue_palette.h"
#include "racing/display_settings.h"
#include "screens_fixture.h"

namespace bike::testing {
namespace {

class CueColoursTest : public ScreensTest {
 protected:
  platform::Color ColourOf(const char* name) const {
    platform::GameObject* go = platform::FindUiObject(*canvas_, name, true);
    EXPECT_NE(go, nullptr) << name;
    auto* g = go ? go->GetComponent<platform::Graphic>() : nullptr;
    return g ? platform::Color{g->color.r, g->color.g, g->color.b, 1} : platform::Color{};
  }
};

TEST_F(CueColoursTest, TheSafePaletteReachesTheCuesAndOffRestoresTheLayoutsColours) {
  racing::DisplaySettings::Current().colourBlindCues = true;
  MakeVehicle();
  BuildUi();
  Frames(1);
  const racing::CuePalette safe = racing::CuePalette::ColourBlindSafe();
  EXPECT_EQ(ColourOf("imgErrorRoad"), safe.danger);
  EXPECT_EQ(ColourOf("txtScoreLeft"), safe.nearMiss);
  EXPECT_EQ(ColourOf("txtTotalCoins"), safe.coin);

  racing::DisplaySettings::Current().colourBlindCues = false;
  ApplyCueColoursEverywhere();
  const racing::CuePalette standard = racing::CuePalette::Standard();
  EXPECT_EQ(ColourOf("imgErrorRoad"), standard.danger);
  EXPECT_EQ(ColourOf("txtScoreLeft"), standard.nearMiss);
  EXPECT_EQ(ColourOf("imgAddTimeBg"), standard.go);
  // The standard set is the layouts' own: with the setting off nothing moves.
  namespace palette = content::bike_ui::palette;
  EXPECT_EQ(standard.nearMiss, palette::kAccent);
  EXPECT_EQ(standard.danger, palette::kDanger);
  EXPECT_EQ(standard.coin, palette::kCoin);
  EXPECT_EQ(standard.go, palette::kGo);
}

}  // namespace
}  // namespace bike::testing

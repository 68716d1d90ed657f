// Sounds that carry meaning show a caption in the race lane when the player
// asks for it, and nothing otherwise.

#include "racing/sound_cues.h"

#include "bike/screens/msg_panel.h"
#include "racing/display_settings.h"
#include "screens_fixture.h"

namespace bike::testing {
namespace {

class SoundCuesTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    MakeVehicle();
    BuildUi();
    Frames(1);
    ASSERT_TRUE(MsgPanel::Instance);
  }
  std::string Lane() const { return TextOf(*MsgPanel::Instance, "txtMsgPlay0"); }
};

TEST_F(SoundCuesTest, ACrashShowsItsCaptionOnlyWithTheSettingOn) {
  racing::SoundCues::Post(racing::SoundCue::Crash);
  Frames(2);
  EXPECT_EQ(Lane(), "");

  racing::DisplaySettings::Current().soundCues = true;
  racing::SoundCues::Post(racing::SoundCue::Crash);
  Frames(2);
  EXPECT_EQ(Lane(), "(( CRASH ))");
}

}  // namespace
}  // namespace bike::testing

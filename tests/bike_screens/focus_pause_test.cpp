// The race pauses when the window loses the focus or is minimised, or a pad
// comes or goes; the sound holds while the window is away; menus stay as
// they are.

#include "racing/focus_pause.h"

#include "bike/screens/pause_panel.h"
#include "bike/screens/play_panel.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "screens_fixture.h"

namespace bike::testing {
namespace {

using platform::Engine;
using platform::Input;

// Input state and the audio pause outlive a single test, so both are put back here. Input is reset
// on the way in as well as on the way out, because an injected pad or a held button would
// otherwise reach the next test.
class FocusPauseTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    Input::Reset();
    MakeVehicle();
    BuildUi();
    Frames(1);
    ASSERT_TRUE(PlayPanel::Instance);
    ASSERT_TRUE(PausePanel::Instance);
  }
  void TearDown() override {
    Input::Reset();
    platform::Audio::SetPaused(false);
    ScreensTest::TearDown();
  }
  // Opens the HUD directly and sets the time scale to 1 by hand, so a scale of 0 seen later has to
  // come from a pause made after this point.
  void Race() {
    PlayPanel::Instance->ShowPanel();
    platform::Time::SetTimeScale(1);
    Frames(1);
    ASSERT_EQ(GameMgrRk::GameState(), GameState::PLAY_PANEL);
  }
  // All three signs are needed: the race countdown also sets the time scale to 0, so a frozen
  // clock alone would not prove that the pause screen is up.
  static bool RacePaused() {
    return GameMgrRk::GameState() == GameState::PAUSE_PANEL && PausePanel::Instance->isShown() &&
           platform::Time::timeScale() == 0;
  }
};

TEST_F(FocusPauseTest, LosingTheFocusPausesTheRaceAndHoldsTheSoundUntilItComesBack) {
  Race();
  Engine::Get().SetAppFocus(false);
  Frames(1);
  EXPECT_TRUE(RacePaused());
  EXPECT_TRUE(platform::Audio::paused());
  Engine::Get().SetAppFocus(true);
  Frames(1);
  EXPECT_FALSE(platform::Audio::paused());
  EXPECT_TRUE(RacePaused()) << "resuming is the player's choice";
}

TEST_F(FocusPauseTest, MinimisingPausesTheRace) {
  Race();
  // Away and back happen with no frame between them, so the pause must survive the window already
  // being back when the next frame runs.
  Engine::Get().SetAppPaused(true);
  Engine::Get().SetAppPaused(false);
  Frames(1);
  EXPECT_TRUE(RacePaused());
}

TEST_F(FocusPauseTest, MenusDoNotChangeWhenTheFocusGoes) {
  for (GameState menu : {GameState::SET_PANEL, GameState::CARS_PANEL, GameState::PAUSE_PANEL}) {
    // Written straight into the field, so no screen opens or closes; only the guard could change
    // the state or the sound afterwards.
    GameMgrRk::gameState = menu;
    platform::Time::SetTimeScale(menu == GameState::PAUSE_PANEL ? 0.0f : 1.0f);
    Engine::Get().SetAppFocus(false);
    Frames(1);
    EXPECT_EQ(GameMgrRk::GameState(), menu);
    EXPECT_FALSE(platform::Audio::paused()) << "the menu music plays on";
    Engine::Get().SetAppFocus(true);
  }
  auto* guard = platform::FindObjectOfType<racing::FocusPause>();
  ASSERT_NE(guard, nullptr);
  // The count covers all three rounds. It matters most for PAUSE_PANEL, where a needless second
  // pause would leave the same state behind.
  EXPECT_EQ(guard->pausesMade(), 0);
}

TEST_F(FocusPauseTest, APadUnpluggedMidRacePausesItAndStillWorksWhenBack) {
  Input::InjectPadConnected(true);
  Frames(1);
  Race();
  Frames(5);
  EXPECT_FALSE(RacePaused()) << "a pad already there changes nothing";
  Input::InjectPadConnected(false);
  Frames(1);
  EXPECT_TRUE(RacePaused());

  // Plugged back in on the pause screen: its buttons answer the pad.
  Input::InjectPadConnected(true);
  Frames(1);
  Input::InjectPadButton(platform::PadButton::B, true);  // Back resumes
  Frames(1);
  Input::InjectPadButton(platform::PadButton::B, false);
  Frames(1);
  EXPECT_EQ(GameMgrRk::GameState(), GameState::PLAY_PANEL);
  EXPECT_EQ(platform::Time::timeScale(), 1);
}

}  // namespace
}  // namespace bike::testing

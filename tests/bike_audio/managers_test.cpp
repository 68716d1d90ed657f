// The scene sound managers: menu music and clicks, race clicks, near misses and the clock.
#include <ostream>
#include <string>

#include "bike/audio/audio_manager_in_play_rk.h"
#include "bike/audio/audio_manager_rk.h"
#include "bike/race/race_screens.h"
#include "bike/screens/base_panel.h"
#include "bike/screens/screen_links.h"
#include "bike_audio_fixture.h"
#include "platform/log/log.h"

namespace bike_audio_test {
namespace {

using bike::AudioManagerInPlayRk;
using bike::AudioManagerRk;
using bike::GameState;
using bike::IAudioManager;

// Every call makes a new object, so a menu manager and a race manager can be alive in the same
// test.
template <class T>
T* MakeManager() {
  return GameObject::Create("AudioManager")->AddComponent<T>();
}

// One button press in one game state; clicks tells whether the manager itself should sound it.
struct ClickCase {
  GameState state;
  const char* button;
  bool clicks;
  // GoogleTest finds this friend by argument lookup, so a failing case is reported by its state
  // and button name.
  friend void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << bike::GameStateName(c.state) << " '" << c.button << "'";
  }
};

class MenuClicks : public BikeAudioTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(MenuClicks, SomeButtonsLeaveTheClickToTheirScreen) {
  auto* menu = MakeManager<AudioManagerRk>();
  bike::GameMgrRk::SetGameState(GetParam().state);
  GameObject* button = GameObject::Create(GetParam().button);
  menu->OnBtnClick(button);
  // No frame has run since the press, so a click that started cannot have ended yet and the count
  // is exactly 1 or 0.
  EXPECT_EQ(Playing(menu->asList), GetParam().clicks ? 1 : 0);
}

// The pairs matter more than the names: btnBuy is quiet in PAINT_PANEL but clicks in SHOP_PANEL.
// Cases are numbered because test names must be unique and not empty, while button names here
// repeat and one is blank.
INSTANTIATE_TEST_SUITE_P(
    States, MenuClicks,
    ::testing::Values(ClickCase{GameState::FIRST_PANEL, "btnPlay", false},
                      ClickCase{GameState::FIRST_PANEL, "btnSet", true},
                      ClickCase{GameState::CARS_PANEL, "btnPaint", false},
                      ClickCase{GameState::CARS_PANEL, "btnUnlock", false},
                      ClickCase{GameState::CARS_PANEL, "btnNext", true},
                      ClickCase{GameState::MODE_PANEL, "ModeTimer", false},
                      ClickCase{GameState::MODE_PANEL, "btnBack", true},
                      ClickCase{GameState::LEVEL_PANEL, "Play", false},
                      ClickCase{GameState::SET_PANEL, "btnClose", false},
                      ClickCase{GameState::SET_PANEL, "btnCamera", true},
                      ClickCase{GameState::SIGNIN_PANEL, "btnClose", false},
                      ClickCase{GameState::PAINT_PANEL, "btnBuy", false},
                      ClickCase{GameState::UPGRADE_PANEL, "btnN2O", false},
                      ClickCase{GameState::UPGRADE_PANEL, "btnBack", true},
                      // The same names click in any other state, and so does a nameless button.
                      ClickCase{GameState::SHOP_PANEL, "btnBuy", true},
                      ClickCase{GameState::MAP_PANEL, "btnPaint", true},
                      ClickCase{GameState::FIRST_PANEL, "", true}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Goes through a panel rather than calling the manager, so it also covers the panel passing its
// presses on.
TEST_F(BikeAudioTest, MenuClicksComeThroughThePanelsAtTheVolumeSetting) {
  auto* menu = MakeManager<AudioManagerRk>();
  settings().SetVolume(0.4f);
  bike::GameMgrRk::SetGameState(GameState::SHOP_PANEL);
  GameObject* button = GameObject::Create("btnBuy");
  auto* panel = GameObject::Create("Panel")->AddComponent<bike::ScreenPanelBase>();
  panel->OnBtnClick(button);
  panel->OnBtnClick(button);
  // Both presses fall in the same frame, so the second has to take a source of its own instead of
  // restarting the first.
  ASSERT_EQ(Playing(menu->asList), 2);
  EXPECT_EQ(menu->asList[0]->clip, menu->btnNormalClip);
  EXPECT_FLOAT_EQ(menu->asList[0]->volume, 0.4f);

  // In the race itself buttons are silent.
  Engine::Get().RunSeconds(0.2);
  bike::GameMgrRk::SetGameState(GameState::PLAY_PANEL);
  panel->OnBtnClick(button);
  // The clicks above last at most 0.2 seconds and have run out by now, so a source playing here
  // could only come from the press in PLAY_PANEL.
  EXPECT_EQ(Playing(menu->asList), 0);
}

TEST_F(BikeAudioTest, MenuMusicLoopsAtTheMusicSettingAndStartsOnce) {
  settings().SetMusic(0.3f);
  int starts = 0;
  // Set before the manager is made, because the music starts during its creation and that start
  // has to be counted.
  SetLogCapture([&](LogLevel, const std::string& line) {
    if (line == "PlayBgMusic") ++starts;
  });
  auto* menu = MakeManager<AudioManagerRk>();
  ASSERT_TRUE(menu->bgMusicAudio);
  AudioSource& music = *menu->bgMusicAudio;
  EXPECT_TRUE(music.isPlaying());
  EXPECT_TRUE(music.loop);
  EXPECT_FLOAT_EQ(music.volume, 0.3f);
  // The settings screen tells the music from the effects by the clip's name.
  ASSERT_TRUE(music.clip);
  EXPECT_EQ(music.clip->name(), "BGM0");

  Engine::Get().RunSeconds(1);
  const float at = music.time();
  menu->PlayBgMusic();
  // No frame runs between reading the position and this check; a restart would have put the time
  // back to 0, well below the second already played.
  EXPECT_GE(music.time(), at);  // not restarted
  EXPECT_EQ(starts, 1);
  // One clip length plus a second passes the end from any position, so only a looping source is
  // still playing afterwards.
  Engine::Get().RunSeconds(music.clip->length() + 1);
  EXPECT_TRUE(music.isPlaying());
  SetLogCapture(nullptr);
}

// Both managers stay alive at first, so the later one must replace the earlier in
// IAudioManager::Instance for a press to sound once and not twice.
TEST_F(BikeAudioTest, TheNewestSceneManagerTakesTheClicks) {
  auto* menu = MakeManager<AudioManagerRk>();
  EXPECT_EQ(IAudioManager::Instance.get(), menu);
  auto* race = MakeManager<AudioManagerInPlayRk>();
  EXPECT_EQ(IAudioManager::Instance.get(), race);
  EXPECT_EQ(AudioManagerInPlayRk::Instance.get(), race);

  bike::GameMgrRk::SetGameState(GameState::PAUSE_PANEL);
  GameObject::Create("Panel")->AddComponent<bike::ScreenPanelBase>()->OnBtnClick(
      GameObject::Create("btnResume"));
  EXPECT_EQ(Playing(race->asList), 1);
  EXPECT_EQ(Playing(menu->asList), 0);

  // With the race's manager gone, the race's sounds are silent, not a crash.
  Destroy(race->gameObject());
  Engine::Get().RunFrames(1);
  // Nothing is checked after the two calls below: they go through static entry points that must
  // cope with an empty Instance, and returning is the whole test.
  EXPECT_FALSE(AudioManagerInPlayRk::Instance);
  bike::RaceScreens::PlayNearMissSound();
  bike::ScreenLinks::Run(bike::ScreenLinks::playLockTickingAudio);
}

// A source is reused only once it has finished. Three calls within 0.1 seconds, shorter than the
// clip, therefore need three sources.
TEST_F(BikeAudioTest, NearMissesOverlapOnAGrowingPool) {
  auto* race = MakeManager<AudioManagerInPlayRk>();
  bike::RaceScreens::PlayNearMissSound();
  Engine::Get().RunSeconds(0.1);
  bike::RaceScreens::PlayNearMissSound();
  EXPECT_EQ(race->asList.size(), 2u);
  EXPECT_EQ(Playing(race->asList), 2);
  bike::RaceScreens::PlayNearMissSound();
  EXPECT_EQ(race->asList.size(), 3u);
  EXPECT_EQ(race->asList[2]->clip, race->nearMissClip);

  // Counted from the last start, this wait outlasts all three sounds.
  Engine::Get().RunSeconds(race->nearMissClip->length() + 0.1);
  EXPECT_EQ(Playing(race->asList), 0);
  bike::RaceScreens::PlayNearMissSound();
  // The fourth sound finds a finished source, so the pool stays at three instead of growing with
  // each near miss.
  EXPECT_EQ(race->asList.size(), 3u);
}

TEST_F(BikeAudioTest, TheContinueClockTicksUntilStopped) {
  auto* race = MakeManager<AudioManagerInPlayRk>();
  // The continue offer freezes the race; the clock runs on real time.
  Time::SetTimeScale(0);
  bike::ScreenLinks::Run(bike::ScreenLinks::playLockTickingAudio);
  ASSERT_TRUE(race->lockTickingAudioSource);
  AudioSource& clock = *race->lockTickingAudioSource;
  EXPECT_TRUE(clock.loop);
  EXPECT_EQ(clock.clip, race->clockTickingClip);
  // Longer than the ticking clip, which lasts two seconds at most, so the clock must have looped
  // while the time scale was 0.
  Engine::Get().RunSeconds(3.5);
  EXPECT_TRUE(clock.isPlaying());

  // A click meanwhile takes another source; stopping the clock leaves it be.
  race->OnBtnClick(GameObject::Create("btnFree"));
  bike::ScreenLinks::Run(bike::ScreenLinks::stopLockTickingAudio);
  EXPECT_FALSE(clock.isPlaying());
  // The one source left is the click, still sounding because no frame has run since it was
  // pressed.
  EXPECT_EQ(Playing(race->asList), 1);

  // Started twice without a stop, one clock still ends it all.
  race->PlayLockTickingAudio();
  // If the second start took another looping source and lost track of the first, that loop would
  // never end and the last count would not be 0.
  race->PlayLockTickingAudio();
  race->StopLockTickingAudio();
  // Gives the earlier click time to finish, so that a source still playing can only be a clock
  // left running.
  Engine::Get().RunSeconds(0.5);
  EXPECT_EQ(Playing(race->asList), 0);
}

}  // namespace
}  // namespace bike_audio_test

// Settings that reach live sources and mirrors, the sound manager's rules,
// and the loading screen's bar.

#include "app/res_manager.h"
#include "car/catalogue/load_img.h"
#include "car_fixture.h"
#include "content/car/sounds/car_sounds.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"

namespace car_test {
namespace {

using platform::AudioSource;
using platform::GameObject;

// The settings reach sound sources and mirrors through two lists that others fill. An entry can
// outlive its object, so each walk over a list has to step past the dead ones.
TEST_F(CarWorld, MuteReachesRaceSourcesAndSkipsUnloadedOnes) {
  car::SetManager settings;
  GameObject* race = GameObject::Create("RaceCar");
  auto* engine = race->AddComponent<AudioSource>();
  GameObject* old = GameObject::Create("OldRace");
  settings.audioList.emplace_back(old->AddComponent<AudioSource>());
  settings.audioList.emplace_back(engine);
  // The destroyed source comes first in the list, so the engine is muted only if the walk carries
  // on after a dead entry.
  platform::DestroyNow(old);  // its scene is gone
  settings.SetSoundMute(true);
  EXPECT_TRUE(engine->mute);
  EXPECT_TRUE(settings.SoundMute());
  EXPECT_EQ(app::PlayerPrefs::GetString("Mute"), "true");
  // SetMetu must reach the listed sources just as SetSoundMute does.
  settings.SetMetu(false);
  EXPECT_FALSE(engine->mute);

  GameObject* mirror = GameObject::Create("BackCamera");
  GameObject* oldMirror = GameObject::Create("OldMirror");
  settings.mirrorList.emplace_back(oldMirror);
  settings.mirrorList.emplace_back(mirror);
  platform::DestroyNow(oldMirror);
  settings.SetUseMirrors(false);
  EXPECT_FALSE(mirror->activeSelf());
  EXPECT_TRUE(settings.UseMirrors());  // showing or hiding stores nothing
}

TEST_F(CarWorld, SettingsAreStoredUnderTheirKeys) {
  {
    car::SetManager settings;
    EXPECT_FALSE(settings.set.mute);
    EXPECT_TRUE(settings.set.useMirrors);
    settings.SetControlType(2);
    settings.SetCameraType(3);
    // Unlike SetUseMirrors, which only shows or hides the listed objects, this changes the
    // preference itself, and the next manager reads it back as false.
    settings.SetUseMirrorsSetting(false);
  }
  EXPECT_EQ(platform::Prefs::GetInt("STR_CONTROL"), 2);
  EXPECT_EQ(platform::Prefs::GetInt("STR_CAMERA"), 3);
  car::SetManager later;
  EXPECT_EQ(later.ControlType(), 2);
  EXPECT_EQ(later.CameraType(), 3);
  EXPECT_FALSE(later.UseMirrors());
}

// The sound manager relies on the settings for the mute state and on the resource manager for
// clips, so both exist before Make is called. TearDown goes the other way: the sound object first,
// then what it uses, then the base fixture.
class SoundTest : public CarWorld {
 protected:
  void SetUp() override {
    CarWorld::SetUp();
    content::RegisterCarSounds();
    settings = std::make_unique<car::SetManager>();
    resources = std::make_unique<app::ResManager>();
  }
  void TearDown() override {
    // Stays null in a test that never calls Make.
    if (go) platform::DestroyNow(go);
    resources.reset();
    settings.reset();
    CarWorld::TearDown();
  }
  // Init is called by hand, so the manager is ready without running a frame. The object is kept in
  // go for TearDown, which destroys a single one, so a test calls this once.
  car::SoundManager* Make() {
    go = GameObject::Create("GameContext");
    auto* sound = go->AddComponent<car::SoundManager>();
    sound->Init();
    return sound;
  }
  std::unique_ptr<car::SetManager> settings;
  std::unique_ptr<app::ResManager> resources;
  GameObject* go = nullptr;
};

TEST_F(SoundTest, StartsTheMusicAndHandsItsSourcesToTheSettings) {
  car::SoundManager* sound = Make();
  EXPECT_TRUE(sound->isBGMPlaying());
  EXPECT_EQ(sound->musicAudioCSource->clip->name(), "BGM0");
  EXPECT_TRUE(sound->musicAudioCSource->loop);
  EXPECT_FALSE(sound->btnAudioSource->loop);
  // The size is asserted, not just expected, because indexing a shorter list below would read past
  // its end.
  ASSERT_EQ(settings->audioList.size(), 2u);
  EXPECT_EQ(settings->audioList[0].get(), sound->btnAudioSource.get());
  EXPECT_EQ(settings->audioList[1].get(), sound->musicAudioCSource.get());
  // The cache kept the clip: a second request costs no synthesis.
  EXPECT_TRUE(resources->loadedPrefabDict.count("Sounds/Car/BGM0"));
}

// While muted, all the ways to play are refused: the button source, the loop source, a sound at a
// position, and the music. Unmuting only lifts the refusal, and the music stays silent until
// PlayBGM is called.
TEST_F(SoundTest, MutedNothingPlaysAndUnmutingNeedsPlayBgm) {
  car::SoundManager* sound = Make();
  // A one-shot an earlier test started may still be sounding out.
  const int oneShotsBefore = platform::Audio::oneShotCount();
  sound->SetMute(true);
  EXPECT_FALSE(sound->isBGMPlaying());
  sound->PlayAudio("ButtonClick");
  sound->PlayLoopAuido("Moca");
  // A sound with a position plays as a one-shot outside the manager's own sources, so only the
  // audio system's count can show whether it started.
  sound->PlayAudio("ZQ", {0, 0, 5});
  EXPECT_FALSE(sound->btnAudioSource->isPlaying());
  EXPECT_FALSE(sound->loopAudioSource->isPlaying());
  EXPECT_EQ(platform::Audio::oneShotCount(), oneShotsBefore);
  sound->PlayBGM();
  EXPECT_FALSE(sound->isBGMPlaying());
  sound->SetMute(false);
  EXPECT_FALSE(sound->isBGMPlaying());  // not by itself
  // Called without a name, PlayBGM goes back to the clip it had before the mute, so the refused
  // call above must not have lost it.
  sound->PlayBGM();
  EXPECT_TRUE(sound->isBGMPlaying());  // the same music comes back
  EXPECT_EQ(sound->musicAudioCSource->clip->name(), "BGM0");
}

TEST_F(SoundTest, AMuteStoredFromLastTimeKeepsTheMusicOff) {
  // The mute is set before Make because Init starts the music straight away unless the settings
  // forbid it.
  settings->set.SetMute(true);
  car::SoundManager* sound = Make();
  EXPECT_TRUE(sound->Mute());
  EXPECT_FALSE(sound->isBGMPlaying());
}

// Plain sounds share one source, so "buy" takes the place of "ButtonClick" instead of mixing with
// it. Stopping the loop also clears the source's loop flag.
TEST_F(SoundTest, OneShotsReplaceEachOtherAndLoopsLoop) {
  car::SoundManager* sound = Make();
  sound->PlayAudio("ButtonClick");
  sound->PlayAudio("buy");
  EXPECT_EQ(sound->btnAudioSource->clip->name(), "buy");
  EXPECT_TRUE(sound->btnAudioSource->isPlaying());
  sound->PlayLoopAuido("Moca");
  EXPECT_TRUE(sound->loopAudioSource->loop);
  EXPECT_TRUE(sound->loopAudioSource->isPlaying());
  sound->StopLoopAudio();
  EXPECT_FALSE(sound->loopAudioSource->isPlaying());
  EXPECT_FALSE(sound->loopAudioSource->loop);
  sound->PlayAudio("ZQ", {0, 0, 5});
  EXPECT_EQ(platform::Audio::oneShotCount(), 1);
}

TEST_F(SoundTest, AMisspeltClipLogsThePathErrorAndChangesNothing) {
  car::SoundManager* sound = Make();
  sound->PlayAudio("buy");
  // Emptied so that nothing logged during start-up can pass for the error expected below.
  log.clear();
  sound->PlayAudio("Buy ");
  sound->PlayBGM("BGM9");
  EXPECT_TRUE(Logged("路径存在错误"));
  EXPECT_EQ(sound->btnAudioSource->clip->name(), "buy");
  EXPECT_EQ(sound->musicAudioCSource->clip->name(), "BGM0");  // the old music plays on
  EXPECT_TRUE(sound->isBGMPlaying());
}

// The loading screen takes the scene from the current map, so map 2 leads to "Play2". The scene's
// builder sets raceBuilt, which tells the test the moment the switch happens.
TEST_F(CarWorld, TheLoadingBarClimbsOnePercentAFrame) {
  maps = std::make_unique<car::MapManager>();
  maps->currentMap = &maps->mapList[2];
  bool raceBuilt = false;
  platform::SceneManager::Register(0, "Loading", [] {});
  platform::SceneManager::Register(4, "Play2", [&] { raceBuilt = true; });
  platform::SceneManager::LoadSceneImmediately(0);
  GameObject* go = GameObject::Create("Load");
  auto* bar = go->AddComponent<platform::Image>();
  auto* load = go->AddComponent<car::LoadImg>();
  load->imgload = bar;
  // The bar starts full so that the first frame has to show it being reset to 0.
  bar->SetFillAmount(1);
  auto& engine = platform::Engine::Get();
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0);
  float last = 0;
  int frames = 1;
  // The limit of 400 frames turns a loading screen that never finishes into a failed check instead
  // of an endless loop.
  while (!raceBuilt && frames < 400) {
    engine.RunFrames(1);
    ++frames;
    // The bar belonged to the loading scene, which has just been replaced, so it must not be read
    // again.
    if (raceBuilt) break;
    // The slack above 0.01 allows for float rounding in the difference of two fill amounts.
    EXPECT_LE(bar->fillAmount() - last, 0.0101f) << "frame " << frames;
    EXPECT_GE(bar->fillAmount(), last);
    last = bar->fillAmount();
  }
  EXPECT_TRUE(raceBuilt);
  // From 0 to 1 in steps of 0.01 takes 100 frames. The upper bound of 110 leaves a few for the
  // first frame and the scene switch.
  EXPECT_GE(frames, 100);  // the scene is ready at once; the bar still fills first
  EXPECT_LE(frames, 110);
  EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "Play2");
}

}  // namespace
}  // namespace car_test

// The player vehicle's sound: engine pitch, the frozen race, loops and pooled one-shots.
#include <ostream>

#include "bike_audio_fixture.h"

namespace bike_audio_test {
namespace {

struct PitchCase {
  const char* what;
  int gear;
  float share;  // of the top speed
  bool gas;
  float revs, pitch;
  friend void PrintTo(const PitchCase& c, std::ostream* os) { *os << c.what; }
};

class EnginePitch : public BikeAudioTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(EnginePitch, SettlesWhereTheGearAndSpeedPutIt) {
  const PitchCase& c = GetParam();
  Vehicle v = MakeVehicle();
  Drive(*v.car, c.gear, c.share, c.gas);
  Engine::Get().RunSeconds(3);  // both smoothings settle well within this
  EXPECT_NEAR(v.sound->revs, c.revs, 0.002);
  EXPECT_NEAR(v.sound->audioSource->pitch, c.pitch, 0.002);
}

INSTANTIATE_TEST_SUITE_P(
    Gears, EnginePitch,
    ::testing::Values(PitchCase{"idle in neutral", 0, 0.1f, false, 0.5f, 1.5f},
                      PitchCase{"bottom of first gear", 1, 0.2f, false, 0.36f, 1.36f},
                      PitchCase{"middle of first gear", 1, 0.3f, false, 0.68f, 1.68f},
                      PitchCase{"bottom of third gear with gas", 3, 0.6f, true, 0.84f, 2.04f},
                      PitchCase{"top of third gear with gas", 3, 0.7999f, true, 0.9999f, 2.2f},
                      PitchCase{"top gear", 5, 1.0f, false, 1.0f, 2.0f}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(BikeAudioTest, PitchDropsBackAtAnUpshift) {
  Vehicle v = MakeVehicle();
  Drive(*v.car, 2, 0.59f, false);  // just below the top of second
  Engine::Get().RunSeconds(3);
  const float beforeShift = v.sound->audioSource->pitch;
  Drive(*v.car, 3, 0.6f, false);
  Engine::Get().RunSeconds(3);
  EXPECT_LT(v.sound->audioSource->pitch, beforeShift - 0.1f);
}

struct FreezeCase {
  const char* what;
  bool paused;
  float timeScale;
  friend void PrintTo(const FreezeCase& c, std::ostream* os) { *os << c.what; }
};

class FrozenRace : public BikeAudioTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(FrozenRace, SilencesEveryVehicleSoundAndTheEngineComesBackFirstFrame) {
  Vehicle v = MakeVehicle();
  Drive(*v.car, 2, 0.5f, true);
  v.car->fuelInput = 1;
  v.car->fuelSpeedUpAccTime = 3;
  v.sound->PlayBrake();
  v.sound->PlayMoca();
  v.sound->PlayCrash();
  Engine::Get().RunFrames(1);
  ASSERT_TRUE(IsPlaying(v.sound->audioSource));
  ASSERT_TRUE(IsPlaying(v.sound->fuelSpeedUpSource));
  ASSERT_TRUE(IsPlaying(v.sound->brakeSource));
  ASSERT_TRUE(IsPlaying(v.sound->mocaSource));
  ASSERT_EQ(Playing(v.sound->asList), 1);

  v.car->isPaused = GetParam().paused;
  Time::SetTimeScale(GetParam().timeScale);
  Engine::Get().RunFrames(2);
  EXPECT_FALSE(IsPlaying(v.sound->audioSource));
  EXPECT_FALSE(IsPlaying(v.sound->fuelSpeedUpSource));
  EXPECT_FALSE(IsPlaying(v.sound->brakeSource));
  EXPECT_FALSE(IsPlaying(v.sound->mocaSource));
  EXPECT_EQ(Playing(v.sound->asList), 0);

  v.car->isPaused = false;
  Time::SetTimeScale(1);
  Engine::Get().RunFrames(1);
  EXPECT_TRUE(IsPlaying(v.sound->audioSource));
  EXPECT_TRUE(IsPlaying(v.sound->fuelSpeedUpSource));  // still held, reserve left
}

INSTANTIATE_TEST_SUITE_P(Freezes, FrozenRace,
                         ::testing::Values(FreezeCase{"countdown or pause", true, 1},
                                           FreezeCase{"time stopped", false, 0}),
                         [](const auto& info) { return info.index ? "TimeScale0" : "IsPaused"; });

TEST_F(BikeAudioTest, NitroLoopFollowsTheButtonAndTheReserve) {
  Vehicle v = MakeVehicle();
  v.car->fuelInput = 1;
  v.car->fuelSpeedUpAccTime = 2;
  Engine::Get().RunFrames(1);
  EXPECT_TRUE(IsPlaying(v.sound->fuelSpeedUpSource));
  EXPECT_TRUE(v.sound->fuelSpeedUpSource->loop);
  v.car->fuelSpeedUpAccTime = 0;  // reserve spent, button still held
  Engine::Get().RunFrames(1);
  EXPECT_FALSE(IsPlaying(v.sound->fuelSpeedUpSource));
  v.car->fuelSpeedUpAccTime = 2;
  v.car->fuelInput = 0;
  Engine::Get().RunFrames(1);
  EXPECT_FALSE(IsPlaying(v.sound->fuelSpeedUpSource));
}

TEST_F(BikeAudioTest, SkidAndScrapeLoopUntilStoppedAtTheCurrentVolume) {
  Vehicle v = MakeVehicle();
  settings().SetVolume(0.5f);  // changed after the start, as from the pause screen
  v.sound->PlayBrake();
  v.sound->PlayMoca();
  Engine::Get().RunSeconds(4);  // several lengths of either clip
  EXPECT_TRUE(IsPlaying(v.sound->brakeSource));
  EXPECT_TRUE(IsPlaying(v.sound->mocaSource));
  EXPECT_EQ(v.sound->mocaSource->clip, v.sound->mocaClip);
  EXPECT_FLOAT_EQ(v.sound->brakeSource->volume, 0.5f);
  EXPECT_FLOAT_EQ(v.sound->mocaSource->volume, 0.5f);
  v.sound->StopBrake();
  v.sound->StopMoca();
  EXPECT_FALSE(IsPlaying(v.sound->brakeSource));
  EXPECT_FALSE(IsPlaying(v.sound->mocaSource));
}

TEST_F(BikeAudioTest, OneShotsShareAPoolThatGrowsOnlyWhenAllAreBusy) {
  Vehicle v = MakeVehicle();
  settings().SetVolume(0.2f);
  v.sound->PlayGearShift();
  v.sound->PlayCrash();
  v.sound->PlayCarHorn0ClipAudio();
  ASSERT_EQ(v.sound->asList.size(), 3u);
  EXPECT_FLOAT_EQ(v.sound->asList[0]->volume, 0.2f);  // gear shift
  EXPECT_FLOAT_EQ(v.sound->asList[1]->volume, 0.2f);  // crash
  EXPECT_FLOAT_EQ(v.sound->asList[2]->volume, 1.0f);  // a horn ignores the setting
  EXPECT_EQ(Playing(v.sound->asList), 3);

  // Once all have rung out, the next sounds reuse the pool from the front.
  Engine::Get().RunSeconds(v.sound->crashClip->length() + 0.2);
  EXPECT_EQ(Playing(v.sound->asList), 0);
  v.sound->PlayCarHorn1ClipAudio();
  v.sound->PlayGearShift();
  EXPECT_EQ(v.sound->asList.size(), 3u);
  EXPECT_EQ(v.sound->asList[0]->clip, v.sound->carHorn1Clip);
  EXPECT_FLOAT_EQ(v.sound->asList[0]->volume, 1.0f);
  EXPECT_EQ(v.sound->asList[1]->clip, v.sound->gearShiftClip);
  EXPECT_FALSE(v.sound->asList[1]->loop);
}

// A crash switches the sound component off with the skid or the nitro
// perhaps still running; they must not loop on through the crash screen,
// while the crash itself rings out.
TEST_F(BikeAudioTest, SwitchingOffAtACrashEndsTheLoopsButNotTheCrash) {
  Vehicle v = MakeVehicle();
  v.car->fuelInput = 1;
  v.car->fuelSpeedUpAccTime = 3;
  v.sound->PlayBrake();
  Engine::Get().RunFrames(1);
  ASSERT_TRUE(IsPlaying(v.sound->fuelSpeedUpSource));

  v.sound->PlayCrash();
  v.sound->StopMoca();
  v.sound->StopEngine();
  v.sound->SetEnabled(false);
  Engine::Get().RunFrames(3);
  EXPECT_FALSE(IsPlaying(v.sound->audioSource));
  EXPECT_FALSE(IsPlaying(v.sound->brakeSource));
  EXPECT_FALSE(IsPlaying(v.sound->fuelSpeedUpSource));
  EXPECT_EQ(Playing(v.sound->asList), 1);
  // The vehicle may still ask for a skid as it comes to rest.
  v.sound->PlayBrake();
  EXPECT_FALSE(IsPlaying(v.sound->brakeSource));

  // The revive switches it back on: the engine restarts with the next frame.
  v.sound->SetEnabled(true);
  Engine::Get().RunFrames(1);
  EXPECT_TRUE(IsPlaying(v.sound->audioSource));
}

class HeardVehicle : public BikeAudioTest {
 protected:
  Audio::Backend backend() const override { return Audio::Backend::Loopback; }
};

TEST_F(HeardVehicle, TheEngineSoundsHigherAtHighRevsAndStopsWhenFrozen) {
  Vehicle v = MakeVehicle();
  Drive(*v.car, 0, 0.0f, false);
  Engine::Get().RunSeconds(2);
  Audio::TakeCapture();
  Engine::Get().RunSeconds(0.5);
  const auto low = Left(Audio::TakeCapture());

  Drive(*v.car, 3, 0.79f, true);
  Engine::Get().RunSeconds(2);
  Audio::TakeCapture();
  Engine::Get().RunSeconds(0.5);
  const auto high = Left(Audio::TakeCapture());

  ASSERT_GT(Rms(low), 0.02);
  ASSERT_GT(Rms(high), 0.02);
  // A pitch of 1 against 2.2: well over one and a half times the rate.
  EXPECT_GT(CrossingRate(high), 1.5 * CrossingRate(low));

  Time::SetTimeScale(0);
  Engine::Get().RunFrames(2);
  Audio::TakeCapture();
  Engine::Get().RunSeconds(0.3);
  EXPECT_LT(Rms(Left(Audio::TakeCapture())), 1e-4);
}

}  // namespace
}  // namespace bike_audio_test

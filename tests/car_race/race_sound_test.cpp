// The race's sound as a player hears it: the police siren rises and falls
// with the police car's distance, and the whole mix (engine, nitro, skids,
// siren) stays clear of full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "car/race/car_parts.h"
#include "car/race/game_controller.h"
#include "car/race/input_system.h"
#include "car/race/line_car_control.h"
#include "car/race/road.h"
#include "car_race_fixture.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace car_race_test {
namespace {

// Runs the race with a loopback audio backend, so its sound can be judged both from the sources'
// settings and from the mixed samples. The siren and engine tests place a car or set its revs, let
// a frame or an OnFrame call go by, and read the source's volume or pitch. The mix test drives for
// ten seconds and measures the captured samples. The audio is installed after the base fixture is
// up and shut down after it has gone.
class RaceSoundTest : public CarRaceTest {
 protected:
  void SetUp() override {
    CarRaceTest::SetUp();
    ASSERT_EQ(platform::Audio::Install(platform::Audio::Backend::Loopback),
              platform::Audio::Backend::Loopback);
  }
  void TearDown() override {
    CarRaceTest::TearDown();
    platform::Audio::Shutdown();
  }
  // The lookup is dereferenced unchecked, so call this only after StartRace has brought a police
  // car into the scene.
  static PoliceCar& Police() { return *platform::FindObjectOfType<PoliceCar>(); }
};

TEST_F(RaceSoundTest, TheSirenComesAndGoesWithThePoliceCarsDistance) {
  struct Case {
    const char* name;
    float metres;
    float volume;
  } cases[] = {{"alongside", 0, PoliceCar::kSirenVolume},
               {"close behind", PoliceCar::kSirenNear, PoliceCar::kSirenVolume},
               {"far back", PoliceCar::kSirenFar, 0},
               {"out of sight", 400, 0}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(PoliceCar::SirenVolume(c.metres), c.volume) << c.name;
  // Steps of 5 m from 0 to 200: the volume may stay level but must not rise with distance.
  for (float m = 0; m < 200; m += 5)
    EXPECT_LE(PoliceCar::SirenVolume(m + 5), PoliceCar::SirenVolume(m)) << "at " << m << " m";

  StartRace(RaceMode::One);
  PoliceCar& police = Police();
  ASSERT_TRUE(police.audio);
  EXPECT_TRUE(police.audio->isPlaying());
  // Puts the police car straight behind the player along z and runs one frame, because the volume
  // is worked out as the race runs and not when the position is set.
  const auto placeBehind = [&](float metres) {
    const platform::Vec3 at = car().transform()->position();
    police.transform()->SetPosition({at.x, at.y, at.z - metres});
    Frames(1);
    return police.audio->volume;
  };
  EXPECT_FLOAT_EQ(placeBehind(300), 0) << "silent while it is far behind";
  EXPECT_GT(placeBehind(40), 0);
  EXPECT_LT(placeBehind(40), PoliceCar::kSirenVolume);
  EXPECT_NEAR(placeBehind(3), PoliceCar::kSirenVolume, 0.01f) << "loud when it is on the bumper";
}

TEST_F(RaceSoundTest, TheEngineNoteFollowsTheRevsAndEachGearsMultiplier) {
  StartRace(RaceMode::One);
  LineCarAudio& audio = *car().lineCarAudio;
  ASSERT_TRUE(audio.source);
  struct Case {
    const char* name;
    int gear;
    float revs, multiplier;
  } cases[] = {{"first, idle", 1, 0, 0.6f},          {"first, flat out", 1, 1, 0.6f},
               {"second, half way", 2, 0.5f, 0.75f}, {"third", 3, 0.7f, 0.7f},
               {"fourth", 4, 0.7f, 0.75f},           {"fifth, flat out", 5, 1, 0.8f}};
  for (const Case& c : cases) {
    audio.OnGearChange(c.gear, false);
    car().Revs = c.revs;
    audio.p = 0.1f;
    audio.OnFrame();
    // The note runs from 1 at idle to 2 at full revs. Second gear at half revs gives 1.5, times
    // 0.75, plus the 0.1 set in p: a pitch of 1.225.
    const float note = std::min(2.0f, 2 * c.revs + 1 * (1 - c.revs));
    EXPECT_FLOAT_EQ(audio.source->pitch, note * c.multiplier + 0.1f) << c.name;
  }
  // Within a gear the note rises with the revs; a change up drops it.
  audio.OnGearChange(2, true);
  car().Revs = 0.9f;
  audio.OnFrame();
  const float top = audio.source->pitch;
  audio.OnGearChange(3, true);
  car().Revs = 0.6f;
  audio.OnFrame();
  // Before p is added, second gear at 0.9 revs gives 1.9 x 0.75 = 1.425 and third at 0.6 gives 1.6
  // x 0.7 = 1.12.
  EXPECT_LT(audio.source->pitch, top) << "the change up is heard";
}

TEST_F(RaceSoundTest, TheRaceMixStaysClearOfFullScale) {
  StartRace(RaceMode::One);
  // Throws away what was captured while the race started, so the mix below holds only the drive.
  platform::Audio::TakeCapture();
  input().Accel(true);
  Seconds(4);
  race().useFull = true;
  race().CarFull(true);  // the nitro's roar on top of the engine
  Seconds(3);
  race().useFull = false;
  race().CarFull(false);
  Seconds(3);
  const std::vector<float> mix = platform::Audio::TakeCapture();
  // Ten seconds were driven; at least eight seconds of two-channel sound must have arrived for the
  // peak to mean anything.
  ASSERT_GT(mix.size(), 44100u * 2 * 8);
  float peak = 0;
  double energy = 0;
  for (float s : mix) {
    peak = std::max(peak, std::abs(s));
    energy += static_cast<double>(s) * s;
  }
  EXPECT_LT(peak, 0.9f) << "a sample near full scale";
  // Silence would pass the peak check, so the root mean square has to show that something was
  // playing.
  EXPECT_GT(std::sqrt(energy / static_cast<double>(mix.size())), 0.01) << "the race is heard";
}

}  // namespace
}  // namespace car_race_test

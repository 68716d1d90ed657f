// Synthesised bike sounds are held once: samples made ahead wait for their
// clip, move into it, and the sound device's copy is the only one left once
// the clip is heard; a clip that needs them again makes them anew.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bike/catalogue/resource_path_rk.h"
#include "content/bike/race/bike_designs.h"
#include "content/bike/sounds/bike_sounds.h"
#include "content/bike/sounds/effect_sounds.h"
#include "content/bike/sounds/ui_sounds.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/resources/resources.h"

using namespace platform;
using bike::ResourcePathRk;

namespace {

class BikeSoundMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Get().UseVirtualClock(1.0 / 60.0);
    ASSERT_EQ(Audio::Install(Audio::Backend::Silent), Audio::Backend::Silent);
    content::RegisterBikeSounds();
  }
  void TearDown() override {
    Engine::Shutdown();
    Audio::Shutdown();
    Resources::ClearRegistry();
  }

  // Synthesis runs on other cores: waits up to ten seconds for the condition.
  static bool WaitFor(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  static std::vector<std::string> EveryPath() {
    std::vector<std::string> paths = {ResourcePathRk::Bg_Clip,
                                      ResourcePathRk::Btn_Clip,
                                      ResourcePathRk::ClockTicking_Clip,
                                      ResourcePathRk::NearMiss_Clip,
                                      ResourcePathRk::Gear_Shift_Clip,
                                      ResourcePathRk::Brake_Clip,
                                      ResourcePathRk::Crash_Clip,
                                      ResourcePathRk::FuelSpeedUp_Clip,
                                      ResourcePathRk::Moca_Clip,
                                      ResourcePathRk::CarHorn0_Clip,
                                      ResourcePathRk::CarHorn1_Clip,
                                      ResourcePathRk::Bugatti_Veyron_Clip,
                                      ResourcePathRk::CountdownBeep_Clip,
                                      ResourcePathRk::CountdownGo_Clip,
                                      ResourcePathRk::ResultsJingle_Clip};
    for (int id = 0; id < content::bike_race::kBikeCount; ++id)
      paths.push_back(content::BikeEngineClipPath(id));
    return paths;
  }
};

TEST_F(BikeSoundMemoryTest, MusicMadeAheadMovesIntoItsClipAndIsRemadeOnDemand) {
  const std::vector<std::int16_t> expected = content::bike_sounds::MenuMusic().samples;
  const std::size_t bytes = expected.size() * sizeof(std::int16_t);
  content::PrepareBikeSoundsEarly();
  content::PrepareBikeSoundsEarly();  // a second call starts no second copy
  ASSERT_TRUE(WaitFor([&] { return content::BikeSoundBytesWaiting() >= bytes; }));
  EXPECT_EQ(content::BikeSoundBytesWaiting(), bytes);

  const auto music = Resources::Load<AudioClip>(ResourcePathRk::Bg_Clip);
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->samples(), expected);
  EXPECT_EQ(content::BikeSoundBytesWaiting(), 0u) << "handed over, not copied";

  // Heard (silently here), the clip lets its samples go; read again, they are
  // synthesised anew and come out the same.
  Audio::PlayClipAtPoint(music, Vec3(0, 0, 0));
  EXPECT_FALSE(music->holdsSamples());
  EXPECT_EQ(music->samples(), expected);
  EXPECT_EQ(content::BikeSoundBytesWaiting(), 0u);
}

TEST_F(BikeSoundMemoryTest, RacePreparationSkipsClipsMadeAndRedoesClipsLetGo) {
  // The click is heard before the race's sounds are prepared: nothing is made
  // for it again, so once every other clip has taken its samples nothing waits.
  const auto click = Resources::Load<AudioClip>(ResourcePathRk::Btn_Clip);
  Audio::PlayClipAtPoint(click, Vec3(0, 0, 0));
  ASSERT_TRUE(click->made());
  content::PrepareBikeRaceSounds();
  std::vector<std::shared_ptr<AudioClip>> clips;
  for (const std::string& path : EveryPath()) {
    SCOPED_TRACE(path);
    clips.push_back(Resources::Load<AudioClip>(path));
    ASSERT_NE(clips.back(), nullptr);
    EXPECT_GT(clips.back()->frames(), 0);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(content::BikeSoundBytesWaiting(), 0u);

  // Once the clips are let go, the next race's preparation makes them anew,
  // and a new clip takes them as they were.
  clips.clear();
  Resources::UnloadUnusedAssets();
  content::PrepareBikeRaceSounds();
  ASSERT_TRUE(WaitFor([] { return content::BikeSoundBytesWaiting() > 0; }));
  const auto crash = Resources::Load<AudioClip>(ResourcePathRk::Crash_Clip);
  EXPECT_EQ(crash->samples(), content::bike_sounds::Crash().samples);

  // The race that follows takes the rest: nothing is left waiting (nor for
  // the next test, as the cache is the process's).
  for (const std::string& path : EveryPath()) clips.push_back(Resources::Load<AudioClip>(path));
  for (const auto& clip : clips) EXPECT_GT(clip->frames(), 0);
  EXPECT_EQ(content::BikeSoundBytesWaiting(), 0u);
}

}  // namespace

// The autopilot on the real race scenes: it rides like a player, and a seeded
// run repeats exactly.
#include "bike/race/autopilot.h"

#include <gtest/gtest.h>

#include <string>

#include "bike/catalogue/game_context_rk.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/race/ai_car_controller_line_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "bike/race/race_program.h"
#include "content/bike/race/race_content.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/prefs/store.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"

namespace race_test {
namespace {

using namespace platform;
using bike::GameModeRk;

// Plays one whole race from a clean start and hands back its report. The order matters at both
// ends: mode, seed and autopilot are set before the scene loads, and the report is read before the
// engine shuts down, since RaceReport gives null when no race exists.
nlohmann::json BotRace(GameModeRk mode, int map, double seconds, std::uint64_t seed) {
  Prefs::OpenMemory();
  bike::GameContextRk::Reset();  // a fresh install's vehicle, whatever ran before
  Input::Reset();
  // A fixed step makes race time independent of the machine's speed: 80 seconds is about 4800
  // steps of 1/60.
  Engine::Get().UseVirtualClock(1.0 / 60);
  Physics::Install();
  Random::Seed(seed);
  bike::AiCarControllerLineRk::canMove = true;
  content::RegisterBikeRaceContent();
  bike::SetRaceMode(mode);
  bike::EnableAutopilot(true);
  // Maps count from 0 and race scenes from 2, so map 3 loads scene 5.
  SceneManager::LoadScene(2 + map);
  Engine::Get().RunSeconds(seconds);
  nlohmann::json report = bike::RaceReport();
  bike::EnableAutopilot(false);  // the next race is ridden by its test
  Engine::Shutdown();
  // BotRace runs several times in one process and registers the content each time, so both
  // registries are emptied for the next call.
  Resources::ClearRegistry();
  SceneManager::ClearRegistry();
  Prefs::Close();
  return report;
}

TEST(AutopilotTest, RidesEachModeLikeAPlayer) {
  const struct {
    GameModeRk mode;
    int map;
  } races[] = {
      {GameModeRk::One, 0}, {GameModeRk::Two, 1}, {GameModeRk::Timer, 2}, {GameModeRk::No, 3}};
  for (const auto& r : races) {
    const nlohmann::json report = BotRace(r.mode, r.map, 80, 11);
    SCOPED_TRACE(report.dump());
    // Stops on a null report, because indexing a const null json below would throw.
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["mode"], bike::RaceModeName(r.mode));
    EXPECT_TRUE(report["started"].get<bool>());
    EXPECT_GT(report["trafficSpawned"].get<int>(), 10);
    // Gas held and nitro burnt: far down the road and up to top speed.
    EXPECT_GT(report["distance"].get<float>(), 1500);
    EXPECT_GT(report["highSpeedRunTime"].get<float>(), 0);
    if (r.mode == GameModeRk::No) {
      EXPECT_FALSE(report["isDestroyed"].get<bool>()) << "no wall met, no traffic crash";
      EXPECT_EQ(report["nearMiss"], 0);
    } else {
      EXPECT_GT(report["nearMiss"].get<int>(), 0) << "passes close";
    }
    if (r.mode == GameModeRk::Timer) {
      // Either panel may end a timed race, but the sum must be 1: neither (0 + 0) or both (1 + 1)
      // fails.
      EXPECT_EQ(report["continueShown"].get<int>() + report["brokenShown"].get<int>(), 1);
    }
  }
}

TEST(AutopilotTest, ASeededRaceRepeatsExactly) {
  const nlohmann::json first = BotRace(GameModeRk::Two, 0, 40, 5);
  const nlohmann::json second = BotRace(GameModeRk::Two, 0, 40, 5);
  // Comparing the dumps covers every field of the report at once. Two races without traffic could
  // also match, so the next line asks for some.
  EXPECT_EQ(first.dump(), second.dump());
  EXPECT_GT(first["trafficSpawned"].get<int>(), 0);
}

TEST(AutopilotTest, NoReportWithoutARace) {
  EXPECT_TRUE(bike::RaceReport().is_null());
}

}  // namespace
}  // namespace race_test

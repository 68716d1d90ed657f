// A headless autopilot car race in mode No (traffic never ends it) on the
// first map, for 10 minutes of game time at 60 frames a second, beside the
// bike's race of the same run. Goals: heap allocations per frame flat over
// the race, and the car race no slower than the bike race.
#include <benchmark/benchmark.h>

#include "bench_shared.h"
#include "car/race/autopilot.h"
#include "car/race/game_controller.h"
#include "car/race/game_play.h"
#include "car/race/race_context.h"
#include "car/race/race_program.h"
#include "content/car/race/car_race_content.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/log/log.h"
#include "platform/physics/physics.h"
#include "platform/prefs/store.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

void SetUpCarRace() {
  platform::SetLogQuiet(true);
  platform::Prefs::OpenMemory();
  platform::Engine::Get().UseVirtualClock(kFrame);
  platform::Physics::Install();
  platform::Random::Seed(1);
  car::ResetCarRace();
  content::RegisterCarRaceContent();
  car::CarRace().mode = car::RaceMode::No;
  car::EnableAutopilot(true);
  platform::SceneManager::LoadScene(car::kFirstRaceScene);
  // Loaded, the intro flight and the countdown: the race clock runs.
  for (int i = 0; i < 1000; ++i) {
    platform::Engine::Get().RunFrames(1);
    if (car::LiveRace() && car::LiveRace()->start) break;
  }
}

void TearDownCarRace() {
  car::EnableAutopilot(false);
  platform::Engine::Shutdown();
  platform::Resources::ClearRegistry();
  platform::SceneManager::ClearRegistry();
  platform::Prefs::Close();
}

void BM_CarBotRaceModeNoTenMinutes(benchmark::State& state) {
  bench::RunTenMinuteRace(
      state, "car", SetUpCarRace, [] { return car::RaceReport(); }, TearDownCarRace);
}
BENCHMARK(BM_CarBotRaceModeNoTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

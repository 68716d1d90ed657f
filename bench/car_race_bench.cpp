// A headless autopilot car race in mode No (traffic never ends it) on the
// first map, for 10 minutes of game time at 60 frames a second, beside the
// bike's race of the same run. Goals: heap allocations per frame flat over
// the race, and the car race no slower than the bike race.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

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
constexpr int kMinutes = 10;
constexpr int kFramesPerMinute = 3600;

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
  long long perMinute[kMinutes] = {};
  double wall = 0;
  nlohmann::json report;
  for (auto _ : state) {
    state.PauseTiming();
    SetUpCarRace();
    state.ResumeTiming();
    const auto begin = std::chrono::steady_clock::now();
    for (int minute = 0; minute < kMinutes; ++minute) {
      bench::Allocations() = 0;
      bench::AllocationCounting() = true;
      platform::Engine::Get().RunFrames(kFramesPerMinute);
      bench::AllocationCounting() = false;
      perMinute[minute] = bench::Allocations();
    }
    wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    state.PauseTiming();
    report = car::RaceReport();
    TearDownCarRace();
    state.ResumeTiming();
  }
  state.counters["wallSeconds"] = wall;
  state.counters["timesRealTime"] = kMinutes * 60 / wall;
  state.counters["allocsPerFrameFirstMinute"] =
      static_cast<double>(perMinute[0]) / kFramesPerMinute;
  state.counters["allocsPerFrameLastMinute"] =
      static_cast<double>(perMinute[kMinutes - 1]) / kFramesPerMinute;
  std::printf("car race allocations per frame, minute by minute:");
  for (long long n : perMinute) std::printf(" %.2f", static_cast<double>(n) / kFramesPerMinute);
  std::printf("\ncar race: %s\n", report.dump().c_str());
  bench::ReportRaceSpeed("car", kMinutes * 60 / wall);
}
BENCHMARK(BM_CarBotRaceModeNoTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

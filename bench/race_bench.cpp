// A headless bot race in mode No (traffic never crashes the bike) on the first
// map, for 10 minutes of game time at 60 frames a second. Goal: at least 1,000
// times faster than real time (under 0.6 s of wall time a race), with the
// heap allocations per frame flat over the race.
//
// Allocations are counted by replacing the global operator new for this
// program; the count runs only inside the measured race.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench_shared.h"
#include "bike/race/ai_car_controller_line_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "bike/race/race_program.h"
#include "content/bike/race/race_content.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/log/log.h"
#include "platform/physics/physics.h"
#include "platform/prefs/store.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"

namespace bench {
std::atomic<bool>& AllocationCounting() {
  static std::atomic<bool> counting{false};
  return counting;
}
std::atomic<long long>& Allocations() {
  static std::atomic<long long> allocations{0};
  return allocations;
}
}  // namespace bench

namespace {

void* Allocate(std::size_t size) {
  if (bench::AllocationCounting().load(std::memory_order_relaxed))
    bench::Allocations().fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

constexpr double kFrame = 1.0 / 60.0;

void SetUpRace() {
  platform::SetLogQuiet(true);
  platform::Prefs::OpenMemory();
  platform::Engine::Get().UseVirtualClock(kFrame);
  platform::Physics::Install();
  platform::Random::Seed(1);
  bike::AiCarControllerLineRk::canMove = true;
  content::RegisterBikeRaceContent();
  bike::SetRaceMode(bike::GameModeRk::No);
  bike::EnableAutopilot(true);
  platform::SceneManager::LoadScene(2);
  platform::Engine::Get().RunFrames(3);  // loaded, started, "GO"
}

void TearDownRace() {
  platform::Engine::Shutdown();
  platform::Resources::ClearRegistry();
  platform::SceneManager::ClearRegistry();
  platform::Prefs::Close();
}

void BM_BotRaceModeNoTenMinutes(benchmark::State& state) {
  bench::RunTenMinuteRace(
      state, "bike", SetUpRace, [] { return bike::RaceReport(); }, TearDownRace);
}
BENCHMARK(BM_BotRaceModeNoTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

#pragma once
// What the benchmarks of one run share: the heap-allocation counter (the
// global operator new is replaced once for the whole program, in
// race_bench.cpp) and each race's speed as a multiple of real time, so that
// the races can be printed side by side.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/time/time.h"

namespace bench {

std::atomic<bool>& AllocationCounting();
std::atomic<long long>& Allocations();

inline std::map<std::string, double>& RaceSpeeds() {
  static std::map<std::string, double> speeds;
  return speeds;
}

// Records a race's speed and prints every race measured so far.
inline void ReportRaceSpeed(const std::string& race, double timesRealTime) {
  RaceSpeeds()[race] = timesRealTime;
  std::printf("races, times real time:");
  for (const auto& [name, speed] : RaceSpeeds()) std::printf("  %s %.0fx", name.c_str(), speed);
  std::printf("\n");
}

// One minute of the race, apart so that a profiler can count it alone
// (valgrind --tool=callgrind --toggle-collect='bench::RunRaceFrames*').
[[gnu::noinline]] inline void RunRaceFrames(int frames) {
  platform::Engine::Get().RunFrames(frames);
}

// The physics layers outlive the engine (a program sets them once for its
// variant): put them back after a race, so that the next race of the run is
// the one its own program would run.
inline void ResetPhysicsLayers() {
  for (int a = 0; a < platform::kLayerCount; ++a) {
    platform::Physics::SetLayerName(a, a == 0 ? "Default" : "");
    for (int b = 0; b < platform::kLayerCount; ++b)
      platform::Physics::SetLayerCollision(a, b, true);
  }
}

// The floor of a race's speed: its physics world stepped alone. One minute of
// the race is played (after a minute of warming up to speed) while the local
// pose of every transform the world reads is taken down before each step;
// those steps are then run again with nothing but the poses put back and the
// world stepped, its events delivered to no one. Objects gone since are left
// out, and what the game switched on or off meanwhile stays as it ends.
class PhysicsAlone final : public platform::EngineModule {
 public:
  // Times real time of the physics alone, the median of three replays.
  static double Measure(const std::function<void()>& setUp, const std::function<void()>& tearDown) {
    constexpr int kFramesPerMinute = 3600;
    setUp();
    platform::Engine::Get().RunFrames(kFramesPerMinute);
    PhysicsAlone recorder;
    auto& modules = platform::Engine::Get().modules();
    modules.insert(
        std::find(modules.begin(), modules.end(), &platform::detail::PhysicsWorld::Get()),
        &recorder);
    platform::Engine::Get().RunFrames(kFramesPerMinute);
    platform::Engine::Get().RemoveModule(&recorder);
    double walls[3];
    for (double& wall : walls) wall = recorder.Replay();
    tearDown();
    ResetPhysicsLayers();
    std::sort(walls, walls + 3);
    return static_cast<double>(recorder.steps_.size()) * platform::Time::kFixedStep / walls[1];
  }

  void OnWorldStep(float) override {
    auto& step = steps_.emplace_back();
    for (platform::GameObject* go : platform::detail::PhysicsWorld::Get().BodyOwners())
      for (platform::Transform* t = &go->transform(); t; t = t->parent())
        step.push_back({t->gameObject(), t->localPosition(), t->localRotation(), t->localScale()});
  }

 private:
  struct Pose {
    platform::Ref<platform::GameObject> object;
    platform::Vec3 position;
    platform::Quat rotation;
    platform::Vec3 scale;
  };

  [[gnu::noinline]] double Replay() const {
    auto& world = platform::detail::PhysicsWorld::Get();
    const auto begin = std::chrono::steady_clock::now();
    for (const auto& step : steps_) {
      for (const Pose& pose : step) {
        if (platform::GameObject* go = pose.object.get()) {
          platform::Transform& t = go->transform();
          t.SetLocalPosition(pose.position);
          t.SetLocalRotation(pose.rotation);
          t.SetLocalScale(pose.scale);
        }
      }
      world.StepSilently(platform::Time::kFixedStep);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }

  std::vector<std::vector<Pose>> steps_;
};

// The same physics step timed where it runs, inside a race. The floor above
// steps the world back to back, so that the step's code (at least 25 KiB of
// Box2D and the sync, near the 32 KiB of a core's first instruction cache)
// and its data stay there from step to step, which no race can have: the
// game's frame runs between two steps and takes their place. Under a cache
// simulator the car's step misses that cache about 400 times a step inside
// the race against about 40 in the floor's replay, for the same
// instructions. A clock read before and after the world's step (two reads a
// step, about 1 % of the race) gives the share of a ten-minute race the step
// takes; beside the floor, what the rest of the frame costs the step.
class StepInsideRace final : public platform::EngineModule {
 public:
  // Seconds of the world's step and of the whole race, for ten minutes.
  static std::pair<double, double> Measure(const std::function<void()>& setUp,
                                           const std::function<void()>& tearDown) {
    constexpr int kFrames = 10 * 3600;
    setUp();
    stepped_ = 0;
    StepInsideRace before(true), after(false);
    auto& modules = platform::Engine::Get().modules();
    modules.insert(
        std::find(modules.begin(), modules.end(), &platform::detail::PhysicsWorld::Get()), &before);
    modules.insert(
        std::find(modules.begin(), modules.end(), &platform::detail::PhysicsWorld::Get()) + 1,
        &after);
    const auto begin = std::chrono::steady_clock::now();
    RunRaceFrames(kFrames);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    platform::Engine::Get().RemoveModule(&before);
    platform::Engine::Get().RemoveModule(&after);
    tearDown();
    ResetPhysicsLayers();
    return {stepped_, wall};
  }

  void OnWorldStep(float) override {
    const auto now = std::chrono::steady_clock::now();
    if (opens_)
      began_ = now;
    else
      stepped_ += std::chrono::duration<double>(now - began_).count();
  }

 private:
  explicit StepInsideRace(bool opens) : opens_(opens) {}
  bool opens_;
  static inline std::chrono::steady_clock::time_point began_;
  static inline double stepped_ = 0;
};

// Ten minutes of a headless race at 60 frames a second, timed: set-up and
// tear-down stay outside the timing, allocations are counted minute by
// minute, and the race's figures and speed are printed under `name`, beside
// its physics floor and the same step timed inside the race.
inline void RunTenMinuteRace(benchmark::State& state, const std::string& name,
                             const std::function<void()>& setUp,
                             const std::function<nlohmann::json()>& raceReport,
                             const std::function<void()>& tearDown) {
  constexpr int kMinutes = 10;
  constexpr int kFramesPerMinute = 3600;
  long long perMinute[kMinutes] = {};
  double wall = 0;
  nlohmann::json report;
  for (auto _ : state) {
    state.PauseTiming();
    setUp();
    state.ResumeTiming();
    const auto begin = std::chrono::steady_clock::now();
    for (int minute = 0; minute < kMinutes; ++minute) {
      Allocations() = 0;
      AllocationCounting() = true;
      RunRaceFrames(kFramesPerMinute);
      AllocationCounting() = false;
      perMinute[minute] = Allocations();
    }
    wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    state.PauseTiming();
    report = raceReport();
    tearDown();
    ResetPhysicsLayers();
    state.ResumeTiming();
  }
  state.counters["wallSeconds"] = wall;
  state.counters["timesRealTime"] = kMinutes * 60 / wall;
  state.counters["allocsPerFrameFirstMinute"] =
      static_cast<double>(perMinute[0]) / kFramesPerMinute;
  state.counters["allocsPerFrameLastMinute"] =
      static_cast<double>(perMinute[kMinutes - 1]) / kFramesPerMinute;
  std::printf("%s race allocations per frame, minute by minute:", name.c_str());
  for (long long n : perMinute) std::printf(" %.2f", static_cast<double>(n) / kFramesPerMinute);
  std::printf("\n%s race: %s\n", name.c_str(), report.dump().c_str());
  const double race = kMinutes * 60 / wall;
  const double alone = PhysicsAlone::Measure(setUp, tearDown);
  state.counters["physicsAloneTimesRealTime"] = alone;
  std::printf(
      "%s race %.0fx real time; the physics step alone %.0fx: the race runs at %.2f of it\n",
      name.c_str(), race, alone, race / alone);
  const auto [stepped, raced] = StepInsideRace::Measure(setUp, tearDown);
  const double inside = kMinutes * 60 / stepped;
  state.counters["physicsInRaceTimesRealTime"] = inside;
  std::printf(
      "%s race, timed again with a clock round its physics step: the step %.0fx real time "
      "(%.0f %% of the race), the rest of the frame %.0fx; beside the step alone, the step "
      "runs at %.2f of it inside the race\n",
      name.c_str(), inside, 100 * stepped / raced, kMinutes * 60 / (raced - stepped),
      inside / alone);
  ReportRaceSpeed(name, race);
}

}  // namespace bench

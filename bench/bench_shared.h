#pragma once
// What the benchmarks of one run share: the heap-allocation counter (the
// global operator new is replaced once for the whole program, in
// race_bench.cpp) and each race's speed as a multiple of real time, so that
// the races can be printed side by side.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/engine.h"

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

// Ten minutes of a headless race at 60 frames a second, timed: set-up and
// tear-down stay outside the timing, allocations are counted minute by
// minute, and the race's figures and speed are printed under `name`.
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
      platform::Engine::Get().RunFrames(kFramesPerMinute);
      AllocationCounting() = false;
      perMinute[minute] = Allocations();
    }
    wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    state.PauseTiming();
    report = raceReport();
    tearDown();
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
  ReportRaceSpeed(name, kMinutes * 60 / wall);
}

}  // namespace bench

#pragma once
// What the benchmarks of one run share: the heap-allocation counter (the
// global operator new is replaced once for the whole program, in
// race_bench.cpp) and each race's speed as a multiple of real time, so that
// the races can be printed side by side.

#include <atomic>
#include <cstdio>
#include <map>
#include <string>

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

}  // namespace bench

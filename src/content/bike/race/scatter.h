#pragma once
// A fixed-seed number stream for placing scenery. Scenery is laid out once,
// when a scene is built, and must look the same in every race: it never draws
// from the game's seeded generator, so building a scene leaves the race's
// random sequence (traffic, lanes) untouched.

#include <cstdint>

namespace content::bike_race {

class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
  // Uniform in [0, 1).
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(state_ >> 8) / 16777216.0f;
  }
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
  // Uniform in [0, n).
  int Pick(int n) { return n <= 1 ? 0 : static_cast<int>(Next() * float(n)) % n; }
  bool Chance(float p) { return Next() < p; }

 private:
  std::uint32_t state_;
};

}  // namespace content::bike_race

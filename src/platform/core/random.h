#pragma once
// The one seeded random generator: every random choice of the game goes
// through it, so that a run repeats exactly for the same seed and inputs.

#include <cstdint>
#include <random>

namespace platform {

class Random {
 public:
  static void Seed(std::uint64_t seed);
  static std::uint64_t seed();
  // Uniform in [0, 1].
  static float value();
  // Uniform float in [min, max].
  static float Range(float min, float max);
  // Uniform integer in [min, max): max is excluded, as the rules' ranges are.
  static int Range(int min, int max);
  static std::mt19937_64& generator();
};

// Choices that are only seen or heard (where a looping clip starts, which horn
// sounds): a generator of their own, so that whether a sound plays, or a clip
// is there at all (none in a silent run), never changes what the race draws.
class CosmeticRandom {
 public:
  static float Range(float min, float max);
  static int Range(int min, int max);
};

}  // namespace platform

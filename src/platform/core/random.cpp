/*
 * Draws floats and ints from two separate Mersenne Twister generators, one restarted by Seed and a
 * cosmetic one with a fixed start. Cosmetic draws therefore never shift the seeded sequence, which
 * repeats for the same seed and order of calls.
 */
#include "platform/core/random.h"

namespace platform {

namespace {
struct State {
  std::uint64_t seed = 1;
  std::mt19937_64 engine{1};
};
State& S() {
  static State s;
  return s;
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
  S().seed = seed;
  S().engine.seed(seed);
}
std::uint64_t Random::seed() {
  return S().seed;
}
std::mt19937_64& Random::generator() {
  return S().engine;
}

float Random::value() {
  // 24 random bits: every float in [0, 1] with equal steps, 1 included.
  const std::uint64_t bits = S().engine() >> 40;
  return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
  return min + (max - min) * value();
}

int Random::Range(int min, int max) {
  // An empty range takes no draw, so the sequence stays where it was.
  if (max <= min) return min;
  // Widened first, as max - min can overflow an int. Range(-2, 3) has span 5, so remainders 0 to 4
  // give -2 to 2, never max.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(S().engine() % span));
}

namespace {
std::mt19937_64& Cosmetic() {
  static std::mt19937_64 engine{0x5EEDC0DE};
  return engine;
}
}  // namespace

float CosmeticRandom::Range(float min, float max) {
  const std::uint64_t bits = Cosmetic()() >> 40;
  // The top draw, 16777215 / 16777215, is 1, so max itself can come out, unlike in the int
  // overload.
  return min + (max - min) * (static_cast<float>(bits) / static_cast<float>((1u << 24) - 1));
}

int CosmeticRandom::Range(int min, int max) {
  if (max <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Cosmetic()() % span));
}

}  // namespace platform

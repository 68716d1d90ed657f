#pragma once
// Measuring what the audio loopback renders, for the audio tests.

#include <cmath>
#include <vector>

namespace test_signal {

// Left channel of an interleaved stereo mix.
inline std::vector<float> Left(const std::vector<float>& mix) {
  std::vector<float> out(mix.size() / 2);
  for (size_t i = 0; i < out.size(); ++i) out[i] = mix[2 * i];
  return out;
}

inline double Rms(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? 0 : std::sqrt(sum / s.size());
}

}  // namespace test_signal

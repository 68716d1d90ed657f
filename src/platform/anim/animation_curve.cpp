/*
 * Finds the first key at or after the time with a linear scan and blends in a straight line from
 * the key before it.
 */
#include "platform/anim/animation_curve.h"

#include <cstddef>

namespace platform {

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const CurveKey& b = keys[i];
    if (time > b.time) continue;
    const CurveKey& a = keys[i - 1];
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    // With keys (0, 10) and (2, 30), time 0.5 gives 10 + 20 * 0.5 / 2 = 15.
    return a.value + (b.value - a.value) * (time - a.time) / span;
  }
  return keys.back().value;
}

}  // namespace platform

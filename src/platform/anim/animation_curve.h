#pragma once
// A curve of keyframes, evaluated by straight lines between them and held flat
// before the first and after the last. Template data of the vehicles (the
// steering-button response, the gear-shift bob of a vehicle, for instance).

#include <utility>
#include <vector>

namespace platform {

struct CurveKey {
  float time = 0;
  float value = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in ascending time.
  explicit AnimationCurve(std::vector<CurveKey> keys) : keys(std::move(keys)) {}
  static AnimationCurve Constant(float value) { return AnimationCurve({{0, value}}); }

  // 0 for a curve without keys.
  float Evaluate(float time) const;

  std::vector<CurveKey> keys;
};

}  // namespace platform

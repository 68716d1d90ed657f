#pragma once
// Easing curves: progress 0..1 in, eased progress out. Every curve gives
// exactly 0 at 0 and exactly 1 at 1, so that a tween lands on its target.

namespace platform {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic
};

float EaseValue(Ease ease, float t);

}  // namespace platform

#pragma once
// Car screens match their canvas to the screen's height when it is at least
// 854 by 480 wide for its height, else to its width, so a tall screen keeps
// every control inside it.

#include "platform/core/component.h"

namespace car {

inline constexpr float kMatchHeightAspect = 1.7791667f;
// The canvas match (0 width, 1 height) for a screen size.
float CanvasMatchFor(int width, int height);

// Keeps the canvas at or above its object matched to the screen as it changes.
class CanvasFit : public platform::Component {
 public:
  void OnStart() override { Apply(); }
  void OnFrame() override;
  void Apply();

 private:
  int width_ = 0, height_ = 0;
};

}  // namespace car

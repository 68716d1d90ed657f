/*
 * Compares the screen size with the last one applied and, on a change, sets the nearest canvas at
 * or above this object to match by width or by height.
 */
#include "car/screens/canvas_fit.h"

#include "platform/app/application.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/canvas.h"

namespace car {

float CanvasMatchFor(int width, int height) {
  if (height <= 0) return 0;
  // A 1280 by 720 screen has a ratio of about 1.778, just below the limit, so it matches by width.
  return static_cast<float>(width) / static_cast<float>(height) >= kMatchHeightAspect ? 1.0f : 0.0f;
}

void CanvasFit::OnFrame() {
  if (platform::Application::screenWidth() != width_ ||
      platform::Application::screenHeight() != height_)
    Apply();
}

void CanvasFit::Apply() {
  width_ = platform::Application::screenWidth();
  height_ = platform::Application::screenHeight();
  for (platform::Transform* t = transform(); t; t = t->parent())
    if (auto* canvas = t->gameObject()->GetComponent<platform::Canvas>()) {
      canvas->matchWidthOrHeight = CanvasMatchFor(width_, height_);
      return;
    }
}

}  // namespace car

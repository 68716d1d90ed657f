#include "racing/steering_wheel_control.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/rect_transform.h"

namespace racing {

float SteeringWheelControl::PointerAngle(platform::Vec2 screen) const {
  const auto* rt = gameObject()->GetComponent<platform::RectTransform>();
  if (!rt) return 0;
  const platform::Vec2 c = rt->ScreenRect().center();
  // Screen y grows downwards; angles here grow anticlockwise as on paper.
  return std::atan2(c.y - screen.y, screen.x - c.x) * platform::kRadToDeg;
}

void SteeringWheelControl::OnPointerDown(const platform::PointerEvent& e) {
  held_ = true;
  lastPointerAngle_ = PointerAngle(e.position);
}

void SteeringWheelControl::OnPointerUp(const platform::PointerEvent&) {
  held_ = false;
}

void SteeringWheelControl::OnDrag(const platform::PointerEvent& e) {
  if (!held_) return;
  const float now = PointerAngle(e.position);
  float delta = now - lastPointerAngle_;
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  lastPointerAngle_ = now;
  // Turning the top of the wheel clockwise steers right.
  angle = std::clamp(angle - delta, -maxAngle, maxAngle);
}

void SteeringWheelControl::OnDisabled() {
  held_ = false;
  angle = 0;
}

void SteeringWheelControl::OnFrame() {
  if (!held_) {
    // The wheel is a HUD control: it springs back on real time, paused or not.
    const float step = returnSpeed * platform::Time::unscaledDeltaTime();
    if (std::abs(angle) <= step)
      angle = 0;
    else
      angle -= std::copysign(step, angle);
  }
  transform()->SetLocalEulerAngles({0, 0, -angle});
}

}  // namespace racing

#pragma once
// The HUD's on-screen steering wheel: a finger turns it about its centre, up
// to its maximum either way, and it springs back to the middle when let go.
// Whatever steers by it reads `angle` (degrees, positive to the right).

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/pointer.h"

namespace racing {

class SteeringWheelControl : public platform::Component, public platform::DragHandler {
 public:
  float angle = 0;       // degrees, positive to the right
  float maxAngle = 200;  // degrees either way
  // Degrees per second the wheel turns back to the middle once released.
  float returnSpeed = 540;

  void OnFrame() override;
  // A wheel taken off the screen (the HUD's key legend replaced it) lets go
  // and centres, so that nothing keeps steering by its last angle.
  void OnDisabled() override;
  void OnPointerDown(const platform::PointerEvent& e) override;
  void OnPointerUp(const platform::PointerEvent& e) override;
  void OnDrag(const platform::PointerEvent& e) override;

  bool held() const { return held_; }

 private:
  float PointerAngle(platform::Vec2 screen) const;
  bool held_ = false;
  float lastPointerAngle_ = 0;
};

}  // namespace racing

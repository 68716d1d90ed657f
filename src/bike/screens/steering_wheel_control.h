#pragma once
// The HUD's on-screen steering wheel: a finger turns it about its centre, up
// to the link's maximum either way, and it springs back to the middle when let
// go. The angle goes to the vehicle through the race's wheel link on the same
// object.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/pointer.h"

namespace bike {

class SteeringWheelLinkRk;

class SteeringWheelControl : public platform::Component, public platform::DragHandler {
 public:
  // Degrees per second the wheel turns back to the middle once released.
  float returnSpeed = 540;

  void OnCreated() override;
  void OnFrame() override;
  void OnPointerDown(const platform::PointerEvent& e) override;
  void OnPointerUp(const platform::PointerEvent& e) override;
  void OnDrag(const platform::PointerEvent& e) override;

  float wheelAngle() const;
  bool held() const { return held_; }

 private:
  float PointerAngle(platform::Vec2 screen) const;
  SteeringWheelLinkRk* link() const;
  bool held_ = false;
  float lastPointerAngle_ = 0;
};

}  // namespace bike

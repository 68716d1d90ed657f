#pragma once
// The link between the HUD's on-screen steering wheel and the player's
// vehicle: while the steering setting is the wheel, the wheel's angle over its
// maximum, to the nearest hundredth, is the vehicle's steering.

#include <functional>

#include "bike/catalogue/enums_rk.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace bike {

class CarControllerLineRk;

// The wheel's angle over its maximum, to the nearest hundredth (halves to even).
float SteeringWheelOutput(float wheelAngle, float maxSteerAngle);

class SteeringWheelLinkRk : public platform::Component {
 public:
  float maxSteerAngle = 200;  // degrees
  float wheelAngle = 0;       // degrees, from the wheel's own handling
  // The wheel's own handling (touch tracking, return to centre); it runs
  // every frame before the output is written.
  std::function<void(SteeringWheelLinkRk&)> handleWheel;
  platform::Ref<CarControllerLineRk> playerCar;
  ControlRk control = ControlRk::Gyro;

  void OnStart() override;
  void OnFrame() override;
};

}  // namespace bike

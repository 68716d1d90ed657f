#pragma once
// The speedometer needle on the vehicle: turns about its z axis with the speed.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace bike {

class CarControllerLineRk;

class PointRk : public platform::Component {
 public:
  float startZ = 0;   // template: needle angle at zero speed, degrees
  float endZ = -270;  // template: the angle span
  platform::Ref<CarControllerLineRk> playerCar;
  platform::Vec3 rotate{0, 0, 0};
  float rx = 0;  // degrees per km/h

  void OnStart() override;
  void OnFrame() override;
};

}  // namespace bike

#pragma once
// The time pickup of the Timer mode: while the player's vehicle is inside it,
// the race timer runs up instead of down.

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace bike {

class CarControllerLineRk;

class AddTimeRk : public platform::Component {
 public:
  // How far behind the player a pickup may fall before it goes.
  static constexpr float kHideBehind = 50;

  platform::Ref<CarControllerLineRk> playerCar;

  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;
};

}  // namespace bike

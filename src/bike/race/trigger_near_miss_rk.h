#pragma once
// The near-miss volume around the player's vehicle: every traffic vehicle
// that leaves it has been passed close, and scores.

#include "bike/catalogue/enums_rk.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace bike {

class CarControllerLineRk;

class TriggerNearMissRk : public platform::Component {
 public:
  platform::Ref<CarControllerLineRk> playerCar;

  void OnStart() override;
  void OnTriggerExit(platform::Collider& other) override;

 private:
  GameModeRk gameMode_ = GameModeRk::One;
};

}  // namespace bike

#pragma once
// Creates and holds the player's vehicle of the current race. A new holder is
// made at every race set-up; the old one keeps its (dead) reference.

#include "platform/core/object.h"

namespace bike {

class CarControllerLineRk;

class PlayerCarsInPlayRk {
 public:
  static PlayerCarsInPlayRk& Instance();
  static PlayerCarsInPlayRk& NewInstance();

  platform::Ref<CarControllerLineRk> playerCar;

  // Puts the player's vehicle on the road: at the start point itself for the
  // automatic ride (bAuto), else in one of the inner lanes.
  void Init(bool bAuto);
  void DisablePlayerCars();
  void EnablePlayerCars();

 private:
  void SetComponentsEnabled(bool enabled);
};

}  // namespace bike

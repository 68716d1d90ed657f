#pragma once
// The set-up of a non-race scene that shows a vehicle riding itself through
// traffic (behind a menu). It also gives time back its normal pace, which a
// race left from its results screen leaves frozen.

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace bike {

class CarControllerLineRk;

class GameUpdateUiAnimRk : public platform::Component {
 public:
  platform::Ref<CarControllerLineRk> playerCar;
  bool isCompleteMoveCamera = false;

  void OnCreated() override;
  void OnFrame() override;
};

}  // namespace bike

#pragma once
// The removal trigger behind the player: traffic that reaches it has been
// passed and is destroyed.

#include <memory>

#include "platform/core/component.h"

namespace bike {

class AiCarsInPlayRk;

class TriggerHideRk : public platform::Component {
 public:
  // The spawner of the race, taken when the trigger starts.
  std::shared_ptr<AiCarsInPlayRk> aiCarsInPlay;

  void OnStart() override;
  void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace bike

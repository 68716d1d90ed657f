#pragma once
// Sparks where the player's vehicle scrapes traffic, a wall or the police.

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
}

namespace bike {

class TriggerCarSparkRk : public platform::Component {
 public:
  platform::Ref<platform::GameObject> spark;  // scene data: the effect object

  void HideSpark();

  void OnStart() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;
};

}  // namespace bike

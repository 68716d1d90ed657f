#pragma once
// A traffic spawn area travelling ahead of the player in one lane. It spawns
// nothing while a traffic vehicle is still inside its volume.

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
}

namespace bike {

class SpawnRectRk : public platform::Component {
 public:
  bool canSpawn = true;
  std::int32_t atWhichWay = 0;  // template: the lane of the area, 0..3
  std::vector<platform::Ref<platform::GameObject>> aiCarList;

  // Forgets vehicles destroyed while inside: the physics world reports no
  // exit for them, and the area would otherwise stay blocked for the race.
  void ForgetDestroyed();

  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;
};

}  // namespace bike

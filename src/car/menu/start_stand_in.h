#pragma once
// The car variant's first scene until its menu screens exist: the cars on
// their stands, the player's profile in a line, and the way into a race.
// Enter, Space, a click or a tap goes to the loading screen; so does waiting.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace car {

class StartStandIn : public platform::Component {
 public:
  std::vector<platform::Ref<platform::GameObject>> stands;  // turn slowly
  platform::Ref<platform::Text> txtProfile;
  platform::Ref<platform::Text> txtCar;
  float idleSeconds = 8;  // real time before the race starts by itself
  float turnDegreesPerSecond = 18;

  void OnStart() override;
  void OnFrame() override;

 private:
  void Go();
  float waited_ = 0;
  bool leaving_ = false;
};

}  // namespace car

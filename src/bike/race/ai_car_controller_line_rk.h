#pragma once
// A traffic vehicle: drives straight along its lane at one of two speeds,
// shows its brake light when the player is close, and blinks both indicators
// for the rest of its life once the player has touched it.

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/routine/routine.h"

namespace platform {
class GameObject;
class Rigidbody;
struct Collision;
}  // namespace platform

namespace bike {

class CarControllerLineRk;

class AiCarControllerLineRk : public platform::Component {
 public:
  // The hold rule's verdict, shared by all traffic and kept into the next race
  // until that race's first hold check.
  static inline bool canMove = true;
  static inline float startUpSpeed = 50;  // normal traffic speed
  static inline float holdSpeed = 28;     // the traffic ahead while it waits for the player

  platform::Ref<platform::Rigidbody> rigid;
  bool direction = true;  // true: drives the player's way; false: oncoming
  std::int32_t atWhichRoad = 0;
  float speed = 0;
  platform::Ref<platform::GameObject> redLight, leftYellowLight, rightYellowLight;
  platform::Ref<CarControllerLineRk> playerCar;

  void OpenLeftYellowLight();
  void OpenRightYellowLight();

  void OnStart() override;
  void OnFrame() override;
  void OnContactBegin(const platform::Collision& collision) override;

 private:
  static platform::Routine Blink(platform::Ref<platform::GameObject> light);
  bool redLightShown_ = false;
  bool blinking_ = false;
};

}  // namespace bike

#pragma once
// The race's input: the chosen control scheme (tilt, arrow buttons or the
// on-screen steering wheel), the pedals from the race screen's buttons, and on
// the desktop the keys, mouse and gamepad; every physics step it drives the car.

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
}
namespace racing {
class SteeringWheelControl;
}

namespace car {

class LineCarControl;

enum class InputType { Keyboard = 0, Mobile = 1 };

class InputSystem : public platform::Component {
 public:
  static inline platform::Ref<InputSystem> Instance;

  InputType controllType = InputType::Mobile;
  platform::Ref<LineCarControl> lineCarControl;
  float speerInput = 0;
  float steerInput = 0;
  int handBrake = 0;
  platform::Ref<racing::SteeringWheelControl> steeringWheel;
  bool sWheelControl = false, accelInput = false, arrowInput = true;
  bool left = false, right = false;
  platform::Ref<platform::GameObject> wControll, aControll, gControll;
  float accelTimer = 0;
  // The wheel's value when no on-screen wheel is there (keys, the autopilot).
  float wheelValue = 0;
  // Keys, mouse and pad of the desktop feed the same inputs as the screen.
  bool desktopControls = true;

  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnDisabled() override;

  void SwitchController(int i);
  void Accel(bool state);
  void Brake(bool state);
  void OverUpdate();
  void SteerRelease();

 private:
  void NoBrake(float dt);
  void Desktop(float dt);
  void FollowScreenWheel();
  bool wheelByScreen_ = false;  // the value follows the screen's wheel
  bool gas_ = false, brake_ = false, nitro_ = false;
  int steer_ = 0;
  bool tilting_ = false;  // keys or the mouse are steering and must hand back
  float mousePressX_ = 0;
  bool noBrakeDone_[3] = {false, false, false};
};

}  // namespace car

#pragma once
// The race's own controls: steering, throttle and brake for each control
// scheme (the tilt, the arrows and the wheel each bring their own pedals),
// the nitro with its gauge, the horn, the camera and the pause button. They
// feed the race's input and controller directly.

#include <string>

#include "car/screens/panel_base.h"

namespace racing {
class SteeringWheelControl;
}

namespace car {

class GameViewPresenter : public PanelBase<GameViewPresenter> {
 public:
  platform::Ref<platform::Button> btnSteerLeft, btnSteerRight, btnFull, btnBrakeW, btnThrottleW,
      btnBrakeG, btnThrottleG, btnThrottleA, btnBrakeA;
  platform::Ref<platform::Button> btnHorn, btnCamera, btnPause;
  platform::Ref<platform::Image> imgFull;  // the nitro gauge
  // The groups the control scheme shows one of (wheel, arrows, tilt).
  platform::Ref<platform::GameObject> wControll, aControll, gControll;
  // The on-screen wheel of the wheel scheme (in wControll); the race's input
  // steers by it.
  platform::Ref<racing::SteeringWheelControl> steeringWheel;

  void OnCreated() override;
  // A held button by its object's name: pressed (b) or let go.
  void BtnAlways(platform::GameObject* go, bool b);
  void OnBtnHornClick();
  void OnBtnCameraClick();
  void OnBtnPauseClick();
  void UpdateImgFull(float f);
  void ShowPanel();
  void HidePanel();

  std::string StateName() const override { return "RACE"; }
};

}  // namespace car

#include "bike/race/desktop_driver.h"

#include <algorithm>

#include "bike/catalogue/game_mgr_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/time/time.h"
#include "platform/ui/event_system.h"

namespace bike {

namespace {

using platform::Input;
using platform::Key;
using platform::PadAxis;
using platform::PadButton;

constexpr float kTriggerDown = 0.3f;
constexpr float kStickDown = 0.35f;
// Keys steer a tilt-controlled vehicle by tilting to full lock in this time,
// so that a tap nudges and a hold turns.
constexpr float kTiltRampSeconds = 0.25f;
// The tilt that gives full lock (the vehicle multiplies tilt by 5).
constexpr float kFullTilt = 0.2f;

bool Pad(PadButton b) {
  return Input::gamepadConnected() && Input::GetPadButton(b);
}
float Axis(PadAxis a) {
  return Input::gamepadConnected() ? Input::GetPadAxis(a) : 0.0f;
}

}  // namespace

CarControllerLineRk* DesktopDriverRk::car() const {
  return gameObject()->GetComponent<CarControllerLineRk>();
}

void DesktopDriverRk::OnDisabled() { platform::EventSystem::Get().navigationEnabled = true; }

void DesktopDriverRk::OnFrame() {
  platform::EventSystem::Get().navigationEnabled =
      GameMgrRk::GameState() != GameState::PLAY_PANEL;
  CarControllerLineRk* vehicle = car();
  if (!vehicle) return;

  const bool gas =
      Input::GetKey(Key::Up) || Input::GetKey(Key::W) || Axis(PadAxis::TriggerRight) > kTriggerDown;
  const bool brake = Input::GetKey(Key::Down) || Input::GetKey(Key::S) ||
                     Axis(PadAxis::TriggerLeft) > kTriggerDown;
  const bool nitro = Input::GetKey(Key::Space) || Input::GetKey(Key::LeftShift) ||
                     Input::GetKey(Key::RightShift) || Pad(PadButton::A) ||
                     Pad(PadButton::RightShoulder);
  const float stick = Axis(PadAxis::LeftX);
  const int right = (Input::GetKey(Key::Right) || Input::GetKey(Key::D) ||
                     Pad(PadButton::DpadRight) || stick > kStickDown)
                        ? 1
                        : 0;
  const int left = (Input::GetKey(Key::Left) || Input::GetKey(Key::A) || Pad(PadButton::DpadLeft) ||
                    stick < -kStickDown)
                       ? 1
                       : 0;
  const int steer = right - left;

  // Like the HUD's buttons: a value is written when its key goes down or up,
  // never held down by this driver against the HUD.
  if (gas != gas_) vehicle->gasInput = gas ? 1.0f : 0.0f;
  if (brake != brake_) vehicle->brakeInput = brake ? 1.0f : 0.0f;
  if (nitro != nitro_) vehicle->fuelInput = nitro ? 1.0f : 0.0f;
  gas_ = gas;
  brake_ = brake;
  nitro_ = nitro;

  if (Input::GetKeyDown(Key::C) ||
      (Input::gamepadConnected() && Input::GetPadButtonDown(PadButton::Y)))
    vehicle->ChangeCamera();

  const ControlRk control = GameMgrRk::Instance().game.Control();
  const float dt = platform::Time::unscaledDeltaTime();
  switch (control) {
    case ControlRk::Button:
      if (steer != steer_) vehicle->SetSteerBtnInput(static_cast<float>(steer));
      break;
    case ControlRk::Gyro: {
      // The simulated tilt (left stick, Q and E) stays in charge unless a key steers.
      if (steer == 0 && !tilting_) break;
      const float current = std::clamp(Input::tiltX(), -kFullTilt, kFullTilt);
      const float target = static_cast<float>(steer) * kFullTilt;
      const float stepSize = kFullTilt / kTiltRampSeconds * dt;
      const float next = current + std::clamp(target - current, -stepSize, stepSize);
      if (steer == 0 && next == 0) {
        Input::ClearTilt();
        tilting_ = false;
      } else {
        Input::InjectTilt(next);
        tilting_ = true;
      }
      break;
    }
    case ControlRk::SteeringWheel: {
      // Keys turn the wheel and let it come back to the centre when released.
      if (steer == 0 && !tilting_) break;
      const float stepSize = dt / kTiltRampSeconds;
      vehicle->steerInput +=
          std::clamp(static_cast<float>(steer) - vehicle->steerInput, -stepSize, stepSize);
      tilting_ = steer != 0 || vehicle->steerInput != 0;
      break;
    }
  }
  steer_ = steer;
}

}  // namespace bike

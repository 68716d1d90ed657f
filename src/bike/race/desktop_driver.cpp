#include "bike/race/desktop_driver.h"

#include <algorithm>

#include "bike/catalogue/game_mgr_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/time/time.h"
#include "platform/ui/event_system.h"
#include "racing/drive_keys.h"

namespace bike {

CarControllerLineRk* DesktopDriverRk::car() const {
  return gameObject()->GetComponent<CarControllerLineRk>();
}

void DesktopDriverRk::OnDisabled() {
  platform::EventSystem::Get().navigationEnabled = true;
}

void DesktopDriverRk::OnFrame() {
  platform::EventSystem::Get().navigationEnabled = GameMgrRk::GameState() != GameState::PLAY_PANEL;
  CarControllerLineRk* vehicle = car();
  if (!vehicle) return;

  const racing::DriveKeys keys = racing::ReadDriveKeys();
  const bool gas = keys.gas, brake = keys.brake, nitro = keys.nitro;
  const int steer = keys.steer;

  // Like the HUD's buttons: a value is written when its key goes down or up,
  // never held down by this driver against the HUD.
  if (gas != gas_) vehicle->gasInput = gas ? 1.0f : 0.0f;
  if (brake != brake_) vehicle->brakeInput = brake ? 1.0f : 0.0f;
  if (nitro != nitro_) vehicle->fuelInput = nitro ? 1.0f : 0.0f;
  gas_ = gas;
  brake_ = brake;
  nitro_ = nitro;

  // The camera key is the screens' to answer: they press the HUD's camera
  // button, so a key press and a tap are one and the same switch.

  const ControlRk control = GameMgrRk::Instance().game.Control();
  const float dt = platform::Time::unscaledDeltaTime();
  switch (control) {
    case ControlRk::Button:
      if (steer != steer_) vehicle->SetSteerBtnInput(static_cast<float>(steer));
      break;
    case ControlRk::Gyro: {
      // The simulated tilt (left stick, Q and E) stays in charge unless a key steers.
      tilting_ = racing::SteerTiltWithKeys(steer, tilting_, dt);
      break;
    }
    case ControlRk::SteeringWheel: {
      // Keys turn the wheel and let it come back to the centre when released.
      if (steer == 0 && !tilting_) break;
      vehicle->steerInput = racing::RampKeySteer(vehicle->steerInput, steer, 1.0f, dt);
      tilting_ = steer != 0 || vehicle->steerInput != 0;
      break;
    }
  }
  steer_ = steer;
}

}  // namespace bike

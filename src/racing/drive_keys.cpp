#include "racing/drive_keys.h"

#include <algorithm>

#include "platform/input/input.h"

namespace racing {

namespace {

using platform::Input;
using platform::Key;
using platform::PadAxis;
using platform::PadButton;

constexpr float kTriggerDown = 0.3f;
constexpr float kStickDown = 0.35f;

bool Pad(PadButton b) { return Input::gamepadConnected() && Input::GetPadButton(b); }
float Axis(PadAxis a) { return Input::gamepadConnected() ? Input::GetPadAxis(a) : 0.0f; }

}  // namespace

DriveKeys ReadDriveKeys() {
  DriveKeys k;
  k.gas =
      Input::GetKey(Key::Up) || Input::GetKey(Key::W) || Axis(PadAxis::TriggerRight) > kTriggerDown;
  k.brake = Input::GetKey(Key::Down) || Input::GetKey(Key::S) ||
            Axis(PadAxis::TriggerLeft) > kTriggerDown;
  k.nitro = Input::GetKey(Key::Space) || Input::GetKey(Key::LeftShift) ||
            Input::GetKey(Key::RightShift) || Pad(PadButton::A) || Pad(PadButton::RightShoulder);
  const float stick = Axis(PadAxis::LeftX);
  const bool right = Input::GetKey(Key::Right) || Input::GetKey(Key::D) ||
                     Pad(PadButton::DpadRight) || stick > kStickDown;
  const bool left = Input::GetKey(Key::Left) || Input::GetKey(Key::A) ||
                    Pad(PadButton::DpadLeft) || stick < -kStickDown;
  k.steer = (right ? 1 : 0) - (left ? 1 : 0);
  k.cameraPressed = Input::GetKeyDown(Key::C) ||
                    (Input::gamepadConnected() && Input::GetPadButtonDown(PadButton::Y));
  return k;
}

float RampKeySteer(float current, int steer, float full, float dt) {
  const float target = static_cast<float>(steer) * full;
  const float step = full / kKeySteerRampSeconds * dt;
  return current + std::clamp(target - current, -step, step);
}

}  // namespace racing

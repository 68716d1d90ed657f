/*
 * Turns bound actions into one frame of driving input and eases on/off steering into a gradual
 * value. ReadDriveKeys packs the actions into bits, passes them through the replay session and
 * rebuilds its result from what comes back. SteerTiltWithKeys moves the shared simulated tilt by
 * RampKeySteer; its caller passes each result back as the next keysHold.
 */
#include "racing/drive_keys.h"

#include <algorithm>

#include "platform/input/input.h"
#include "racing/bindings.h"
#include "racing/replay/replay_session.h"

namespace racing {

DriveKeys ReadDriveKeys() {
  // The player's bindings; out of the box, the keys the header names.
  const Bindings& b = Bindings::Current();
  DriveKeys k;
  k.gas = b.Held(RaceAction::Gas);
  k.brake = b.Held(RaceAction::Brake);
  k.nitro = b.Held(RaceAction::Nitro);
  const bool right = b.Held(RaceAction::Right);
  const bool left = b.Held(RaceAction::Left);
  k.steer = (right ? 1 : 0) - (left ? 1 : 0);
  k.cameraPressed = b.Pressed(RaceAction::Camera);
  k.pausePressed = b.Pressed(RaceAction::Pause);
  k.hornPressed = b.Pressed(RaceAction::Horn);
  // A replay records the keys here, and plays the recorded ones back here.
  using namespace replay;
  std::uint8_t bits = 0;
  if (k.gas) bits |= kGas;
  if (k.brake) bits |= kBrake;
  if (k.nitro) bits |= kNitro;
  // Left and right held together have already cancelled to 0, so neither bit is set.
  if (k.steer < 0) bits |= kLeft;
  if (k.steer > 0) bits |= kRight;
  if (k.cameraPressed) bits |= kCamera;
  if (k.pausePressed) bits |= kPause;
  if (k.hornPressed) bits |= kHorn;
  bits = Session::Get().Keys(bits);
  k.gas = bits & kGas;
  k.brake = bits & kBrake;
  k.nitro = bits & kNitro;
  k.steer = ((bits & kRight) ? 1 : 0) - ((bits & kLeft) ? 1 : 0);
  k.cameraPressed = bits & kCamera;
  k.pausePressed = bits & kPause;
  k.hornPressed = bits & kHorn;
  return k;
}

float RampKeySteer(float current, int steer, float full, float dt) {
  const float target = static_cast<float>(steer) * full;
  // With full 0.2 and dt 0.05 the step is 0.04: centre to full lock takes five frames.
  const float step = full / kKeySteerRampSeconds * dt;
  return current + std::clamp(target - current, -step, step);
}

bool SteerTiltWithKeys(int steer, bool keysHold, float dt) {
  // Leaves the tilt alone unless keys steer now or still have it to bring back.
  if (steer == 0 && !keysHold) return false;
  using platform::Input;
  const float current = std::clamp(Input::tiltX(), -kFullTilt, kFullTilt);
  const float next = RampKeySteer(current, steer, kFullTilt, dt);
  // A remainder smaller than one step is covered whole, so the ramp reaches exactly 0.
  if (steer == 0 && next == 0) {
    Input::ClearTilt();
    return false;
  }
  Input::InjectTilt(next);
  return true;
}

}  // namespace racing

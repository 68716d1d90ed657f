#pragma once
// Keyboard and gamepad play of a race on the desktop, through the player's
// bindings (racing/bindings.h). Out of the box: arrows or A/D steer, Up or W
// gas, Down or S brake, Space or left Shift nitro, C changes the camera, P
// pauses, H sounds the horn; on a pad the right trigger is gas, the left one
// brake, A or the right shoulder nitro, Y the camera, Start pauses, X the horn,
// and the left stick or the d-pad steers. Each variant's driver hands these to
// its vehicle through the inputs its HUD feeds.

namespace racing {

struct DriveKeys {
  bool gas = false;
  bool brake = false;
  bool nitro = false;
  int steer = 0;  // -1 left, 0, +1 right
  // C or the pad's Y went down this frame. Answer it in one place only (the
  // screens, through the HUD's camera button), or one press switches twice.
  bool cameraPressed = false;
  // The pause key (P, pad Start) and the horn (H, pad X) went down this frame.
  bool pausePressed = false;
  bool hornPressed = false;
};

// The keys and pad buttons held (and the camera key pressed) this frame.
DriveKeys ReadDriveKeys();

// The tilt that gives full lock (tilt-steered vehicles multiply tilt by 5).
constexpr float kFullTilt = 0.2f;
// Keys steer by tilt or by the wheel by turning to full lock in this time,
// so that a tap nudges and a hold turns.
constexpr float kKeySteerRampSeconds = 0.25f;

// One frame of key steering towards steer × full: the value moves at most
// full / kKeySteerRampSeconds × dt. Keys released bring it back to 0.
float RampKeySteer(float current, int steer, float full, float dt);

// One frame of keys steering a tilt-controlled vehicle through the simulated
// tilt: while a key steers, the tilt ramps towards full lock that way; once
// released, it ramps back and is handed back to the stick (Q and E) at the
// middle. `keysHold` says whether the keys held the tilt last frame; the
// result, whether they hold it now.
bool SteerTiltWithKeys(int steer, bool keysHold, float dt);

}  // namespace racing

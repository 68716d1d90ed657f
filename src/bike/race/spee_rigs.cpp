/*
 * Turns the player vehicle's steering, braking and speed into small local movements of the rider,
 * handlebar and camera. Each component takes the vehicle and its own rest pose when it starts,
 * then every frame eases from where it is towards that rest pose plus an offset scaled by the
 * input. Because targets are built from the stored rest pose, offsets never add up from frame to
 * frame. The rigs that hold a game pointer also scale their easing by the player's sensitivity
 * setting, and the shake instead jitters position around a rest point.
 */
#include "bike/race/spee_rigs.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "bike/catalogue/game_mgr_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/time/time.h"

namespace bike {

namespace {

using platform::Lerp;

// The race's vehicle; a rig on a copy outside a race (the garage's display)
// finds none and stays still.
platform::Ref<CarControllerLineRk> PlayerVehicle() {
  return PlayerCarsInPlayRk::Instance().playerCar;
}

float SensitivityOf(const GamesRk* game) {
  // Without game settings the easing runs at a factor of 2.
  return game ? game->Sensitivity() : 2.0f;
}

// Lerp between two rotations along the shorter way, kept a unit quaternion.
platform::Quat Nlerp(const platform::Quat& a, platform::Quat b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // A quaternion and its negative are the same rotation, so flipping one when the dot product is
  // negative picks the shorter way round.
  if (glm::dot(a, b) < 0) b = -b;
  return glm::normalize(platform::Quat(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t,
                                       a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t));
}

// A yaw towards the steering input, shared by the head and the handlebar.
void TurnWithSteerInput(platform::Transform& t, platform::Vec3& tmpEuler,
                        const platform::Vec3& orginalEuler, const CarControllerLineRk& car,
                        float leanValue, float leanSpeed, const GamesRk* game) {
  const float dt = platform::Time::deltaTime();
  // The goal is the rest yaw plus up to leanValue degrees. With leanSpeed 5, a frame of 0.02 s and
  // sensitivity 2, the step is 0.2, so a fifth of the remaining gap closes in that frame.
  tmpEuler.y = Lerp(tmpEuler.y, orginalEuler.y + leanValue * car.steerInput,
                    leanSpeed * dt * SensitivityOf(game));
  t.SetLocalEulerAngles(tmpEuler);
}

}  // namespace

float BrakeDip(const CarControllerLineRk& car) {
  // Only a brake input of exactly 1 counts, and a speed of exactly 35 gives no dip.
  return car.brakeInput == 1 && car.speed > 35 ? 3.0f : 0.0f;
}

void speeBodyRk::OnStart() {
  playerCar = PlayerVehicle();
  orginalEuler = tmpEuler = transform()->localEulerAngles();
  game = &GameMgrRk::Instance().game;
}

void speeBodyRk::OnFrame() {
  if (!playerCar) return;
  const float dt = platform::Time::deltaTime();
  // Follows the vehicle's steer value, where the other rigs read steerInput; the minus sign makes
  // a positive steer lower the roll angle.
  tmpEuler.z = Lerp(tmpEuler.z, orginalEuler.z - leanValue * playerCar->steer,
                    leanSpeed * dt * SensitivityOf(game));
  transform()->SetLocalEulerAngles(tmpEuler);
}

void speeHeadRk::OnStart() {
  playerCar = PlayerVehicle();
  orginalEuler = tmpEuler = transform()->localEulerAngles();
  game = &GameMgrRk::Instance().game;
}

void speeHeadRk::OnFrame() {
  if (!playerCar) return;
  TurnWithSteerInput(*transform(), tmpEuler, orginalEuler, *playerCar, leanValue, leanSpeed, game);
}

void speeSteeringWheelRk1::OnStart() {
  playerCar = PlayerVehicle();
  orginalRotation = transform()->localRotation();
  orginalEuler = tmpEuler = transform()->localEulerAngles();
  game = &GameMgrRk::Instance().game;
}

void speeSteeringWheelRk1::OnFrame() {
  if (!playerCar) return;
  TurnWithSteerInput(*transform(), tmpEuler, orginalEuler, *playerCar, leanValue, leanSpeed, game);
}

void speeSteeringWheelRk::OnStart() {
  playerCar = PlayerVehicle();
  if (playerCar) rotationY = playerCar->bodyspeeRotationY;
  localEuler = transform()->localEulerAngles();
}

void speeSteeringWheelRk::OnFrame() {
  if (!playerCar) return;
  const float s = playerCar->steerInput;
  // Half steering with rotationZ at 10 aims 5 degrees of roll away from the rest pose.
  const platform::Quat target = platform::EulerDegrees(localEuler.x, localEuler.y + rotationY * s,
                                                       localEuler.z + rotationZ * s);
  platform::Transform& t = *transform();
  // Starts from the transform's present rotation, so no eased copy is stored. Nlerp clamps the
  // step, so a frame of 0.1 s or longer lands on the target instead of passing it.
  t.SetLocalRotation(Nlerp(t.localRotation(), target, 10 * platform::Time::deltaTime()));
}

void speeCameraRk::OnStart() {
  playerCar = PlayerVehicle();
  if (playerCar) rotationY = playerCar->bodyspeeRotationY;
  orginalEuler = transform()->localEulerAngles();
}

void speeCameraRk::OnFrame() {
  if (!playerCar) return;
  const float dt = platform::Time::deltaTime();
  carCameraXAngle = BrakeDip(*playerCar);
  platform::Quat q = platform::EulerDegrees(orginalEuler.x + carCameraXAngle, orginalEuler.y,
                                            orginalEuler.z + rotationZ * playerCar->steerInput);
  const platform::Quat current = transform()->localRotation();
  // The components are mixed one by one below, so both quaternions must have the same sign;
  // otherwise x and z would ease through a needless swing.
  if (glm::dot(current, q) < 0) q = -q;
  // Pitch and roll ease in at their own rates; yaw follows at once. The mix
  // is not a unit quaternion on the way, so it is normalised.
  platform::Quat next = q;
  next.x = Lerp(current.x, q.x, carCameraXAngleSpeed * dt);
  next.z = Lerp(current.z, q.z, 5 * dt);
  transform()->SetLocalRotation(glm::normalize(next));
}

void speeCameraRk1::OnStart() {
  playerCar = PlayerVehicle();
  orginalRotation = transform()->localRotation();
  orginalEuler = tmpEuler = transform()->localEulerAngles();
  game = &GameMgrRk::Instance().game;
}

void speeCameraRk1::OnFrame() {
  if (!playerCar) return;
  const float dt = platform::Time::deltaTime();
  // Roll and yaw share this sensitivity-scaled step; the brake dip below eases at its own rate,
  // whatever the sensitivity.
  const float k = leanSpeed * dt * SensitivityOf(game);
  const float s = playerCar->steerInput;
  tmpEuler.z = Lerp(tmpEuler.z, orginalEuler.z + leanZValue * s, k);
  tmpEuler.y = Lerp(tmpEuler.y, orginalEuler.y + leanYValue * s, k);
  carCameraXAngle = BrakeDip(*playerCar);
  tmpEuler.x = Lerp(tmpEuler.x, orginalEuler.x + carCameraXAngle, carCameraXAngleSpeed * dt);
  transform()->SetLocalEulerAngles(tmpEuler);
}

void CameraShake::OnCreated() {
  // These replace the header's defaults. A duration of 0 would send OnFrame straight to its rest
  // branch, and no shake would show.
  shakeDuration = 100000;
  decreaseFactor = 0.1f;
}

void CameraShake::OnEnabled() {
  // OnFrame adds each offset to this stored position, not to the current one, so the jitter cannot
  // wander.
  originalPos = transform()->localPosition();
}

void CameraShake::OnStart() {
  playerCar = PlayerVehicle();
}

void CameraShake::OnFrame() {
  if (!playerCar) return;
  currentSpeed = playerCar->speed;
  // At the default multiplier a speed of 200 gives 200 / 80000 = 0.0025 units.
  shakeAmount = currentSpeed / (speedMultiplier * 100);
  if (shakeDuration > 0) {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    platform::Vec3 p;
    // Points of the cube outside the unit sphere are drawn again, so no direction is favoured and
    // the offset is never longer than shakeAmount.
    do {
      p = {unit(jitter_), unit(jitter_), unit(jitter_)};
    } while (glm::dot(p, p) > 1);
    transform()->SetLocalPosition(originalPos + p * shakeAmount);
    shakeDuration -= platform::Time::deltaTime() * decreaseFactor;
  } else {
    shakeDuration = 0;
    transform()->SetLocalPosition(originalPos);
  }
}

}  // namespace bike

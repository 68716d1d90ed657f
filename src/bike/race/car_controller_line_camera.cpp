// The player's vehicle: the race camera, its mounts and the nitro look.
#include <algorithm>

#include "bike/catalogue/games_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/vehicle_sound_rk.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/render/camera.h"
#include "platform/routine/routine.h"
#include "platform/time/time.h"

namespace bike {

namespace {

using platform::Lerp;

// A routine's arguments outlive its first wait only when taken by value.
platform::Routine FlyCameraIn(platform::Ref<CarControllerLineRk> owner,
                              platform::Ref<platform::GameObject> container, platform::Vec3 from,
                              platform::Ref<platform::GameObject> mount) {
  constexpr double kSeconds = 1.2;
  // Real time is used because MoveCamera has set the time scale to 0: a clock that follows the
  // scale would stand still and the flight would never end.
  const double begin = platform::Time::realtimeSinceStartup();
  for (;;) {
    // Checked again after every wait, since the vehicle or the container may be destroyed between
    // frames. The flight then stops without setting isCompleteMoveCamera.
    if (!owner || !container) co_return;
    const double t = (platform::Time::realtimeSinceStartup() - begin) / kSeconds;
    // The mount is read anew each frame, so the flight still ends on it if it moves. With no mount
    // the container stays at its starting point for the whole 1.2 s.
    const platform::Vec3 to = mount ? mount->transform().position() : from;
    // The cap makes the last step land exactly on the mount: a frame at 1.26 s gives t = 1.05,
    // which is placed as 1 and then ends the loop.
    container->transform().SetPosition(Lerp(from, to, static_cast<float>(std::min(t, 1.0))));
    if (t >= 1) break;
    co_await platform::NextFrame();
  }
  // Only the flag is set here; the time scale stays at the 0 that MoveCamera gave it.
  owner->isCompleteMoveCamera = true;
}

}  // namespace

// The view in use is the stored setting, swapped while viewTurned_ is set. Code that picks a mount
// or a nitro effect must ask here and not read the setting directly.
CameraCarRk CarControllerLineRk::ViewCamera() const {
  const CameraCarRk race = game ? game->CameraCar() : CameraCarRk::Inside;
  if (!viewTurned_) return race;
  return race == CameraCarRk::Back ? CameraCarRk::Inside : CameraCarRk::Back;
}

// Flips only the flag on this vehicle, so the setting held by the game object stays as it was,
// unlike in ChangeCamera.
void CarControllerLineRk::SwitchView() {
  viewTurned_ = !viewTurned_;
  platform::GameObject* mount =
      ViewCamera() == CameraCarRk::Back ? cameraBehind.get() : cameraInCar.get();
  // The per-frame camera step glides the container into its new mount.
  if (carCameraContainer && mount) carCameraContainer->transform().SetParent(&mount->transform());
}

void CarControllerLineRk::SetCamera() {
  if (!game) return;
  // Brings the index in line with the setting, so that the next ChangeCamera steps on from the
  // view now stored.
  curCameraPosIndex = static_cast<int>(game->CameraCar());
  platform::GameObject* mount =
      ViewCamera() == CameraCarRk::Back ? cameraBehind.get() : cameraInCar.get();
  if (carCameraContainer && mount) carCameraContainer->transform().SetParent(&mount->transform());
}

void CarControllerLineRk::ChangeCamera() {
  if (!game) return;
  curCameraPosIndex += 1;
  // The index itself keeps growing and only its remainder is stored: from 1 it goes to 2, stored
  // as 0, then to 3, stored as 1.
  game->SetCameraCar(static_cast<CameraCarRk>(curCameraPosIndex % 2));
  platform::GameObject* mount =
      ViewCamera() == CameraCarRk::Back ? cameraBehind.get() : cameraInCar.get();
  // The per-frame camera step glides the container into its new mount.
  if (carCameraContainer && mount) carCameraContainer->transform().SetParent(&mount->transform());
}

void CarControllerLineRk::MoveCamera() {
  if (!carCameraContainer || !cameraStart || !game) return;
  // Time stops only after the checks above have passed, so a call that cannot start a flight
  // leaves the clock running.
  platform::Time::SetTimeScale(0);
  isCompleteMoveCamera = false;
  platform::GameObject* mount =
      ViewCamera() == CameraCarRk::Back ? cameraBehind.get() : cameraInCar.get();
  StartRoutine(FlyCameraIn(this, carCameraContainer, cameraStart->transform().position(), mount));
}

void CarControllerLineRk::PlayGearShiftDelay() {
  if (VehicleSoundRk* s = sound()) s->PlayGearShift();
}

void CarControllerLineRk::CameraBrakeStep() {
  VehicleSoundRk* s = sound();
  if (brakeInput == 1) {
    // This only sets the pitch to aim for; UpdateCamera eases the camera towards it.
    carCameraXAngle = speed > 35 ? 3.0f : 0.0f;
    if (s) {
      // The sound has its own threshold, startSpeed, apart from the 35 for the pitch, and stops
      // once the speed falls to it even with the brake held.
      if (speed > startSpeed)
        s->PlayBrake();
      else
        s->StopBrake();
    }
  } else {
    carCameraXAngle = 0;
    if (s) s->StopBrake();
  }
}

void CarControllerLineRk::CameraSettleStep(float dt) {
  // After a crash the camera stays at the crash point (CrashMomentRk holds
  // it, off its mount) while the hidden vehicle rolls on.
  if (isDestroyed) return;
  if (carCameraContainer) {
    platform::Transform& c = carCameraContainer->transform();
    // Held to 1 so that a long frame cannot overshoot the mount: a speed of 5 and a frame of 0.3 s
    // would give 1.5.
    const float k = std::clamp(cameraMoveSpeed * dt, 0.0f, 1.0f);
    c.SetLocalPosition(Lerp(c.localPosition(), platform::Vec3(0, 0, 0), k));
    // The quaternion is written w first, so this target is no rotation: the container ends up
    // aligned with its mount.
    c.SetLocalRotation(glm::slerp(c.localRotation(), platform::Quat(1, 0, 0, 0), k));
  }
  if (game && ViewCamera() == CameraCarRk::Back) {
    const bool nitro = fuelInput == 1 && fuelSpeedUpAccTime > 0;
    if (camera)
      camera->fieldOfView =
          Lerp(camera->fieldOfView, nitro ? cameraFieldTarget : cameraFieldDefault, 3 * dt);
    if (frame && frame->activeSelf() != nitro) frame->SetActive(nitro);
  }
}

void CarControllerLineRk::UpdatespeeCamera() {
  CameraBrakeStep();
  CameraSettleStep(platform::Time::deltaTime());
}

void CarControllerLineRk::UpdateCamera() {
  const float dt = platform::Time::deltaTime();
  const bool nitro = fuelInput == 1 && fuelSpeedUpAccTime > 0;
  if (gasInput == 1 || nitro) {
    carCameraSpeedUpZ = -0.05f;
    carCameraSpeedUpZSpeed = 2;
  } else {
    carCameraSpeedUpZ = 0;
    carCameraSpeedUpZSpeed = 1;
  }
  // Runs before the easing below, so that the pitch follows this frame's brake input.
  CameraBrakeStep();
  carCameraGearZ = Lerp(carCameraGearZ, 0, carCameraGearZSpeed * dt);
  if (cameraTran) {
    platform::Transform& cam = cameraTran->transform();
    cam.SetLocalPosition(Lerp(cam.localPosition(),
                              platform::Vec3(0, 0, carCameraGearZ + carCameraSpeedUpZ),
                              carCameraSpeedUpZSpeed * dt));
    cam.SetLocalEulerAngles(Lerp(cam.localEulerAngles(), platform::Vec3(carCameraXAngle, 0, 0),
                                 carCameraXAngleSpeed * dt));
  }
  CameraSettleStep(dt);
}

}  // namespace bike

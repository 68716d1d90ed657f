// The player's vehicle: start-up, the per-frame steps, movement, gears and score.
// Camera steps are in car_controller_line_camera.cpp, contacts, crash and
// revive in car_controller_line_contacts.cpp.
#include "bike/race/car_controller_line_rk.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "bike/catalogue/car_manager_rk.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/race/ai_cars_in_play_rk.h"
#include "bike/race/car_controller_line_anim_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "bike/race/race_scene_contract.h"
#include "bike/race/road_manager_rk.h"
#include "bike/race/vehicle_sound_rk.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "racing/replay/replay_session.h"

namespace bike {

namespace {

// Every lerp of the vehicle clamps its factor, so a long frame lands on the
// target instead of overshooting it.
using platform::Lerp;

// Body mass used when a template forgets its Rigidbody, so the pedals still
// pull like a light motorbike.
constexpr float kFallbackMass = 300;

}  // namespace

void CarControllerLineRk::SetSteerBtnInput(float value) {
  steerBtnInput = value;
  steerBtnInputResetTime = 0;
}

float CarControllerLineRk::Distance() const {
  if (isDestroyed) return distance;
  return std::fabs(transform()->position().z - startPos.z);
}

void CarControllerLineRk::AddScore() {
  nearMiss += 1;
  score += static_cast<float>(OverTakeScore);
}

float CarControllerLineRk::LaneX(int i) const {
  if (i < 0 || i >= static_cast<int>(roadXPoses.size()) || !roadXPoses[i]) return 0;
  return roadXPoses[i]->transform().position().x;
}

VehicleSoundRk* CarControllerLineRk::sound() const {
  return carControllerAudio.get();
}

void CarControllerLineRk::OnStart() {
  namespace names = race_contract;
  platform::GameObject* self = gameObject();

  game = &GameMgrRk::Instance().game;
  // The rider's head rig comes with the rider; until then there is none.
  speeHead = self->FindChild("speeHead");

  perGearXs = 1.0f / static_cast<float>(maxGears);

  followPlayer = platform::FindObject(names::kFollowPlayer);
  zDistance =
      followPlayer ? transform()->position().z - followPlayer->transform().position().z : 0.0f;

  const CarRk* vehicle = CarManagerRk::Instance().CurrentCar();
  maxSpeedFromAcc = vehicle->CurrentMaxSpeed();
  brakeTorque = static_cast<float>(vehicle->CurrentBrake());
  engineTorque = vehicle->CurrentAcc();
  maxFuelSpeedUpAccTime = fuelSpeedUpAccTime = vehicle->CurrentFuel();
  maxSpeedXs = 1.0f / maxSpeedFromAcc;
  maxSpeedXs2 = 1.0f / (maxSpeedFromAcc - startSpeed);

  platform::LogDebug("maxSpeed:" + std::to_string(maxSpeedFromAcc));
  platform::LogDebug("brakeTorque:" + std::to_string(brakeTorque));
  platform::LogDebug("engineTorque:" + std::to_string(engineTorque));
  platform::LogDebug("maxFuelSpeedUpAccTime:" + std::to_string(maxFuelSpeedUpAccTime));

  // The levels were only reported: every vehicle drives with the same forces.
  engineTorque = 3000;
  brakeTorque = 8500;
  rb = self->GetComponent<platform::Rigidbody>();
  float mass = rb ? rb->mass : 0.0f;
  if (mass <= 0) {
    platform::LogWarning("Race vehicle '" + self->name + "' has no body mass; using 300 kg");
    mass = kFallbackMass;
  }
  speedUpEngineAcc = engineTorque / mass;
  speedDownBrakeAcc = brakeTorque / mass;

  carAnim = self->GetComponent<CarControllerLineAnimRk>();
  carControllerAudio = self->GetComponent<VehicleSoundRk>();
  speed = startSpeed;
  car = self->FindChild(names::kBody);
  frame = self->FindChild(names::kFlame);
  camera = self->GetComponentInChildren<platform::Camera>(true);
  if (camera) {
    cameraTran = camera->gameObject();
    platform::Transform* parent = camera->transform()->parent();
    carCameraContainer = parent ? parent->gameObject() : nullptr;
  }
  if (platform::GameObject* poses = self->FindChild(names::kCameraPoses)) {
    cameraInCar = poses->FindChild(names::kCameraInCarPos);
    cameraBehind = poses->FindChild(names::kCameraBehindPos);
    cameraStart = poses->FindChild(names::kCameraStartGamePos);
  }
  startPos = transform()->position();

  is01WayRunReverse = AiCarsInPlayRk::Instance().is01WayRunReverse;
  gameMode = game->gameMode;
  if (RoadManagerRk* road = RoadManagerRk::Instance.get()) roadXPoses = road->roadXPoses;
  road1f4Width = std::fabs(LaneX(1) - LaneX(0)) * 0.5f;
  gameModeTimerRunTime = game->gameModeTimerRunTime;

  SetCamera();
  // The countdown runs with the game's time stopped, so no glide could carry
  // the camera to its mount before "GO": it starts on the mount the player
  // rides with, and the view does not jump when the race sets off.
  if (carCameraContainer) {
    carCameraContainer->transform().SetLocalPosition({0, 0, 0});
    carCameraContainer->transform().SetLocalRotation(platform::Quat(1, 0, 0, 0));
  }
  SetCarConfig(1);
  cameraMoveSpeed = 7;
  isCompleteMoveCamera = true;
}

void CarControllerLineRk::OnFrame() {
  UpdateInput();
  // Whoever set them (keys, the HUD, tilt, the wheel, the autopilot), the
  // race reads its drive values here: a replay records and replays them here.
  if (this == PlayerCarsInPlayRk::Instance().playerCar.get()) {
    float drive[racing::replay::kDriveChannels] = {gasInput, brakeInput, fuelInput, steerInput};
    racing::replay::Session::Get().Drive(drive);
    gasInput = drive[0];
    brakeInput = drive[1];
    fuelInput = drive[2];
    steerInput = drive[3];
  }
  if (gameType == GameTypeRk::spee) {
    if (isCompleteMoveCamera) UpdatespeeCamera();
    UpdatespeeMove();
    Gear();
  } else {
    if (isCompleteMoveCamera) UpdateCamera();
    UpdateMove();
    Gear();
    ChangeGear();
  }
  CheckErrorRoedRun();
  UpdateScore();
}

void CarControllerLineRk::OnLateFrame() {
  // After every frame hook, so that whatever rides on the follower (spawn
  // areas, removal trigger, walls) sees where the vehicle ended the frame.
  if (!followPlayer) return;
  platform::Transform& f = followPlayer->transform();
  const platform::Vec3 p = f.position();
  f.SetPosition({p.x, p.y, transform()->position().z - zDistance});
}

void CarControllerLineRk::UpdateInput() {
  if (!game) return;
  switch (game->Control()) {
    case ControlRk::Gyro:
      steerInput = std::clamp(5.0f * platform::Input::tiltX(), -1.0f, 1.0f);
      break;
    case ControlRk::Button: {
      steerBtnInputResetTime += platform::Time::deltaTime();
      const float k =
          btnSteerAnimationCurve.Evaluate(steerBtnInputResetTime) * 0.15f * game->Sensitivity();
      steerInput = Lerp(steerInput, steerBtnInput, k);
      break;
    }
    case ControlRk::SteeringWheel:
      break;  // the on-screen wheel writes steerInput itself
  }
}

void CarControllerLineRk::UpdatespeeMove() {
  const float dt = platform::Time::deltaTime();
  maxSpeed = maxSpeedFromAcc + maxSpeedFromFuel;
  steer = Lerp(steer, steerInput, dt * steerSpeed);
  MoveBySpeed(dt);
}

void CarControllerLineRk::UpdateMove() {
  const float dt = platform::Time::deltaTime();
  maxSpeed = maxSpeedFromAcc + maxSpeedFromFuel;
  steer = Lerp(steer, steerInput, dt * steerSpeed);
  if (car) {
    // The race's camera, not the view a replay's watcher turned to.
    const bool back = game && game->CameraCar() == CameraCarRk::Back;
    const float a = back ? gasInput - brakeInput + fuelInput : 0.0f;
    const platform::Quat target =
        platform::EulerDegrees(a * bodyRotationX, bodyRotationY * steer, steer * bodyRotationZ);
    platform::Transform& body = car->transform();
    platform::Quat q = body.localRotation();
    // Component by component with w untouched: the lean the car family has
    // always had, slightly off a true rotation.
    q.x = Lerp(q.x, target.x, 5 * dt);
    q.y = Lerp(q.y, target.y, 15 * dt);
    q.z = Lerp(q.z, target.z, 15 * dt);
    body.SetLocalRotation(q);
  }
  MoveBySpeed(dt);
}

void CarControllerLineRk::MoveBySpeed(float dt) {
  speed += speedUpEngineAcc * 3.6f * dt * gasInput;
  speed -= speedDownBrakeAcc * 3.6f * dt * brakeInput;
  speed += speedUpFuelAcc * dt * (fuelSpeedUpAccTime > 0 ? fuelInput : 0.0f);

  // The reserve refills at a tenth of the rate it burns.
  if (fuelInput != 0) {
    maxSpeedFromFuel = 20;
    fuelSpeedUpAccTime -= dt;
    if (fuelSpeedUpAccTime < 0) {
      fuelSpeedUpAccTime = 0;
      maxSpeedFromFuel = 0;
    }
  } else {
    fuelSpeedUpAccTime = std::min(fuelSpeedUpAccTime + 0.1f * dt, maxFuelSpeedUpAccTime);
    maxSpeedFromFuel = 0;
  }

  if (gasInput <= 0) speed -= speedDownAcc * dt;
  speed = std::max(std::min(speed, maxSpeed), startSpeed);

  if (speed >= maxSpeedFromAcc) {
    isHighSpeed = true;
    highSpeedRunTime += dt;
  } else {
    isHighSpeed = false;
  }

  if (isAutoDriving) {
    speed = autoDrivingSpeed;
    steer = 0;
  }

  // Full steering turns the travel direction by 15 degrees; the controller
  // does not keep the vehicle on the road, the walls do.
  const float angle = steer * 0.2617994f;
  const float step = dt * speed * kKmhToMs;
  platform::Transform* t = transform();
  t->SetPosition(t->position() +
                 t->rotation() * platform::Vec3(step * std::sin(angle), 0, step * std::cos(angle)));

  if (gameMode == GameModeRk::Timer) {
    gameModeTimerRunTime += isAddTime ? 5 * dt : -dt;
    if (gameModeTimerRunTime < 0) gameModeTimerRunTime = 0;
  }
}

void CarControllerLineRk::Gear() {
  // The share of the top speed against gear / maxGears, in double: at 92 of
  // 460 km/h the share must be exactly the 0.2 of gear 1, which float
  // products (speed x maxSpeedXs, perGearXs x gear) miss by one unit.
  const double r = std::fabs(static_cast<double>(speed) / maxSpeedFromAcc);
  const auto share = [this](int g) { return static_cast<double>(g) / maxGears; };
  if (gear >= 1 && r < share(gear)) {
    gear = std::max(gear - 1, 1);
    if (gear != 1) {
      isGeraUp = false;
      isChangeGear = true;
    }
  } else if (r >= share(gear + 1) && gear <= maxGears) {
    const int old = gear;
    gear += 1;
    if (old != 0) {
      isGeraUp = true;
      isChangeGear = true;
    }
  }
}

void CarControllerLineRk::ChangeGear() {
  if (!isChangeGear) return;
  changeGearTime += platform::Time::deltaTime();
  if (car)
    car->transform().SetLocalPosition(
        {0, bodyAnimationCurve.Evaluate(changeGearTime) * changeGearAmplitude, 0});
  if (changeGearTime >= 1.4f) {
    if (VehicleSoundRk* s = sound()) s->PlayGearShift();
    isChangeGear = false;
    changeGearTime = 0;
    SetCarConfig(gear);
  }
}

void CarControllerLineRk::SetCarConfig(int index) {
  struct Feel {
    float gearZ, amplitude, gearZSpeed, speedUpZ;
  };
  static constexpr Feel kFeel[] = {
      {-0.05f, 1.0f, 4, -0.05f}, {-0.15f, 2.0f, 5, -0.05f}, {-0.05f, 1.5f, 5, -0.05f},
      {-0.15f, 1.2f, 5, -0.05f}, {-0.15f, 1.0f, 5, -0.05f},
  };
  if (index >= 1 && index <= 5) {
    const Feel& f = kFeel[index - 1];
    carCameraGearZ = f.gearZ;
    changeGearAmplitude = f.amplitude;
    carCameraGearZSpeed = f.gearZSpeed;
    carCameraSpeedUpZ = f.speedUpZ;
  }
  bodyRotationX = -2;
  bodyRotationY = 3;
  bodyRotationZ = 1.5f;
}

void CarControllerLineRk::CheckErrorRoedRun() {
  if (gameMode != GameModeRk::Two) return;
  const float x = transform()->position().x;
  const bool onOncomingHalf = (!is01WayRunReverse && x >= LaneX(2) - road1f4Width) ||
                              (is01WayRunReverse && x <= LaneX(1) + road1f4Width);
  if (onOncomingHalf) {
    errorRoadRunTime += platform::Time::deltaTime();
    isRunErrorRoad = true;
  } else {
    isRunErrorRoad = false;
  }
}

void CarControllerLineRk::UpdateScore() {
  const float dt = platform::Time::deltaTime();
  if (speed >= HighSpeed)
    score += 50 * dt;
  else if (speed >= MiddleSpeed)
    score += 30 * dt;
}

}  // namespace bike

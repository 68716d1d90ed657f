#pragma once
// The motorbike's rider and camera rigs: small components on the rider's
// body, head, handlebar and the camera mounts that lean, turn, roll and dip
// with the vehicle's steering and braking, and shake the camera with speed.
// They only move their own transform; none of them changes the vehicle's
// motion. Each takes the player's vehicle when it starts and does nothing
// without one (the garage's display copy).

#include <random>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace bike {

class CarControllerLineRk;
class GamesRk;

// The camera dips by this much (degrees) while braking faster than 35 km/h.
float BrakeDip(const CarControllerLineRk& car);

// The rider's body rolls into the turn.
class speeBodyRk : public platform::Component {
 public:
  float leanValue = 3;
  float leanSpeed = 5;
  platform::Ref<CarControllerLineRk> playerCar;
  platform::Vec3 orginalEuler{0, 0, 0};
  platform::Vec3 tmpEuler{0, 0, 0};
  float accelInput = 0;
  GamesRk* game = nullptr;

  void OnStart() override;
  void OnFrame() override;
};

// The rider's head looks into the turn.
class speeHeadRk : public platform::Component {
 public:
  float leanValue = 20;
  float leanSpeed = 5;
  platform::Ref<CarControllerLineRk> playerCar;
  platform::Vec3 orginalEuler{0, 0, 0};
  platform::Vec3 tmpEuler{0, 0, 0};
  float accelInput = 0;
  GamesRk* game = nullptr;
  float st = 0.08783784f;

  void OnStart() override;
  void OnFrame() override;
};

// The handlebar (and what rides on it) turns with the steering input.
class speeSteeringWheelRk1 : public platform::Component {
 public:
  float leanValue = 20;
  float leanSpeed = 5;
  platform::Ref<CarControllerLineRk> playerCar;
  platform::Quat orginalRotation{1, 0, 0, 0};
  platform::Vec3 orginalEuler{0, 0, 0};
  float accelInput = 0;
  GamesRk* game = nullptr;
  platform::Vec3 tmpEuler{0, 0, 0};
  float st = 0.08783784f;

  void OnStart() override;
  void OnFrame() override;
};

// The handlebar yaws and rolls towards the steering input.
class speeSteeringWheelRk : public platform::Component {
 public:
  platform::Ref<CarControllerLineRk> playerCar;
  float rotationY = 15;  // replaced at start by the vehicle's bodyspeeRotationY
  float rotationZ = 10;
  platform::Vec3 localEuler{0, 0, 0};

  void OnStart() override;
  void OnFrame() override;
};

// The camera rolls with the steering and dips when braking hard.
class speeCameraRk : public platform::Component {
 public:
  platform::Ref<CarControllerLineRk> playerCar;
  float rotationY = 15;  // replaced at start by the vehicle's bodyspeeRotationY
  float rotationZ = 10;
  platform::Vec3 orginalEuler{0, 0, 0};
  float carCameraXAngle = 5;
  float carCameraXAngleSpeed = 5;

  void OnStart() override;
  void OnFrame() override;
};

// The camera rolls and looks into the turn, and dips when braking hard.
class speeCameraRk1 : public platform::Component {
 public:
  platform::Ref<CarControllerLineRk> playerCar;
  float leanZValue = 8;
  float leanSpeed = 5;
  float leanYValue = 20;
  float accelInput = 0;
  platform::Vec3 orginalEuler{0, 0, 0};
  platform::Vec3 tmpEuler{0, 0, 0};
  platform::Quat orginalRotation{1, 0, 0, 0};
  float carCameraXAngle = 5;
  float carCameraXAngleSpeed = 5;
  GamesRk* game = nullptr;
  float sx = 0.14864865f;
  float st = 0.08783784f;
  platform::Ref<platform::GameObject> speeHead;

  void OnStart() override;
  void OnFrame() override;
};

// A shake of the camera's position that grows with speed: speed / 80000 of
// a unit at the template's values, so it is felt at top speed and nowhere else.
class CameraShake : public platform::Component {
 public:
  float speedMultiplier = 800;
  float shakeDuration = 0;
  float shakeAmount = 0.7f;
  float decreaseFactor = 1;
  platform::Vec3 originalPos{0, 0, 0};
  float currentSpeed = 0;
  platform::Ref<CarControllerLineRk> playerCar;

  void OnCreated() override;
  void OnEnabled() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  // Its own generator: the shake is only a look, and a seeded race must play
  // out the same traffic with or without it.
  std::minstd_rand jitter_{20240};
};

}  // namespace bike

#pragma once
// The player's vehicle: a kinematic model on a straight multi-lane road.
// Every frame it integrates a speed in km/h from three on/off pedals (gas,
// brake, nitro), smooths the steering and moves the vehicle along its own
// forward and right axes. Physics only reports its contacts. It also counts
// the race statistics the results turn into coins, runs the race timer of
// the Timer mode, picks a gear for the HUD and the engine sound, steers the
// race camera and puts the vehicle back on the road after a continue.
//
// Speeds are km/h; v km/h moves the vehicle v * kKmhToMs metres per second.

#include <cstdint>
#include <vector>

#include "bike/catalogue/enums_rk.h"
#include "platform/anim/animation_curve.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace platform {
class Camera;
class GameObject;
class Rigidbody;
class BoxCollider;
struct Collision;
}  // namespace platform

namespace bike {

class CarControllerLineAnimRk;
class GamesRk;
class VehicleSoundRk;

inline constexpr float kKmhToMs = 0.2777778f;

class CarControllerLineRk : public platform::Component {
 public:
  static inline float startSpeed = 28;  // the lowest speed, and the speed after a revive
  static inline float HighSpeed = 100;
  static inline float MiddleSpeed = 60;
  static inline std::int32_t OverTakeScore = 100;

  // The acceleration and brake levels are read into these at start and then
  // overwritten, so every vehicle pulls and brakes with the same force.
  float engineTorque = 3000;
  float brakeTorque = 8500;
  float maxEngineRPM = 7000;
  float minEngineRPM = 1000;
  float maxSpeed = 200;  // template: the needle's scale; recomputed every frame
  float maxSpeedFromAcc = 0;
  float maxSpeedXs = 0;
  float maxSpeedXs2 = 0;
  float maxSpeedFromFuel = 0;
  float speedDownAcc = 15;    // coasting, km/h per second
  float speedUpFuelAcc = 36;  // nitro, km/h per second
  float speed = 0;
  float speedUpEngineAcc = 0;
  float speedDownBrakeAcc = 0;
  float maxFuelSpeedUpAccTime = 0;  // nitro reserve capacity, seconds
  float fuelSpeedUpAccTime = 0;     // nitro reserve left, seconds
  bool isPaused = false;
  std::int32_t gear = 0;
  std::int32_t maxGears = 5;
  float perGearXs = 0.2f;
  bool isGeraUp = false;
  bool isChangeGear = false;
  float changeGearTime = 0;
  float changeGearAmplitude = 1;
  float gasInput = 0;
  float brakeInput = 0;
  float steerInput = 0;  // -1 left .. 1 right
  float fuelInput = 0;
  float steerBtnInput = 0;
  float steerBtnInputResetTime = 0;
  platform::Ref<platform::Rigidbody> rb;
  float bodyRotationX = -2, bodyRotationY = 3, bodyRotationZ = 1.5f;
  float carCameraSpeedUpZ = -0.05f, carCameraSpeedUpZSpeed = 2;
  float carCameraGearZ = -0.05f, carCameraGearZSpeed = 4;
  platform::AnimationCurve bodyAnimationCurve =
      platform::AnimationCurve({{0, 0}, {0.7f, 0.05f}, {1.4f, 0}});
  platform::AnimationCurve btnSteerAnimationCurve = platform::AnimationCurve::Constant(1);
  float carCameraXAngle = 5, carCameraXAngleSpeed = 5;
  platform::Ref<platform::GameObject> car;  // "Body"
  platform::Ref<platform::Camera> camera;
  platform::Ref<platform::GameObject> cameraTran;
  platform::Ref<platform::GameObject> carCameraContainer;
  platform::Ref<platform::GameObject> frame;  // "Body/Flame"
  float cameraFieldDefault = 60, cameraFieldTarget = 75;
  float cameraMoveSpeed = 7, cameraMoveSpeed1 = 7, cameraMoveSpeed2 = 1;
  platform::Vec3 startPos{0, 0, 0};
  float distance = 0;  // frozen at a crash
  float highSpeedRunTime = 0;
  float errorRoadRunTime = 0;
  platform::Ref<platform::GameObject> cameraInCar, cameraBehind, cameraStart;
  std::int32_t curCameraPosIndex = 0;
  platform::Ref<CarControllerLineAnimRk> carAnim;
  platform::Ref<VehicleSoundRk> carControllerAudio;
  bool is01WayRunReverse = true;
  GameModeRk gameMode = GameModeRk::One;
  GamesRk* game = nullptr;
  std::vector<platform::Ref<platform::GameObject>> roadXPoses;
  float road1f4Width = 0;  // half a lane width
  float gameModeTimerRunTime = 0;
  bool isAddTime = false;
  std::int32_t overtakeCount = 0;
  float score = 0;
  bool isDestroyed = false;
  platform::Vec3 destroyPosition{0, 0, 0};
  std::int32_t nearMiss = 0;
  float steer = 0;
  float steerSpeed = 30;
  bool isAutoDriving = false;
  float autoDrivingSpeed = 140;
  platform::Ref<platform::GameObject> followPlayer;
  float zDistance = 0;
  bool isHighSpeed = false;
  bool isRunErrorRoad = false;
  bool isCompleteMoveCamera = false;
  GameTypeRk gameType = GameTypeRk::spee;
  float bodyspeeRotationZ = 3, bodyspeeRotationY = 15, bodyspeeRotationX = 0;
  platform::Ref<platform::GameObject> speeHead;

  // The HUD's steering buttons: -1, 0 or 1; setting it restarts the response curve.
  float SteerBtnInput() const { return steerBtnInput; }
  void SetSteerBtnInput(float value);
  // Metres along z from the start, frozen at a crash.
  float Distance() const;

  void ChangeCamera();
  // Watching a replay: the watcher's camera key turns the view to the other
  // mount; the race's camera (what the race and the settings read) stays as
  // recorded.
  void SwitchView();
  // The camera shown: the race's, or the other one once the watcher turned it.
  CameraCarRk ViewCamera() const;
  // A near miss: one more, and its score.
  void AddScore();
  void DisableCar();
  void Revive();

  // The steps of the frame, in the order the frame runs them.
  void SetCamera();
  void SetCarConfig(int index);
  void Gear();
  void ChangeGear();
  void UpdateInput();
  void UpdateMove();
  void UpdatespeeMove();
  void UpdateCamera();
  void UpdatespeeCamera();
  void CheckErrorRoedRun();
  void UpdateScore();
  // A camera fly-in from the start mount (nothing calls it in a race).
  void MoveCamera();
  void PlayGearShiftDelay();

  // Crashes against traffic and walls counted this race (the report).
  std::int32_t crashCount() const { return crashCount_; }

  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnContactBegin(const platform::Collision& collision) override;
  void OnContactEnd(const platform::Collision& collision) override;

 private:
  bool viewTurned_ = false;
  // What both families' movement shares, after the body lean.
  void MoveBySpeed(float dt);
  void CameraBrakeStep();
  void CameraSettleStep(float dt);
  void HitWall();
  void HitTraffic(const platform::Collision& collision);
  VehicleSoundRk* sound() const;
  float LaneX(int i) const;

  std::int32_t crashCount_ = 0;
};

}  // namespace bike

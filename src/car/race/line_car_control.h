#pragma once
// The player's car: a kinematic arcade car moved by code along the road every
// physics step, with five gears, the body's roll and pitch, the dashboard's
// needles, the cockpit camera's lean and what a collision with traffic does.

#include <vector>

#include "platform/anim/animation_curve.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace platform {
class AudioSource;
class BoxCollider;
class Camera;
class GameObject;
class Rigidbody;
struct Collision;
}  // namespace platform

namespace car {

class HandAniController;
class LineCarAudio;
class LineWheel;
class StartCameraAni;
class TriggerStar;
class TriggerStarFont;

class LineCarControl : public platform::Component {
 public:
  static constexpr int NoOfGears = 5;
  // The speed the car never drops below, units per second (28 km/h).
  static constexpr float kMinSpeed = 7.77778f;

  // --- model data ---------------------------------------------------------------
  bool isspee = false;
  platform::Ref<platform::GameObject> cameraTransform;  // the cockpit camera's pivot
  platform::Ref<platform::GameObject> cameraFollow1, cameraFollow2, cameraFollow3;
  platform::Ref<platform::GameObject> cameraContnier;
  platform::Ref<platform::Camera> carCamera;  // carries the colour effect
  platform::Ref<StartCameraAni> startCameraAni;
  platform::Ref<platform::GameObject> light, fontLight, backCamera, shadowTran;
  std::vector<platform::Ref<TriggerStar>> ts;
  platform::Ref<TriggerStarFont> tsf;
  platform::Ref<LineCarAudio> lineCarAudio;
  platform::Ref<HandAniController> handAniController;
  platform::Ref<platform::Rigidbody> rigi;
  platform::Ref<platform::BoxCollider> collider;
  platform::Ref<platform::GameObject> Body, hand, rearLight;
  platform::Ref<LineWheel> leftSkid, rightSkid;
  std::vector<platform::Ref<platform::GameObject>> wheelMesh;
  platform::Ref<platform::GameObject> steeringWheel, speedPointer, gearPointer;
  platform::Ref<platform::AudioSource> fullAudioSource;
  platform::Ref<platform::GameObject> flame;
  platform::AnimationCurve bodyAnimationCurve =
      platform::AnimationCurve({{0, 0}, {0.25f, -0.04f}, {0.6f, 0.02f}, {1, 0}});
  float pitch = 0.15f;
  platform::Vec3 speeSteeringWheeAngleBC{0, 0, 0};
  // How far from the road's middle the car's centre may go: the barriers stop
  // it there (the race set-up takes it from the road).
  float roadLimitX = 7.0f;

  // --- state --------------------------------------------------------------------
  float maxSteerAngle = 45;
  float CurrentSpeed = 0;
  int full = 0;
  float speed = 0;
  float Brake = 16, Acc = 8, Fuel = 5, MaxSpeed = 200;
  float acc = 8;
  int m_GearNum = 0;
  float m_GearFactor = 0;
  float Revs = 0;
  float overZ = 0;
  bool useFull = false;
  int bodyRotationY = 3, bodyRotationX = 0;
  float bodyRotationZ = 1.5f;
  float cameraMaxZ = -0.05f;
  float targetCameraZ = 0, targetCameraZGear = 0;
  int cameraspeed = 1, cameraspeedGear = 2;
  float targetAngleCameraX = 0, targetAngleCameraXspeed = 5;
  float f = 0;
  bool wheelControl = false;
  int Xspeed = 15;
  float steerInput = 0;
  bool changeGear = false;
  bool changeGearing = false;
  float changeGearTime = 0;
  float changeGearAmplitude = 1;
  float speedPointerAngleZ = 0;
  float targetPointAngleZ = 131;
  bool geraUp = false;

  void OnCreated() override;
  void OnFrame() override;  // the slide after a crash
  void OnContactBegin(const platform::Collision& c) override;
  void OnContactEnd(const platform::Collision& c) override;

  void Move(float steer, float accel, float brake);
  void SetCarConfig(int index);
  void OnBrakeSkid(bool b);
  void OpenOrCloseFontLight();
  void CollisionOver();
  void GetLife();
  // Called by the hand animation when the gear lever has moved.
  void BeginShiftBounce() { changeGearing = true; }

  int cameraView() const { return cameraView_; }
  bool wallTouching() const { return wallContacts_ > 0; }
  int gear() const { return m_GearNum; }
  // The crash slide runs (the rules' per-frame update after a crash).
  bool sliding() const { return sliding_; }
  static constexpr float kShakeSeconds = 0.5f;

 private:
  void UpdateRevs(float dt);
  void ChooseGear();
  void ShiftBounce(float dt);
  void GearChange();
  void SteerSkid(float steer, float brake);
  void UpdateNeedles();
  void StopNitro();
  void OnTrafficHit(const platform::Collision& c);
  platform::Camera* MirrorCamera() const;

  int cameraView_ = 0;
  int wallContacts_ = 0;
  bool brakeHeld_ = false;
  bool sliding_ = false;
  // The crash: which side was hit (-1 left, 1 right, 0 not known), the
  // direction the car was going, its spin, the time since and the camera's
  // resting place under the shake.
  float impactSide_ = 0;
  platform::Vec3 crashDir_{0, 0, 1};
  float crashYaw_ = 0;
  float crashTime_ = 0;
  platform::Vec3 crashAt_{0, 0, 0};
  platform::Vec3 cameraRest_{0, 0, 0};
};

}  // namespace car

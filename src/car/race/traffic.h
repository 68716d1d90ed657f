#pragma once
// The traffic of a car race: the pool of traffic cars, the spawner that moves
// with the player and its spawn points, and the traffic car itself.

#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
class Prefab;
class Rigidbody;
}  // namespace platform

namespace car {

enum class AIType { NORMAL = 0, SPORT = 1, LONG = 2 };
enum class Dir { ZHENG = 0, FAN = 1 };
enum class Way { One = 0, Two = 1, Three = 2, Foure = 3 };

class CarAI;

class PoolW : public platform::Component {
 public:
  static inline platform::Ref<PoolW> Instance;
  std::vector<std::shared_ptr<platform::Prefab>> ais;  // the traffic models (scene data)
  std::vector<platform::Ref<CarAI>> caraiActive, caraiNoActive;
  int aiNum = 12;

  void OnCreated() override { Instance = this; }
  void Init(const std::vector<std::shared_ptr<platform::Prefab>>& models, int aiNum);
  // A waiting car, now active; null when every car is on the road.
  CarAI* GetAICar();
  void HideAICar(platform::GameObject* go);
  int activeCount() const { return static_cast<int>(caraiActive.size()); }
};

class SpawnCar;

// Moved with the player by the race controller; disabled until the race clock
// runs.
class SpawnParent : public platform::Component {
 public:
  std::vector<platform::Ref<SpawnCar>> spawnCars;
  void OnCreated() override;
  void OnFrame() override;
};

class SpawnCar : public platform::Component {
 public:
  int way = 0;
  float timer = 0;
  float restime = 0;
  bool can = true;
  std::vector<platform::Ref<platform::GameObject>> aiList;

  void OnCreated() override;
  void Tick(float dt);  // one frame of the spawner
  void Spawn();
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;
};

class CarAI : public platform::Component {
 public:
  AIType aitype = AIType::NORMAL;
  int way = 0;
  Dir dir = Dir::ZHENG;
  float getCarInitAngle = 0;
  platform::Ref<platform::Rigidbody> rigid;
  platform::Ref<platform::GameObject> RayPoint;
  bool TurnRight = false, TurnLeft = false;
  std::vector<float> roadWay;
  float speed = 12, targetSpeed = 12, targetX = 0;
  int targetWay = 0, intway = 0;
  bool change = false;
  bool addSpeed = false, subSpeed = false;
  float t = 0;
  platform::Vec3 forward{0, 0, 1}, back{0, 0, -1}, left{-1, 0, 0}, right{1, 0, 0},
      leftForward{0, 0, 1}, rightForward{0, 0, 1};
  float x = 4, z = 15, xz = 11;
  platform::Ref<platform::GameObject> stop, turnright, turnleft;
  platform::Ref<platform::GameObject> fontwheel, backwheel;
  platform::Vec3 rotateTemp{15, 0, 0};
  platform::Quat steeringAngle{1, 0, 0, 0};
  platform::Quat rightAngel = platform::EulerDegrees(0, 5, 0);
  platform::Quat leftAngel = platform::EulerDegrees(0, -5, 0);
  float lighttimer = 0;
  int obstacleLayers = 0;

  void OnCreated() override;
  void OnPhysicsStep() override;
  void BeforeGetObject(int way, platform::Vec3 pos, platform::Quat rotation);
  // Half the car's footprint across and along (from its collider).
  float halfWidth() const { return halfWidth_; }
  float halfLength() const { return halfLength_; }
  platform::Vec3 velocity() const { return velocity_; }
  void SportCarRayHit();
  static float GetXDis(float x1, float x2);

 private:
  void UpdateRays();
  bool Cast(platform::Vec3 origin, platform::Vec3 dir, float length) const;
  bool lightOn_ = true;
  platform::Vec3 velocity_{0, 0, 0};
  platform::Vec3 wheelSpinOf_{0, 0, 0};
  platform::Quat wheelSpin_{1, 0, 0, 0};
  float halfWidth_ = 0.95f, halfLength_ = 2.3f;
};

}  // namespace car

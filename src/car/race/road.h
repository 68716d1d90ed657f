#pragma once
// The road of a car race and the things on it: the leapfrogging segments, the
// trigger volumes, the police car and the time pickups.

#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/physics/physics.h"

namespace platform {
class AudioSource;
class GameObject;
class Prefab;
}  // namespace platform

namespace car {

class LineCarControl;

class RoadSetting : public platform::Component {
 public:
  static inline platform::Ref<RoadSetting> Instance;
  std::vector<platform::Ref<platform::GameObject>> roads;
  std::vector<float> roadWay{-5.25f, -1.75f, 1.75f, 5.25f};
  int currentRoad = 0;
  float distance = 600;
  bool b = false;
  platform::Vec3 v{0, 0, 0};
  float barrierX = 7.5f;  // inner face of the barriers (scene data)

  void OnCreated() override { Instance = this; }
  void SetNextRoad();
};

// Traffic and pickups that fall behind are handed back.
class TriggerHideCar : public platform::Component {
 public:
  void OnTriggerEnter(platform::Collider& other) override;
};

class TriggerNextRoad : public platform::Component {
 public:
  void OnTriggerEnter(platform::Collider& other) override;
};

// The overtake trigger on the player's car.
class TriggerScore : public platform::Component {
 public:
  void OnTriggerExit(platform::Collider& other) override;
};

// A spark at the car's side while it scrapes traffic, a barrier or the police.
class TriggerStar : public platform::Component {
 public:
  platform::Ref<platform::GameObject> go;
  int touching = 0;
  void OnStart() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;
  void Hide();
};

// The front of the player's car: the traffic cars right in front of it.
class TriggerStarFont : public platform::Component {
 public:
  std::vector<platform::Ref<platform::GameObject>> cars;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;
  bool Check(platform::GameObject* go) const;
};

class PoliceCar : public platform::Component {
 public:
  static constexpr int lmDefault = 9220;  // layers 2, 10 and 13
  platform::Ref<platform::GameObject> road, body, Wheel1, Wheel2, BlueLight, RedLight;
  std::vector<platform::Ref<platform::GameObject>> roadWays;  // four lane origins under road
  platform::RaycastHit hit[4];
  bool hitSomething[4] = {false, false, false, false};
  float speed = 12, angle = 12, angleSpeed = 4;
  float gotoRoad = 0;
  int roadId = 0;
  float t = 0;
  platform::Ref<LineCarControl> player;
  float steer = 0;
  platform::Ref<platform::AudioSource> audio;
  float d = 10;
  float dis = 0;
  int lm = lmDefault;
  // What a lane ray that meets nothing counts as: the whole scan length.
  static constexpr float kScanLength = 1000;

  void OnStart() override;
  void OnPhysicsStep() override;
  float LaneDistance(int lane) const;

  // The siren's loudness at a distance from the player's car: full within
  // kSirenNear, fading to nothing at kSirenFar, so that it comes up as the
  // police closes in and dies away when it falls back.
  static constexpr float kSirenNear = 12, kSirenFar = 90, kSirenVolume = 0.32f;
  static float SirenVolume(float distance);

 private:
  void Scan();
  static constexpr float kNoZ = -1e30f;
  float playerZ_ = kNoZ;
};

class SpawnTime : public platform::Component {
 public:
  float restartime = 5;
  float timer = 0;
  std::shared_ptr<platform::Prefab> addTime;
  platform::Ref<platform::GameObject> go;
  std::vector<float> roadWay;
  platform::Vec3 pos{0, 0, 0};

  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;
};

class AddTime : public platform::Component {
 public:
  void OnFrame() override;
  // Taken away with the car inside it: the clock stops filling.
  void OnDisabled() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;
};

// Drives its object straight ahead (the menu's passing traffic).
class Move : public platform::Component {
 public:
  float speed = 12;
  std::vector<std::shared_ptr<platform::Prefab>> ais;
  void OnStart() override;
  void OnPhysicsStep() override;
};

}  // namespace car

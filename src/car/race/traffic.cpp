/*
 * Circulates a fixed stock of cars between a waiting and an active list. PoolW::Init fills the
 * waiting list and must run before a spawn can succeed. SpawnParent ticks the spawn points; one
 * whose volume is clear takes a random waiting car and BeforeGetObject resets it for its lane.
 * From then on OnPhysicsStep moves the car by code, easing its speed and heading towards
 * targetSpeed and steeringAngle, which SportCarRayHit and the turn flags steer. HideAICar puts the
 * car back in the waiting list.
 */
#include "car/race/traffic.h"

#include <algorithm>
#include <cmath>

#include "car/race/game_play.h"
#include "car/race/race_context.h"
#include "car/race/race_contract.h"
#include "car/race/road.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/resources/prefab.h"
#include "platform/time/time.h"

namespace car {

using platform::Quat;
using platform::Vec3;

// --- pool -------------------------------------------------------------------------------

void PoolW::Init(const std::vector<std::shared_ptr<platform::Prefab>>& models, int num) {
  // A second preparation replaces the first copies instead of adding more.
  for (auto* list : {&caraiActive, &caraiNoActive})
    for (auto& ai : *list)
      if (ai) platform::Destroy(ai->gameObject());
  caraiActive.clear();
  caraiNoActive.clear();
  aiNum = std::max(0, num);
  const std::vector<std::shared_ptr<platform::Prefab>> copyOf = models;
  std::vector<float> lanes;
  // Without a live RoadSetting the list stays empty and the cars keep the lanes they came with.
  if (RoadSetting* road = RoadSetting::Instance.get()) lanes = road->roadWay;
  for (const auto& model : copyOf) {
    if (!model) continue;
    // The stock is two cars per model and does not depend on num, which only limits how many may
    // be active. Eight models give 16 cars, of which an aiNum of 12 lets 12 drive at once.
    for (int copy = 0; copy < 2; ++copy) {
      platform::GameObject* go = platform::Instantiate(*model);
      go->SetActive(false);
      auto* ai = go->GetComponent<CarAI>();
      if (!ai) {
        platform::Destroy(go);
        continue;
      }
      if (!lanes.empty()) ai->roadWay = lanes;
      caraiNoActive.emplace_back(ai);
    }
  }
}

CarAI* PoolW::GetAICar() {
  // Destroyed cars go first, so the random index below can only pick a live one.
  std::erase_if(caraiNoActive, [](const platform::Ref<CarAI>& r) { return !r; });
  if (caraiNoActive.empty()) return nullptr;
  const int i = platform::Random::Range(0, static_cast<int>(caraiNoActive.size()));
  CarAI* ai = caraiNoActive[static_cast<std::size_t>(i)].get();
  caraiNoActive.erase(caraiNoActive.begin() + i);
  caraiActive.emplace_back(ai);
  ai->gameObject()->SetActive(true);
  return ai;
}

void PoolW::HideAICar(platform::GameObject* go) {
  if (!go) return;
  go->SetActive(false);
  auto* ai = go->GetComponent<CarAI>();
  const auto it = std::find_if(caraiActive.begin(), caraiActive.end(),
                               [ai](const platform::Ref<CarAI>& r) { return r.get() == ai; });
  // Only a car found in the active list changes lists, so handing the same car back twice does not
  // enter it twice. The test for ai matters because a null could match a dead reference in the
  // list.
  if (ai && it != caraiActive.end()) {
    caraiActive.erase(it);
    caraiNoActive.emplace_back(ai);
  }
}

// --- spawner ------------------------------------------------------------------------------

void SpawnParent::OnCreated() {
  spawnCars.clear();
  for (SpawnCar* s : gameObject()->GetComponentsInChildren<SpawnCar>(true))
    spawnCars.emplace_back(s);
}

// The spawn points have no frame method of their own, so disabling this component halts all their
// timers together.
void SpawnParent::OnFrame() {
  const float dt = platform::Time::deltaTime();
  for (auto& s : spawnCars)
    if (s) s->Tick(dt);
}

void SpawnCar::OnCreated() {
  // A random first wait of up to ten seconds keeps the points from spawning in step; later waits
  // are two to five seconds.
  restime = platform::Random::Range(0.0f, 10.0f);
}

void SpawnCar::Tick(float dt) {
  timer += dt;
  if (timer < restime) return;
  // The timer restarts whether or not Spawn places a car, so a blocked point waits a whole new
  // interval before it tries again.
  timer = 0;
  restime = platform::Random::Range(2.0f, 5.0f);
  Spawn();
}

void SpawnCar::Spawn() {
  // A car taken back to the pool while inside the volume never leaves it.
  std::erase_if(aiList, [](const platform::Ref<platform::GameObject>& r) {
    return !r || !r->activeInHierarchy();
  });
  if (aiList.empty()) can = true;
  PoolW* pool = PoolW::Instance.get();
  // The limit is tested before GetAICar, because that call already moves a car to the active list.
  if (!pool || pool->activeCount() >= pool->aiNum || !can) return;
  CarAI* ai = pool->GetAICar();
  if (!ai) return;
  ai->BeforeGetObject(way, transform()->position(), transform()->rotation());
}

void SpawnCar::OnTriggerEnter(platform::Collider& other) {
  platform::GameObject* go = other.gameObject();
  if (!go->CompareTag(race_contract::kTagAI)) return;
  if (std::none_of(aiList.begin(), aiList.end(), [go](auto& r) { return r.get() == go; }))
    aiList.emplace_back(go);
  can = false;
}

void SpawnCar::OnTriggerExit(platform::Collider& other) {
  platform::GameObject* go = other.gameObject();
  std::erase_if(aiList, [go](auto& r) { return !r || r.get() == go; });
  if (aiList.empty()) can = true;
}

// --- the traffic car ------------------------------------------------------------------------

void CarAI::OnCreated() {
  if (!rigid) rigid = gameObject()->GetComponent<platform::Rigidbody>();
  if (const auto* box = gameObject()->GetComponent<platform::BoxCollider>()) {
    // Taken from the box size alone, without the object's scale. A car without a box keeps the
    // default half sizes.
    halfWidth_ = 0.5f * std::abs(box->size.x);
    halfLength_ = 0.5f * std::abs(box->size.z);
  }
}

float CarAI::GetXDis(float x1, float x2) {
  return std::abs(x1 - x2);
}

// Clears what the car's last trip left behind: lamps, pose, lane, turn flags, timers and speed.
// The order counts, because velocity_ is taken from the forward direction and so needs the
// rotation to be set first.
void CarAI::BeforeGetObject(int lane, Vec3 pos, Quat rotation) {
  const bool lights = GamePlay::Instance && GamePlay::Instance->openAiCarLight;
  lightOn_ = lights;
  for (auto* l : {stop.get(), turnleft.get(), turnright.get()})
    if (l) l->SetActive(lights);
  transform()->SetPosition(pos);
  way = lane;
  if (!rigid) rigid = gameObject()->GetComponent<platform::Rigidbody>();
  if (CarRace().mode == RaceMode::Two) {
    // In a two-way race change stays true, which keeps OnPhysicsStep from scanning for a lane
    // change. The car holds its lane for the whole trip.
    change = true;
    // Lanes 0 and 1 come towards the player and face 180 degrees; lanes 2 and 3 face 0. The spawn
    // point's own rotation is not used in this mode.
    const bool oncoming = lane <= 1;
    dir = oncoming ? Dir::FAN : Dir::ZHENG;
    getCarInitAngle = oncoming ? 180.0f : 0.0f;
    rightAngel = platform::EulerDegrees(0, oncoming ? 175.0f : 5.0f, 0);
    leftAngel = platform::EulerDegrees(0, oncoming ? -175.0f : -5.0f, 0);
    steeringAngle = platform::EulerDegrees(0, getCarInitAngle, 0);
    transform()->SetRotation(steeringAngle);
    if (rigid)
      rigid->constraints = platform::RigidbodyConstraints::FreezePositionX |
                           platform::RigidbodyConstraints::FreezePositionY;
  } else {
    change = false;
    dir = Dir::ZHENG;
    rightAngel = platform::EulerDegrees(0, 5, 0);
    leftAngel = platform::EulerDegrees(0, -5, 0);
    getCarInitAngle = 0;
    steeringAngle = Quat(1, 0, 0, 0);
    transform()->SetRotation(rotation);
    if (rigid) rigid->constraints = platform::RigidbodyConstraints::None;
  }
  targetWay = way;
  float s = 12;
  // The draw is 0 to 9, so 7, 8 and 9 pass: about three sport cars in ten start at 16 to 20
  // instead of 12.
  if (aitype == AIType::SPORT && platform::Random::Range(0, 10) > 6)
    s = 12 + platform::Random::Range(4.0f, 8.0f);
  speed = targetSpeed = s;
  addSpeed = subSpeed = TurnLeft = TurnRight = false;
  t = 0;
  lighttimer = 0;
  velocity_ = transform()->forward() * speed;
  if (rigid) {
    rigid->velocity = velocity_;
    rigid->angularVelocity = {0, 0, 0};
  }
}

void CarAI::UpdateRays() {
  const platform::Transform& origin = RayPoint ? RayPoint->transform() : *transform();
  const Vec3 f = origin.forward();
  const Quat up15 = platform::EulerDegrees(0, 15, 0), down15 = platform::EulerDegrees(0, -15, 0);
  forward = f;
  back = -f;
  left = platform::EulerDegrees(0, -90, 0) * f;
  right = platform::EulerDegrees(0, 90, 0) * f;
  leftForward = down15 * f;
  rightForward = up15 * f;
}

bool CarAI::Cast(Vec3 origin, Vec3 direction, float length) const {
  platform::RaycastHit hit;
  if (!platform::Physics::Raycast(origin, direction, length, obstacleLayers, &hit)) return false;
  const platform::GameObject* go = hit.gameObject();
  // A hit on the car itself or on one of its children counts as a free way.
  return go && go != gameObject() && !go->transform().IsChildOf(transform());
}

// Brakes for a car within z + 5, which is 20 by default, then looks for a free side, right before
// left. A side is free when a short ray straight across and a longer one slanting forward both
// meet nothing. The slanting ray starts one unit to that side.
void CarAI::SportCarRayHit() {
  UpdateRays();
  const Vec3 o = RayPoint ? RayPoint->transform().position() : transform()->position();
  if (Cast(o, forward, z + 5)) {
    addSpeed = false;
    subSpeed = true;
    intway = way;
    if (!Cast(o, right, x) && !Cast(o + right, rightForward, xz)) {
      change = TurnRight = addSpeed = true;
      if (intway < 3 && static_cast<std::size_t>(intway + 1) < roadWay.size()) {
        targetWay = intway + 1;
        // With lanes at -5.25, -1.75, 1.75 and 5.25, a car in lane 1 heads for lane 2 at x = 1.75.
        targetX = roadWay[static_cast<std::size_t>(targetWay)];
      } else {
        TurnRight = false;
      }
      return;
    }
    if (!Cast(o, left, x) && !Cast(o + left, leftForward, xz)) {
      change = TurnLeft = addSpeed = true;
      if (intway > 0 && static_cast<std::size_t>(intway - 1) < roadWay.size()) {
        targetWay = intway - 1;
        targetX = roadWay[static_cast<std::size_t>(targetWay)];
      } else {
        TurnLeft = false;
      }
      return;
    }
  }
  // Reached only when no side was taken. A car close behind cancels the braking ordered above.
  if (Cast(o, back, z + 5)) {
    subSpeed = false;
    addSpeed = change;
  }
}

void CarAI::OnPhysicsStep() {
  const float dt = platform::Time::deltaTime();
  // The wheel rotation is rebuilt only when rotateTemp changes. It is applied once per step, so
  // the wheels turn by a fixed angle whatever the car's speed.
  if (rotateTemp != wheelSpinOf_) {
    wheelSpinOf_ = rotateTemp;
    wheelSpin_ = platform::EulerDegrees(rotateTemp.x, rotateTemp.y, rotateTemp.z);
  }
  for (auto* wheel : {fontwheel.get(), backwheel.get()})
    if (wheel) {
      platform::Transform& w = wheel->transform();
      w.SetLocalRotation(w.localRotation() * wheelSpin_);
    }
  // Closes a share of the gap each step: with dt 0.02 the share is 0.04, so from 12 towards 20 the
  // first step adds 0.32. The clamp stops a long step from overshooting.
  speed += (targetSpeed - speed) * std::clamp(2 * dt, 0.0f, 1.0f);
  platform::Transform& self = *transform();
  self.SetRotation(glm::slerp(self.rotation(), steeringAngle, std::clamp(3 * dt, 0.0f, 1.0f)));
  // The car is moved by code (a kinematic body): its velocity turns towards
  // where it heads, and the road carries it, x held in a two-way race.
  const Vec3 want = self.forward() * speed;
  velocity_ += (want - velocity_) * std::clamp(3 * dt, 0.0f, 1.0f);
  Vec3 p = self.position();
  const bool holdX =
      rigid &&
      platform::HasConstraint(rigid->constraints, platform::RigidbodyConstraints::FreezePositionX);
  if (!holdX) p.x += velocity_.x * dt;
  p.z += velocity_.z * dt;
  self.SetPosition(p);
  if (rigid) rigid->velocity = velocity_;

  if (aitype == AIType::SPORT && !change) {
    t += dt;
    if (t > 1) {
      t = 0;
      SportCarRayHit();
    }
  }
  if (addSpeed) {
    if (stop) stop->SetActive(false);
    // The target climbs by 10 per second and the flag clears itself at 20; from 12 that takes 0.8
    // seconds. Braking below works the same way down to 9.
    targetSpeed += 10 * dt;
    if (targetSpeed > 20) {
      targetSpeed = 20;
      addSpeed = false;
    }
  }
  if (subSpeed) {
    if (stop) stop->SetActive(true);
    targetSpeed -= 10 * dt;
    if (targetSpeed < 9) {
      targetSpeed = 9;
      subSpeed = false;
    }
  }

  const float xNow = self.position().x;
  if (TurnRight) {
    lighttimer += dt;
    // The lamp is lit only in the step where the timer runs out, every 0.1 seconds here and every
    // 0.5 seconds for a left turn.
    const bool blink = lighttimer >= 0.1f;
    if (blink) lighttimer = 0;
    if (turnright) turnright->SetActive(blink);
    // The car keeps its slanted heading until it is within 0.5 of the lane centre, then
    // straightens. The rest of the drift fades as velocity_ follows the heading. way changes only
    // at this point, so it names the old lane during the turn.
    if (GetXDis(xNow, targetX) > 0.5f) {
      steeringAngle = rightAngel;
    } else {
      steeringAngle = Quat(1, 0, 0, 0);
      change = false;
      if (turnright) turnright->SetActive(false);
      TurnRight = false;
      way = targetWay;
    }
  } else if (TurnLeft) {
    lighttimer += dt;
    const bool blink = lighttimer >= 0.5f;
    if (blink) lighttimer = 0;
    if (turnleft) turnleft->SetActive(blink);
    if (GetXDis(xNow, targetX) > 0.5f) {
      steeringAngle = leftAngel;
    } else {
      steeringAngle = Quat(1, 0, 0, 0);
      change = false;
      if (turnleft) turnleft->SetActive(false);
      TurnLeft = false;
      way = targetWay;
    }
  }
}

}  // namespace car

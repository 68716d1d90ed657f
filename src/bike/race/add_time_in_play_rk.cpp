/*
 * Places the time pickup of a race. The routine calls SpawnTick every half second, and SpawnTick
 * moves the one pickup to a random lane at the spawn point once the delay has passed and AddTimeRk
 * has switched the object off. Init must find the spawn point first; until then the ticks do
 * nothing.
 */
#include "bike/race/add_time_in_play_rk.h"

#include <string>

#include "bike/catalogue/res_manager_rk.h"
#include "bike/catalogue/resource_path_rk.h"
#include "bike/race/add_time_rk.h"
#include "bike/race/race_scene_contract.h"
#include "bike/race/road_manager_rk.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/log/log.h"
#include "platform/resources/prefab.h"
#include "platform/time/time.h"

namespace bike {

namespace {

std::shared_ptr<AddTimeInPlayRk>& Slot() {
  static std::shared_ptr<AddTimeInPlayRk> instance;
  return instance;
}

float Now() {
  return static_cast<float>(platform::Time::time());
}

constexpr double kTick = 0.5;
// The next placement comes 5 to 9 whole seconds after the last.
float DrawDelay() {
  return static_cast<float>(platform::Random::Range(5, 10));
}

}  // namespace

AddTimeInPlayRk& AddTimeInPlayRk::Instance() {
  return *Shared();
}

std::shared_ptr<AddTimeInPlayRk> AddTimeInPlayRk::Shared() {
  if (!Slot()) Slot() = std::make_shared<AddTimeInPlayRk>();
  return Slot();
}

AddTimeInPlayRk& AddTimeInPlayRk::NewInstance() {
  // The old object lives on only while a routine or another owner holds it, so a reference kept
  // from Instance() must not be used past this call.
  Slot() = std::make_shared<AddTimeInPlayRk>();
  return *Slot();
}

void AddTimeInPlayRk::Init() {
  // Cleared first so that a failed search leaves null, which SpawnTick checks, and not the point
  // of an earlier search.
  spawnTimeTran = nullptr;
  if (platform::GameObject* follow = platform::FindObject(race_contract::kFollowPlayer))
    spawnTimeTran = follow->FindChild(race_contract::kSpawnTime);
}

void AddTimeInPlayRk::SpawnTick() {
  AddTimeRk* pickup = addTime.get();
  const bool onRoad = pickup && pickup->gameObject()->activeSelf();
  // The delay runs from the last placement, not from the moment the pickup vanished. With a delay
  // of 6 seconds, a pickup hidden after 8 is placed again on the next tick.
  if (onRoad || Now() - spawnTime < spawnResetTime) return;
  const RoadManagerRk* road = RoadManagerRk::Instance.get();
  if (!spawnTimeTran || !road || road->laneCount() == 0) return;

  if (!pickup) {
    auto prefab = ResManagerRk::Instance().Load<platform::Prefab>(ResourcePathRk::AddTime_Pref);
    if (!prefab) {
      platform::LogWarning(std::string("No pickup template ") + ResourcePathRk::AddTime_Pref);
      spawnTime = Now();  // try again after the next delay, not every tick
      return;
    }
    platform::GameObject* go = platform::Instantiate(*prefab);
    pickup = go->GetComponent<AddTimeRk>();
    if (!pickup) pickup = go->AddComponent<AddTimeRk>();
    // Kept so that later placements reuse this object; a new one is made only if it has been
    // destroyed.
    addTime = pickup;
  }
  const platform::Vec3 at = spawnTimeTran->transform().position();
  const float x = road->LaneX(platform::Random::Range(0, road->laneCount()));
  // Only x comes from the lane; height and distance come from the spawn point. A reused pickup is
  // moved before it is switched on, as at its old place AddTimeRk::OnFrame could hide it again.
  pickup->transform()->SetPosition({x, at.y, at.z});
  pickup->gameObject()->SetActive(true);
  ++placed_;
  spawnResetTime = DrawDelay();
  spawnTime = Now();
}

platform::Routine AddTimeInPlayRk::SpawnAddTimes() {
  return Loop(shared_from_this());
}

// Static with self as a parameter, so that the suspended routine holds a shared pointer and the
// object outlives NewInstance.
platform::Routine AddTimeInPlayRk::Loop(std::shared_ptr<AddTimeInPlayRk> self) {
  self->spawnTime = Now();
  self->spawnResetTime = DrawDelay();
  for (;;) {
    co_await platform::WaitSeconds(kTick);
    self->SpawnTick();
  }
}

}  // namespace bike

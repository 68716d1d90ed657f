/*
 * Fills the spawn areas of a race with traffic in timed passes and judges whether the nearest
 * vehicle ahead is close enough to the player to keep moving. Init has to come before the loops,
 * since it collects the areas and sizes the per-area clocks they index. RaceLoop and StartUpLoop
 * drive SpawnInReadyAreas, which adds vehicles to aiCars through SpawnAt; HoldLoop reads that same
 * list and writes the shared canMove.
 */
#include "bike/race/ai_cars_in_play_rk.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "bike/catalogue/game_mgr_rk.h"
#include "bike/catalogue/res_manager_rk.h"
#include "bike/catalogue/resource_path_rk.h"
#include "bike/race/ai_car_controller_line_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "bike/race/road_manager_rk.h"
#include "bike/race/spawn_rect_rk.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/log/log.h"
#include "platform/resources/prefab.h"
#include "platform/time/time.h"

namespace bike {

namespace {

std::shared_ptr<AiCarsInPlayRk>& Slot() {
  static std::shared_ptr<AiCarsInPlayRk> instance;
  return instance;
}

float Now() {
  return static_cast<float>(platform::Time::time());
}

constexpr double kRaceStep = 0.025;
constexpr double kStartUpStep = 0.1;
constexpr double kHoldStep = 0.1;

}  // namespace

AiCarsInPlayRk& AiCarsInPlayRk::Instance() {
  return *Shared();
}

std::shared_ptr<AiCarsInPlayRk> AiCarsInPlayRk::Shared() {
  if (!Slot()) Slot() = std::make_shared<AiCarsInPlayRk>();
  return Slot();
}

// Replaces the shared instance without calling Init. Loops already started on the old one keep it
// alive and go on working with its own lists.
AiCarsInPlayRk& AiCarsInPlayRk::NewInstance() {
  Slot() = std::make_shared<AiCarsInPlayRk>();
  return *Slot();
}

void AiCarsInPlayRk::Init() {
  spawnRectes.clear();
  for (SpawnRectRk* sr : platform::FindObjectsOfType<SpawnRectRk>()) spawnRectes.emplace_back(sr);
  // Both clock lists run parallel to spawnRectes: index i means the same area in all three.
  spawnTimes.assign(spawnRectes.size(), 0.0f);
  spawnResetTimes.assign(spawnRectes.size(), 0.0f);
  // Room for the cap and the few a busy step may spawn beyond it, so the
  // list never grows during a race.
  aiCars.reserve(static_cast<size_t>(aiCarNum) + spawnRectes.size() + 4);
  is01WayRunReverse = platform::Random::Range(0, 2) == 0;
  makeAiCarXs = makeAiCarXsMaxMin[0];
  startTime = Now();
  longTimeXs = 1.0f / longTime;
}

void AiCarsInPlayRk::ResetSpawnTime(int i) {
  const CarControllerLineRk* player = PlayerCarsInPlayRk::Instance().playerCar.get();
  // Without a vehicle the intervals are those of a standing start.
  const float v = player ? player->speed : CarControllerLineRk::startSpeed;
  const float maxSpeedXs2 = player ? player->maxSpeedXs2 : 0.0f;
  // k scales the wait. At startSpeed it is 1, giving 2 to 5 seconds; when the subtracted product
  // reaches 0.5, the wait shrinks to between 1 and 2.5 seconds. Below startSpeed, with positive
  // factors, k exceeds 1 and traffic thins out.
  const float k = 1 - makeAiCarXs * maxSpeedXs2 * (v - CarControllerLineRk::startSpeed);
  spawnResetTimes[i] = platform::Random::Range(2 * k, 5 * k);
  spawnTimes[i] = Now();
}

// The draw made in Init decides which pair of ways, 0 and 1 or 2 and 3, faces the player. It holds
// for the whole race, so a way does not change sides.
bool AiCarsInPlayRk::IsOncoming(const SpawnRectRk& sr) const {
  if (is01WayRunReverse) return sr.atWhichWay == 0 || sr.atWhichWay == 1;
  return sr.atWhichWay == 2 || sr.atWhichWay == 3;
}

AiCarControllerLineRk* AiCarsInPlayRk::SpawnAt(SpawnRectRk* sr, bool oncoming) {
  const int n = platform::Random::Range(0, aiCarsTotalCount);
  auto prefab = ResManagerRk::Instance().Load<platform::Prefab>(ResourcePathRk::AiCar(n));
  if (!prefab) {
    platform::LogWarning("No traffic template " + ResourcePathRk::AiCar(n));
    return nullptr;
  }
  const platform::Transform& area = *sr->transform();
  const platform::Vec3 p = area.position();
  // Oncoming traffic turns half way round about the vertical axis.
  const platform::Quat rotation =
      oncoming ? platform::EulerDegrees(0, 180, 0) * area.rotation() : area.rotation();
  // The sideways offset is shared by all areas of a pass; RaceLoop draws a new one after each
  // pass.
  platform::GameObject* go = platform::Instantiate(*prefab, {p.x + offset, p.y, p.z}, rotation);
  auto* car = go->GetComponent<AiCarControllerLineRk>();
  if (!car) {
    platform::LogWarning("Traffic template " + ResourcePathRk::AiCar(n) +
                         " has no AiCarControllerLineRk");
    return nullptr;
  }
  aiCars.emplace_back(car);
  ++spawned_;
  return car;
}

void AiCarsInPlayRk::SpawnAiCarsModeOne(SpawnRectRk* sr) {
  SpawnAt(sr, false);
}

void AiCarsInPlayRk::SpawnAiCarsModeTwo(SpawnRectRk* sr) {
  const bool oncoming = IsOncoming(*sr);
  // The flag must agree with the rotation chosen in SpawnAt, because CheckCanMoveOnce uses it to
  // leave oncoming vehicles out.
  if (AiCarControllerLineRk* car = SpawnAt(sr, oncoming)) car->direction = !oncoming;
}

void AiCarsInPlayRk::EnableAiCars() {
  for (auto& car : aiCars)
    if (car) car->SetEnabled(true);
}

// Only takes the vehicle off the list, along with entries whose vehicle is already gone; it does
// not destroy the object.
void AiCarsInPlayRk::Remove(AiCarControllerLineRk* car) {
  std::erase_if(aiCars, [car](const platform::Ref<AiCarControllerLineRk>& r) {
    return !r || r.get() == car;
  });
}

void AiCarsInPlayRk::ForgetDestroyed() {
  std::erase_if(aiCars, [](const platform::Ref<AiCarControllerLineRk>& r) { return !r; });
}

// The loop receives a shared pointer, not this, and its coroutine frame holds it while suspended,
// so the instance outlives a call to NewInstance.
platform::Routine AiCarsInPlayRk::SpawnAiCars() {
  return RaceLoop(shared_from_this());
}
platform::Routine AiCarsInPlayRk::SpawnAiCarsForStartUpAnim() {
  return StartUpLoop(shared_from_this());
}
platform::Routine AiCarsInPlayRk::CheckCanMove() {
  return HoldLoop(shared_from_this());
}

platform::Routine AiCarsInPlayRk::RaceLoop(std::shared_ptr<AiCarsInPlayRk> self) {
  const bool twoWay = GameMgrRk::Instance().game.gameMode == GameModeRk::Two;
  const int areas = static_cast<int>(self->spawnRectes.size());
  for (int i = 0; i < areas; ++i) self->ResetSpawnTime(i);
  // The first round spawns nothing: it sets the offset and density that the next round's spawning
  // uses. The loop has no exit of its own.
  for (bool first = true;; first = false) {
    if (!first) {
      // Destroyed vehicles must leave the list before the pass, or they would still count towards
      // the cap.
      self->ForgetDestroyed();
      self->SpawnInReadyAreas(twoWay, false);
    }
    const RoadManagerRk* road = RoadManagerRk::Instance.get();
    const float laneWidth = road ? road->oneRoadWidth : 0.0f;
    self->offset = platform::Random::Range(-0.2f * laneWidth, 0.2f * laneWidth);
    const float elapsed = Now() - self->startTime;
    const float lo = self->makeAiCarXsMaxMin[0], hi = self->makeAiCarXsMaxMin[1];
    // The density factor climbs linearly from lo to hi over longTime, then stays at hi. With
    // bounds 0.2 and 0.8, half of longTime gives 0.5.
    self->makeAiCarXs = elapsed > self->longTime ? hi : lo + (hi - lo) * elapsed * self->longTimeXs;
    co_await platform::WaitSeconds(kRaceStep);
  }
}

// Waits here are a plain 2 to 5 seconds, whatever the player's speed, and every vehicle drives the
// player's way.
platform::Routine AiCarsInPlayRk::StartUpLoop(std::shared_ptr<AiCarsInPlayRk> self) {
  const int areas = static_cast<int>(self->spawnRectes.size());
  for (int i = 0; i < areas; ++i) {
    self->spawnResetTimes[i] = platform::Random::Range(2.0f, 5.0f);
    self->spawnTimes[i] = Now();
  }
  for (;;) {
    self->ForgetDestroyed();
    self->SpawnInReadyAreas(false, true);
    co_await platform::WaitSeconds(kStartUpStep);
  }
}

void AiCarsInPlayRk::SpawnInReadyAreas(bool twoWay, bool startUp) {
  // The count is taken once per pass: a pass that finds several areas ready
  // spawns in all of them, even past the cap.
  if (static_cast<int>(aiCars.size()) >= aiCarNum) return;
  const float now = Now();
  for (int i = 0; i < static_cast<int>(spawnRectes.size()); ++i) {
    SpawnRectRk* sr = spawnRectes[i].get();
    if (!sr) continue;
    sr->ForgetDestroyed();
    // With a wait of 3 set at time 10, the area is ready from 13. A blocked area keeps its elapsed
    // wait, so it can spawn on the first pass that finds it clear.
    if (!sr->canSpawn || spawnResetTimes[i] > now - spawnTimes[i]) continue;
    if (twoWay)
      SpawnAiCarsModeTwo(sr);
    else
      SpawnAiCarsModeOne(sr);
    // The clock restarts even if SpawnAt returned null, so a failed spawn is retried after a new
    // wait, not on the next pass.
    if (startUp) {
      spawnResetTimes[i] = platform::Random::Range(2.0f, 5.0f);
      spawnTimes[i] = now;
    } else {
      ResetSpawnTime(i);
    }
  }
}

void AiCarsInPlayRk::CheckCanMoveOnce() {
  const CarControllerLineRk* player = PlayerCarsInPlayRk::Instance().playerCar.get();
  // Without a player the previous verdict stands.
  if (!player) return;
  const bool towardsPlusZ = RoadManagerRk::Instance ? RoadManagerRk::Instance->direction : true;
  const float playerZ = player->transform()->position().z;
  float d = std::numeric_limits<float>::max();
  for (const auto& ref : aiCars) {
    const AiCarControllerLineRk* car = ref.get();
    if (!car || !car->direction) continue;
    const float z = car->transform()->position().z;
    if (towardsPlusZ && z > playerZ) {
      d = std::min(d, std::fabs(z - playerZ));
    } else if (!towardsPlusZ && z < playerZ) {
      d = std::min(d, std::fabs(z - playerZ));
      platform::LogDebug("lastCarDistance:" + std::to_string(d));
    }
  }
  // With the player at 100 and traffic at 130 and 180, d is 30. With nothing ahead d stays at the
  // float maximum, so the verdict is false for any lesser stopMoveDistance.
  AiCarControllerLineRk::canMove = d < stopMoveDistance;
}

platform::Routine AiCarsInPlayRk::HoldLoop(std::shared_ptr<AiCarsInPlayRk> self) {
  for (;;) {
    // Checking before the first wait replaces a verdict left from an earlier race at once,
    // provided the player's vehicle exists.
    self->CheckCanMoveOnce();
    co_await platform::WaitSeconds(kHoldStep);
  }
}

}  // namespace bike

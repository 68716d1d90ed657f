#pragma once
// The traffic of one race: spawns vehicles in the spawn areas ahead of the
// player at intervals that shrink with the player's speed and as the race goes
// on, up to a fixed number alive at once, and holds the traffic ahead when the
// player has fallen far behind. A new spawner is made at every race set-up.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/object.h"
#include "platform/routine/routine.h"

namespace bike {

class AiCarControllerLineRk;
class SpawnRectRk;

class AiCarsInPlayRk : public std::enable_shared_from_this<AiCarsInPlayRk> {
 public:
  // The current spawner, created empty when none exists.
  static AiCarsInPlayRk& Instance();
  // A new spawner, stored as the current one.
  static AiCarsInPlayRk& NewInstance();
  // The current spawner as shared ownership (routines and triggers keep it).
  static std::shared_ptr<AiCarsInPlayRk> Shared();

  std::vector<platform::Ref<SpawnRectRk>> spawnRectes;
  std::vector<float> spawnTimes;
  std::vector<float> spawnResetTimes;
  std::vector<platform::Ref<AiCarControllerLineRk>> aiCars;
  std::int32_t aiCarNum = 12;
  std::int32_t aiCarsTotalCount = 19;
  bool is01WayRunReverse = true;
  float stopMoveDistance = 206;
  float makeAiCarXs = 0.45f;
  float makeAiCarXsMaxMin[2] = {0.1f, 0.45f};
  float longTime = 30;
  float longTimeXs = 0;
  float startTime = 0;
  float offset = 0;

  // Collects the scene's spawn areas and draws the road layout of the race.
  void Init();

  // The routines; the component that starts them owns them.
  platform::Routine SpawnAiCars();
  platform::Routine SpawnAiCarsForStartUpAnim();
  platform::Routine CheckCanMove();

  // One vehicle in the area: all one way, or the two-way layout.
  void SpawnAiCarsModeOne(SpawnRectRk* sr);
  void SpawnAiCarsModeTwo(SpawnRectRk* sr);
  void EnableAiCars();

  // Draws the next interval of area i from the player's speed now.
  void ResetSpawnTime(int i);
  // One spawning pass, if the cap allows: a vehicle in every area that is
  // free and whose interval has run out; then that area's next interval (from
  // the speed in the race, a flat 2 to 5 s during the start-up ride).
  void SpawnInReadyAreas(bool twoWay, bool startUp);
  // True for an area whose traffic comes towards the player (two-way road).
  bool IsOncoming(const SpawnRectRk& sr) const;
  // One hold check, the body of CheckCanMove.
  void CheckCanMoveOnce();
  // Takes a vehicle off the list (the removal trigger).
  void Remove(AiCarControllerLineRk* car);
  // Drops list entries whose vehicle is gone, so they hold no place among the 12.
  void ForgetDestroyed();
  // Vehicles spawned this race.
  std::int32_t spawnedCount() const { return spawned_; }

 private:
  AiCarControllerLineRk* SpawnAt(SpawnRectRk* sr, bool oncoming);
  static platform::Routine RaceLoop(std::shared_ptr<AiCarsInPlayRk> self);
  static platform::Routine StartUpLoop(std::shared_ptr<AiCarsInPlayRk> self);
  static platform::Routine HoldLoop(std::shared_ptr<AiCarsInPlayRk> self);
  std::int32_t spawned_ = 0;
};

}  // namespace bike

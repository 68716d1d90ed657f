#pragma once
// The time pickups of one race: one pickup object, placed ahead of the player
// in a random lane every few seconds while it is not on the road.

#include <memory>
#include <vector>

#include "platform/core/object.h"
#include "platform/routine/routine.h"

namespace platform {
class GameObject;
}

namespace bike {

class AddTimeRk;

class AddTimeInPlayRk : public std::enable_shared_from_this<AddTimeInPlayRk> {
 public:
  static AddTimeInPlayRk& Instance();
  static AddTimeInPlayRk& NewInstance();
  static std::shared_ptr<AddTimeInPlayRk> Shared();

  std::vector<platform::Ref<AddTimeRk>> aiCars;  // kept for the record; unused
  platform::Ref<AddTimeRk> addTime;
  float spawnTime = 0;
  float spawnResetTime = 5;
  platform::Ref<platform::GameObject> spawnTimeTran;  // "FollowPlayer/SpawnTime"

  // Finds the spawn point.
  void Init();
  // The pickup routine of the Timer mode; the component that starts it owns it.
  platform::Routine SpawnAddTimes();
  // One placement tick, the body of the routine.
  void SpawnTick();
  // Pickups placed this race.
  int placedCount() const { return placed_; }

 private:
  static platform::Routine Loop(std::shared_ptr<AddTimeInPlayRk> self);
  int placed_ = 0;
};

}  // namespace bike

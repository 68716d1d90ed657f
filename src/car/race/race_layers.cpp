#include "car/race/race_layers.h"

#include "car/race/race_contract.h"
#include "platform/physics/physics.h"

namespace car {

void ConfigureCarRaceLayers() {
  namespace c = race_contract;
  using platform::Physics;
  Physics::SetLayerName(c::kLayerPlayer, "Player");
  Physics::SetLayerName(c::kLayerWall, "Wall");
  Physics::SetLayerName(c::kLayerTraffic, "AI");
  Physics::SetLayerName(c::kLayerRaceTrigger, "RaceTrigger");
  Physics::SetLayerName(c::kLayerPlayerTrigger, "PlayerTrigger");
  Physics::SetLayerName(c::kLayerPolice, "Police");
  // Traffic keeps to its lanes: two cars of one lane touching at a spawn, or
  // a car touching the barrier, mean nothing.
  Physics::SetLayerCollision(c::kLayerTraffic, c::kLayerTraffic, false);
  Physics::SetLayerCollision(c::kLayerTraffic, c::kLayerWall, false);
  Physics::SetLayerCollision(c::kLayerPolice, c::kLayerWall, false);
  Physics::SetLayerCollision(c::kLayerPolice, c::kLayerTraffic, false);
  Physics::SetLayerCollision(c::kLayerPlayerTrigger, c::kLayerRaceTrigger, false);
  Physics::SetLayerCollision(c::kLayerPlayerTrigger, c::kLayerPlayerTrigger, false);
  Physics::SetLayerCollision(c::kLayerPlayerTrigger, c::kLayerPlayer, false);
  Physics::SetLayerCollision(c::kLayerWall, c::kLayerRaceTrigger, false);
}

}  // namespace car

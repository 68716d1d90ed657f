#include "bike/race/race_layers.h"

#include "bike/race/race_scene_contract.h"
#include "platform/physics/physics.h"

namespace bike {

void ConfigureRaceLayers() {
  namespace c = race_contract;
  using platform::Physics;
  Physics::SetLayerName(c::kLayerPlayer, "Player");
  Physics::SetLayerName(c::kLayerTraffic, "AI");
  Physics::SetLayerName(c::kLayerWall, "Wall");
  Physics::SetLayerName(c::kLayerRaceTrigger, "RaceTrigger");
  Physics::SetLayerName(c::kLayerPlayerTrigger, "PlayerTrigger");
  // Traffic keeps its lane: it never meets walls, and two vehicles of one
  // lane overlapping at a spawn mean nothing.
  Physics::SetLayerCollision(c::kLayerTraffic, c::kLayerTraffic, false);
  Physics::SetLayerCollision(c::kLayerTraffic, c::kLayerWall, false);
  // The bike's own volumes look for traffic and walls only.
  Physics::SetLayerCollision(c::kLayerPlayerTrigger, c::kLayerRaceTrigger, false);
  Physics::SetLayerCollision(c::kLayerPlayerTrigger, c::kLayerPlayerTrigger, false);
  Physics::SetLayerCollision(c::kLayerPlayerTrigger, c::kLayerPlayer, false);
  Physics::SetLayerCollision(c::kLayerWall, c::kLayerRaceTrigger, false);
}

}  // namespace bike

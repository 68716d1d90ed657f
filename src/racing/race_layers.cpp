/*
 * Feeds a race's two tables to the physics: the names of its layers first, then its pairs, each
 * with collision turned off.
 */
#include "racing/race_layers.h"

#include "platform/physics/physics.h"

namespace racing {

void ConfigureRaceLayers(std::span<const RaceLayerName> names,
                         std::span<const RaceLayerPair> apart) {
  for (const RaceLayerName& n : names) platform::Physics::SetLayerName(n.layer, n.name);
  for (const RaceLayerPair& p : apart) platform::Physics::SetLayerCollision(p.a, p.b, false);
}

}  // namespace racing

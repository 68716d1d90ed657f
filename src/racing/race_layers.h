#pragma once
// A race's physics layers as a table: each variant lists its layers' names
// and the pairs that never matter, and the kit hands them to the physics.

#include <span>

namespace racing {

struct RaceLayerName {
  int layer;
  const char* name;
};
// Two layers whose colliders never meet.
struct RaceLayerPair {
  int a;
  int b;
};

// Names every layer of `names` and switches off the collisions of `apart`.
void ConfigureRaceLayers(std::span<const RaceLayerName> names,
                         std::span<const RaceLayerPair> apart);

}  // namespace racing

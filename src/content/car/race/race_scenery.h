#pragma once
// The scenery of each car map: what one road segment carries beside the road,
// and the far backdrop that travels with the player.

#include <memory>

#include "content/car/race/race_looks.h"

namespace platform {
class Mesh;
}

namespace content::car_race {

// One segment of road with its barriers and roadside scenery; `seed` varies
// the scenery from segment to segment.
std::shared_ptr<platform::Mesh> BuildSegment(const RaceLook& look, int seed, float length);
// Lit parts of a segment (windows, lamp heads, neon): drawn unlit.
std::shared_ptr<platform::Mesh> BuildSegmentGlow(const RaceLook& look, int seed, float length);
// The street lamps' pools of light on the road, to be alpha blended; none
// for a map without lamps.
std::shared_ptr<platform::Mesh> BuildSegmentLightPools(const RaceLook& look, float length);
// The ground to the horizon and the skyline or hills.
std::shared_ptr<platform::Mesh> BuildBackdrop(const RaceLook& look);
float RoadHalfWidth();

}  // namespace content::car_race

#pragma once
// The road's meshes. A segment is one mesh (asphalt, paint, shoulders,
// barriers, the ground beside it and its props), so a segment costs one draw
// call. The far ground and the skyline travel with the player.

#include <memory>

#include "content/bike/race/map_looks.h"
#include "platform/render/mesh.h"

namespace content::bike_race {

// Segment geometry from z = 0 to kSegmentLength in the segment's own space.
// Props depend on the map and the segment's place in the ring.
std::shared_ptr<platform::Mesh> BuildSegmentMesh(const MapLook& look, int mapId, int segment);
// A wide plane just below the road, so no gap shows beyond the segments.
std::shared_ptr<platform::Mesh> BuildFarGround(const MapLook& look);
// Hills, mesas, dunes or peaks on the horizon, half lost in the fog.
std::shared_ptr<platform::Mesh> BuildSkyline(const MapLook& look, int mapId);

}  // namespace content::bike_race

#pragma once
// One race scene per map: the road ring, lane markers, start point, the
// objects that travel with the player, the look, and the race's own
// components.

namespace content::bike_race {

// Builds the race scene of a map into the scene being loaded.
void BuildRaceScene(int mapId);

}  // namespace content::bike_race

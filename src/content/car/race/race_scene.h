#pragma once
// A car race scene for one map: the road ring, the scenery, the spawner with
// its lanes, barriers and removal volume, the overtake trigger, the traffic
// pool, the police car, the time pickups and the race's own objects.

namespace content::car_race {

inline constexpr int kSegmentCount = 6;
inline constexpr float kSegmentLength = 100;
inline constexpr float kStartX = 1.75f;  // the player starts in lane 2
inline constexpr float kSpawnAhead = 115;

void BuildCarRaceScene(int mapId);

}  // namespace content::car_race

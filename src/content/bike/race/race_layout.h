#pragma once
// Where things stand in a bike race scene. Every race map shares this layout;
// only the look differs. x runs across the road, z along it (the race runs
// towards +z); lengths in metres.
//
// The vehicles reach 460 to 535 km/h (130 to 150 m/s), so the numbers below
// are chosen for that speed:
// - ten 70 m segments: the recycled ring keeps at least 450 m of road shown
//   ahead (the two segments moved last stay hidden), so the road's end is lost
//   in the fog;
// - traffic appears 190 m ahead, inside the 206 m the traffic hold looks at,
//   about 1.4 s before a bike at full speed reaches it;
// - the near-miss volume is 4 m across: a vehicle counts when its side comes
//   within 2 m of the bike's centre line (about 1.6 m of air beside the bike).
//   Passing a car in the next lane centre to centre (4 m apart) leaves 3 m and
//   does not count; the rider has to move in on it.

namespace content::bike_race {

inline constexpr int kLaneCount = 4;
inline constexpr float kLaneWidth = 4.0f;
inline constexpr float kLaneX[kLaneCount] = {-6.0f, -2.0f, 2.0f, 6.0f};
inline constexpr float kAsphaltHalfWidth = 8.0f;
// Inner face of the walls; the shoulder lies between the asphalt and it.
inline constexpr float kWallInnerX = 9.5f;
inline constexpr float kWallThickness = 1.0f;

inline constexpr int kSegmentCount = 10;
inline constexpr float kSegmentLength = 70.0f;
inline constexpr float kRingLength = kSegmentCount * kSegmentLength;
// Segment i starts at z = (i - 1) * kSegmentLength: roads[0] lies behind the
// start and the player starts on roads[1].
inline constexpr float SegmentStartZ(int index) {
  return (index - 1) * kSegmentLength;
}
// The recycling trigger sits across the middle of its segment; 6 m deep, so a
// bike at full speed (about 3 m per physics step) cannot skip it.
inline constexpr float kNextRoadTriggerDepth = 6.0f;

inline constexpr float kPlayerStartZ = 10.0f;

// Offsets from "FollowPlayer", which travels with the bike.
inline constexpr float kSpawnAhead = 190.0f;
inline constexpr float kSpawnAreaWidth = 3.6f;
inline constexpr float kSpawnAreaLength = 12.0f;
inline constexpr float kPickupAhead = 150.0f;
inline constexpr float kRemovalBehind = -30.0f;
inline constexpr float kRemovalDepth = 10.0f;
inline constexpr float kHideAddTimeBehind = -20.0f;
inline constexpr float kHideAddTimeDepth = 4.0f;
// The wall colliders cover the road from behind the camera to past the
// spawn areas.
inline constexpr float kWallFromZ = -60.0f;
inline constexpr float kWallToZ = 260.0f;

// The bike's volumes.
inline constexpr float kNearMissWidth = 4.0f;
inline constexpr float kNearMissLength = 5.0f;

}  // namespace content::bike_race

#pragma once
// How the autopilots of both variants choose a lane: a lane can be had when
// every lane on the way is still clear by the time the vehicle crosses it,
// and the best one has room ahead, room beside it as a way out, and costs
// little to move to; staying put is worth a bonus unless the lane is closing.

#include <functional>
#include <span>

namespace racing {

struct LaneChoice {
  std::span<const float> clear;  // seconds until something blocks each lane
  std::span<const float> laneX;  // each lane's centre across the road
  float x = 0;                   // where the vehicle is across the road
  int nearest = 0;               // the lane nearest to x
  int current = 0;               // the lane the autopilot holds now
  float lateralSpeed = 1;        // across the road, units per second
  float reactionTime = 0.25f;    // seconds added to every crossing
  float urgentTime = 1.2f;       // a current lane clear for less is closing
  float stayBonus = 0.5f;        // the current lane's bonus when not closing
  // The variant's own terms (walls, oncoming lanes, pickups), added to a
  // lane's score in place, before the bonus for staying.
  std::function<void(int lane, float& score)> adjust;
};

// Whether `target` can be reached from the nearest lane in time.
bool LaneReachable(const LaneChoice& c, int target);

// The lane to steer for (the current one when nothing reachable is better).
int BestLane(const LaneChoice& c);

// Whether the current lane is closing (any better lane will do then).
inline bool LaneUrgent(const LaneChoice& c) {
  return c.clear[static_cast<std::size_t>(c.current)] < c.urgentTime;
}

// The autopilot moves to `best` when its own lane is closing, or once it has
// held its lane for minHold seconds; heldFor restarts with every move.
inline void MoveOrHold(int& lane, float& heldFor, int best, bool urgent, float minHold) {
  if (best != lane && (urgent || heldFor >= minHold)) {
    lane = best;
    heldFor = 0;
  }
}

}  // namespace racing

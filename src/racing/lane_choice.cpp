/*
 * Picks the autopilot's lane: BestLane drops the lanes LaneReachable rules out and scores the rest
 * by how long they stay clear.
 */
#include "racing/lane_choice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace racing {

// Walks lane by lane from the nearest, which is not tested because the vehicle is already there.
// At speed 4, a lane 3 units off takes 3 / 4 + 0.25 = 1 second, so it must be clear for longer
// than that. The target must be a valid lane, or the walk leaves the spans.
bool LaneReachable(const LaneChoice& c, int target) {
  const int step = target > c.nearest ? 1 : -1;
  for (int k = c.nearest;; k += step) {
    const auto lane = static_cast<std::size_t>(k);
    const float arrive = std::fabs(c.laneX[lane] - c.x) / c.lateralSpeed + c.reactionTime;
    if (k != c.nearest && c.clear[lane] <= arrive) return false;
    if (k == target) return true;
  }
}

int BestLane(const LaneChoice& c) {
  const int lanes = static_cast<int>(c.clear.size());
  const bool urgent = LaneUrgent(c);
  float bestScore = -std::numeric_limits<float>::max();
  int best = c.current;
  for (int i = 0; i < lanes; ++i) {
    if (i != c.current && !LaneReachable(c, i)) continue;
    const auto lane = static_cast<std::size_t>(i);
    float beside = 0;
    if (i > 0) beside = std::max(beside, c.clear[lane - 1]);
    if (i + 1 < lanes) beside = std::max(beside, c.clear[lane + 1]);
    // Clear for 3 seconds, with a best neighbour at 5 and two lanes away, scores 3 + 1.5 - 0.2 =
    // 4.3.
    float score = c.clear[lane] + 0.3f * beside;
    score -= 0.1f * static_cast<float>(std::abs(i - c.current));
    if (c.adjust) c.adjust(i, score);
    if (i == c.current && !urgent) score += c.stayBonus;
    if (score > bestScore) {
      bestScore = score;
      best = i;
    }
  }
  return best;
}

}  // namespace racing

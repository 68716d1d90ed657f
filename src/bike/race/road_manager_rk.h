#pragma once
// The endless road: a ring of segments that leapfrog ahead of the player, and
// the lane markers every other race rule measures against.

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
}

namespace bike {

class RoadManagerRk : public platform::Component {
 public:
  // The road of the current scene.
  static inline platform::Ref<RoadManagerRk> Instance;

  // Scene data: the segments in ring order, the lane markers left to right,
  // how far a recycled segment jumps, the running direction, the start point.
  std::vector<platform::Ref<platform::GameObject>> roads;
  std::vector<platform::Ref<platform::GameObject>> roadXPoses;
  float distance = 0;
  bool direction = true;  // true: the race runs towards +z
  std::int32_t currentRoad = 0;
  float oneRoadWidth = 0;  // lane width, from the first two markers
  platform::Ref<platform::GameObject> playerPos;

  void OnCreated() override;

  // Recycles one segment: moves the next one in the ring ahead by `distance`.
  void MakeNextRoad();

  // The x of lane marker i (0 when the road has no such marker).
  float LaneX(int i) const;
  int laneCount() const { return static_cast<int>(roadXPoses.size()); }
};

}  // namespace bike

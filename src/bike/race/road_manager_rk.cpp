#include "bike/race/road_manager_rk.h"

#include <cmath>

#include "bike/race/trigger_next_road_rk.h"
#include "platform/core/game_object.h"

namespace bike {

void RoadManagerRk::OnCreated() {
  oneRoadWidth = std::fabs(LaneX(1) - LaneX(0));
  Instance = this;
}

float RoadManagerRk::LaneX(int i) const {
  if (i < 0 || i >= laneCount() || !roadXPoses[i]) return 0;
  return roadXPoses[i]->transform().position().x;
}

void RoadManagerRk::MakeNextRoad() {
  const int count = static_cast<int>(roads.size());
  if (count == 0) return;
  if (currentRoad < 0 || currentRoad >= count) currentRoad = 0;
  // With a long enough ring the two segments farthest ahead stay hidden, so
  // the road seems to run on while it is being rebuilt beyond the horizon.
  if (count > 4) {
    for (auto& road : roads)
      if (road) road->SetActive(true);
    const int before = currentRoad == 0 ? count - 1 : currentRoad - 1;
    if (roads[currentRoad]) roads[currentRoad]->SetActive(false);
    if (roads[before]) roads[before]->SetActive(false);
  }
  if (platform::GameObject* segment = roads[currentRoad].get()) {
    platform::Transform& t = segment->transform();
    platform::Vec3 p = t.localPosition();
    p.z += direction ? distance : -distance;
    t.SetLocalPosition(p);
    if (auto* trigger = segment->GetComponentInChildren<TriggerNextRoadRk>(true))
      trigger->gameObject()->SetActive(true);
  }
  currentRoad = (currentRoad + 1) % count;
}

}  // namespace bike

// The four race scenes: each holds what the race rules look for, and its
// road keeps running under and ahead of a bike at full speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "bike/catalogue/map_manager_rk.h"
#include "bike/race/ai_car_controller_line_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/game_over_rk.h"
#include "bike/race/game_update_rk.h"
#include "bike/race/race_program.h"
#include "bike/race/road_manager_rk.h"
#include "bike/race/spawn_rect_rk.h"
#include "bike/race/trigger_hide_rk.h"
#include "bike/race/trigger_next_road_rk.h"
#include "content_fixture.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/environment.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace race_content_test {
namespace {

using namespace platform;
using bike::RoadManagerRk;

// A null object gives a null collider, so one check covers both a missing object and a missing
// box.
BoxCollider* Box(GameObject* go) {
  return go ? go->GetComponent<BoxCollider>() : nullptr;
}

// The z range a box collider covers in the world.
std::pair<float, float> ZSpan(GameObject* go) {
  // Only position, box centre and box size count, not scale or rotation, so this fits unscaled
  // boxes lying along z. An object at z 100 with centre 5 and size 20 covers 95 to 115.
  const BoxCollider* box = Box(go);
  const float z = go->transform().position().z + box->center.z;
  return {z - box->size.z * 0.5f, z + box->size.z * 0.5f};
}

TEST_F(ContentTest, EachRaceSceneHoldsWhatTheRaceLooksFor) {
  // Indexed by map: 0 and 2 are dry, 1 has rain and 3 has snow.
  const Precipitation weather[] = {Precipitation::None, Precipitation::Rain, Precipitation::None,
                                   Precipitation::Snow};
  // Holds copies of the settings, because each later LoadRace replaces the scene they came from.
  std::vector<EnvironmentSettings> looks;
  for (int map = 0; map < 4; ++map) {
    SCOPED_TRACE("map " + std::to_string(map));
    LoadRace(map);
    Scene* scene = SceneManager::GetActiveScene();
    ASSERT_NE(scene, nullptr);
    // Race scenes start at build index 2, so map 3 is scene 5.
    ASSERT_EQ(scene->buildIndex(), 2 + map);
    EXPECT_EQ(scene->name(), bike::MapManagerRk::Instance().maps.at(map).mapName);

    RoadManagerRk* road = RoadManagerRk::Instance.get();
    ASSERT_NE(road, nullptr);
    ASSERT_EQ(road->roadXPoses.size(), 4u);
    // Equal positive steps also prove that lanes run left to right. The wall checks below rely on
    // it when they take lane 0 and lane 3 as the outer ones.
    for (int i = 1; i < 4; ++i)
      EXPECT_NEAR(road->LaneX(i) - road->LaneX(i - 1), road->oneRoadWidth, 1e-4f);
    EXPECT_GT(road->oneRoadWidth, 3.0f);
    ASSERT_GE(road->roads.size(), 5u);
    // Each segment gets an equal share of the ring: a distance of 500 over 5 roads would put them
    // 100 apart.
    const float segment = road->distance / float(road->roads.size());
    for (std::size_t i = 0; i < road->roads.size(); ++i) {
      GameObject* seg = road->roads[i].get();
      ASSERT_NE(seg, nullptr);
      if (i > 0) {
        EXPECT_NEAR(seg->transform().position().z - road->roads[i - 1]->transform().position().z,
                    segment, 1e-3f);
      }
      const auto triggers = seg->GetComponentsInChildren<bike::TriggerNextRoadRk>();
      ASSERT_EQ(triggers.size(), 1u);
      BoxCollider* box = Box(triggers[0]->gameObject());
      ASSERT_NE(box, nullptr);
      EXPECT_TRUE(box->isTrigger);
      // Three lane gaps plus one width reach from outer edge to outer edge, so no lane lets the
      // bike slip past the trigger. Lanes 4 m wide need 12 + 4 = 16 m.
      EXPECT_GE(box->size.x, road->LaneX(3) - road->LaneX(0) + road->oneRoadWidth);
    }
    // The bike starts on roads[1], before that segment's trigger.
    ASSERT_TRUE(road->playerPos);
    const float startZ = road->playerPos->transform().position().z;
    const float seg1 = road->roads[1]->transform().position().z;
    EXPECT_GE(startZ, seg1);
    EXPECT_LT(startZ,
              ZSpan(road->roads[1]->GetComponentInChildren<bike::TriggerNextRoadRk>()->gameObject())
                  .first);

    auto* bike = FindObjectOfType<bike::CarControllerLineRk>();
    ASSERT_NE(bike, nullptr);
    EXPECT_EQ(bike->gameObject()->tag, "Player");
    const float x = bike->transform()->position().x;
    // Exact comparison on purpose: the bike must stand on the very value LaneX gives for one of
    // the two middle lanes, not merely near it.
    EXPECT_TRUE(x == road->LaneX(1) || x == road->LaneX(2)) << x;
    EXPECT_NE(FindObjectOfType<bike::GameUpdateRk>(), nullptr);
    EXPECT_NE(FindObjectOfType<bike::GameOverRk>(), nullptr);

    GameObject* follow = FindObject("FollowPlayer");
    ASSERT_NE(follow, nullptr);
    GameObject* spawnTime = follow->FindChild("SpawnTime");
    ASSERT_NE(spawnTime, nullptr);
    EXPECT_GT(spawnTime->transform().position().z, startZ + 50);

    // One spawn area per lane, ahead of the bike but inside the traffic hold's reach.
    std::set<int> lanes;
    // The near limit is measured to the area's centre and the far limit to its far edge. An area
    // centred 190 m ahead and 20 m long ends at 200 m and fits under 206.
    for (auto* area : follow->GetComponentsInChildren<bike::SpawnRectRk>()) {
      lanes.insert(area->atWhichWay);
      const Vec3 p = area->transform()->position();
      EXPECT_FLOAT_EQ(p.x, road->LaneX(area->atWhichWay));
      EXPECT_GT(p.z - startZ, 150.0f);
      EXPECT_LT(ZSpan(area->gameObject()).second - startZ, 206.0f);
      ASSERT_NE(Box(area->gameObject()), nullptr);
      EXPECT_TRUE(Box(area->gameObject())->isTrigger);
    }
    // The set folds repeats, so equality means that each lane is served and no index outside 0 to
    // 3 is used.
    EXPECT_EQ(lanes, (std::set<int>{0, 1, 2, 3}));

    auto hides = follow->GetComponentsInChildren<bike::TriggerHideRk>();
    ASSERT_EQ(hides.size(), 1u);
    // Even the front edge of the hiding volume stays more than 5 m behind the start, so it cannot
    // overlap a vehicle that is still level with the bike.
    EXPECT_LT(ZSpan(hides[0]->gameObject()).second, startZ - 5);
    EXPECT_TRUE(Box(hides[0]->gameObject())->isTrigger);

    auto pickupHiders = FindObjectsWithTag("HideAddTime");
    ASSERT_EQ(pickupHiders.size(), 1u);
    EXPECT_TRUE(Box(pickupHiders[0])->isTrigger);
    EXPECT_LT(ZSpan(pickupHiders[0]).second, startZ);

    // Walls on both sides, beyond the outer lanes, from behind the bike to past the spawn areas.
    bool left = false, right = false;
    // One wall per side is enough to set its flag, but each wall found must be solid and span the
    // whole stretch.
    for (GameObject* wall : FindObjectsWithTag("Wall")) {
      ASSERT_NE(Box(wall), nullptr);
      EXPECT_FALSE(Box(wall)->isTrigger);
      const float wx = wall->transform().position().x;
      // The road ends half a lane beyond the outer lane's centre: with lane 0 at -6 and lanes 4 m
      // wide, the wall must be left of -8.
      left |= wx < road->LaneX(0) - road->oneRoadWidth * 0.5f;
      right |= wx > road->LaneX(3) + road->oneRoadWidth * 0.5f;
      const auto [from, to] = ZSpan(wall);
      EXPECT_LT(from, startZ - 20);
      EXPECT_GT(to, startZ + 206);
    }
    EXPECT_TRUE(left && right);

    auto* env = FindObjectOfType<Environment>();
    ASSERT_NE(env, nullptr);
    EXPECT_EQ(env->settings.precipitation, weather[map]);
    looks.push_back(env->settings);

    for (GameObject* root : scene->GetRootObjects()) {
      if (root->GetComponentsInChildren<MeshRenderer>(true).empty()) continue;
      EXPECT_TRUE(MeshesAreDrawable(*root));
    }
  }
  // Compares each pair of maps once, six pairs for four maps, so that no two share a fog or sky
  // colour.
  for (std::size_t a = 0; a < looks.size(); ++a)
    for (std::size_t b = a + 1; b < looks.size(); ++b) {
      EXPECT_FALSE(looks[a].fogColor == looks[b].fogColor) << a << " " << b;
      EXPECT_FALSE(looks[a].skyTop == looks[b].skyTop) << a << " " << b;
    }
}

// Full throttle for long enough to lap the road ring several times: the bike
// is always on a shown segment with road shown far ahead, and traffic first
// appears well ahead of it.
TEST_F(ContentTest, RoadRunsOnAheadOfAFastBikeAndTrafficAppearsFarAhead) {
  bike::SetRaceMode(bike::GameModeRk::No);  // traffic contacts never end this ride
  LoadRace(0);
  RoadManagerRk* road = RoadManagerRk::Instance.get();
  ASSERT_NE(road, nullptr);
  const float segment = road->distance / float(road->roads.size());
  // Addresses serve only as identities and are not read through, so entries may outlive their
  // vehicles. A vehicle that reappears at a known address is not counted again.
  std::set<const void*> seen;
  float nearestFirstSight = 1e9f, fastest = 0, startZ = 0;
  bool started = false;
  // 2400 frames, which is forty seconds at sixty frames a second.
  for (int frame = 0; frame < 60 * 40; ++frame) {
    auto* bike = FindObjectOfType<bike::CarControllerLineRk>();
    ASSERT_NE(bike, nullptr);
    // Written before each step, so the ride does not depend on the throttle keeping its value
    // between frames.
    bike->gasInput = 1;
    Engine::Get().RunFrames(1);
    const float z = bike->transform()->position().z;
    if (!started) startZ = z, started = true;
    fastest = std::max(fastest, bike->speed);

    // Shown segments, as z ranges, joined into the stretch the bike is on.
    std::vector<std::pair<float, float>> shown;
    for (auto& r : road->roads)
      if (r->activeInHierarchy())
        shown.emplace_back(r->transform().position().z, r->transform().position().z + segment);
    // The order in the road list need not match the order along z once segments move ahead, and
    // the joining below needs neighbours side by side.
    std::sort(shown.begin(), shown.end());
    // The range is half open, so a bike exactly on a joint matches one segment: at z 100, between
    // 0 to 100 and 100 to 200, it is on the second.
    auto on = std::find_if(shown.begin(), shown.end(),
                           [z](auto span) { return span.first <= z && z < span.second; });
    ASSERT_NE(on, shown.end()) << "no road under the bike at z " << z;
    float reach = on->second;
    // Stops at the first gap wider than a millimetre. With 0 to 100, 100 to 200 and 300 to 400
    // shown and the bike at z 50, the reach is 200, and the far segment does not count.
    for (auto next = on + 1; next != shown.end() && next->first <= reach + 1e-3f; ++next)
      reach = std::max(reach, next->second);
    ASSERT_GT(reach - z, 300.0f) << "road ends " << reach - z << " m ahead at z " << z;

    for (auto* car : FindObjectsOfType<bike::AiCarControllerLineRk>()) {
      // Only the first sighting is measured; a vehicle being overtaken later is close to the bike
      // by right.
      if (!seen.insert(car).second) continue;
      nearestFirstSight = std::min(nearestFirstSight, car->transform()->position().z - z);
    }
  }
  auto* bike = FindObjectOfType<bike::CarControllerLineRk>();
  EXPECT_GT(bike->transform()->position().z - startZ, 3 * road->distance);
  EXPECT_GT(fastest, 400.0f);
  EXPECT_GT(seen.size(), 10u);
  EXPECT_GT(nearestFirstSight, 150.0f);
}

}  // namespace
}  // namespace race_content_test

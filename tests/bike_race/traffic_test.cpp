// Traffic: spawn intervals, the cap, occupied areas, the two-way layout, the
// hold rule and the removal trigger.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "bike/race/ai_car_controller_line_rk.h"
#include "bike/race/ai_cars_in_play_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/spawn_rect_rk.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/time/time.h"
#include "race_fixture.h"

namespace race_test {
namespace {

using platform::Vec3;

class TrafficTest : public RaceTest {
 protected:
  // The span of intervals drawn for area 0 at the player's speed now.
  std::pair<float, float> DrawIntervals(int samples = 2000) {
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < samples; ++i) {
      traffic().ResetSpawnTime(0);
      lo = std::min(lo, traffic().spawnResetTimes[0]);
      hi = std::max(hi, traffic().spawnResetTimes[0]);
    }
    return {lo, hi};
  }
  // Every area's timer elapsed, so the next pass spawns wherever it may.
  void ElapseAllTimers() {
    for (size_t i = 0; i < traffic().spawnTimes.size(); ++i) {
      traffic().spawnTimes[i] = -100;
      traffic().spawnResetTimes[i] = 0;
    }
  }
};

TEST_F(TrafficTest, IntervalsShrinkWithSpeedAndRaceTime) {
  SetVehicleStats(200, 10);
  LoadRace(GameModeRk::No);
  auto [lo, hi] = DrawIntervals();
  EXPECT_GE(lo, 2.0f);
  EXPECT_LE(hi, 5.0f);
  EXPECT_LT(lo, 2.05f);
  EXPECT_GT(hi, 4.95f);

  // 30 s into the race the density factor has ramped to 0.45; at the top
  // speed that shortens every interval to 0.55 of a standing start's.
  Seconds(31);
  car().speed = car().maxSpeedFromAcc;
  EXPECT_FLOAT_EQ(traffic().makeAiCarXs, 0.45f);
  std::tie(lo, hi) = DrawIntervals();
  EXPECT_GE(lo, 1.1f - 1e-4f);
  EXPECT_LE(hi, 2.75f + 1e-4f);
  EXPECT_LT(lo, 1.15f);
  EXPECT_GT(hi, 2.7f);
}

TEST_F(TrafficTest, TheCapIsTestedOncePerPass) {
  LoadRace(GameModeRk::One);
  struct Case {
    int listed, expectedAfter;
  } cases[] = {{12, 12}, {11, 15}};  // 11 + one in each of the four areas
  for (const Case& k : cases) {
    for (auto& r : traffic().aiCars)
      if (r) platform::DestroyNow(r->gameObject());
    traffic().aiCars.clear();
    for (SpawnRectRk* area : spawnAreas()) {
      area->aiCarList.clear();
      area->canSpawn = true;
    }
    for (int i = 0; i < k.listed; ++i) PlaceTraffic({0, 0, -5000.0f - 10 * i});
    ElapseAllTimers();
    Seconds(0.03);  // one spawning step
    EXPECT_EQ(static_cast<int>(traffic().aiCars.size()), k.expectedAfter) << k.listed << " listed";
  }
}

TEST_F(TrafficTest, AnOccupiedAreaDoesNotSpawn) {
  LoadRace(GameModeRk::One);
  SpawnRectRk* area = spawnAreas()[2];
  // A vehicle held inside the area's volume (it travels with the follower).
  AiCarControllerLineRk* parked = PlaceTraffic(area->transform()->position());
  parked->SetEnabled(false);
  Frames(1);
  ASSERT_FALSE(area->canSpawn);
  ElapseAllTimers();
  const float x = area->transform()->position().x;
  for (int i = 0; i < 200; ++i) {
    parked->transform()->SetPosition(area->transform()->position());
    Frames(1);
  }
  int inLane = 0;
  for (auto& r : traffic().aiCars)
    if (r && r.get() != parked && std::fabs(r->transform()->position().x - x) < 1) ++inLane;
  EXPECT_EQ(inLane, 0);
  EXPECT_GT(traffic().spawnedCount(), 0) << "the other areas spawned meanwhile";

  // Gone from the volume, the area spawns again.
  platform::DestroyNow(parked->gameObject());
  ElapseAllTimers();
  Seconds(0.1);
  EXPECT_TRUE(area->canSpawn || !area->aiCarList.empty());
}

TEST_F(TrafficTest, TwoWayRoadTurnsTheOncomingHalf) {
  LoadRace(GameModeRk::Two);
  traffic().is01WayRunReverse = true;
  for (SpawnRectRk* area : spawnAreas()) {
    const size_t before = traffic().aiCars.size();
    traffic().SpawnAiCarsModeTwo(area);
    ASSERT_EQ(traffic().aiCars.size(), before + 1);
    AiCarControllerLineRk* ai = traffic().aiCars.back().get();
    const bool oncoming = area->atWhichWay <= 1;
    EXPECT_EQ(ai->direction, !oncoming) << "area " << area->atWhichWay;
    const Vec3 forward = ai->transform()->forward();
    EXPECT_NEAR(forward.z, oncoming ? -1 : 1, 1e-4) << "area " << area->atWhichWay;
  }
}

TEST_F(TrafficTest, HoldRuleSlowsOnlyTheTrafficAhead) {
  RoadLayout layout;
  layout.spawnAreas = false;
  LoadRace(GameModeRk::Two, layout);
  const float z = car().transform()->position().z;
  AiCarControllerLineRk* ahead = PlaceTraffic({-1.75f, 0, z + 250});
  AiCarControllerLineRk* behind = PlaceTraffic({-5.25f, 0, z - 20});
  AiCarControllerLineRk* oncoming = PlaceTraffic({5.25f, 0, z + 100}, true);
  Seconds(0.2);
  EXPECT_FALSE(AiCarControllerLineRk::canMove);
  EXPECT_FLOAT_EQ(ahead->speed, 28);
  EXPECT_FLOAT_EQ(behind->speed, 50);
  EXPECT_FLOAT_EQ(oncoming->speed, 50);

  // One of the player's direction within 206 m ahead: all run at 50 again.
  ahead->transform()->SetPosition({-1.75f, 0, car().transform()->position().z + 150});
  Seconds(0.2);
  EXPECT_TRUE(AiCarControllerLineRk::canMove);
  EXPECT_FLOAT_EQ(ahead->speed, 50);
}

TEST_F(TrafficTest, PassedTrafficIsRemovedAndTouchedTrafficBlinks) {
  RoadLayout layout;
  layout.spawnAreas = false;
  LoadRace(GameModeRk::No, layout);
  CarControllerLineRk& c = car();
  c.gasInput = 1;
  c.fuelInput = 1;
  AiCarControllerLineRk* touched = PlaceTraffic({c.transform()->position().x, 0, 40});
  platform::Ref<platform::GameObject> go = touched->gameObject();
  // Catch up with it: in mode No the contact only costs speed.
  Frames(1);
  ASSERT_TRUE(touched->leftYellowLight);
  for (int i = 0; i < 400 && go && !touched->leftYellowLight->activeSelf(); ++i) Frames(1);
  ASSERT_TRUE(go);
  ASSERT_TRUE(touched->leftYellowLight->activeSelf()) << "never touched";
  EXPECT_TRUE(touched->redLight->activeSelf());
  // Parked well ahead in another lane while the indicators are watched.
  c.gasInput = c.fuelInput = 0;
  touched->SetEnabled(false);
  touched->transform()->SetPosition({-5.25f, 0, c.transform()->position().z + 60});
  // Half a second on, half a second off, in step on both sides.
  Seconds(0.25);
  for (bool lit : {true, false, true, false}) {
    ASSERT_TRUE(go);
    EXPECT_EQ(touched->leftYellowLight->activeSelf(), lit);
    EXPECT_EQ(touched->rightYellowLight->activeSelf(), lit);
    Seconds(0.5);
  }

  // Passed and left 30 m behind, it goes.
  touched->transform()->SetPosition({-5.25f, 0, c.transform()->position().z - 10});
  Seconds(1.5);
  EXPECT_FALSE(go);
  EXPECT_TRUE(std::none_of(traffic().aiCars.begin(), traffic().aiCars.end(),
                           [&](auto& r) { return r.get() == touched; }));
}

}  // namespace
}  // namespace race_test

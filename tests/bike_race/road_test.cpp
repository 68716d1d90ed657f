// The road ring, near misses and the time pickups.
#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "bike/race/add_time_in_play_rk.h"
#include "bike/race/add_time_rk.h"
#include "bike/race/ai_car_controller_line_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/race_screens.h"
#include "bike/race/road_manager_rk.h"
#include "bike/race/trigger_near_miss_rk.h"
#include "bike/race/trigger_next_road_rk.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "race_fixture.h"

namespace race_test {
namespace {

using platform::GameObject;
using platform::Vec3;

// Checks the recycling of road segments, the scoring of near misses and the time pickups, on roads
// without spawn areas so that the only traffic is what a test places. Some tests call a handler
// such as MakeNextRoad or OnTriggerExit directly to examine a single step, while others ride for
// several seconds and let physics bring the events about. The vehicle and the road belong to the
// loaded race scene, so references to them are taken after the load and do not outlast it.
class RoadTest : public RaceTest {
 protected:
  RoadLayout Quiet(int segments = 6) {
    RoadLayout layout;
    layout.segments = segments;
    layout.spawnAreas = false;
    return layout;
  }
};

struct RingCase {
  int segments;
  std::set<int> hidden;  // after the first recycling
};

TEST_F(RoadTest, RecyclingMovesTheNextSegmentAndHidesTheFarthestTwo) {
  // With six segments, segment 0 has just moved to the front, so it and segment 5 are the farthest
  // two and are hidden. With four, all stay shown.
  for (const RingCase& k : {RingCase{6, {0, 5}}, RingCase{4, {}}}) {
    SCOPED_TRACE(k.segments);
    LoadRaceScene(GameModeRk::One, Quiet(k.segments));
    RoadManagerRk& r = road();
    const float z0 = r.roads[0]->transform().position().z;
    r.MakeNextRoad();
    EXPECT_FLOAT_EQ(r.roads[0]->transform().position().z, z0 + r.distance);
    EXPECT_EQ(r.currentRoad, 1);
    for (int i = 0; i < k.segments; ++i)
      EXPECT_EQ(r.roads[i]->activeSelf(), k.hidden.count(i) == 0) << "segment " << i;
    // Both cases run inside one test, so the world is replaced by hand between them. The SetUp
    // after the last case leaves a world for the fixture's own TearDown to take apart.
    TearDown();
    SetUp();
  }
}

TEST_F(RoadTest, RidingOnKeepsTheRoadAheadAndTriggersWaitForTheCrashToClear) {
  LoadRace(GameModeRk::No, Quiet());
  CarControllerLineRk& c = car();
  c.gasInput = 1;
  Seconds(30);
  // A destroyed vehicle no longer recycles the road, so the checks below would mean nothing after
  // a crash.
  ASSERT_FALSE(c.isDestroyed);
  // The vehicle is always on a shown segment, with road shown ahead of it.
  const float z = c.transform()->position().z;
  bool onRoad = false, roadAhead = false;
  for (auto& seg : road().roads) {
    const float mid = seg->transform().position().z;
    // A segment is 100 m long with its position in the middle: one at 200 covers 150 up to, but
    // not including, 250, so a point on a joint belongs to one segment only.
    if (seg->activeSelf() && z >= mid - 50 && z < mid + 50) onRoad = true;
    // The segment has to begin at least 100 m ahead. With the vehicle at 180, one centred at 300
    // begins at 250 and is too near, while one centred at 400 begins at 350 and counts.
    if (seg->activeSelf() && mid - 50 >= z + 100) roadAhead = true;
  }
  EXPECT_TRUE(onRoad);
  EXPECT_TRUE(roadAhead);

  // A destroyed vehicle rides through segment triggers without recycling.
  const int current = road().currentRoad;
  c.isDestroyed = true;
  auto* trigger = road().roads[2]->GetComponentInChildren<TriggerNextRoadRk>();
  ASSERT_NE(trigger, nullptr);
  // Passes the vehicle's own collider, as a real crossing would, so that only the destroyed flag
  // can hold the recycling back.
  trigger->OnTriggerEnter(*c.gameObject()->GetComponent<platform::BoxCollider>());
  EXPECT_EQ(road().currentRoad, current);
  // The trigger stays active, so it can still do its work once the crash is cleared.
  EXPECT_TRUE(trigger->gameObject()->activeSelf());
}

// One pass of traffic: a positive dx is on the right, and right and left are the scores expected
// on each side.
struct NearMissCase {
  const char* name;
  GameModeRk mode;
  float dx;  // traffic x minus the volume's x
  int right, left;
  friend void PrintTo(const NearMissCase& c, std::ostream* os) { *os << c.name; }
};

class NearMissTest : public RoadTest, public ::testing::WithParamInterface<NearMissCase> {};

TEST_P(NearMissTest, LeavingTheVolumeScoresOnItsSide) {
  const NearMissCase& k = GetParam();
  LoadRaceScene(k.mode, Quiet());
  int right = 0, left = 0, sounds = 0;
  RaceScreenCalls calls;
  // Counts a call only when the score shown is 100, so a wrong amount fails the test as a missing
  // score.
  calls.showRightScore = [&](int score) { right += score == 100; };
  calls.showLeftScore = [&](int score) { left += score == 100; };
  calls.nearMissSound = [&] { ++sounds; };
  SetRaceScreenListener(calls);
  auto* volume = car().gameObject()->GetComponentInChildren<TriggerNearMissRk>();
  ASSERT_NE(volume, nullptr);
  EXPECT_TRUE(volume->transform()->IsChildOf(&car().car->transform())) << "rides on the body";
  const Vec3 at = volume->transform()->position();
  // The traffic is put 3 m behind the volume's centre, as if just overtaken, and dx sets the side.
  // Equal x counts as left.
  AiCarControllerLineRk* ai = PlaceTraffic({at.x + k.dx, 0, at.z - 3});
  const float scoreBefore = car().score;

  volume->OnTriggerExit(*ai->gameObject()->GetComponent<platform::BoxCollider>());

  // Either 1 or 0, as a pass scores on one side at most. The sound, both counters and the 100
  // points must all follow it.
  const int counted = k.right + k.left;
  EXPECT_EQ(right, k.right);
  EXPECT_EQ(left, k.left);
  EXPECT_EQ(sounds, counted);
  EXPECT_EQ(car().nearMiss, counted);
  EXPECT_EQ(car().overtakeCount, counted);
  EXPECT_FLOAT_EQ(car().score, scoreBefore + 100.0f * counted);
  // The callbacks refer to local variables of this test, so they are removed before it returns.
  SetRaceScreenListener({});
}

INSTANTIATE_TEST_SUITE_P(Sides, NearMissTest,
                         ::testing::Values(NearMissCase{"Right", GameModeRk::One, 2, 1, 0},
                                           NearMissCase{"Left", GameModeRk::Two, -2, 0, 1},
                                           NearMissCase{"SameXIsLeft", GameModeRk::Timer, 0, 0, 1},
                                           NearMissCase{"NoneInModeNo", GameModeRk::No, 2, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoadTest, PassingCloseScoresANearMissInTheWorld) {
  LoadRace(GameModeRk::One, Quiet());
  CarControllerLineRk& c = car();
  c.gasInput = 1;
  const float x = c.transform()->position().x;
  // In the next lane, 2.3 m to the side: inside the 3 m volume, clear of the bike.
  PlaceTraffic({x + 2.3f, 0, c.transform()->position().z + 30});
  Seconds(5);
  EXPECT_FALSE(c.isDestroyed);
  // A single overtaking leaves the volume once, so it must score exactly once.
  EXPECT_EQ(c.nearMiss, 1);
}

TEST_F(RoadTest, PickupRunsTheTimerUpAndGoesFiftyMetresBehind) {
  LoadRace(GameModeRk::Timer, Quiet());
  CarControllerLineRk& c = car();
  AddTimeInPlayRk& pickups = AddTimeInPlayRk::Instance();
  // The first placement comes 5 to 9 s after "GO", in one of the lanes.
  Seconds(4.9);
  EXPECT_EQ(pickups.placedCount(), 0);
  // The first wait ends just before the window opens at 5 s. Together they make 4.9 + 4.7 = 9.6 s,
  // past its end at 9 s, so the first placement must have happened.
  Seconds(4.7);
  ASSERT_EQ(pickups.placedCount(), 1);
  AddTimeRk* pickup = pickups.addTime.get();
  const float px = pickup->transform()->position().x;
  EXPECT_TRUE(px == -5.25f || px == -1.75f || px == 1.75f || px == 5.25f) << px;

  // Standing inside it for 2 s adds 10 s; the frame time is not taken off.
  pickup->transform()->SetPosition(c.transform()->position());
  c.speed = CarControllerLineRk::startSpeed;
  Frames(1);
  ASSERT_TRUE(c.isAddTime);
  // Read once contact is established, so the frames counted below all add time.
  const float before = c.gameModeTimerRunTime;
  for (int i = 0; i < 100; ++i) {
    // The vehicle keeps moving, so the pickup is put back on it before each frame; otherwise
    // contact would be lost.
    pickup->transform()->SetPosition(c.transform()->position());
    Frames(1);
  }
  // 100 frames in 2 s are 0.02 s each, and each adds 0.1 s. If the frame time were taken off as
  // well, the gain would be only 8 s.
  EXPECT_NEAR(c.gameModeTimerRunTime - before, 10, 1e-3);

  // Left 50 m behind, it disappears though nobody hid it.
  pickup->transform()->SetPosition({px, 0, c.transform()->position().z - 49});
  Frames(1);
  // At 49 m behind, contact is over and the gain stops. The distance limit itself is tried next,
  // with 50.5 m.
  EXPECT_FALSE(c.isAddTime);
  pickup->transform()->SetPosition({-5.25f, 0, c.transform()->position().z - 50.5f});
  Frames(1);
  EXPECT_FALSE(pickup->gameObject()->activeSelf());
}

TEST_F(RoadTest, PickupsComeOnlyInTimerMode) {
  LoadRace(GameModeRk::One, Quiet());
  // In Timer mode the first pickup would be placed within 9 s, so 20 s is ample time for one to
  // appear by mistake.
  Seconds(20);
  EXPECT_EQ(AddTimeInPlayRk::Instance().placedCount(), 0);
}

}  // namespace
}  // namespace race_test

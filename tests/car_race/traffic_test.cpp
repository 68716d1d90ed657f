// Traffic, police, the road ring and the time pickups.
#include "car/race/traffic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "car/race/game_controller.h"
#include "car/race/game_play.h"
#include "car/race/input_system.h"
#include "car/race/line_car_control.h"
#include "car/race/road.h"
#include "car_race_fixture.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics.h"
#include "platform/resources/prefab.h"
#include "platform/resources/resources.h"

namespace car_race_test {
namespace {

using platform::GameObject;

// Empties the pool, returns one car and prepares the pool again. The number of copies (two for
// each model) and aiNum (the limit on cars out, 12) are separate figures.
TEST_F(CarRaceTest, ThePoolHoldsTwoCopiesOfEachModelAndRunsDryWithoutFailing) {
  LoadRace(RaceMode::One);
  PoolW& pool = *PoolW::Instance;
  const std::size_t models = pool.ais.size();
  ASSERT_GT(models, 0u);
  EXPECT_EQ(pool.caraiNoActive.size(), 2 * models);
  EXPECT_EQ(pool.aiNum, 12);
  std::set<CarAI*> handedOut;
  // A set drops duplicates, so a size of 2 * models proves that no car was handed out twice.
  for (std::size_t i = 0; i < 2 * models; ++i) handedOut.insert(pool.GetAICar());
  EXPECT_EQ(handedOut.size(), 2 * models);
  EXPECT_EQ(pool.GetAICar(), nullptr) << "an empty pool hands out nothing";
  // Any car would do. The pool is empty at this moment, so once this one is hidden it is the only
  // car that the next request can return.
  CarAI* back = *handedOut.begin();
  pool.HideAICar(back->gameObject());
  EXPECT_FALSE(back->gameObject()->activeSelf());
  EXPECT_EQ(pool.GetAICar(), back);
  // Had Init added to the list instead of replacing it, there would be more than two copies of
  // each model here.
  pool.Init(pool.ais, 12);
  EXPECT_EQ(pool.caraiNoActive.size(), 2 * models) << "a second preparation replaces the first";
}

TEST_F(CarRaceTest, SpawnPointsStopAtTheLimitAndWhileOccupied) {
  StartRace(RaceMode::No);
  PoolW& pool = *PoolW::Instance;
  // Lowered from 12 so that the limit is reached within the run; the exact count below shows that
  // spawning goes up to the limit and stops there.
  pool.aiNum = 3;
  Seconds(40);
  EXPECT_LE(pool.activeCount(), 3);
  EXPECT_EQ(pool.activeCount(), 3) << "forty seconds at the floor fill the road";
  // An occupied spawn point skips its turn.
  SpawnCar* point = GamePlay::Instance->spawnParent->spawnCars[0].get();
  // Raised again so that the limit cannot be what stops the next spawn. The blocker is then
  // entered in the point's list and the point closed by hand, which sets up the occupied state
  // without waiting for a car to drive in.
  pool.aiNum = 12;
  CarAI* blocker = Traffic(point->transform()->position(), 0);
  point->aiList.emplace_back(blocker->gameObject());
  point->can = false;
  // Counted with the blocker already out, so the figure includes it.
  const int before = pool.activeCount();
  point->Spawn();
  EXPECT_EQ(pool.activeCount(), before);
  // Taken back to the pool while inside: the point is free again.
  pool.HideAICar(blocker->gameObject());
  // Hiding the blocker takes one car off the count and this spawn adds one, so the total is back
  // at the earlier figure. If the point still held itself occupied, it would be one lower.
  point->Spawn();
  EXPECT_EQ(pool.activeCount(), before);
}

// A SPORT car in a lane with something ahead, and what it finds beside it.
class OvertakeTest : public CarRaceTest {
 protected:
  // Takes model 1 and confirms that it is a SPORT car, as the overtaking cases depend on that. It
  // is an EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
  CarAI* Sport(int lane, float z) {
    CarAI* ai = Traffic({Lane(lane), 0, z}, lane, 1);
    EXPECT_EQ(ai->aitype, AIType::SPORT);
    return ai;
  }
  // The x position of a lane's centre; lanes run from 0 to 3.
  static float Lane(int lane) {
    return RoadSetting::Instance->roadWay[static_cast<std::size_t>(lane)];
  }
};

// Each row gives the lane, which neighbours are blocked, and the turn and target lane to expect.
// From lane 1, for example, the target is 2 with the right free, 0 with only the left free, and 1
// with neither.
TEST_F(OvertakeTest, ASportCarTriesTheRightBeforeTheLeftAndKeepsToTheRoad) {
  struct Case {
    const char* what;
    int lane;
    bool blockRight, blockLeft;
    bool turnRight, turnLeft;
    int target;
  } cases[] = {
      {"both sides free: right", 1, false, false, true, false, 2},
      {"right blocked: left", 1, true, false, false, true, 0},
      {"both blocked: stays", 1, true, true, false, false, 1},
      {"in the last lane there is no right", 3, false, false, false, false, 3},
      {"in the first lane, right blocked: no left", 0, true, false, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first row uses the set-up that gtest has already made; every later row rebuilds the
    // fixture so that no car from the row before is left on the road.
    if (&c != cases) {
      TearDown();
      SetUp();
    }
    LoadRace(RaceMode::One);
    const float z = 300;
    CarAI* sport = Sport(c.lane, z);
    Traffic({Lane(c.lane), 0, z + 12}, c.lane, 0);  // ahead in its lane
    // The lane tests keep a blocker from being placed in lane 4 or lane -1, which do not exist.
    // Blockers stand only 3 ahead of the sport car, practically alongside, while the car it wants
    // to pass is 12 ahead.
    if (c.blockRight && c.lane < 3) Traffic({Lane(c.lane + 1), 0, z + 3}, c.lane + 1, 2);
    if (c.blockLeft && c.lane > 0) Traffic({Lane(c.lane - 1), 0, z + 3}, c.lane - 1, 3);
    // The cars were placed through their transforms, so the colliders are brought up to date
    // before the scan; without this it could test against their former places.
    platform::Physics::SyncTransforms();
    sport->SportCarRayHit();
    EXPECT_TRUE(sport->subSpeed) << "something ahead: slow down";
    EXPECT_EQ(sport->TurnRight, c.turnRight);
    EXPECT_EQ(sport->TurnLeft, c.turnLeft);
    EXPECT_EQ(sport->targetWay, c.target);
    EXPECT_GE(sport->targetWay, 0);
    EXPECT_LE(sport->targetWay, 3);
    // The turn flags clear when the car has arrived; the limit of 300 frames ends the wait if they
    // never do. In mode two a set change flag means no lane changes, so finding it clear here
    // shows that the car may overtake again.
    if (c.turnRight || c.turnLeft) {
      // It drives over and stops there.
      for (int i = 0; i < 300 && (sport->TurnRight || sport->TurnLeft); ++i) Frames(1);
      EXPECT_NEAR(sport->transform()->position().x, Lane(c.target), 0.6f);
      EXPECT_FALSE(sport->change);
    }
  }
}

// Uses one car in each lane, so both directions are covered. The forward z is checked besides dir
// because a car could carry the right flag and still be turned the wrong way.
TEST_F(CarRaceTest, InModeTwoLanesZeroAndOneFaceThePlayerAndNobodyChangesLane) {
  LoadRace(RaceMode::Two);
  for (int lane = 0; lane < 4; ++lane) {
    SCOPED_TRACE(lane);
    CarAI* ai = Traffic({RoadSetting::Instance->roadWay[static_cast<std::size_t>(lane)], 0, 200},
                        lane, lane);
    ASSERT_NE(ai, nullptr);
    EXPECT_TRUE(ai->change) << "no lane changes";
    EXPECT_EQ(ai->dir, lane <= 1 ? Dir::FAN : Dir::ZHENG);
    EXPECT_NEAR(ai->transform()->forward().z, lane <= 1 ? -1.0f : 1.0f, 1e-4f);
  }
  // The sideways position is followed for the first active car only, while the turn flags are
  // checked on all of them.
  const float x0 = PoolW::Instance->caraiActive[0]->transform()->position().x;
  Seconds(3);
  for (auto& ai : PoolW::Instance->caraiActive) {
    EXPECT_FALSE(ai->TurnLeft || ai->TurnRight);
  }
  EXPECT_NEAR(PoolW::Instance->caraiActive[0]->transform()->position().x, x0, 1e-3f);
}

// The police start 30 behind, in another lane and at a speed of 40, so they have to gain speed,
// pass and change lane. Once in front they should match the car's speed over the road: for a car
// at 120 that is 120 * 1.3 = 156.
TEST_F(CarRaceTest, ThePoliceCatchUpThenBlockJustUnderThePlayersSpeed) {
  StartRace(RaceMode::No);
  PoolW::Instance->aiNum = 0;  // an empty road: every lane scan meets nothing
  auto* police = platform::FindObjectOfType<PoliceCar>();
  ASSERT_NE(police, nullptr);
  ASSERT_TRUE(police->player);
  input().Accel(true);
  // The car at a steady 120 km/h in lane 0, where an empty road sends the police.
  car().MaxSpeed = 120;
  car().transform()->SetPosition({-5.25f, 0, car().transform()->position().z});
  police->transform()->SetPosition({1.75f, 0, car().transform()->position().z - 30});
  police->speed = 40;
  // Positive when the police are in front; it starts at -30.
  const auto lead = [&] {
    return police->transform()->position().z - car().transform()->position().z;
  };
  bool ahead = false;
  // Waits for a lead of more than 10, for 3000 frames at the most.
  for (int i = 0; i < 3000 && !ahead; ++i) {
    Frames(1);
    ahead = lead() > 10;
  }
  ASSERT_TRUE(ahead) << "it caught up";
  // On an empty road all four lane scans come out equal, so only the tie rule decides, and it
  // picks lane 0.
  EXPECT_EQ(police->roadId, 0) << "ties go to the lower lane";
  Seconds(3);
  EXPECT_GT(lead(), 0);
  EXPECT_NEAR(police->transform()->position().x, car().transform()->position().x, 0.25f)
      << "in front of the player";
  // The smallest lead over 1000 frames is kept, because a short drop behind the player would not
  // show in the final position. A dip down to -1.5 is tolerated.
  float minLead = lead();
  for (int i = 0; i < 1000; ++i) {
    Frames(1);
    minLead = std::min(minLead, lead());
  }
  EXPECT_GT(minLead, -1.5f) << "it never drops back behind the player";
  // In the chase view the car covers 1.3 times its speed over the road.
  EXPECT_NEAR(police->speed, car().speed * 1.3f, 1.5f) << "at the player's pace";
  EXPECT_GT(lead(), 0);
  EXPECT_LT(lead(), 12) << "close in front";
}

// Sets the scan results by hand: lane 0 met something at 50, lane 2 met nothing. A lane without a
// hit must not use its stored distance, or an empty lane could rank below a busy one.
TEST_F(CarRaceTest, APoliceLaneScanThatMeetsNothingCountsAsTheWholeScan) {
  LoadRace(RaceMode::One);
  auto* police = platform::FindObjectOfType<PoliceCar>();
  ASSERT_NE(police, nullptr);
  for (int lane = 0; lane < 4; ++lane) police->hitSomething[lane] = false;
  police->hitSomething[0] = true;
  police->hit[0].distance = 50;
  EXPECT_FLOAT_EQ(police->LaneDistance(0), 50);
  EXPECT_FLOAT_EQ(police->LaneDistance(2), PoliceCar::kScanLength);
}

TEST_F(CarRaceTest, RoadSegmentsLeapfrogAndTheTwoNewestHideWithMoreThanFour) {
  LoadRace(RaceMode::One);
  for (int count : {4, 6}) {
    SCOPED_TRACE(count);
    RoadSetting& road = *RoadSetting::Instance;
    std::vector<platform::Ref<GameObject>> all = road.roads;
    // The ring is cut to its first segments, so that one scene serves both the four-segment and
    // the six-segment case.
    road.roads.assign(all.begin(), all.begin() + count);
    road.currentRoad = 0;
    // The length of the whole ring at 100 for each segment. A segment moves by this much, so with
    // four segments the first goes 400 ahead and lands directly behind the last in the row.
    road.distance = count * 100.0f;
    for (auto& r : road.roads) r->SetActive(true);
    const float z0 = road.roads[0]->transform().localPosition().z;
    road.SetNextRoad();
    EXPECT_FLOAT_EQ(road.roads[0]->transform().localPosition().z, z0 + count * 100.0f);
    EXPECT_EQ(road.currentRoad, 1);
    int hidden = 0;
    for (auto& r : road.roads) hidden += r->activeSelf() ? 0 : 1;
    EXPECT_EQ(hidden, count > 4 ? 2 : 0);
    // After the first move the two segments farthest ahead are the one just moved, index 0, and
    // the last of the list, index 5 when there are six.
    if (count > 4) {
      EXPECT_FALSE(road.roads[0]->activeSelf());
      EXPECT_FALSE(road.roads[static_cast<std::size_t>(count - 1)]->activeSelf());
    }
    // One move has been made already, so count - 1 more complete the round and bring the index
    // back to 0.
    for (int i = 1; i < count; ++i) road.SetNextRoad();
    EXPECT_EQ(road.currentRoad, 0) << "wraps after the last";
    road.roads = all;
  }
}

// A segment covers its start but not its end, so a car exactly on a joint is counted once. Hidden
// segments do not count, which also shows that the hiding never reaches the road under the car.
TEST_F(CarRaceTest, TheRoadRingKeepsUpWithTheCar) {
  StartRace(RaceMode::No);
  input().Accel(true);
  Seconds(60);
  const float z = car().transform()->position().z;
  int under = 0;
  for (auto& r : RoadSetting::Instance->roads) {
    const float start = r->transform().position().z;
    if (r->activeSelf() && start <= z && z < start + 100) ++under;
  }
  EXPECT_EQ(under, 1) << "a road segment under the car after " << z << " m";
}

// With the timer set to 0 there is no pickup at 4.9 s and one at 5.1 s. The timer goes on while
// the pickup is out, so after ten more seconds the next one is already due and appears one frame
// after the last is gone.
TEST_F(CarRaceTest, ATimePickupComesAtMostEveryFiveSecondsAndOnlyOnceTheLastIsGone) {
  StartRace(RaceMode::Timer);
  auto* spawnTime = platform::FindObjectOfType<SpawnTime>();
  ASSERT_NE(spawnTime, nullptr);
  ASSERT_TRUE(spawnTime->go);
  GameObject* pickup = spawnTime->go.get();
  pickup->SetActive(false);
  spawnTime->timer = 0;
  Seconds(4.9);
  EXPECT_FALSE(pickup->activeSelf());
  Seconds(0.2);
  ASSERT_TRUE(pickup->activeSelf());
  const platform::Vec3 placed = pickup->transform().position();
  Seconds(10);
  EXPECT_EQ(pickup->transform().position(), placed) << "not moved while it is out";
  pickup->SetActive(false);
  Frames(1);
  EXPECT_TRUE(pickup->activeSelf()) << "the timer ran on while it was out";
}

TEST_F(CarRaceTest, SpawnTimeRunsInTimerModeOnly) {
  for (RaceMode mode : {RaceMode::One, RaceMode::Timer}) {
    if (mode != RaceMode::One) {
      TearDown();
      SetUp();
    }
    LoadRace(mode);
    // The argument true widens the search to components that are switched off; without it the one
    // in mode One might not be found, and the call would go through null.
    EXPECT_EQ(platform::FindObjectOfType<SpawnTime>(true)->enabled(), mode == RaceMode::Timer);
  }
}

}  // namespace
}  // namespace car_race_test

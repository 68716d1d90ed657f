// The autopilot penned in by traffic: it drops back out of a box to a clear
// lane, and when it seeks its crash it gets a run-up first, since a slow
// contact is only a bump.
#include "car/race/autopilot.h"

#include <gtest/gtest.h>

#include <vector>

#include "car/race/game_controller.h"
#include "car/race/game_play.h"
#include "car/race/line_car_control.h"
#include "car/race/road.h"
#include "car/race/traffic.h"
#include "car_race_fixture.h"
#include "platform/core/game_object.h"

namespace car_race_test {
namespace {

class CarAutopilotTest : public CarRaceTest {
 protected:
  void SetUp() override {
    CarRaceTest::SetUp();
    crashAfterWas_ = CarAutopilot::crashAfter;
  }
  void TearDown() override {
    CarAutopilot::crashAfter = crashAfterWas_;
    CarRaceTest::TearDown();
  }

  // A race whose only traffic is what the test places, the car a little
  // faster than the traffic (which holds it back) in its starting lane, 2.
  void EmptyRoad(RaceMode mode) {
    EnableAutopilot(true);
    StartRace(mode);
    GamePlay::Instance->spawnParent->SetEnabled(false);
    PoolW& pool = *PoolW::Instance;
    while (!pool.caraiActive.empty()) pool.HideAICar(pool.caraiActive.front()->gameObject());
    car().speed = 12;
    ASSERT_NEAR(car().transform()->position().x, LaneX(2), 0.1);
  }
  static float LaneX(int lane) {
    return RoadSetting::Instance->roadWay[static_cast<std::size_t>(lane)];
  }
  // A plain car (it never overtakes) at 12 units a second in `lane`, its
  // tail dz ahead of the player's nose (its centre dz ahead with dz < 0).
  CarAI* Plain(int lane, float dz) {
    PoolW& pool = *PoolW::Instance;
    if (pool.caraiNoActive.empty()) return nullptr;
    CarAI* ai = pool.caraiNoActive.back().get();
    pool.caraiNoActive.pop_back();
    pool.caraiActive.emplace_back(ai);
    ai->gameObject()->SetActive(true);
    const platform::Vec3 me = car().transform()->position();
    const float z = dz > 0 ? me.z + 2.3f + ai->halfLength() + dz : me.z + dz;
    ai->BeforeGetObject(lane, {LaneX(lane), me.y, z}, platform::Quat(1, 0, 0, 0));
    ai->aitype = AIType::NORMAL;
    ai->speed = ai->targetSpeed = 12;
    ai->addSpeed = ai->subSpeed = false;
    return ai;
  }
  bool Past(const CarAI* ai) const {
    return car().transform()->position().z > ai->transform()->position().z + 2 * ai->halfLength();
  }

  float crashAfterWas_ = 0;
};

// Behind a car in lane 2 with cars beside it in lanes 1 and 3, all at one
// speed: the clear lane 0 lies past the car beside, which never moves away.
TEST_F(CarAutopilotTest, BoxedInItDropsBackAndSlipsIntoAClearLane) {
  CarAutopilot::crashAfter = 0;
  EmptyRoad(RaceMode::One);
  CarAI* ahead = Plain(2, 0.2f);
  CarAI* left = Plain(1, -0.5f);
  CarAI* right = Plain(3, -0.5f);
  ASSERT_TRUE(ahead && left && right);
  bool droppedBack = false;
  for (int i = 0; i < 20 * 50 && !race().crashed(); ++i) {
    Frames(1);
    droppedBack |= car().gameObject()->GetComponent<CarAutopilot>()->droppingBack();
  }
  EXPECT_FALSE(race().crashed());
  EXPECT_TRUE(droppedBack);
  EXPECT_NEAR(car().transform()->position().x, LaneX(0), 0.5f);
  for (const CarAI* ai : {ahead, left, right}) EXPECT_TRUE(Past(ai)) << "never got past";
}

// Penned in across the road: a car ahead, one beside on either side, one a
// little behind in the last lane, all at one speed. Hitting the one ahead
// from where it is would be a bump; it drops back for a run-up and crashes.
TEST_F(CarAutopilotTest, PennedInWhileSeekingItsCrashItTakesARunUpAndCrashes) {
  CarAutopilot::crashAfter = 0.5f;
  EmptyRoad(RaceMode::One);
  ASSERT_TRUE(Plain(2, 0.2f) && Plain(1, -0.5f) && Plain(3, -0.5f) && Plain(0, -11));
  for (int i = 0; i < 40 * 50 && !race().crashed(); ++i) Frames(1);
  EXPECT_TRUE(race().crashed()) << "penned in for 40 seconds without a crash";
}

}  // namespace
}  // namespace car_race_test

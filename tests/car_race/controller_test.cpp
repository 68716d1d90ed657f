// The race controller: scoring, the overtake combo, the Timer mode's clock,
// the wrong side, the continue and the camera views.
#include <gtest/gtest.h>

#include "car/race/game_controller.h"
#include "car/race/game_play.h"
#include "car/race/input_system.h"
#include "car/race/line_car_control.h"
#include "car/race/road.h"
#include "car/race/traffic.h"
#include "car_race_fixture.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"

namespace car_race_test {
namespace {

// The car held at a speed: the floor and the top speed let a test pin it.
void HoldSpeed(LineCarControl& car, float kmh) {
  // The limit is in km/h while speed is in units a second, hence the 3.6 in the next line.
  car.MaxSpeed = kmh;
  // Starts one unit a second over the limit, so the next step cuts it back to exactly kmh: for 100
  // that is 28.8, or 103.6 km/h, cut to 100. Callers hold the throttle, or the speed would fall
  // away, and run two frames before they measure.
  car.speed = kmh / 3.6f + 1;
}

// No traffic: overtakes come from the test alone.
void EmptyRoad() {
  PoolW& pool = *PoolW::Instance;
  // The loop below ends only because HideAICar takes the car it is given off caraiActive; it reads
  // the front afresh each time instead of iterating over a list that shrinks.
  pool.aiNum = 0;
  while (!pool.caraiActive.empty()) pool.HideAICar(pool.caraiActive.front()->gameObject());
}

TEST_F(CarRaceTest, EachStepScoresByTheSpeedBand) {
  StartRace(RaceMode::No);
  EmptyRoad();
  // Each pair sits on either side of a band's edge: 100 still earns 50 a second and 99.9 earns 30,
  // 60 still earns 30 and 59.9 nothing.
  struct Case {
    float kmh;
    float perSecond;
    bool highSpeed;
  } cases[] = {{100, 50, true}, {99.9f, 30, false}, {60, 30, false}, {59.9f, 0, false}};
  input().Accel(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kmh);
    HoldSpeed(car(), c.kmh);
    Frames(2);
    // Read after the speed has settled, so points from the previous band stay out of the
    // difference.
    const float score = race().score, high = race().highSpeedAll;
    Seconds(1);
    EXPECT_NEAR(race().score - score, c.perSecond, 0.5f);
    EXPECT_NEAR(race().highSpeedAll - high, c.highSpeed ? 1.0f : 0.0f, 0.03f);
  }
}

TEST_F(CarRaceTest, OvertakesAtHighSpeedBuildACombo) {
  StartRace(RaceMode::No);
  EmptyRoad();
  input().Accel(true);
  HoldSpeed(car(), 150);
  Frames(2);
  // Takes the difference around the call alone. No step runs inside, so the points earned by speed
  // are not mixed in.
  const auto points = [&] {
    const float before = race().score;
    race().OverTake(true);
    return race().score - before;
  };
  // The combo count starts at 1 and the points are 100 times one more than the count: 200, then
  // 300, then 400.
  EXPECT_FLOAT_EQ(points(), 200);
  Seconds(1);
  EXPECT_FLOAT_EQ(points(), 300);
  Seconds(2.9);
  EXPECT_FLOAT_EQ(points(), 400) << "within 3 s of the last one";
  // Just over 3 s since the last overtake, so the combo lapses and the count returns to 1.
  Seconds(3.05);
  EXPECT_FALSE(race().overtake);
  EXPECT_EQ(race().overtakeComboCount, 1);
  EXPECT_FLOAT_EQ(points(), 200) << "the lapsed combo starts again";
  // Unlike the combo, this total is not reset by the lapse: all four overtakes are in it.
  EXPECT_EQ(race().miss, 4);
  EXPECT_EQ(record.Count("CC"), 4);

  HoldSpeed(car(), 99);
  Frames(2);
  const int combo = race().overtakeComboCount;
  EXPECT_FLOAT_EQ(points(), 0) << "below 100 km/h an overtake counts nothing";
  EXPECT_EQ(race().overtakeComboCount, combo);
  EXPECT_EQ(race().miss, 4);
}

TEST_F(CarRaceTest, OnFireAndUndeathTiersComeAtTheirCounts) {
  StartRace(RaceMode::No);
  EmptyRoad();
  input().Accel(true);
  HoldSpeed(car(), 150);
  Frames(2);
  auto& earned = DefaultRaceProfile().achievements;
  // Eight calls take the count from 1 to 9. No frame runs between them, so the combo cannot lapse.
  for (int i = 0; i < 8; ++i) race().OverTake(false);
  EXPECT_EQ(race().overtakeComboCount, 9);
  EXPECT_FALSE(earned.count("On Fire - Bronze"));
  race().OverTake(false);
  EXPECT_TRUE(earned.count("On Fire - Bronze")) << "the tenth count";
  // That makes 29 calls: the combo count, which began at 1, stands at 30 while miss, which began
  // at 0, is 29. So the Undeath tier needs one call more.
  for (int i = 0; i < 20; ++i) race().OverTake(false);
  EXPECT_EQ(race().miss, 29);
  EXPECT_TRUE(earned.count("On Fire - Bronze2"));
  EXPECT_FALSE(earned.count("Undeath - Bronze"));
  race().OverTake(false);
  EXPECT_TRUE(earned.count("Undeath - Bronze"));
  EXPECT_FALSE(earned.count("Undeath - Bronze2"));
}

TEST_F(CarRaceTest, TheTimerRaceGoesOnAtZeroUntilACrash) {
  StartRace(RaceMode::Timer);
  // No pickup: the clock only runs down.
  platform::FindObjectOfType<SpawnTime>()->SetEnabled(false);
  EmptyRoad();
  input().Accel(true);
  const double begin = platform::Time::time();
  // The cap of 70 s keeps a clock that never reaches 0 from hanging the test. Within the loop no
  // score may be stored while time is left.
  while (race().time > 0 && platform::Time::time() - begin < 70) {
    EXPECT_TRUE(record.bestScores.empty());
    Frames(1);
  }
  EXPECT_EQ(race().time, 0);
  EXPECT_NEAR(platform::Time::time() - begin, 60, 1.5);
  ASSERT_EQ(record.bestScores.size(), 1u) << "the score is stored when the time is up";
  EXPECT_EQ(record.bestScores[0].first, RaceMode::Timer);
  EXPECT_EQ(record.bestScores[0].second, static_cast<int>(race().score));
  EXPECT_FALSE(race().crashed()) << "out of time the race goes on";
  EXPECT_FALSE(CarRace().over);

  const float distance = race().distance;
  // Makes the later stores differ clearly from the first, so a repeat of the old score would be
  // noticed.
  race().score += 700;  // scored on borrowed time
  Seconds(5);
  EXPECT_EQ(race().time, 0) << "the clock holds at 0";
  EXPECT_GT(race().distance, distance) << "the car still drives";
  EXPECT_FALSE(race().crashed());
  ASSERT_GE(record.bestScores.size(), 5u) << "each further second stores the score again";
  // The last store may be up to a second old, and at high speed a second earns 50 points, so 60
  // covers the gap.
  EXPECT_GE(record.bestScores.back().second, static_cast<int>(race().score) - 60);

  race().score += 300;
  // Emptied so that the single entry expected below can only come from the crash.
  record.bestScores.clear();
  // The crash is called directly, with no traffic car to name.
  race().CarCollisionOver(nullptr);
  EXPECT_TRUE(race().crashed());
  ASSERT_EQ(record.bestScores.size(), 1u) << "the crash stores the final score";
  EXPECT_EQ(record.bestScores[0].first, RaceMode::Timer);
  EXPECT_EQ(record.bestScores[0].second, static_cast<int>(race().score));
  EXPECT_EQ(race().lastOver().score, static_cast<int>(race().score));
  EXPECT_EQ(race().lastOver().mode, RaceMode::Timer);
}

TEST_F(CarRaceTest, APickupAtZeroStartsTheClockAgain) {
  StartRace(RaceMode::Timer);
  platform::FindObjectOfType<SpawnTime>()->SetEnabled(false);
  EmptyRoad();
  // Shortens the clock so that it runs out within the next two seconds.
  race().time = 1;
  Seconds(2);
  ASSERT_EQ(race().time, 0);
  race().addTime = true;
  Seconds(1);
  race().addTime = false;
  EXPECT_EQ(race().time, 5);
  Seconds(1.5);  // what was left of the second when the pickup ended, and one more
  EXPECT_LT(race().time, 5) << "the clock runs down again";
  // In 1.5 s the clock can take off one second or two, which leaves 4 or 3.
  EXPECT_GE(race().time, 3);
}

TEST_F(CarRaceTest, APickupAddsFiveSecondsPerSecondInside) {
  StartRace(RaceMode::Timer);
  Seconds(10);
  const int before = race().time;
  race().addTime = true;
  Seconds(1);
  race().addTime = false;
  // The gain is exactly 5, so the normal countdown takes nothing off during the pickup.
  EXPECT_EQ(race().time, before + 5);
}

TEST_F(CarRaceTest, ContinuingResetsTheClockAndKeepsTheScore) {
  StartRace(RaceMode::One);
  Seconds(20);  // at the floor speed nothing is caught up with
  race().score = 500;
  race().CarCollisionOver(nullptr);
  ASSERT_TRUE(race().crashed());
  EXPECT_NEAR(CarRace().lastGameTime, 20, 0.1f);
  const float score = race().score, distance = race().distance;
  const int countdowns = race().countdowns();
  Seconds(2);
  race().GetLife();
  EXPECT_FALSE(CarRace().over);
  EXPECT_EQ(race().countdowns(), countdowns + 1) << "a countdown before driving again";
  EXPECT_EQ(platform::Time::timeScale(), 0) << "paused for the countdown";
  Seconds(4);
  EXPECT_EQ(platform::Time::timeScale(), 1);
  // The race's start is moved to the end of the countdown. Of the 4 s run, about 3.1 go to the
  // countdown, which leaves roughly 0.9 of driving.
  EXPECT_NEAR(static_cast<float>(platform::Time::time()) - race().starTime, 0.9f, 0.2f);
  EXPECT_GE(race().score, score);
  EXPECT_GE(race().distance, distance);
  EXPECT_TRUE(input().enabled());
  EXPECT_FALSE(car().sliding()) << "the slide is over";
}

TEST_F(CarRaceTest, ModeTwoMeasuresTheWrongSide) {
  StartRace(RaceMode::Two);
  // In this mode negative x is the side of the oncoming traffic.
  car().transform()->SetPosition({-3, 0, car().transform()->position().z});
  Seconds(1);
  EXPECT_TRUE(race().onErrorRoad);
  EXPECT_NEAR(race().onErrorRoadOnceTime, 1, 0.05f);
  car().transform()->SetPosition({3, 0, car().transform()->position().z});
  Frames(1);
  // One frame back on the right side clears the current stretch, while the total below keeps its
  // second.
  EXPECT_FLOAT_EQ(race().onErrorRoadOnceTime, 0);
  EXPECT_NEAR(race().onErrorRoadAllTime, 1, 0.05f);
}

TEST_F(CarRaceTest, TheCrashStoresTheModesBestExceptInModeNo) {
  for (RaceMode mode : {RaceMode::One, RaceMode::Two, RaceMode::No}) {
    SCOPED_TRACE(static_cast<int>(mode));
    if (mode != RaceMode::One) {
      TearDown();
      record = {};
      SetUp();
    }
    StartRace(mode);
    // The fraction shows that the stored score is cut, not rounded: 1234.7 becomes 1234. No step
    // runs before the crash, so nothing is added to it.
    race().score = 1234.7f;
    race().CarCollisionOver(nullptr);
    if (mode == RaceMode::No) {
      EXPECT_TRUE(record.bestScores.empty());
    } else {
      ASSERT_EQ(record.bestScores.size(), 1u);
      EXPECT_EQ(record.bestScores[0].first, mode);
      EXPECT_EQ(record.bestScores[0].second, 1234);
    }
  }
}

TEST_F(CarRaceTest, TheCameraButtonCyclesViews) {
  StartRace(RaceMode::No);
  struct Case {
    int from, to;
  } cases[] = {{0, 1}, {1, 0}, {2, 3}, {3, 0}};
  for (const Case& c : cases) {
    // With an index the view is set directly; the call without one is the button's step to the
    // next.
    race().SetCameraParent(c.from);
    race().SetCameraParent();
    EXPECT_EQ(race().currentCameraParentIndex, c.to) << "from " << c.from;
    EXPECT_EQ(race().tran.get(), race().cameraParent[static_cast<std::size_t>(c.to)].get());
    EXPECT_EQ(car().cameraView(), c.to);
  }
  race().SetCameraParent(1);
  // The camera's container is checked only after these frames, not straight after the change of
  // view.
  Frames(60);
  EXPECT_TRUE(car().cameraContnier->transform().IsChildOf(&race().tran->transform()));
}

}  // namespace
}  // namespace car_race_test

namespace car_race_test {
namespace {

TEST_F(CarRaceTest, AShortRaceOffersALockedCarAndLongOnesCountTowardsTheRating) {
  struct Case {
    const char* what;
    float lastGameTime;
    float raceSeconds;
    int score;
    bool car3Locked;
    bool showCar3, showCar7;
    int rateCount;
  } cases[] = {
      {"first race of the run: no offer", 0, 10, 0, true, false, false, 0},
      {"two short races: car 3", 20, 10, 0, true, true, false, 0},
      {"car 3 owned: car 7", 20, 10, 0, false, false, true, 0},
      {"a long race counts for the rating", 20, 50, 0, true, false, false, 1},
      {"a high score counts too", 50, 10, 2000, true, false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (&c != cases) {
      TearDown();
      record = {};
      SetUp();
    }
    // Stands for the length of the race before this one, 0 meaning there was none. It has to be
    // set after the fresh SetUp and before the crash, which replaces it with this race's length.
    CarRace().lastGameTime = c.lastGameTime;
    const bool car3Locked = c.car3Locked;
    // Car 0 is owned, car 3 follows the case and the other ids are locked. The flag is captured by
    // value, so the callback does not depend on the loop's variables.
    CarRace().carLocked = [car3Locked](int id) { return id == 3 ? car3Locked : id != 0; };
    StartRace(RaceMode::One);
    Seconds(c.raceSeconds);
    // Set after the driving, so it replaces whatever the car earned on the way.
    race().score = static_cast<float>(c.score);
    race().CarCollisionOver(nullptr);
    EXPECT_EQ(CarRace().showCar3, c.showCar3);
    EXPECT_EQ(CarRace().showCar7, c.showCar7);
    EXPECT_EQ(CarRace().showOverRateNum, c.rateCount);
    EXPECT_NEAR(CarRace().lastGameTime, c.raceSeconds, 0.1f);
  }
  // The third qualifying race asks for a rating.
  TearDown();
  SetUp();
  // Two qualifying races are taken as done. The next one qualifies by its score of 5000 alone, as
  // it crashes right after the start.
  CarRace().showOverRateNum = 2;
  StartRace(RaceMode::One);
  race().score = 5000;
  race().CarCollisionOver(nullptr);
  EXPECT_TRUE(CarRace().showRate);
}

}  // namespace
}  // namespace car_race_test

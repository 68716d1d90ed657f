// The player's car: speed limits, nitro, gears, steering and what a
// collision with traffic does.
#include <gtest/gtest.h>

#include <cmath>

#include "car/race/car_parts.h"
#include "car/race/crash_effects.h"
#include "car/race/game_controller.h"
#include "car/race/input_system.h"
#include "car/race/line_car_control.h"
#include "car/race/road.h"
#include "car/race/traffic.h"
#include "car_race_fixture.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "racing/telemetry.h"

namespace car_race_test {
namespace {

// Runs the player's car in a loaded race scene and checks what input, steps and contacts leave in
// its public state. A typical test starts a race, sets the input, runs the virtual clock with
// Frames or Seconds and then reads the car, since held input acts only when a step runs. The
// collision tests hand the car a made-up contact through Hit, so the outcome can be read before
// another step changes it. Sounds come from the fixture's record, which a test that starts several
// races has to clear itself.
constexpr float kDt = platform::Time::kFixedStep;

TEST_F(CarRaceTest, TheCarHoldsItsFloorAndItsTopSpeed) {
  StartRace(RaceMode::No);
  struct Case {
    const char* what;
    bool gas, brake;
    float expectKmh;
  } cases[] = {
      {"no input rolls at 28 km/h", false, false, 28.0f},
      {"braking never goes below 28 km/h", false, true, 28.0f},
      {"the throttle reaches the top speed and stays there", true, false, 200.0f},
  };
  // The cases share one race, so each starts at the speed the last one left: braking begins on the
  // 28 km/h floor, and the throttle climbs from there to 200. Reordering them changes what they
  // show.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    input().Accel(c.gas);
    input().Brake(c.brake);
    Seconds(60);
    EXPECT_NEAR(car().CurrentSpeed, c.expectKmh, 0.05f);
    Frames(10);
    EXPECT_NEAR(car().CurrentSpeed, c.expectKmh, 0.05f) << "it must hold";
  }
}

TEST_F(CarRaceTest, ThrottleAddsTheGearsAccelerationEachStep) {
  StartRace(RaceMode::No);
  input().Accel(true);
  // This first step takes up the throttle, so the next one can be measured alone.
  Frames(1);
  const float before = car().speed;
  Frames(1);
  // The gain is read over one step, and acc after it, so the check relies on no gear change in
  // that step.
  EXPECT_NEAR(car().speed - before, car().acc * kDt, 1e-4f);
}

TEST_F(CarRaceTest, FifthGearAcceleratesWithAFifthOfTheCarsAcceleration) {
  StartRace(RaceMode::No);
  input().Accel(true);
  // A minute of throttle is long enough to reach the top speed, and with it the last gear.
  Seconds(60);
  ASSERT_EQ(car().m_GearNum, 5);
  EXPECT_FLOAT_EQ(car().acc, 0.2f * car().Acc);
}

TEST_F(CarRaceTest, NitroRaisesTheLimitAndAddsTenPerSecondSquaredUntilTheReserveEnds) {
  StartRace(RaceMode::No);
  input().Accel(true);
  Seconds(60);  // at the top speed
  const float top = car().MaxSpeed;
  // Car and controller each hold a reserve, so both are set to 2 and start out equal.
  car().Fuel = 2.0f;
  race().full = 2.0f;
  // A nitro press has two parts here: the controller's held flag and the CarFull call that starts
  // the burn. The release further down undoes both.
  race().useFull = true;
  race().CarFull(true);
  EXPECT_FLOAT_EQ(car().MaxSpeed, top + 20);
  const float before = car().speed;
  Frames(1);
  EXPECT_NEAR(car().speed - before, 10 * kDt, 1e-4f) << "nitro replaces the gear's acceleration";
  // Both the car and the controller drain it: 2 units a second.
  Seconds(0.4);
  // One step and 0.4 s have burned by now. With a step of 0.02 s that is 2 - 2 * 0.42 = 1.16 left.
  EXPECT_NEAR(car().Fuel, 2.0f - 2 * (0.4f + kDt), 0.05f);
  Seconds(0.2);
  // About 0.6 s at 10 a second adds some 6 units a second, or 22 km/h, so the car is well over the
  // old limit, while the raised one caps it at 20 over.
  EXPECT_GT(car().CurrentSpeed, top + 5);
  // This brings the burn to about 1.2 s, past the 1 s that a reserve of 2 lasts at 2 a second.
  Seconds(0.6);
  EXPECT_FALSE(car().useFull) << "the reserve ran out";
  EXPECT_FLOAT_EQ(car().MaxSpeed, top) << "the limit drops back in the same step";
  race().useFull = false;
  // The limit has already fallen when the reserve ended. A release that took off 20 regardless
  // would leave the car 20 km/h short of its own top speed.
  race().CarFull(false);
  EXPECT_FLOAT_EQ(car().MaxSpeed, top) << "the release takes nothing more";
  Frames(2);
  EXPECT_NEAR(car().CurrentSpeed, top, 0.05f);
}

TEST_F(CarRaceTest, NitroWithAnEmptyReserveChangesNeitherLimitNorGauge) {
  StartRace(RaceMode::No);
  car().Fuel = 0;
  const float top = car().MaxSpeed;
  race().useFull = true;
  race().CarFull(true);
  EXPECT_FALSE(car().useFull);
  EXPECT_FLOAT_EQ(car().MaxSpeed, top);
  Frames(5);
  EXPECT_FLOAT_EQ(car().Fuel, 0) << "no refill while the button is held";
  // The refused press raised nothing, so its release must leave the limit alone too.
  race().CarFull(false);
  EXPECT_FLOAT_EQ(car().MaxSpeed, top);
}

TEST_F(CarRaceTest, ASecondNitroPressWhileItBurnsRaisesNothingMore) {
  StartRace(RaceMode::No);
  const float top = car().MaxSpeed;
  race().CarFull(true);
  // If each press added its own 20, the limit would be 40 up here and still 20 up after the single
  // release below.
  race().CarFull(true);
  EXPECT_FLOAT_EQ(car().MaxSpeed, top + 20);
  race().CarFull(false);
  EXPECT_FLOAT_EQ(car().MaxSpeed, top);
}

TEST_F(CarRaceTest, FullLockMovesSidewaysBySinOfTheSteeringAngle) {
  StartRace(RaceMode::No);
  input().SwitchController(2);  // the wheel, turned to full lock
  input().wheelValue = 1;
  for (bool isspee : {false, true}) {
    SCOPED_TRACE(isspee ? "cockpit-only model" : "ordinary model");
    car().isspee = isspee;
    car().Xspeed = isspee ? 25 : 15;
    // Both passes start well to the left, leaving room to move right without meeting the barrier.
    car().transform()->SetPosition({-6, 0, car().transform()->position().z});
    // The step after the jump is left out of the measurement; only the following one is compared.
    Frames(1);
    const float x = car().transform()->position().x;
    Frames(1);
    const float angle = (isspee ? 25.0f : 15.0f) * platform::kDegToRad;
    // No throttle is given, so the car rolls at its floor, 28 km/h or about 7.78 units a second.
    // With a step of 0.02 s, 15 degrees gives 7.78 * 0.02 * 0.259 * 1.3, about 0.052 sideways, and
    // 25 degrees about 0.085.
    EXPECT_NEAR(car().transform()->position().x - x,
                LineCarControl::kMinSpeed * kDt * std::sin(angle) * 1.3f, 1e-4f);
  }
}

TEST_F(CarRaceTest, TheBarrierStopsTheCar) {
  StartRace(RaceMode::No);
  input().right = true;
  Seconds(5);
  const float limit = RoadSetting::Instance->barrierX;
  // The car's right edge is its centre plus half the collider's width, and that edge, not the
  // centre, has to stay inside the barrier.
  EXPECT_LE(car().transform()->position().x + car().collider->size.x * 0.5f, limit + 1e-3f);
  // Without this lower bound a car that never reached the barrier would pass the check above.
  EXPECT_GT(car().transform()->position().x, limit - 2);
  EXPECT_TRUE(car().wallTouching()) << car().transform()->position().x;
  EXPECT_GE(record.Count("loop:Moca"), 1) << "scraping the barrier";
}

TEST_F(CarRaceTest, ArrowsReleaseSmoothlyAndTiltOfPointTwoIsFullLock) {
  StartRace(RaceMode::No);
  input().SwitchController(1);
  input().right = true;
  Seconds(0.5);
  EXPECT_FLOAT_EQ(input().steerInput, 1);
  // Left goes down in the same frame as right comes up, so the change of side is tested without a
  // neutral frame between.
  input().left = true;
  input().right = false;
  Frames(1);
  EXPECT_FLOAT_EQ(input().steerInput, 0) << "the other side snaps to 0 at once";
  Frames(1);
  EXPECT_LT(input().steerInput, 0);
  input().left = false;
  Frames(1);
  // After one frame without a key the steering must still be partly on: a release eases back,
  // unlike the change of side, which drops to 0 at once.
  const float eased = input().steerInput;
  EXPECT_LT(eased, 0);
  EXPECT_GT(eased, -1);
  Seconds(2);
  EXPECT_NEAR(input().steerInput, 0, 1e-3f);

  // Both arrows are up by now, so what follows comes from the tilt alone. The tilt is divided by
  // 0.2: 0.2 gives 1 and -0.1 gives -0.5.
  input().SwitchController(0);
  platform::Input::InjectTilt(0.2f);
  Frames(1);
  EXPECT_FLOAT_EQ(input().steerInput, 1);
  platform::Input::InjectTilt(-0.1f);
  Frames(1);
  EXPECT_NEAR(input().steerInput, -0.5f, 1e-5f);
}

TEST_F(CarRaceTest, HoldingTheThrottleNinetyFiveSecondsEarnsEveryNoBrakeTier) {
  StartRace(RaceMode::No);
  input().Accel(true);
  Seconds(15);
  input().Accel(false);
  Frames(1);
  input().Accel(true);
  // The throttle has been down for 34 s in all but only 19 s since the release, and it is the
  // unbroken hold that counts.
  Seconds(19);
  EXPECT_FALSE(DefaultRaceProfile().achievements.count("No Brake - Bronze"))
      << "a one-frame release restarts the count";
  // Added to the 19 s already held, this makes one hold of 95 s.
  Seconds(76);
  for (const char* key : {"No Brake - Bronze", "No Brake - Bronze2", "No Brake - Bronze3"})
    EXPECT_TRUE(DefaultRaceProfile().achievements.count(key)) << key;
}

// Collisions: the car at a set speed meets a traffic car placed just ahead.
class CollisionTest : public CarRaceTest {
 protected:
  // Calls the contact handler directly with only the other object filled in. No step runs between
  // setting the speed and the call, so the handler sees exactly carSpeed. For the same reason the
  // front trigger cannot fill its list by itself, and the traffic car is added by hand when the
  // case wants it there.
  void Hit(CarAI& ai, float carSpeed, bool listedInFront) {
    car().speed = carSpeed;
    if (listedInFront) car().tsf->cars.emplace_back(ai.gameObject());
    platform::Collision c;
    c.gameObject = ai.gameObject();
    car().OnContactBegin(c);
  }
};

TEST_F(CollisionTest, ASoftBumpSlowsTheCarAndACrashEndsTheRace) {
  // The speeds 20 and 22.5 lie on either side of the crash limit, a closing speed of 10, which
  // holds for traffic doing from 10 up to 12.5. A speedAfter of -1 marks a crash, where the speed
  // is not compared.
  struct Case {
    const char* what;
    RaceMode mode;
    float carSpeed;
    bool oncoming;
    bool listed;
    bool ends;
    float speedAfter;
  } cases[] = {
      {"soft bump from behind, listed in front", RaceMode::One, 20, false, true, false, 5},
      {"soft bump not in the front trigger", RaceMode::One, 20, false, false, false, 20},
      {"closing faster than 10 crashes", RaceMode::One, 22.5f, false, true, true, -1},
      {"oncoming traffic crashes", RaceMode::Two, 15, true, false, true, -1},
      {"mode No never crashes", RaceMode::No, 40, false, false, false, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first case uses the set-up the test framework has already done. Later ones rebuild the
    // fixture, because a crash ends the race, and empty the record, because the sounds are counted
    // exactly.
    if (&c != cases) {
      TearDown();
      record = {};
      SetUp();
    }
    StartRace(c.mode);
    const float z = car().transform()->position().z + 4;
    CarAI* ai = Traffic({c.oncoming ? -1.75f : 1.75f, 0, z}, c.oncoming ? 1 : 2);
    ASSERT_NE(ai, nullptr);
    Hit(*ai, c.carSpeed, c.listed);
    // Either horn may sound, so the two counts are added: one contact gives one horn.
    EXPECT_EQ(record.Count("medium_horn_0") + record.Count("medium_horn_1"), 1);
    EXPECT_EQ(record.Count("ZQ"), 1);
    EXPECT_EQ(race().crashed(), c.ends);
    EXPECT_EQ(CarRace().over, c.ends);
    EXPECT_EQ(record.Count("Collsion"), c.ends ? 1 : 0);
    if (c.ends) {
      EXPECT_TRUE(car().collider->isTrigger);
      EXPECT_FALSE(ai->gameObject()->activeSelf()) << "the car hit goes back to the pool";
      EXPECT_FALSE(input().enabled());
    } else {
      // No step has run since the contact, so this is exactly the speed the handler left.
      EXPECT_FLOAT_EQ(car().speed, c.speedAfter);
    }
  }
}

TEST_F(CollisionTest, ACrashKeepsTheCarWholeThrowsPiecesAndHoldsTheCamera) {
  StartRace(RaceMode::One);
  PoolW& pool = *PoolW::Instance;  // no traffic but the car the test puts there
  pool.aiNum = 0;
  while (!pool.caraiActive.empty()) pool.HideAICar(pool.caraiActive.front()->gameObject());
  input().Accel(true);
  // These seconds give the car the speed it needs to crash, and they also fix the time of the
  // crash mark checked at the end.
  Seconds(5);
  ASSERT_FALSE(race().crashed());
  CrashEffects* effects = CrashEffects::Instance.get();
  ASSERT_NE(effects, nullptr);
  EXPECT_EQ(effects->moving(), 0);
  auto* mirror = car().backCamera->GetComponent<platform::Camera>();
  ASSERT_NE(mirror, nullptr);
  platform::GameObject* driver = car().hand.get();
  ASSERT_NE(driver, nullptr);
  // Kept in the car's own space, so it can be compared again after the car has moved and turned.
  const platform::Vec3 driverSeat =
      car().transform()->InverseTransformPoint(driver->transform().position());
  CarAI* ai = Traffic({1.75f, 0, car().transform()->position().z + 4}, 2);
  const float crashZ = car().transform()->position().z;
  Hit(*ai, car().speed, false);
  ASSERT_TRUE(race().crashed());
  Frames(3);
  EXPECT_GT(effects->moving(), 10) << "sparks and debris fly";
  const platform::Vec3 camera = car().carCamera->transform()->position();
  Seconds(1.5);
  // Body and driver stay together: nothing of the car is left behind.
  EXPECT_EQ(car().Body->transform().localPosition(), platform::Vec3(0, 0, 0));
  EXPECT_LT(glm::distance(car().transform()->InverseTransformPoint(driver->transform().position()),
                          driverSeat),
            0.01f);
  // Measured from where the car stood just before the contact.
  EXPECT_LT(car().transform()->position().z - crashZ, 15) << "it skids to a stop near the crash";
  EXPECT_LT(car().speed, 1.0f);
  EXPECT_GT(std::abs(car().transform()->eulerAngles().y), 20) << "the knock turns it";
  EXPECT_LT(glm::distance(car().carCamera->transform()->position(), camera), 12)
      << "the camera stays at the crash";
  EXPECT_LT(car().carCamera->saturation, 0.1f);
  EXPECT_TRUE(car().carCamera->colorEffectEnabled);
  EXPECT_FLOAT_EQ(mirror->saturation, car().carCamera->saturation) << "the mirror fades too";
  EXPECT_TRUE(mirror->colorEffectEnabled);
  Seconds(1);
  EXPECT_EQ(platform::Time::timeScale(), 0) << "the results stop the race";

  race().GetLife();
  EXPECT_FALSE(mirror->colorEffectEnabled);
  EXPECT_FLOAT_EQ(mirror->saturation, 1);
  EXPECT_EQ(effects->moving(), 0) << "the road is cleared for the continue";
  for (const auto& piece : effects->debris) EXPECT_FALSE(piece->activeSelf());
  EXPECT_NEAR(car().transform()->eulerAngles().y, 0, 0.01f) << "straight down the road again";
  // The countdown of the continue uses up part of these seconds before the car drives again.
  Seconds(5);
  EXPECT_LT(glm::distance(car().carCamera->transform()->position(), car().transform()->position()),
            15)
      << "the camera is back with the car";
  // The results' plot marks where the race stopped and where it went on.
  const racing::Telemetry* telemetry = racing::Telemetry::Live();
  ASSERT_NE(telemetry, nullptr);
  ASSERT_EQ(telemetry->marks().size(), 2u);
  EXPECT_EQ(telemetry->marks()[0].kind, racing::TelemetryMark::Kind::Crash);
  EXPECT_NEAR(telemetry->marks()[0].time, 5, 0.1f) << "the crash, five seconds in";
  EXPECT_EQ(telemetry->marks()[1].kind, racing::TelemetryMark::Kind::Continue);
}

}  // namespace
}  // namespace car_race_test

namespace car_race_test {
namespace {

TEST_F(CarRaceTest, ADraggedObjectSpinsTheOtherWayToThePointerAndCoasts) {
  platform::GameObject* shown = platform::GameObject::Create("Shown");
  auto* rotate = platform::GameObject::Create("Drag")->AddComponent<car::InputRotate>();
  rotate->rotateObj = shown;
  platform::PointerEvent e;
  e.position = {100, 50};
  rotate->OnPointerDown(e);
  EXPECT_FLOAT_EQ(rotate->speed, 0) << "a press stops it";
  // Only the position is filled in, so the drag is worked out from the last point: 160 - 100 = 60,
  // with the sign turned round.
  e.position = {160, 50};
  rotate->OnDrag(e);
  EXPECT_FLOAT_EQ(rotate->speed, -60) << "moved right: negative";
  rotate->OnPointerUp(e);
  Frames(1);
  const float yaw = shown->transform().localEulerAngles().y;
  // Angles may come back as 0 to 360, so a small negative turn such as -10 can read 350. Values
  // over 180 are brought below zero before the sign is checked.
  EXPECT_LT(yaw > 180 ? yaw - 360 : yaw, 0);
  Seconds(5);
  EXPECT_GT(rotate->speed, -1) << "it coasts to a stop";
}

}  // namespace
}  // namespace car_race_test

namespace car_race_test {
namespace {

TEST_F(CarRaceTest, ACarWithoutATopSpeedStillRollsAndItsNeedlesStayNumbers) {
  // The bad values go in before the race starts, so that the car is set up from them.
  CarRace().car.maxSpeed = 0;
  CarRace().car.fuel = -3;  // a broken sheet row
  StartRace(RaceMode::No);
  EXPECT_FLOAT_EQ(car().Fuel, 0) << "no negative reserve";
  input().Accel(true);
  Seconds(2);
  // With no top speed the limit cannot fall under the floor, so the car still rolls at 28 km/h.
  EXPECT_NEAR(car().CurrentSpeed, 28, 0.01f);
  // Dividing by a top speed of 0 would give infinity or NaN, which would carry on into the gear
  // and the needle's angle, so each is checked.
  EXPECT_TRUE(std::isfinite(car().Revs));
  EXPECT_TRUE(std::isfinite(car().m_GearFactor));
  EXPECT_TRUE(std::isfinite(car().speedPointer->transform().localEulerAngles().z));
  EXPECT_EQ(car().m_GearNum, 0);
}

}  // namespace
}  // namespace car_race_test

// The player's vehicle: speed, nitro, gears, contacts, crash and revive,
// wrong-way time, cameras and the steering wheel's output.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "bike/catalogue/game_mgr_rk.h"
#include "bike/race/ai_car_controller_line_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/steering_wheel_link_rk.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/prefs/store.h"
#include "race_fixture.h"

namespace race_test {
namespace {

using platform::Collision;
using platform::Vec3;

// No spawn areas: these tests place the traffic they need.
RoadLayout QuietRoad() {
  RoadLayout layout;
  layout.spawnAreas = false;
  return layout;
}

// Gives these tests a suite name of their own and serves as the base of the parameterised contact
// tests.
class VehicleTest : public RaceTest {};

// With a top speed of 460 each gear spans a fifth of it, 92 km/h: 183 is still gear 1, 184 is gear
// 2 and 460 is gear 5. On the way down the gear stops at 1, so 91 gives gear 0 while speeding up
// but gear 1 after a higher gear. The rows therefore depend on their order, because c.gear carries
// over from one to the next.
TEST_F(VehicleTest, GearFollowsTheShareOfTopSpeed) {
  SetVehicleStats(460, 10);
  LoadRaceScene(GameModeRk::One, QuietRoad());
  CarControllerLineRk& c = car();
  ASSERT_FLOAT_EQ(c.maxSpeedFromAcc, 460);
  struct Step {
    float speed;
    int gear;
    bool shiftEffect;  // isChangeGear raised by this step
  };
  // One row per speed, in the order a race would pass them.
  const Step steps[] = {
      {28, 0, false},     {91, 0, false},  {92, 1, false},  {183, 1, false},
      {184, 2, false},    {459, 4, false}, {460, 5, false}, {480, 5, false},
      {459.9f, 4, false}, {91, 1, false},  {28, 1, false},
  };
  for (const Step& s : steps) {
    // The speed is written straight into the controller and no frame runs, so nothing but Gear()
    // acts on it. The longest way between two rows is three gears, from 4 down to 1, well within
    // the eight calls.
    c.speed = s.speed;
    // At most one step a frame: enough calls to settle.
    for (int i = 0; i < 8; ++i) c.Gear();
    EXPECT_EQ(c.gear, s.gear) << "at " << s.speed << " km/h";
  }
  // The loop ends in gear 1, and Gear() does not go back to 0 by itself. Gear and flag are reset
  // by hand so that the flag seen below comes from these two calls alone.
  c.gear = 0;
  c.isChangeGear = false;
  c.speed = 92;
  c.Gear();
  EXPECT_EQ(c.gear, 1);
  EXPECT_FALSE(c.isChangeGear) << "leaving gear 0 has no shift effect";
  c.speed = 184;
  c.Gear();
  EXPECT_EQ(c.gear, 2);
  EXPECT_TRUE(c.isChangeGear);
  EXPECT_TRUE(c.isGeraUp);
}

// With no gas given, 100 falls to 85 in the first second. Ten more seconds would take off another
// 150 and end below zero, so the second check can pass only if the floor holds.
TEST_F(VehicleTest, CoastingLosesFifteenPerSecondDownToTheFloor) {
  LoadRaceScene(GameModeRk::One, QuietRoad());
  CarControllerLineRk& c = car();
  c.speed = 100;
  Seconds(1);
  EXPECT_NEAR(c.speed, 85, 0.01);
  Seconds(10);
  EXPECT_FLOAT_EQ(c.speed, CarControllerLineRk::startSpeed);
}

// The stats give a top speed of 200 and ten seconds of nitro. The checks sit just either side of
// each limit: 9.9 s leaves about 0.1 s in reserve, and 0.2 s more must stop at exactly 0 rather
// than go negative.
TEST_F(VehicleTest, NitroDrainsInItsReserveAndRefillsTenTimesSlower) {
  SetVehicleStats(200, 10);
  LoadRaceScene(GameModeRk::One, QuietRoad());
  CarControllerLineRk& c = car();
  c.gasInput = 1;
  c.fuelInput = 1;
  Seconds(9.9);
  EXPECT_GT(c.fuelSpeedUpAccTime, 0);
  EXPECT_FLOAT_EQ(c.maxSpeed, 220) << "nitro lifts the top speed by 20";
  EXPECT_NEAR(c.speed, 220, 0.01);
  EXPECT_TRUE(c.isHighSpeed);
  Seconds(0.2);
  EXPECT_FLOAT_EQ(c.fuelSpeedUpAccTime, 0);

  // Only the nitro is released. The gas stays on, so the speed settles at the vehicle's own 200
  // instead of coasting down. At a tenth of the drain rate 99 s refills about 9.9, still short of
  // full; 1.1 s more would make 10.01, which is held at 10.
  c.fuelInput = 0;
  Seconds(99);
  EXPECT_LT(c.fuelSpeedUpAccTime, 10);
  EXPECT_FLOAT_EQ(c.maxSpeed, 200);
  EXPECT_NEAR(c.speed, 200, 0.01);
  EXPECT_TRUE(c.isHighSpeed) << "at the vehicle's own top speed";
  Seconds(1.1);
  EXPECT_FLOAT_EQ(c.fuelSpeedUpAccTime, 10);
}

// One contact with a traffic vehicle and whether it must end in a crash. The result depends on the
// mode, on the difference between the two speeds and, in Timer mode, on time being left.
struct ContactCase {
  const char* name;
  GameModeRk mode;
  float playerSpeed;  // the traffic runs at 50
  float timer;        // race time left
  bool crash;
  // GoogleTest finds this by argument lookup and prints the case's name in failures instead of the
  // raw bytes of the struct.
  friend void PrintTo(const ContactCase& c, std::ostream* os) { *os << c.name; }
};

class TrafficContactTest : public VehicleTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(TrafficContactTest, CrashesOrLosesSpeed) {
  const ContactCase& k = GetParam();
  LoadRaceScene(k.mode, QuietRoad());
  CarControllerLineRk& c = car();
  AiCarControllerLineRk* other = PlaceTraffic({c.transform()->position().x, 0, 60});
  Frames(1);  // the traffic starts at its normal speed
  ASSERT_FLOAT_EQ(other->speed, 50);
  // Set after the frame above, so that the frame's own update cannot change the speed or the timer
  // before the contact is judged.
  c.speed = k.playerSpeed;
  c.gameModeTimerRunTime = k.timer;
  const Vec3 at = c.transform()->position();

  // The contact is handed to the controller directly, without physics, so the speeds at the moment
  // of impact are exactly those of the case.
  Collision hit;
  hit.gameObject = other->gameObject();
  c.OnContactBegin(hit);

  EXPECT_EQ(c.isDestroyed, k.crash);
  if (k.crash) {
    EXPECT_EQ(sound().crashes, 1);
    EXPECT_EQ(sound().horns, 0);
    EXPECT_FALSE(c.car->activeSelf()) << "the body is hidden";
    EXPECT_FALSE(c.gameObject()->GetComponent<platform::BoxCollider>()->enabled());
    EXPECT_EQ(c.destroyPosition, at);
  } else {
    // A contact without a crash costs 54 at once: 120 becomes 66, but 51 becomes -3. The floor is
    // not applied in the contact itself, which is why the startSpeed check comes one frame later.
    EXPECT_FLOAT_EQ(c.speed, k.playerSpeed - 54);
    EXPECT_EQ(sound().horns, 1);
    EXPECT_EQ(sound().crashes, 0);
    Frames(1);
    EXPECT_GE(c.speed, CarControllerLineRk::startSpeed);
  }
}

// The traffic runs at 50, so both 120 and 30 crash: being much slower counts as much as being
// faster, while a difference of 1 does not. TimerEmpty repeats the speed of TimerRunning with no
// time left and must not crash.
INSTANTIATE_TEST_SUITE_P(
    Modes, TrafficContactTest,
    ::testing::Values(ContactCase{"OneFaster", GameModeRk::One, 120, 60, true},
                      ContactCase{"OneSlower", GameModeRk::One, 30, 60, true},
                      ContactCase{"OneSameSpeed", GameModeRk::One, 51, 60, false},
                      ContactCase{"TwoFaster", GameModeRk::Two, 120, 60, true},
                      ContactCase{"TimerRunning", GameModeRk::Timer, 120, 5, true},
                      ContactCase{"TimerEmpty", GameModeRk::Timer, 120, 0, false},
                      ContactCase{"NoTrafficCrash", GameModeRk::No, 120, 60, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike the parameterised cases, the contact here comes from the physics: the vehicle accelerates
// into traffic placed 30 ahead in its own line.
TEST_F(VehicleTest, RealContactWithTrafficStopsTheRace) {
  LoadRace(GameModeRk::One, QuietRoad());
  CarControllerLineRk& c = car();
  c.gasInput = 1;
  PlaceTraffic({c.transform()->position().x, 0, c.transform()->position().z + 30});
  Seconds(4);
  EXPECT_TRUE(c.isDestroyed);
  EXPECT_EQ(c.crashCount(), 1);
  const float frozen = c.Distance();
  Seconds(1);
  EXPECT_FLOAT_EQ(c.Distance(), frozen) << "the distance stays where the crash was";
}

TEST_F(VehicleTest, WallCrashRevivesBetweenTheInnerLanesWithThirtySeconds) {
  LoadRace(GameModeRk::Timer, QuietRoad());
  CarControllerLineRk& c = car();
  c.gasInput = 1;
  platform::GameObject* wall = platform::FindObject("WallLeft");
  Collision hit;
  hit.gameObject = wall;
  Seconds(1);
  // Only z is kept from this position. The crash position's x is moved to the middle of the road,
  // so the revive does not put the vehicle back against the wall.
  const Vec3 at = c.transform()->position();
  c.OnContactBegin(hit);
  ASSERT_TRUE(c.isDestroyed);
  EXPECT_FLOAT_EQ(c.destroyPosition.x, 0) << "midway between lanes 1 and 2 (-1.75, 1.75)";
  EXPECT_FLOAT_EQ(c.destroyPosition.z, at.z);

  // Read just before the revive, so the difference is exactly the 30 seconds it grants.
  const float timerBefore = c.gameModeTimerRunTime;
  c.Revive();
  EXPECT_FALSE(c.isDestroyed);
  EXPECT_FLOAT_EQ(c.gameModeTimerRunTime, timerBefore + 30);
  EXPECT_FLOAT_EQ(c.speed, CarControllerLineRk::startSpeed);
  EXPECT_EQ(c.transform()->position(), c.destroyPosition);
  EXPECT_TRUE(c.car->activeSelf());
  EXPECT_TRUE(c.gameObject()->GetComponent<platform::BoxCollider>()->enabled());
}

// Mode No ignores traffic contacts, as the NoTrafficCrash case shows, but a wall must still end
// the ride. The vehicle is steered fully to one side until the physics reports the wall.
TEST_F(VehicleTest, RealWallContactCrashesEvenWithoutTrafficCrashes) {
  LoadRace(GameModeRk::No, QuietRoad());
  CarControllerLineRk& c = car();
  GameMgrRk::Instance().game.control = ControlRk::SteeringWheel;  // steerInput as written
  c.gasInput = 1;
  c.steerInput = -1;
  Seconds(5);
  EXPECT_TRUE(c.isDestroyed);
  EXPECT_FLOAT_EQ(c.destroyPosition.x, 0);
}

TEST_F(VehicleTest, ReviveAfterTheTimerRanOutStaysWhereTheVehicleStopped) {
  LoadRace(GameModeRk::Timer, QuietRoad());
  CarControllerLineRk& c = car();
  c.gasInput = 1;
  Seconds(3);
  c.DisableCar();  // the end rule of an empty timer: no crash, no crash position
  const Vec3 at = c.transform()->position();
  c.Revive();
  EXPECT_NEAR(c.transform()->position().z, at.z, 0.01) << "not back at the scene's origin";
}

struct WrongWayCase {
  bool reverse;
  float x;
  bool counts;
};

TEST_F(VehicleTest, WrongWayTimeCountsFromTheOncomingHalf) {
  RoadLayout layout = QuietRoad();
  // Lanes 4 apart put the middle of the road at 6, between lanes 1 and 2, and make road1f4Width
  // half a lane spacing, 2. The cases test that middle: 5.9 is still right for a forward ride, 6
  // is already wrong, and 6 is wrong for a reverse ride too.
  layout.lanes = {0, 4, 8, 12};
  LoadRaceScene(GameModeRk::Two, layout);
  CarControllerLineRk& c = car();
  ASSERT_FLOAT_EQ(c.road1f4Width, 2);
  const WrongWayCase cases[] = {
      {false, 5.9f, false}, {false, 6, true}, {false, 12, true},
      {true, 6.1f, false},  {true, 6, true},  {true, 0, true},
  };
  for (const auto& k : cases) {
    c.is01WayRunReverse = k.reverse;
    // The time adds up from call to call. Without this reset a case that must not count would
    // still see the time of an earlier one.
    c.errorRoadRunTime = 0;
    c.transform()->SetPosition({k.x, 0, c.transform()->position().z});
    c.CheckErrorRoedRun();
    EXPECT_EQ(c.isRunErrorRoad, k.counts) << "reverse " << k.reverse << " x " << k.x;
    EXPECT_EQ(c.errorRoadRunTime > 0, k.counts) << "reverse " << k.reverse << " x " << k.x;
  }
}

TEST_F(VehicleTest, WrongWayTimeIsNotCountedOutsideModeTwo) {
  LoadRaceScene(GameModeRk::One, QuietRoad());
  CarControllerLineRk& c = car();
  // One lane spacing of 3.5 beyond lane 2 at 1.75, so on the half that would count in mode Two.
  c.transform()->SetPosition({5.25f, 0, 0});
  Frames(10);
  EXPECT_FLOAT_EQ(c.errorRoadRunTime, 0);
  EXPECT_FALSE(c.isRunErrorRoad);
}

TEST_F(VehicleTest, SpeedScoreByBand) {
  LoadRaceScene(GameModeRk::No, QuietRoad());
  CarControllerLineRk& c = car();
  // Each pair sits at the edge of a band: below 60 earns nothing, 60 up to just under 100 earns 30
  // a second, and 100 earns 50. One call covers a step of 0.02 s, so the expected gains are 0, 0.6
  // and 1.
  const struct { float speed, perSecond; } bands[] = {{59.9f, 0}, {60, 30}, {99.9f, 30}, {100, 50}};
  for (const auto& b : bands) {
    c.score = 0;
    c.speed = b.speed;
    c.UpdateScore();
    EXPECT_NEAR(c.score, b.perSecond * 0.02f, 1e-5) << b.speed;
  }
}

// The first change must lead to the camera behind and the second back inside, so the test relies
// on the inside camera being the one chosen at the start.
TEST_F(VehicleTest, ChangeCameraTwiceReturnsAndStoresIt) {
  LoadRaceScene(GameModeRk::One, QuietRoad());
  CarControllerLineRk& c = car();
  GamesRk& game = GameMgrRk::Instance().game;
  const CameraCarRk first = game.CameraCar();
  c.ChangeCamera();
  EXPECT_NE(game.CameraCar(), first);
  EXPECT_TRUE(c.carCameraContainer->transform().IsChildOf(&c.cameraBehind->transform()));
  c.ChangeCamera();
  EXPECT_EQ(game.CameraCar(), first);
  EXPECT_EQ(platform::Prefs::GetInt(GamesRk::INT_CAMERA_CAR, -1), static_cast<int>(first));
  EXPECT_TRUE(c.carCameraContainer->transform().IsChildOf(&c.cameraInCar->transform()));
}

TEST(SteeringWheelOutput, NearestHundredthHalvesToEven) {
  const struct {
    float angle, max, out;
  } cases[] = {{100, 200, 0.5f},   {-200, 200, -1},      {0.5f, 100, 0.0f},     {1.5f, 100, 0.02f},
               {2.5f, 100, 0.02f}, {-1.5f, 100, -0.02f}, {33.333f, 100, 0.33f}, {5, 0, 0}};
  for (const auto& k : cases)
    EXPECT_FLOAT_EQ(SteeringWheelOutput(k.angle, k.max), k.out) << k.angle << "/" << k.max;
}

}  // namespace
}  // namespace race_test

// The race from its scene to its end: the intro flight, the countdown, the
// autopilot and a seeded race that repeats.
#include <gtest/gtest.h>

#include "car/race/autopilot.h"
#include "car/race/game_controller.h"
#include "car/race/game_play.h"
#include "car/race/line_car_control.h"
#include "car/race/race_cameras.h"
#include "car/race/race_program.h"
#include "car/race/race_screens.h"
#include "car/race/skid_marks.h"
#include "car_race_fixture.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"

namespace car_race_test {
namespace {

// The view is chosen before the scene loads, because the flight is already under way when LoadRace
// returns. The test then follows the hand-over: flight, countdown with time frozen, race.
TEST_F(CarRaceTest, TheIntroFlightEndsBeforeTheCountdownStarts) {
  CarRace().cameraType = 0;
  LoadRace(RaceMode::One);
  auto* flight = platform::FindObjectOfType<StartCameraAni>();
  ASSERT_NE(flight, nullptr);
  EXPECT_TRUE(flight->flying());
  EXPECT_FALSE(car().carCamera->gameObject()->activeInHierarchy()) << "the race camera waits";
  int framesFlying = 0;
  // The flight is over when the search no longer finds its component. The limit of 500 frames
  // keeps a flight that never ends from hanging the test; it fails on the measured time instead.
  while (platform::FindObjectOfType<StartCameraAni>() && framesFlying < 500) {
    EXPECT_EQ(race().countdowns(), 0) << "no countdown during the flight";
    EXPECT_EQ(platform::Time::timeScale(), 1);
    Frames(1);
    ++framesFlying;
  }
  // Two waypoints, view 0: a one-second leg and a half-second leg, though
  // the car rolls on under the camera all the while.
  EXPECT_NEAR(framesFlying * platform::Time::kFixedStep, 1.5, 0.1);
  // Exactly one countdown, begun by the end of the flight: the loop has just seen zero in every
  // frame before it.
  EXPECT_EQ(race().countdowns(), 1);
  EXPECT_TRUE(car().carCamera->gameObject()->activeInHierarchy());
  EXPECT_FALSE(race().start);
  EXPECT_EQ(platform::Time::timeScale(), 0) << "the countdown runs with the race frozen";
  // The time scale is 0 at this point, so the countdown has to run on unscaled time; on scaled
  // time it would never finish and the race would stay frozen.
  Seconds(3.1);
  EXPECT_TRUE(race().start);
  EXPECT_EQ(platform::Time::timeScale(), 1);
}

// View 1 flies the cockpit path: 1 s for the first leg and 0.25 s for the second, 1.25 s in all.
// The tolerance of 0.1 s is narrow enough to tell it from the 1.5 s of view 0.
TEST_F(CarRaceTest, TheCockpitFlightTakesAQuarterSecondForItsSecondLeg) {
  CarRace().cameraType = 1;
  LoadRace(RaceMode::One);
  int frames = 0;
  while (platform::FindObjectOfType<StartCameraAni>() && frames < 500) {
    Frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames * platform::Time::kFixedStep, 1.25, 0.1);
  EXPECT_EQ(race().countdowns(), 1);
}

TEST_F(CarRaceTest, AFlightWithMoreThanTwoWaypointsStillEnds) {
  LoadRace(RaceMode::One);
  auto* flight = platform::FindObjectOfType<StartCameraAni>();
  ASSERT_NE(flight, nullptr);
  // The extra waypoint is a child of the car, so its position is relative to the car and moves
  // along with it.
  platform::GameObject* extra = platform::GameObject::Create("Path0_2", car().transform());
  extra->transform().SetLocalPosition({0, 4, -10});
  flight->cameraPaths.emplace_back(extra);
  // The flight began when the scene loaded, so it is started again here to run over the longer
  // list from its first waypoint.
  flight->StartAni(0);
  Seconds(3);
  EXPECT_EQ(platform::FindObjectOfType<StartCameraAni>(), nullptr);
  EXPECT_GE(race().countdowns(), 1);
}

// Follows one shot on its clock: at 0.2 s no fade yet, at 0.28 s the fade runs but the index is
// still 0, at 0.78 s the index is 1. The index therefore moves on after the fade has begun, not at
// the cut itself.
TEST_F(CarRaceTest, ATourShotOfSpeedTwoLastsAQuarterSecond) {
  LoadRace(RaceMode::One);
  platform::GameObject* rig = platform::GameObject::Create("Tour");
  auto* tour = rig->AddComponent<CameraMove>();
  tour->currentCamera = platform::GameObject::Create("TourCamera");
  CameraMovePosition shot;
  shot.startPos = platform::GameObject::Create("From");
  shot.endPos = platform::GameObject::Create("To");
  shot.endPos->transform().SetPosition({10, 0, 0});
  shot.t = 2;
  // The same shot is entered twice so that there is a second index to move on to.
  tour->points = {shot, shot};
  tour->mat = std::make_shared<platform::Material>();
  tour->PlayCameraAni();
  EXPECT_FLOAT_EQ(tour->panelAlpha(), 1) << "the tour opens from black";
  Seconds(0.2);
  EXPECT_FALSE(tour->isChanging);
  Seconds(0.08);
  EXPECT_TRUE(tour->isChanging) << "the cut fade after 0.25 s";
  EXPECT_EQ(tour->currentIndex, 0);
  Seconds(0.5);
  EXPECT_EQ(tour->currentIndex, 1);
}

// Lays three times as many marks as the ring holds, half a unit apart. Each call passes in the
// index that the one before returned, beginning with -1 as there is no earlier mark.
TEST_F(CarRaceTest, SkidMarksKeepAFixedRing) {
  LoadRace(RaceMode::One);
  auto* marks = platform::FindObjectOfType<SkidMarks>();
  ASSERT_NE(marks, nullptr);
  const std::size_t vertices = marks->mesh()->vertices.size();
  int last = -1;
  for (int i = 0; i < SkidMarks::kMaxMarks * 3; ++i)
    last = marks->AddSkidMark({0, 0, i * 0.5f}, {0, 1, 0}, 1, last);
  // The count stops at kMaxMarks and the vertex array keeps the size it had before the first mark,
  // so old marks are overwritten in place and a long race does not grow the mesh.
  EXPECT_EQ(marks->markCount(), SkidMarks::kMaxMarks);
  EXPECT_EQ(marks->mesh()->vertices.size(), vertices);
}

// The autopilot is enabled before the race starts, and the assertion confirms that the car then
// carries its component; without it the car would get no input and the figures below would mean
// nothing.
TEST_F(CarRaceTest, TheAutopilotDrivesARaceToItsEnd) {
  EnableAutopilot(true);
  StartRace(RaceMode::One);
  ASSERT_NE(car().gameObject()->GetComponent<CarAutopilot>(), nullptr);
  // Runs until the crash or for 6000 frames at the most, so a race that never crashes still ends.
  // The figures below are low floors, not expected results.
  for (int i = 0; i < 120 * 50 && !race().crashed(); ++i) Frames(1);
  const nlohmann::json report = RaceReport();
  EXPECT_GT(report["distance"].get<float>(), 1.0f) << report.dump();
  EXPECT_GT(report["score"].get<int>(), 1000) << report.dump();
  EXPECT_GT(report["overtakes"].get<int>(), 0) << report.dump();
}

// Seeds the generator before the scene loads, so that random draws made while loading come from
// the seeded sequence too. The game time is taken out of the report, which leaves the comparison
// to what happened in the race.
nlohmann::json SeededRace(CarRaceTest& test, std::uint64_t seed) {
  (void)test;
  platform::Random::Seed(seed);
  EnableAutopilot(true);
  CarRace().mode = RaceMode::No;
  platform::SceneManager::LoadScene(kRaceScene);
  platform::Engine::Get().RunSeconds(60);
  nlohmann::json report = RaceReport();
  report.erase("gameTime");
  return report;
}

// The fixture is torn down and set up by hand between the runs, and its record emptied, so the
// second race starts from the same state as the first. Leaving out any of these would carry state
// over and could make the reports differ.
TEST_F(CarRaceTest, ASeededRaceRepeatsExactly) {
  const nlohmann::json first = SeededRace(*this, 42);
  TearDown();
  record = {};
  SetUp();
  const nlohmann::json second = SeededRace(*this, 42);
  EXPECT_EQ(first.dump(), second.dump());
  // Two races in which nothing happened would also match; an overtake shows that traffic was
  // really met.
  EXPECT_GT(first["overtakes"].get<int>(), 0);
}

}  // namespace
}  // namespace car_race_test

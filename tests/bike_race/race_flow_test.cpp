// Race set-up, start and the end rule of each mode.
#include <gtest/gtest.h>

#include <map>
#include <ostream>

#include "bike/catalogue/game_mgr_rk.h"
#include "bike/catalogue/player_manager_rk.h"
#include "bike/race/ai_cars_in_play_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/game_over_rk.h"
#include "bike/race/game_update_rk.h"
#include "bike/race/game_update_ui_anim_rk.h"
#include "bike/race/load_level_un_destroy_rk.h"
#include "bike/race/play_game_manager_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "bike/race/race_screens.h"
#include "bike/race/road_manager_rk.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "race_fixture.h"

namespace race_test {
namespace {

using platform::GameObject;

// Checks how a race is set up, started and ended, on roads without spawn areas so that the only
// traffic is what a test places. The ending tests load a race, cause a wall contact or empty the
// timer by hand, and run frames in which the end rule notices it. Results are read from the screen
// listener, the counters of GameOverRk and the shared game state. The rule acts only while
// PLAY_PANEL is current, so a test that goes on after an ending or a pause must set that state
// again. The last two tests use small scenes of their own for the automatic ride and the kept
// object.
class RaceFlowTest : public RaceTest {
 protected:
  RoadLayout Quiet() {
    RoadLayout layout;
    layout.spawnAreas = false;
    return layout;
  }
  GameOverRk& over() { return *platform::FindObjectOfType<GameOverRk>(); }
  // Calls the contact handler directly with only the wall object filled in, so the crash does not
  // depend on speed, steering or a physics step. The race scene must be loaded, since both the
  // wall and the vehicle come from it.
  void HitWall() {
    platform::Collision hit;
    hit.gameObject = platform::FindObject("WallLeft");
    car().OnContactBegin(hit);
  }
};

TEST_F(RaceFlowTest, TheStartLaneIsOneOfTheInnerLanes) {
  LoadRaceScene(GameModeRk::One, Quiet());
  std::map<float, int> lanes;
  for (int i = 0; i < 400; ++i) {
    PlayerCarsInPlayRk::NewInstance().Init(false);
    CarControllerLineRk* c = PlayerCarsInPlayRk::Instance().playerCar.get();
    ASSERT_NE(c, nullptr);
    // The exact x serves as the key. 1.75 has an exact float value, so the literals below find the
    // same entries, and a vehicle placed even slightly off a lane would add a third entry and fail
    // the size check.
    ++lanes[c->transform()->position().x];
    platform::DestroyNow(c->gameObject());
  }
  ASSERT_EQ(lanes.size(), 2u) << "lanes 1 and 2 only";
  // Asked with count before operator[] is used below, because operator[] would insert a missing
  // lane with a count of 0.
  EXPECT_EQ(lanes.count(-1.75f) + lanes.count(1.75f), 2u);
  // Equal chance: 200 each expected, a fair coin stays well within 150..250.
  EXPECT_GT(lanes[-1.75f], 150);
  // 400 fair draws have a standard deviation of 10, so 150 lies five deviations below the expected
  // 200.
  EXPECT_GT(lanes[1.75f], 150);
}

TEST_F(RaceFlowTest, StartingTheRaceOnce) {
  // Cleared before the load so that the check after StartGame shows that the flag was set again.
  PlayerManagerRk::Instance().player.isPlayed = false;
  LoadRaceScene(GameModeRk::Timer, Quiet());
  platform::Time::SetTimeScale(0);  // the countdown froze it
  PlayGameManagerRk::Instance().StartGame();
  EXPECT_TRUE(PlayGameManagerRk::isGameStarted);
  EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1);
  EXPECT_TRUE(PlayerManagerRk::Instance().player.IsPlayed());
  ASSERT_TRUE(GameUpdateRk::Instance->started());
  // A second "GO" must not start a second set of routines.
  PlayGameManagerRk::Instance().StartGame();
  Seconds(10);
  EXPECT_EQ(AiCarsInPlayRk::Instance().spawnedCount(), 0) << "no spawn areas in this road";
}

// One ending to try: crash and timerOut say what the test causes, broken and offers how many times
// the broken panel and the continue offer must then appear.
struct EndCase {
  const char* name;
  GameModeRk mode;
  bool crash;
  bool timerOut;
  int broken, offers;
  // GoogleTest finds this by its name and prints the case with it; otherwise a failure would list
  // the bytes of the struct.
  friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class EndRuleTest : public RaceFlowTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndRuleTest, FiresOnce) {
  const EndCase& k = GetParam();
  LoadRace(k.mode, Quiet());
  int hides = 0, broken = 0, offers = 0;
  RaceScreenCalls calls;
  calls.hidePlayPanel = [&] { ++hides; };
  calls.showBrokenPanel = [&] { ++broken; };
  calls.showContinuePanel = [&] { ++offers; };
  SetRaceScreenListener(calls);
  ASSERT_EQ(GameMgrRk::GameState(), GameState::PLAY_PANEL);
  Frames(5);
  // Both in the same frame when the case says so.
  if (k.crash) HitWall();
  // Set between the same two frames as the crash, so the rule meets both at once. In Timer mode
  // the empty timer then takes precedence: no broken panel and one offer.
  if (k.timerOut) car().gameModeTimerRunTime = 0;
  // The cause persists over these 60 frames, so a rule that fired again on later frames would push
  // the counts above 1.
  Frames(60);
  EXPECT_EQ(broken, k.broken);
  EXPECT_EQ(offers, k.offers);
  // The HUD is hidden once for whichever panel comes up, so the sum is 1 for an ending and 0 for
  // OneRunning.
  EXPECT_EQ(hides, k.broken + k.offers);
  if (k.offers) {
    EXPECT_FALSE(car().car->activeSelf()) << "the empty timer disables the vehicle";
    EXPECT_EQ(car().isDestroyed, k.crash) << "without a crash of its own";
  }
  // The callbacks refer to local variables of this test, so they must be removed before it
  // returns.
  SetRaceScreenListener({});
}

// OneRunning is the control with no cause and no panel. The names become part of the test names,
// so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Modes, EndRuleTest,
    ::testing::Values(EndCase{"OneCrash", GameModeRk::One, true, false, 1, 0},
                      EndCase{"TwoCrash", GameModeRk::Two, true, false, 1, 0},
                      EndCase{"TimerOut", GameModeRk::Timer, false, true, 0, 1},
                      EndCase{"TimerOutWinsOverCrash", GameModeRk::Timer, true, true, 0, 1},
                      EndCase{"TimerCrash", GameModeRk::Timer, true, false, 1, 0},
                      EndCase{"NoWall", GameModeRk::No, true, false, 1, 0},
                      EndCase{"OneRunning", GameModeRk::One, false, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaceFlowTest, TheEndRuleWaitsWhileAnotherScreenIsCurrent) {
  LoadRace(GameModeRk::Timer, Quiet());
  GameMgrRk::SetGameState(GameState::PAUSE_PANEL);
  car().gameModeTimerRunTime = 0;
  Frames(30);
  EXPECT_EQ(over().continueShown(), 0);
  EXPECT_TRUE(car().car->activeSelf());
  GameMgrRk::SetGameState(GameState::PLAY_PANEL);
  // The timer ran out during the pause and is still empty, so the ending was only put off: one
  // frame with PLAY_PANEL current is enough to bring the offer.
  Frames(1);
  EXPECT_EQ(over().continueShown(), 1);
}

TEST_F(RaceFlowTest, AReviveReArmsTheRule) {
  LoadRace(GameModeRk::One, Quiet());
  HitWall();
  Frames(5);
  ASSERT_EQ(over().brokenShown(), 1);
  car().Revive();
  GameMgrRk::SetGameState(GameState::PLAY_PANEL);  // the HUD shown again
  Frames(5);
  // Without a new crash the count stays at 1, so the crash before the revive is not counted twice.
  // The next wall contact has to bring it to 2.
  EXPECT_EQ(over().brokenShown(), 1);
  HitWall();
  Frames(5);
  EXPECT_EQ(over().brokenShown(), 2);
}

TEST_F(RaceFlowTest, NoModeTrafficNeverEndsTheRace) {
  LoadRace(GameModeRk::No, Quiet());
  CarControllerLineRk& c = car();
  c.gasInput = 1;
  // A wall ends this mode too, as the NoWall case shows. Traffic must not, even when placed 20 m
  // ahead at the vehicle's own x with the gas held.
  PlaceTraffic({c.transform()->position().x, 0, c.transform()->position().z + 20});
  Seconds(5);
  EXPECT_FALSE(c.isDestroyed);
  EXPECT_EQ(over().brokenShown(), 0);
  EXPECT_EQ(c.nearMiss, 0);
  EXPECT_EQ(GameMgrRk::GameState(), GameState::PLAY_PANEL);
}

TEST_F(RaceFlowTest, TheAutomaticRideGivesTimeItsPaceBack) {
  RegisterRaceScene(Quiet());
  platform::SceneManager::Register(1, "Garage", [] {
    // The road of the race scene, without its race set-up.
    GameObject* start = GameObject::Create("PlayerPos");
    start->transform().SetPosition({3, 0, 0});
    GameObject* marker = GameObject::Create("RoadX0");
    auto* road = GameObject::Create("RoadManager")->AddComponent<RoadManagerRk>();
    // The markers stay where they are created while the start point is moved to x 3, so the x
    // check below tells a vehicle placed at the start point from one placed at a road position.
    road->roadXPoses = {marker, marker};
    road->playerPos = start;
    GameObject::Create("Ride")->AddComponent<GameUpdateUiAnimRk>();
  });
  platform::Time::SetTimeScale(0);  // as a race left from its results leaves it
  platform::SceneManager::LoadScene(1);
  // LoadScene only requests the load; this frame carries it out, and the ride can be looked up
  // afterwards.
  Frames(1);
  auto* ride = platform::FindObjectOfType<GameUpdateUiAnimRk>();
  ASSERT_NE(ride, nullptr);
  ASSERT_TRUE(ride->playerCar);
  EXPECT_FALSE(ride->isCompleteMoveCamera);
  Frames(1);  // the vehicle starts and reports its camera in place
  EXPECT_TRUE(ride->isCompleteMoveCamera);
  EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1);
  EXPECT_FLOAT_EQ(ride->playerCar->transform()->position().x, 3) << "at the start point itself";
  Seconds(1);
  EXPECT_FLOAT_EQ(ride->playerCar->speed, 140);
}

TEST_F(RaceFlowTest, OnlyTheFirstKeptObjectSurvives) {
  // The returned builder runs later, when its scene loads. It copies only the pointer, which stays
  // valid because the names are string literals.
  const auto keeper = [](const char* name) {
    return [name] { GameObject::Create(name)->AddComponent<LoadLevelUnDestroyRk>(); };
  };
  platform::SceneManager::Register(0, "Title", keeper("First"));
  platform::SceneManager::Register(1, "Garage", keeper("Second"));
  platform::SceneManager::LoadScene(0);
  Frames(2);
  platform::SceneManager::LoadScene(1);
  Frames(2);
  // First was created in scene 0, so finding it now shows that it outlived its scene. Second is
  // gone although its own scene is the current one.
  EXPECT_NE(platform::FindObject("First"), nullptr);
  EXPECT_EQ(platform::FindObject("Second"), nullptr);
  EXPECT_EQ(LoadLevelUnDestroyRk::Instance.get(), platform::FindObject("First"));
}

}  // namespace
}  // namespace race_test

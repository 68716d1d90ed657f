// The car game as a player goes through it, from a fresh data folder, through
// the device-services simulator and the named buttons: menu, garage (free
// coins, a car bought with coins and one with adverts, an upgrade, a paint),
// map (one bought), mode, loading and the race; and the same garage when the
// device cancels or cannot fill the adverts.

#include <gtest/gtest.h>

#include "app/player_prefs.h"
#include "car/catalogue/game_imp_pz.h"
#include "car/race/game_controller.h"
#include "car/race/game_play.h"
#include "car/screens/cars_view.h"
#include "car/screens/map_view.h"
#include "car/screens/over_view.h"
#include "car/screens/pause_view.h"
#include "car/screens/screens_autopilot.h"
#include "car/screens/screens_report.h"
#include "car_screens/screens_fixture.h"
#include "platform/i18n/number_format.h"
#include "platform/java/simulator/device_simulator.h"

namespace car_test {
namespace {

using platform::java::ServicesPolicy;

class CarJourney : public CarScreens {
 protected:
  void ShowCar(int id) {
    for (int i = 0; i < 8 && cars().currentCar->id != id; ++i) ASSERT_TRUE(Press("btnNextCar"));
    ASSERT_EQ(cars().currentCar->id, id);
  }
  // The garage's way on: map, mode, and the race until its clock runs.
  void IntoTheRace() {
    ASSERT_TRUE(Press("btnNext"));
    ASSERT_EQ(State(), "MAP");
    ASSERT_TRUE(Press("btnNext"));
    ASSERT_EQ(State(), "MODE");
    ASSERT_TRUE(Press("btnPlay"));
    ASSERT_TRUE(LoopUntil([] { return SceneIndex() >= car::SceneNames::kFirstPlayIndex; }, 15));
    Loop(0.5);
    PassTheTutorial();
    ASSERT_TRUE(LoopUntil([] { return car::LiveRace() && car::LiveRace()->start; }, 30));
    ASSERT_EQ(platform::Time::timeScale(), 1);
  }
  // The first race opens on the two-page tutorial, the game held still.
  void PassTheTutorial() {
    ASSERT_EQ(State(), "REMINDER");
    EXPECT_EQ(platform::Time::timeScale(), 0);
    ASSERT_TRUE(Press("btnInputOk"));
    EXPECT_EQ(State(), "REMINDER");
    ASSERT_TRUE(Press("btnControlOk"));
    EXPECT_NE(State(), "REMINDER");
    EXPECT_EQ(platform::Time::timeScale(), 1);
  }
  // The crash as the traffic's collision reports it, then the crash view.
  void Crash() {
    car::GameController* race = car::LiveRace();
    ASSERT_NE(race, nullptr);
    race->CarCollisionOver(nullptr);
    EXPECT_EQ(State(), "CRASHED");
    ASSERT_TRUE(LoopUntil([] { return State() == "CONTINUE"; }, 4));
    EXPECT_EQ(platform::Time::timeScale(), 0);
  }
  // The results table, past the car offer a short race can bring.
  void ReachResults() {
    ASSERT_TRUE(
        LoopUntil([] { return over().stage() == car::OverViewPresenter::Stage::Results; }, 10));
    Loop(0.2);
    if (State() == "OFFER") {
      ASSERT_TRUE(Press("btnCanel"));
    }
    EXPECT_EQ(State(), "RESULTS");
  }
  static car::OverViewPresenter& over() { return *car::OverViewPresenter::Instance; }
  int PressUntilCoins(int more) {
    const int before = players().Coins();
    EXPECT_TRUE(Press("btnGetFree"));
    LoopUntil([&] { return players().Coins() >= before + more; }, 8);
    return players().Coins() - before;
  }
};

TEST_F(CarJourney, FromTheMenuThroughTheGarageAndTheMapIntoARace) {
  EXPECT_EQ(Text("txtCoins"), "0");
  EnterGarage();
  EXPECT_EQ(Text("txtCarName"), "Sprint");

  // Free coins for an advert, with the coin shower.
  const int freeCoins = PressUntilCoins(1);
  EXPECT_GT(freeCoins, 0);
  EXPECT_EQ(Text("txtPlayerCoin"), platform::FormatInteger(players().Coins()));

  // A car for coins: the price, the wallet, the way on.
  car::Car& mistral = cars().cars[1];
  ShowCar(1);
  EXPECT_EQ(State(), "GARAGE");
  EXPECT_EQ(Text("txtCarCoinC"), "12,000");
  players().AddCoins(12000 + 400 + 1000 - players().Coins());
  ASSERT_TRUE(Press("btnBuyCar"));
  EXPECT_FALSE(mistral.Locked());
  EXPECT_EQ(players().Coins(), 1400);
  // Upgrade its brakes once, then paint it.
  const int brakePrice = mistral.NextBrakePrice();
  ASSERT_TRUE(Press("btnUpBrake"));
  EXPECT_EQ(mistral.BrakeLevel(), 1);
  EXPECT_EQ(players().Coins(), 1400 - brakePrice);
  players().AddCoins(1000 - players().Coins());
  ASSERT_TRUE(Press("btnColor"));
  ASSERT_TRUE(Press("btnColor2"));
  ASSERT_TRUE(Press("btnApplyColor"));
  EXPECT_EQ(players().Coins(), 0);
  EXPECT_EQ(app::PlayerPrefs::GetColor("CarOK1", {1, 1, 1, 1}), mistral.color);

  // A car for adverts: three of them.
  car::Car& vortex = cars().cars[2];
  ShowCar(2);
  for (int ad = 1; ad <= 3; ++ad) {
    EXPECT_EQ(Text("txtCarCoinA"), std::to_string(4 - ad));
    ASSERT_TRUE(Press("btnBuyCar"));
    ASSERT_TRUE(LoopUntil([&] { return vortex.AdNum() == ad; }, 8)) << ad;
    Loop(0.2);
  }
  EXPECT_FALSE(vortex.Locked());
  EXPECT_EQ(State(), "GARAGE");

  // On to the map: buy the canyon with coins, then the mode and the race.
  ASSERT_TRUE(Press("btnNext"));
  EXPECT_EQ(State(), "MAP");
  car::Map& canyon = maps().mapList[1];
  players().AddCoins(static_cast<int>(canyon.Price()));
  ASSERT_TRUE(Press("btnLocked1"));
  EXPECT_FALSE(canyon.Locked());
  ASSERT_TRUE(Press("btnMap1"));
  EXPECT_EQ(maps().currentMap, &canyon);
  ASSERT_TRUE(Press("btnNext"));
  EXPECT_EQ(State(), "MODE");
  ASSERT_TRUE(Press("btnType1"));
  ASSERT_TRUE(Press("btnPlay"));
  EXPECT_EQ(car::ScreensReport()["gameState"], "LOADING");
  ASSERT_TRUE(LoopUntil([] { return SceneIndex() == car::SceneNames::kFirstPlayIndex + 1; }, 15));
  Loop(0.5);
  PassTheTutorial();
  EXPECT_EQ(car::ScreensReport()["gameState"], "RACE");
  EXPECT_EQ(maps().currentMap->type, car::ModeType::Two);
  EXPECT_EQ(cars().currentCar->id, 2);
}

TEST_F(CarJourney, TheAutopilotTakesTheMenuGarageMapAndModeIntoTheRace) {
  car::ScreensAutopilot::enabled = true;
  const bool raced = LoopUntil([] { return SceneIndex() >= car::SceneNames::kFirstPlayIndex; }, 30);
  car::ScreensAutopilot::enabled = false;
  EXPECT_TRUE(raced);
}

TEST_F(CarJourney, FromTheGarageThroughACrashAContinueAndTheResultsBackToTheMenu) {
  EnterGarage();
  // A car for coins, one upgrade, a paint.
  car::Car& mistral = cars().cars[1];
  ShowCar(1);
  players().AddCoins(12000 + mistral.NextBrakePrice() + 1000);
  ASSERT_TRUE(Press("btnBuyCar"));
  ASSERT_FALSE(mistral.Locked());
  ASSERT_TRUE(Press("btnUpBrake"));
  EXPECT_EQ(mistral.BrakeLevel(), 1);
  ASSERT_TRUE(Press("btnColor"));
  ASSERT_TRUE(Press("btnColor2"));
  ASSERT_TRUE(Press("btnApplyColor"));
  EXPECT_EQ(players().Coins(), 0);
  IntoTheRace();
  EXPECT_EQ(State(), "RACE");
  EXPECT_EQ(cars().currentCar->id, 1);
  // The race writes its figures on the information screen.
  Loop(3);
  car::GameController* race = car::LiveRace();
  EXPECT_EQ(Text("txtScore"), std::to_string(static_cast<int>(race->score)));
  EXPECT_NE(Text("txtCurrentSpeed"), "<no txtCurrentSpeed>");

  // First crash: the continue offer pays out through the advert.
  Crash();
  const int afterFirst = players().Coins();
  EXPECT_EQ(afterFirst, over().overArgs->totalCoins());
  EXPECT_EQ(over().overArgs->score(), race->lastOver().score);
  ASSERT_TRUE(Press("btnFree"));
  ASSERT_TRUE(LoopUntil([&] { return !race->crashed(); }, 8));
  EXPECT_EQ(over().stage(), car::OverViewPresenter::Stage::Hidden);
  // The resume countdown runs, then the race goes on with its score.
  ASSERT_TRUE(LoopUntil([] { return platform::Time::timeScale() == 1; }, 4));
  EXPECT_EQ(race->countdowns(), 2);
  EXPECT_EQ(State(), "RACE");
  Loop(2);
  EXPECT_FALSE(car::CarRace().over);

  // Second crash: declined, the results table after the game-over event.
  Crash();
  ASSERT_TRUE(Press("btnCancel"));
  ReachResults();
  EXPECT_EQ(players().Coins(), afterFirst + over().overArgs->totalCoins());
  EXPECT_EQ(Text("txtTotalCoins"), std::to_string(over().overArgs->totalCoins()));

  // Back to the garage, then the menu.
  ASSERT_TRUE(Press("btnMenu"));
  ASSERT_TRUE(LoopUntil([] { return SceneIndex() == car::SceneNames::kGarageIndex; }, 10));
  EXPECT_EQ(platform::Time::timeScale(), 1);
  ASSERT_TRUE(LoopUntil([] { return State() == "GARAGE"; }, 5));
  ASSERT_TRUE(Press("btnBack"));
  ASSERT_TRUE(LoopUntil([] { return SceneIndex() == car::SceneNames::kStartIndex; }, 10));
  ASSERT_TRUE(LoopUntil([] { return State() == "MENU"; }, 5));
}

TEST_F(CarJourney, ThePauseButtonStopsTheRaceAndResumeCountsItBackIn) {
  EnterGarage();
  IntoTheRace();
  ASSERT_TRUE(Press("btnPause"));
  ASSERT_TRUE(LoopUntil([] { return State() == "PAUSE"; }, 6));
  EXPECT_EQ(platform::Time::timeScale(), 0);
  EXPECT_EQ(Text("txtScore"), std::to_string(static_cast<int>(car::LiveRace()->score)));
  ASSERT_TRUE(Press("btnResume"));
  EXPECT_EQ(platform::Time::timeScale(), 0);
  // The advert the pause brought may still cover the game; then the countdown.
  ASSERT_TRUE(LoopUntil([] { return platform::Time::timeScale() == 1; }, 6));
  EXPECT_EQ(State(), "RACE");
}

TEST_F(CarJourney, AOneTimeTipHoldsTheRaceUntilItIsAnsweredThenCountsBackIn) {
  EnterGarage();
  IntoTheRace();
  car::RaceScreens::Current().CreateFristTs(car::TStype::OverTakeCombo);
  Loop(0.1);
  ASSERT_EQ(State(), "TIP");
  EXPECT_EQ(Text("txtTipTitle"), "COMBO");
  EXPECT_EQ(platform::Time::timeScale(), 0);
  ASSERT_TRUE(Press("btnOk"));
  EXPECT_EQ(State(), "RACE");
  EXPECT_EQ(platform::Time::timeScale(), 0);  // the resume countdown first
  ASSERT_TRUE(LoopUntil([] { return platform::Time::timeScale() == 1; }, 3));
}

TEST_F(CarJourney, TheAutopilotTakesTheAdvertContinueOnceThenTheResults) {
  EnterGarage();
  IntoTheRace();
  car::ScreensAutopilot::enabled = true;
  car::GameController* race = car::LiveRace();
  Crash();
  ASSERT_TRUE(LoopUntil([&] { return !race->crashed(); }, 10));
  ASSERT_TRUE(LoopUntil([] { return platform::Time::timeScale() == 1; }, 4));
  Crash();
  const bool results = LoopUntil([] { return State() == "RESULTS"; }, 10);
  car::ScreensAutopilot::enabled = false;
  EXPECT_TRUE(results);
  EXPECT_EQ(race->countdowns(), 2);
}

// Two tips in one moment open one over the other: the autopilot answers the
// one on top, then the one beneath, and the race counts back in.
TEST_F(CarJourney, TheAutopilotAnswersTwoTipsOpenAtOnce) {
  EnterGarage();
  IntoTheRace();
  car::RaceScreens::Current().CreateFristTs(car::TStype::OverTakeCombo);
  car::RaceScreens::Current().CreateFristTs(car::TStype::HighSpeed);
  Loop(0.1);
  ASSERT_EQ(State(), "TIP");
  car::ScreensAutopilot::enabled = true;
  const bool answered = LoopUntil([] { return State() == "RACE"; }, 6);
  car::ScreensAutopilot::enabled = false;
  EXPECT_TRUE(answered) << State();
  EXPECT_TRUE(LoopUntil([] { return platform::Time::timeScale() == 1; }, 4));
}

// What a device that cancels or cannot fill adverts leaves: nothing granted,
// nothing broken, the way on still open.
class CarJourneyRefused : public CarJourney,
                          public ::testing::WithParamInterface<ServicesPolicy> {};

TEST_P(CarJourneyRefused, AdvertsThatNeverPayLeaveEverythingAsItWas) {
  sim->SetPolicy(GetParam());
  EnterGarage();
  const int coins = players().Coins();
  ASSERT_TRUE(Press("btnGetFree"));
  Loop(6);
  EXPECT_EQ(players().Coins(), coins);
  EXPECT_EQ(Text("txtPlayerCoin"), platform::FormatInteger(coins));

  car::Car& vortex = cars().cars[2];
  ShowCar(2);
  ASSERT_TRUE(Press("btnBuyCar"));
  Loop(6);
  EXPECT_TRUE(vortex.Locked());
  EXPECT_EQ(vortex.AdNum(), 0);
  EXPECT_EQ(Text("txtCarCoinA"), "3");

  // Short of coins for a coin car: the popup's advert fails the same way.
  ShowCar(1);
  ASSERT_TRUE(Press("btnBuyCar"));
  EXPECT_EQ(State(), "MESSAGE");
  ASSERT_TRUE(Press("btnFree"));
  Loop(6);
  EXPECT_EQ(players().Coins(), coins);
  ASSERT_TRUE(Press("btnCanel"));

  // The map's advert map stays locked; the race is still reachable.
  ShowCar(0);
  ASSERT_TRUE(Press("btnNext"));
  ASSERT_TRUE(Press("btnLocked2"));
  Loop(6);
  EXPECT_TRUE(maps().mapList[2].Locked());
  EXPECT_EQ(maps().mapList[2].AdNum(), 0);
  ASSERT_TRUE(Press("btnNext"));
  ASSERT_TRUE(Press("btnPlay"));
  EXPECT_TRUE(LoopUntil([] { return SceneIndex() == car::SceneNames::kFirstPlayIndex; }, 15));
}

TEST_P(CarJourneyRefused, AContinueThatNeverPaysLeavesTheCrashAndTheResultsComeAnyway) {
  sim->SetPolicy(GetParam());
  EnterGarage();
  IntoTheRace();
  car::GameController* race = car::LiveRace();
  Crash();
  const int coins = players().Coins();
  ASSERT_TRUE(Press("btnFree"));
  Loop(1);
  EXPECT_TRUE(race->crashed());
  // The countdown runs out on its own: the results, no continue.
  ReachResults();
  EXPECT_TRUE(race->crashed());
  EXPECT_EQ(race->countdowns(), 1);
  EXPECT_EQ(players().Coins(), coins);
  ASSERT_TRUE(Press("btnMenu"));
  EXPECT_TRUE(LoopUntil([] { return SceneIndex() == car::SceneNames::kGarageIndex; }, 10));
}

INSTANTIATE_TEST_SUITE_P(Policies, CarJourneyRefused,
                         ::testing::Values(ServicesPolicy::Cancel, ServicesPolicy::NoFill),
                         [](const auto& info) {
                           return std::string(platform::java::ServicesPolicyName(info.param));
                         });

}  // namespace
}  // namespace car_test

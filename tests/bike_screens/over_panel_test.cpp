/*
 * Checks the end of a race, first the coin sum as a plain function and then the screen that shows
 * and pays it. The screen moves from the crash picture to a timed offer to continue, and from
 * there either back into the race by a reward or on to the results by a decline or a time-out. The
 * results read the vehicle's totals, pay the player and count the race, once per race. The tests
 * share the player, the vehicle catalogue, the time scale and the ScreenLinks hooks, and the
 * vehicle's totals must be set before the results open.
 */
#include "bike/screens/over_panel.h"

#include <cmath>
#include <limits>

#include "app/player_prefs.h"
#include "bike/catalogue/car_manager_rk.h"
#include "bike/catalogue/player_manager_rk.h"
#include "bike/screens/offer_panels.h"
#include "bike/screens/play_panel.h"
#include "bike/screens/race_coins.h"
#include "bike/screens/screen_links.h"
#include "platform/tween/tween.h"
#include "screens_fixture.h"

namespace bike::testing {
namespace {

// Each part is cut to a whole number before the sum: 2345.6 / 100 gives 23, 3456 / 10 gives 345, 7
// * 20 gives 140, 12.5 * 10 gives 125 and 4.5 * 15 = 67.5 gives 67, together 700. The club makes
// it 1050, the gift 1400 and both 2100, though the label then names only the gift's X2.
TEST(RaceCoins, ExampleRaceInSinglePrecision) {
  const RaceTotals race{2345.6f, 3456, 7, 12.5f, 4.5f};
  struct Case {
    bool vip, gift;
    int total;
    const char* label;
  };
  for (const Case& c : {Case{false, false, 700, ""}, Case{true, false, 1050, "X1.5"},
                        Case{false, true, 1400, "X2"}, Case{true, true, 2100, "X2"}}) {
    const RaceCoins coins = ComputeRaceCoins(race, c.vip, c.gift);
    EXPECT_EQ(coins.scoreCoins, 23);
    EXPECT_EQ(coins.distanceCoins, 345);
    EXPECT_EQ(coins.missCoins, 140);
    EXPECT_EQ(coins.highSpeedCoins, 125);
    EXPECT_EQ(coins.errorRoadCoins, 67);
    EXPECT_EQ(coins.total, c.total) << "vip " << c.vip << " gift " << c.gift;
    EXPECT_EQ(coins.multiplierLabel, c.label);
  }
}

// Converting a float beyond the range of int is undefined in C++, so the limit has to hold before
// the conversion as well as after the sum. In "a sum of big parts" the parts are 2e9, 2e9, 2e9,
// 2e9 and 2.1e9: each fits an int, but their sum of 10.1e9 does not.
TEST(RaceCoins, HugeRacesStopAtTheTopOfTheRange) {
  constexpr int kTop = 2147483647;
  const struct {
    const char* name;
    RaceTotals race;
    bool gift;
  } cases[] = {
      {"score beyond an int", {3e12f, 0, 0, 0, 0}, false},
      {"distance beyond an int", {0, 1e15f, 0, 0, 0}, false},
      {"near misses times 20", {0, 0, kTop, 0, 0}, false},
      {"a sum of big parts", {2e11f, 2e10f, 100000000, 2e8f, 1.4e8f}, false},
      {"doubled by the gift", {1.5e11f, 0, 0, 0, 0}, true},
      {"an infinite score", {std::numeric_limits<float>::infinity(), 0, 0, 0, 0}, false},
  };
  for (const auto& c : cases) {
    // The club's factor is on in each case, so the multiplied total is held to the limit too.
    const RaceCoins coins = ComputeRaceCoins(c.race, true, c.gift);
    EXPECT_EQ(coins.total, kTop) << c.name;
  }
  const RaceCoins none = ComputeRaceCoins({-5e9f, -1, -3, -1, std::nanf("")}, false, false);
  EXPECT_EQ(none.total, 0) << "nothing below zero, nothing from NaN";
}

// The vehicle carries the same totals as the example race above, so a plain finish pays 700 coins.
class OverPanelTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    car = MakeVehicle();
    car->score = 2345.6f;
    car->isDestroyed = true;
    car->distance = 3456;
    car->nearMiss = 7;
    car->highSpeedRunTime = 12.5f;
    car->errorRoadRunTime = 4.5f;
    BuildUi();
    Frames(1);
    ticks = 0;
    // A balance, not a count of calls: a start adds one and a stop takes one away. Zero after the
    // offer means each start met one stop, and a stop too many would show as -1.
    ScreenLinks::playLockTickingAudio = [this] { ++ticks; };
    ScreenLinks::stopLockTickingAudio = [this] { --ticks; };
    ScreenLinks::showRatePanel = [this] { ++ratePrompts; };
  }
  OverPanel& over() { return *OverPanel::Instance; }
  // Reads the stored balance instead of the player object. The fallback of -1 tells a missing key
  // from a balance of zero.
  static int PlayerPrefsCoins() { return app::PlayerPrefs::GetInt(PlayerRk::INT_COINS, -1); }
  PlayerRk& player() { return PlayerManagerRk::Instance().player; }
  // The end rule after a crash, then the 2 s of the crash screen.
  void CrashToOffer() {
    if (PlayPanel::Instance) PlayPanel::Instance->HidePanel();
    over().ShowBrokenPanel();
    Run(2.05);
    ASSERT_EQ(over().stage(), OverPanel::Stage::Continue);
  }
  // Not deleted here. A test that shuts the engine down must take a new vehicle before it uses
  // this again.
  CarControllerLineRk* car = nullptr;
  int ticks = 0;
  int ratePrompts = 0;
};

TEST_F(OverPanelTest, CrashScreenLeadsToTheOfferAfterTwoSecondsOfGameTime) {
  over().ShowBrokenPanel();
  EXPECT_EQ(GameMgrRk::GameState(), GameState::OVER_PANEL);
  EXPECT_TRUE(over().IsActive("imgBroken"));
  EXPECT_FALSE(over().IsActive("imgContinue"));
  // 1.9 s and then 0.15 s more fall on either side of the two-second mark. Time runs normally
  // until the offer opens and stops it.
  Run(1.9);
  EXPECT_EQ(over().stage(), OverPanel::Stage::Broken);
  EXPECT_EQ(platform::Time::timeScale(), 1);
  Run(0.15);
  EXPECT_FALSE(over().IsActive("imgBroken"));
  EXPECT_TRUE(over().IsActive("imgContinue"));
  EXPECT_EQ(platform::Time::timeScale(), 0);
  EXPECT_EQ(ticks, 1);
}

TEST_F(OverPanelTest, TickingStopsOnEveryWayOutOfTheOffer) {
  CrashToOffer();
  ASSERT_TRUE(over().isTicking());
  ASSERT_TRUE(Click("btnCancel"));  // decline: interstitial (at once here), results
  EXPECT_FALSE(over().isTicking());
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(over().stage(), OverPanel::Stage::Results);
  // A countdown left running would reach its end later and open the results a second time.
  EXPECT_FALSE(platform::Tween::IsTweening(OverPanel::kContinueTweenId));
}

TEST_F(OverPanelTest, TimeOutEndsInTheResults) {
  CrashToOffer();
  // The offer lasts 4 s and counts down although the time scale is 0. CrashToOffer may already
  // have used 0.05 s of it, so the checks fall at about 3.95 s and 4.15 s.
  Run(3.9);
  EXPECT_EQ(over().stage(), OverPanel::Stage::Continue);
  Run(0.2);
  EXPECT_EQ(over().stage(), OverPanel::Stage::Results);
  EXPECT_FALSE(over().isTicking());
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(over().resultsShownCount(), 1);
}

TEST_F(OverPanelTest, RewardedAdvertRevivesAndTheRingCarriesOver) {
  CrashToOffer();
  Run(1.0);
  platform::Image* ring = over().Img("imgRelive");
  // About one of the four seconds is gone, so the ring stands near 1 - 1/4 = 0.75.
  const float left = ring->fillAmount();
  EXPECT_NEAR(left, 0.75f, 0.02f);
  ASSERT_TRUE(Click("btnFree"));  // the reward arrives at once in bypass mode
  EXPECT_FALSE(over().isTicking());
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(GameMgrRk::GameState(), GameState::PLAY_PANEL);
  EXPECT_EQ(platform::Time::timeScale(), 1);
  EXPECT_FALSE(car->isDestroyed);
  EXPECT_TRUE(over().isShown());  // the screen stays, its three groups hidden
  for (const char* g : {"imgBroken", "imgContinue", "imgOver"}) EXPECT_FALSE(over().IsActive(g));

  // The next offer starts from what the first one left.
  car->SetEnabled(false);
  car->isDestroyed = true;
  // Opens the offer directly, without the crash screen. The ring must start near 0.75 again, not
  // full, so a second offer is shorter than the first.
  over().ShowContinuePanel();
  EXPECT_NEAR(ring->fillAmount(), left, 0.01f);
  // A late reward after the offer closed brings nothing back.
  Click("btnCancel");
  // The decline has already moved the stage to the results, and a reward is honoured only during
  // the offer.
  over().RewardRevive();
  EXPECT_EQ(over().stage(), OverPanel::Stage::Results);
  EXPECT_TRUE(car->isDestroyed);
}

TEST_F(OverPanelTest, ResultsPayTheRaceOnce) {
  player().SetCoins(500);
  CrashToOffer();
  Click("btnCancel");
  // The score and the times drop their fractions (2345.6 to 2345, 12.5 to 12), while the distance
  // is rounded: 3456 m reads 3.46 km.
  EXPECT_EQ(TextOf(over(), "txtScoreValue"), "2345");
  EXPECT_EQ(TextOf(over(), "txtDistanceValue"), "3.46\u00a0km");
  EXPECT_EQ(TextOf(over(), "txtNearMissValue"), "7");
  EXPECT_EQ(TextOf(over(), "txtHighSpeedTime"), "12s");
  EXPECT_EQ(TextOf(over(), "txtErrorRoadTime"), "4s");
  EXPECT_EQ(TextOf(over(), "txtScoreCoins"), "23");
  EXPECT_EQ(TextOf(over(), "txtDistanceCoins"), "345");
  EXPECT_EQ(TextOf(over(), "txtMissCoins"), "140");
  EXPECT_EQ(TextOf(over(), "txtHighSpeedCoins"), "125");
  EXPECT_EQ(TextOf(over(), "txtErrorRoadCoins"), "67");
  EXPECT_EQ(TextOf(over(), "txtTotalCoins"), "700");
  EXPECT_FALSE(over().IsActive("txtX"));
  // 500 before the race and 700 for it.
  EXPECT_EQ(player().Coins(), 1200);
  EXPECT_FLOAT_EQ(player().HighScore(), 2345.6f);
  EXPECT_EQ(TextOf(over(), "txtHighScoreValue"), "2345");

  // The ring's time-out after a decline must not pay a second time.
  Run(5.0);
  // A direct second call, after the countdown's four seconds have also passed. Neither may pay or
  // count the race again.
  over().ShowOverResult();
  EXPECT_EQ(player().Coins(), 1200);
  EXPECT_EQ(player().PlayCount(), 1);
}

TEST_F(OverPanelTest, ABalanceNearTheTopStaysThereAndTheCountSaturates) {
  // 2147483000 + 700 is 53 above the largest int, so a plain addition would overflow.
  player().SetCoins(2147483000);
  player().SetPlayCount(2147483647);
  CrashToOffer();
  Click("btnCancel");
  EXPECT_EQ(player().Coins(), 2147483647) << "saturated, never negative";
  EXPECT_EQ(player().PlayCount(), 2147483647);
  EXPECT_EQ(PlayerPrefsCoins(), 2147483647);
}

TEST_F(OverPanelTest, MultiplierLabelAndAHigherStoredBest) {
  player().SetIsVipClub(true);
  player().SetHighScore(9999.5f);
  player().SetCoins(0);
  CrashToOffer();
  Click("btnCancel");
  EXPECT_TRUE(over().IsActive("txtX"));
  EXPECT_EQ(TextOf(over(), "txtX"), "X1.5");
  EXPECT_EQ(TextOf(over(), "txtTotalCoins"), "1050");
  EXPECT_FLOAT_EQ(player().HighScore(), 9999.5f);
  EXPECT_EQ(TextOf(over(), "txtHighScoreValue"), "9999");
}

TEST_F(OverPanelTest, RatePromptAtTheThirdAndSixthFinishedRace) {
  // The running number of prompts after each race, not a flag for it: it rises at the third and
  // the sixth.
  const int prompts[] = {0, 0, 1, 1, 1, 2, 2};
  for (int race = 1; race <= 7; ++race) {
    player().SetPlayCount(race - 1);
    // The short way to the results, without the crash screen's wait or a click. The play count was
    // set to race - 1, so these results make it equal to race.
    over().ShowContinuePanel();
    over().ShowNoRevive();
    EXPECT_EQ(player().PlayCount(), race);
    EXPECT_EQ(ratePrompts, prompts[race - 1]) << "race " << race;
    // Next race of the test: a fresh end. The shutdown empties the hooks.
    platform::Engine::Shutdown();
    // The new engine needs its virtual clock set again. ratePrompts belongs to the test object, so
    // it keeps adding up across the restarts.
    platform::Engine::Get().UseVirtualClock(1.0 / 60.0);
    car = MakeVehicle();
    BuildUi();
    ScreenLinks::showRatePanel = [this] { ++ratePrompts; };
    Frames(1);
  }
}

// The real prompt: it opens over the results and hands them back on close.
TEST_F(OverPanelTest, RatePromptOpensOverTheResultsAndClosesBackToThem) {
  // Removes SetUp's counting hook, so that the results built below open the real panel.
  ScreenLinks::showRatePanel = nullptr;
  platform::Engine::Shutdown();
  platform::Engine::Get().UseVirtualClock(1.0 / 60.0);
  car = MakeVehicle();
  BuildUi();
  Frames(1);
  // Two races are behind the player, so this one is the third and brings the prompt.
  player().SetPlayCount(2);
  over().ShowContinuePanel();
  over().ShowNoRevive();
  ASSERT_TRUE(RatePanelRk::Instance);
  EXPECT_TRUE(RatePanelRk::Instance->isShown());
  EXPECT_EQ(GameMgrRk::GameState(), GameState::Rate_Panel);
  EXPECT_FALSE(Click("btnRestart")) << "the prompt covers the results";
  // The results have a "btnRate" of their own, under the prompt.
  platform::GameObject& prompt = *RatePanelRk::Instance->panelObj;
  ASSERT_TRUE(platform::EventSystem::Get().ClickByName(prompt, "btnRate"));
  EXPECT_TRUE(RatePanelRk::Instance->isShown()) << "rating leaves the prompt open";
  ASSERT_TRUE(platform::EventSystem::Get().ClickByName(prompt, "btnClose"));
  EXPECT_FALSE(RatePanelRk::Instance->isShown());
  EXPECT_EQ(GameMgrRk::GameState(), GameState::OVER_PANEL);
}

// The results end the loan: the flag is cleared and the choice moves from vehicle 5 to an owned
// one. With 0 and 2 both unlocked it lands on 2, not on the first.
TEST_F(OverPanelTest, LentVehicleGoesBackAfterTheRace) {
  CarManagerRk& cars = CarManagerRk::Instance();
  cars.cars[0].SetLocked(false);
  cars.cars[2].SetLocked(false);
  cars.cars[5].isPlayOnce = true;
  cars.SetCurrentCar(&cars.cars[5]);
  over().ShowContinuePanel();
  over().ShowNoRevive();
  EXPECT_FALSE(cars.cars[5].isPlayOnce);
  EXPECT_EQ(cars.CurrentCar()->id, 2);
}

TEST_F(OverPanelTest, MenuLeavesTheGameFrozen) {
  CrashToOffer();
  Click("btnCancel");
  ASSERT_TRUE(Click("btnMenu"));
  // The offer stopped the time, and leaving by the menu does not start it again, unlike a revive,
  // which sets the scale back to 1.
  EXPECT_EQ(platform::Time::timeScale(), 0);
  EXPECT_FALSE(over().isShown());
}

}  // namespace
}  // namespace bike::testing

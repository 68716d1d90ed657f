// The end of a car race: the coins of the figures, the crash and continue
// offer, the countdown on real time, the results table by mode, the
// champion tiers once, and the car offer after the results.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "car/catalogue/game_mgr.h"
#include "car/race/race_context.h"
#include "car/screens/bonus.h"
#include "car/screens/over_view.h"
#include "car/screens/race_screens_link.h"
#include "content/car/ui/car_screens.h"
#include "platform/i18n/language.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_check.h"
#include "racing/telemetry.h"
#include "screens_fixture.h"
#include "ui/telemetry_plot.h"

namespace car_test {
namespace {

using car::ModeType;
using car::OverArgs;
using car::OverViewPresenter;

// Follows the end of a car race from its figures to the last popup. OverArgs turns the figures
// into coins; ShowPanel takes them through the crash, the continue offer and the results table,
// after which an offer, a rating request or the lucky strip may open. The game clock stands at 0
// from the continue offer on, so waits use LoopUntil on stages or states that advance in real
// time. Later fixtures add the pseudo-language and the shared race context that hands offers to
// the results.
TEST(OverArgsTest, EachFigureEarnsItsCoinsAndTheTotalIsTheirSum) {
  struct Case {
    int score;
    float distance, highSpeed, wrongSide;
    int miss;
    int scoreCoins, distanceCoins, missCoins, highSpeedCoins, wrongSideCoins, total;
  } cases[] = {
      {12345, 3.456f, 12.9f, 4.99f, 7, 123, 345, 140, 120, 20, 748},
      {-250, 0.5f, 0.99f, 0, 0, -2, 50, 0, 0, 0, 48},  // toward zero, added as it is
      {99, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // The constructor takes the misses before the two times, unlike the order of the table's
    // columns.
    const OverArgs a(ModeType::Two, c.score, c.distance, c.miss, c.highSpeed, c.wrongSide);
    EXPECT_EQ(a.scoreCoins(), c.scoreCoins) << c.score;
    EXPECT_EQ(a.distanceCoins(), c.distanceCoins) << c.score;
    EXPECT_EQ(a.missCoins(), c.missCoins) << c.score;
    EXPECT_EQ(a.highSppedTimeCoins(), c.highSpeedCoins) << c.score;
    EXPECT_EQ(a.errorRoadTimeCoins(), c.wrongSideCoins) << c.score;
    // First row: 123 for the score, 345 for the distance, 140 for seven misses, 120 for twelve
    // whole seconds at high speed and 20 for four on the wrong side make 748. A negative score
    // takes coins away: -2 + 50 = 48.
    EXPECT_EQ(a.totalCoins(), c.total) << c.score;
  }
}

// Puts the results canvas up on its own, so a test hands OverArgs straight to the presenter
// instead of driving into a crash.
class ResultsTest : public CarScreens {
 protected:
  void SetUp() override {
    CarScreens::SetUp();
    platform::BeginDeferCreated();
    content::car_ui::BuildResultsCanvas();
    platform::EndDeferCreated();
    Loop(0.1);
    ASSERT_TRUE(OverViewPresenter::Instance);
  }
  OverViewPresenter& over() { return *OverViewPresenter::Instance; }
  // Counts over the whole log so far, so a test compares totals before and after rather than
  // expecting a fresh count.
  int Achievements() const {
    int n = 0;
    for (const auto& l : log) n += l.find("Achievement unlocked") != std::string::npos ? 1 : 0;
    return n;
  }
  // Shows the panel and waits until the continue offer is up, leaving the game clock frozen. A
  // test that wants another crash calls Revived in between.
  void Crash(const OverArgs& a) {
    over().ShowPanel(a);
    EXPECT_EQ(State(), "CRASHED");
    ASSERT_TRUE(LoopUntil([&] { return over().stage() == OverViewPresenter::Stage::Continue; }, 3));
    EXPECT_EQ(platform::Time::timeScale(), 0);
  }
};

TEST_F(ResultsTest, TheCrashOffersToContinueThenTheDeclineShowsTheTableAndPays) {
  int hidden = 0;
  OverViewPresenter::onRaceScreensHide = [&] { ++hidden; };
  const int coins = players().Coins();
  Crash(OverArgs(ModeType::Two, 12345, 3.456f, 7, 12.9f, 4.99f));
  EXPECT_EQ(hidden, 1);
  // The coins are paid by the time the offer appears, before the player has answered it; the check
  // at the end makes sure that declining does not pay again.
  EXPECT_EQ(players().Coins(), coins + 748);
  EXPECT_EQ(State(), "CONTINUE");
  ASSERT_TRUE(Press("btnCancel"));
  ASSERT_TRUE(LoopUntil([&] { return over().stage() == OverViewPresenter::Stage::Results; }, 10));
  EXPECT_EQ(Text("txtScore"), "12,345");
  // Each figure as far as it was paid for: 3.45 km for 345 coins, 4.9 s for 20.
  EXPECT_EQ(Text("txtDistance"), "3.45");
  EXPECT_EQ(Text("txtDistanceCoins"), "345");
  EXPECT_EQ(Text("txtHighSpeedTime"), "12.9");
  EXPECT_EQ(Text("txtErrorRoadTime"), "4.9");
  EXPECT_EQ(Text("txtErrorRoadCoins"), "20");
  EXPECT_EQ(Text("txtTotalCoins"), "748");
  EXPECT_EQ(players().Coins(), coins + 748);  // paid once
}

TEST_F(ResultsTest, AnyModeButTwoWayHidesTheWrongSideRowAndMovesTheTotalUp) {
  // Read before any panel is shown, as the place the total row has to move into. The second panel
  // uses the same canvas, so the two-way mode must also undo the move.
  const platform::Vec3 wrongRow = over().txtErrorRoadTime->transform()->parent()->localPosition();
  over().ShowPanel(OverArgs(ModeType::Timer, 100, 1, 0, 0, 9));
  EXPECT_FALSE(over().txtErrorRoadTime->transform()->parent()->gameObject()->activeSelf());
  EXPECT_EQ(over().txtTotalCoins->transform()->parent()->localPosition(), wrongRow);
  over().ShowPanel(OverArgs(ModeType::Two, 100, 1, 0, 0, 9));
  EXPECT_TRUE(over().txtErrorRoadTime->transform()->parent()->gameObject()->activeSelf());
  EXPECT_NE(over().txtTotalCoins->transform()->parent()->localPosition(), wrongRow);
}

TEST_F(ResultsTest, TheCountdownRunsOnRealTimeAndEndsTheRaceWhenItRunsOut) {
  Crash(OverArgs(ModeType::Two, 500, 1, 0, 0, 0));
  // Frozen game, running countdown: 0.25 s to pop in, 3 s to empty.
  Loop(2);
  EXPECT_EQ(over().stage(), OverViewPresenter::Stage::Continue);
  // After two seconds about 1.75 of the 3 have drained, so an even drain leaves roughly 0.42 of
  // the ring.
  EXPECT_LT(over().tangkuangAni->img->fillAmount(), 0.6f);
  // Nothing is pressed here: running out must lead to the same table as declining.
  ASSERT_TRUE(LoopUntil([&] { return over().stage() == OverViewPresenter::Stage::Results; }, 10));
  EXPECT_EQ(State(), "RESULTS");
}

TEST_F(ResultsTest, TheChampionTiersComeWithTheFirstOneWayResultOnly) {
  Crash(OverArgs(ModeType::Two, 500, 1, 0, 0, 0));
  EXPECT_EQ(Achievements(), 0);
  over().Revived();  // the race goes on, the clock with it
  Crash(OverArgs(ModeType::One, 500, 1, 0, 0, 0));
  EXPECT_TRUE(car::Player::B(car::Tier::The_Champion_Bronze3));
  Loop(0.5);
  const int first = Achievements();
  // A single one-way result unlocks three tiers together; the two-way crash before it unlocked
  // none.
  EXPECT_EQ(first, 3);
  over().Revived();  // the race goes on, the clock with it
  Crash(OverArgs(ModeType::One, 900, 1, 0, 0, 0));
  Loop(0.5);
  // The total is unchanged, so the higher score of the second one-way result unlocked nothing
  // more.
  EXPECT_EQ(Achievements(), first);
}

TEST_F(ResultsTest, AfterTheTableOneCarOfferAndItsPurchase) {
  OverArgs a(ModeType::One, 500, 1, 0, 0, 0);
  a.showCar7 = true;
  Crash(a);
  ASSERT_TRUE(Press("btnCancel"));
  // No button opens the offer; it follows the table by itself once the continue offer is declined.
  ASSERT_TRUE(LoopUntil([] { return State() == "OFFER"; }, 10));
  EXPECT_EQ(Text("carPrice"), "$4.99");
  ASSERT_TRUE(Press("btnBuy"));
  // The purchase does not finish within the press, so the test waits for the car to be unlocked
  // before looking at the selection.
  ASSERT_TRUE(LoopUntil([] { return !car::CarManager::Instance->cars[7].Locked(); }, 10));
  EXPECT_EQ(cars().currentCar->id, 7);
  Loop(0.2);
  EXPECT_EQ(State(), "RESULTS");
  ASSERT_TRUE(Press("btnMenu"));
  ASSERT_TRUE(LoopUntil([] { return SceneIndex() == car::SceneNames::kGarageIndex; }, 5));
  // The crash had stopped the clock, and leaving for the garage has to start it again.
  EXPECT_EQ(platform::Time::timeScale(), 1);
}

// Each popup after the table, in the pseudo-language: every word of it and of
// the table under it comes from the catalogue.
struct Popup {
  const char* name;
  // A pointer to the OverArgs flag that brings this popup up, so one test body serves them all.
  bool OverArgs::*flag;
  const char* state;
};
class ResultsPopupTest : public ResultsTest, public ::testing::WithParamInterface<Popup> {
 protected:
  void TearDown() override {
    // The language is set for the whole program, so it is put back before the next test runs.
    platform::SetLanguage("en");
    ResultsTest::TearDown();
  }
};

TEST_P(ResultsPopupTest, ItSpeaksThePseudoLanguage) {
  // The canvas was built in SetUp, before this switch, so the labels already on it have to follow
  // the change as well.
  ASSERT_EQ(platform::SetLanguage("qps"), "qps");
  OverArgs a(ModeType::One, 500, 1, 0, 0, 0);
  a.*GetParam().flag = true;
  Crash(a);
  ASSERT_TRUE(Press("btnCancel"));
  ASSERT_TRUE(LoopUntil([] { return State() == GetParam().state; }, 10));
  std::string found;
  // Gathers every offending text first, so one failure lists them all instead of stopping at the
  // first.
  for (const platform::UntranslatedText& t : platform::FindUntranslatedTexts())
    found += "\n  " + platform::Describe(t);
  EXPECT_TRUE(found.empty()) << "shown in plain English:" << found;
}

INSTANTIATE_TEST_SUITE_P(AfterTheTable, ResultsPopupTest,
                         ::testing::Values(Popup{"TheRatingRequest", &OverArgs::showRate, "RATE"},
                                           Popup{"AFasterCar", &OverArgs::showCar3, "OFFER"},
                                           Popup{"TheBestCar", &OverArgs::showCar7, "OFFER"}),
                         [](const ::testing::TestParamInfo<Popup>& info) {
                           // The popup's name becomes the end of the test's name. Names must be
                           // unique and without spaces, and the state would not do, as two popups
                           // share OFFER.
                           return std::string(info.param.name);
                         });

TEST_F(ResultsTest, TheTableOpensTheLuckyStripWhichSpinsAndClosesOnlyWhenItHasStopped) {
  Crash(OverArgs(ModeType::One, 500, 1, 0, 0, 0));
  ASSERT_TRUE(Press("btnCancel"));
  ASSERT_TRUE(LoopUntil([] { return State() == "RESULTS"; }, 10));
  ASSERT_TRUE(over().bonus);
  car::Bonus& strip = *over().bonus;
  ASSERT_EQ(strip.imgBonus.size(), 9u);
  ASSERT_TRUE(Press("btnBonus"));
  EXPECT_EQ(State(), "BONUS");
  ASSERT_TRUE(Press("btnBonusStart"));
  EXPECT_TRUE(strip.isStart);
  // Back (the button or the key) does nothing while it spins, on real time.
  EXPECT_FALSE(strip.btnBonusBack->interactable());
  // Calls the presenter directly, because the disabled button only covers the click; the key's way
  // back has to be refused too.
  over().Back();
  Loop(1);
  EXPECT_EQ(State(), "BONUS");
  ASSERT_TRUE(LoopUntil([&] { return !strip.isStart; }, 20));
  EXPECT_GE(strip.lastWinner(), 0);
  // The tiles stayed one pitch apart, wrapped round in the window.
  std::vector<float> xs;
  // Wrapping moves tiles from one end to the other, so their order in the vector is no longer
  // their order on screen. Sorting by x makes the eight gaps between the nine tiles comparable.
  for (const auto& img : strip.imgBonus) xs.push_back(img->transform()->localPosition().x);
  std::sort(xs.begin(), xs.end());
  for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 106, 0.5f) << i;
  EXPECT_GE(xs.front(), strip.minx);
  over().Back();
  EXPECT_EQ(State(), "RESULTS");
  EXPECT_EQ(platform::Time::timeScale(), 0);  // still on the results, nothing granted
}

TEST_F(ResultsTest, TheTablePlotsTheRacesSpeedAndScore) {
  platform::BeginDeferCreated();
  auto* sampler = platform::GameObject::Create("Telemetry")->AddComponent<racing::Telemetry>();
  float speed = 0, score = 0;
  // The callbacks read the locals by reference, so changing speed and score between two Advance
  // calls feeds the next sample.
  sampler->running = [] { return true; };
  sampler->speed = [&] { return speed; };
  sampler->score = [&] { return score; };
  platform::EndDeferCreated();
  // Forty steps of 0.25 s make ten seconds. The speed climbs from 0 to 146.25 and the score from 0
  // to 390, the score the results are then given.
  for (int i = 0; i < 40; ++i) {
    speed = 150.0f * static_cast<float>(i) / 40;  // a steady climb
    score = 10.0f * static_cast<float>(i);
    sampler->Advance(0.25f);
  }
  ASSERT_GE(sampler->samples().size(), 30u);
  Crash(OverArgs(ModeType::One, 390, 1, 0, 0, 0));
  ASSERT_TRUE(Press("btnCancel"));
  ASSERT_TRUE(LoopUntil([] { return State() == "RESULTS"; }, 10));
  ASSERT_TRUE(over().plotRace);
  const std::vector<float>& h = over().plotRace->speedHeights();
  ASSERT_FALSE(h.empty());
  EXPECT_LT(h.front(), 0.2f);
  // The curve is scaled to the run's own top speed: against a fixed 150 the last height would be
  // 0.975 and fail.
  EXPECT_NEAR(h.back(), 1, 0.01f);
  EXPECT_TRUE(over().plotRace->gameObject()->activeInHierarchy());
}

// The race's offers go to the results through the race screens, once each.
class ResultsOfferTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    // The race context is shared by the whole program, so it is reset on both sides of a test to
    // keep offers from leaking into another one.
    car::ResetCarRace();
    platform::BeginDeferCreated();
    link = platform::GameObject::Create("RaceScreens")->AddComponent<car::RaceScreensLink>();
    platform::EndDeferCreated();
    Loop(0.1);
  }
  void TearDown() override {
    car::ResetCarRace();
    ResultsTest::TearDown();
  }
  car::RaceScreensLink* link = nullptr;
};

TEST_F(ResultsOfferTest, AnOfferGoesWithTheResultsThatEarnedItAndNotWithTheNextOnes) {
  struct Case {
    bool car3, car7, rate;
  } cases[] = {{true, false, false}, {false, true, false}, {false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.car3   ? "the third car's offer"
                 : c.car7 ? "the seventh car's offer"
                          : "the rating");
    car::RaceContext& race = car::CarRace();
    race.showCar3 = c.car3;
    race.showCar7 = c.car7;
    race.showRate = c.rate;
    // The RaceOver is left at its defaults, so the offers can only come from the flags in the
    // shared context.
    link->ShowResults(car::RaceOver{});
    ASSERT_TRUE(over().overArgs);
    EXPECT_EQ(over().overArgs->showCar3, c.car3);
    EXPECT_EQ(over().overArgs->showCar7, c.car7);
    EXPECT_EQ(over().overArgs->showRate, c.rate);
    over().Revived();
    // The next crash of the run earned nothing: it offers nothing.
    link->ShowResults(car::RaceOver{});
    // The test does not clear the flags itself; the first results must have used them up.
    EXPECT_FALSE(over().overArgs->showCar3 || over().overArgs->showCar7 ||
                 over().overArgs->showRate);
    over().Revived();
  }
}

TEST_F(ResultsOfferTest, TheRunsMemoryOfRacesOutlivesTheRaceScene) {
  ASSERT_TRUE(car::GameMgr::Instance);
  car::RaceContext& race = car::CarRace();
  race.lastGameTime = 21.5f;
  race.showOverRateNum = 2;
  // Showing the results is what carries both values from the race context to the game manager;
  // nothing else here writes them.
  link->ShowResults(car::RaceOver{});
  // The next race scene reads these back from the game manager.
  EXPECT_FLOAT_EQ(car::GameMgr::Instance->lastGameTime, 21.5f);
  EXPECT_EQ(car::GameMgr::Instance->showOverRateNum, 2);
}

}  // namespace
}  // namespace car_test

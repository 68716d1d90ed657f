// The car screens in their scenes: the presenter base, the free-coins popup,
// the menu's dialog, the sign-in board, the promotion window, the garage's
// purchases, upgrades and paint, and the map page.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "ads/ads_wl.h"
#include "app/player_prefs.h"
#include "car/catalogue/game_mgr.h"
#include "car/catalogue/player.h"
#include "car/catalogue/set.h"
#include "car/menu/menu_view.h"
#include "car/screens/canvas_fit.h"
#include "car/screens/cars_view.h"
#include "car/screens/map_view.h"
#include "car/screens/message_window.h"
#include "car/screens/offers.h"
#include "car/screens/over_view.h"
#include "car/screens/pause_view.h"
#include "car/screens/sign.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "racing/replay/race_ghost.h"
#include "screens_fixture.h"

namespace car_test {
namespace {

using car::CarsViewPresenter;
using car::MapViewPresenter;

// --- the car's hooks ---------------------------------------------------------------

// A listener left by one run (a test's lambda holding its locals) is gone
// when the engine shuts down, so the next run in the process never calls it.
TEST(CarHooks, EveryCarHookIsEmptiedWhenTheRunEnds) {
  // The hooks are static and their lambdas refer to this local. One that outlived the test would
  // write to a variable that is gone.
  int calls = 0;
  car::GameMgr::prepareTrafficPool = [&](int) { ++calls; };
  car::GameMgr::onRestart = [&] { ++calls; };
  car::Player::today = [&] { return ++calls; };
  car::PauseViewPresenter::onController = [&](int) { ++calls; };
  car::PauseViewPresenter::onCamera = [&](int) { ++calls; };
  car::Sign::now = [&] { return car::SignTime{}; };
  car::OverViewPresenter::onRaceScreensHide = [&] { ++calls; };
  platform::Engine::Shutdown();
  EXPECT_FALSE(car::GameMgr::prepareTrafficPool);
  EXPECT_FALSE(car::GameMgr::onRestart);
  EXPECT_FALSE(car::Player::today);
  EXPECT_FALSE(car::PauseViewPresenter::onController);
  EXPECT_FALSE(car::PauseViewPresenter::onCamera);
  EXPECT_FALSE(car::Sign::now);
  EXPECT_FALSE(car::OverViewPresenter::onRaceScreensHide);
  // An emptied hook must stay callable and do nothing, where a bare std::function would throw.
  car::GameMgr::onRestart();
  car::PauseViewPresenter::onCamera(1);
  // Still zero, so no listener ran during the shutdown or after it.
  EXPECT_EQ(calls, 0);
}

// --- the base and the popup ------------------------------------------------------

class PanelBaseTest : public ::testing::Test {
 protected:
  // These tests build their objects by hand and need no scene, device or content, only the engine
  // with its virtual clock.
  void SetUp() override { platform::Engine::Get().UseVirtualClock(kFrame); }
  void TearDown() override { platform::Engine::Shutdown(); }
};

TEST_F(PanelBaseTest, HandlersGetTheirArgumentAndTheNameAtTheTimeOfTheClick) {
  auto* go = platform::GameObject::Create("btnOld");
  auto* btn = go->AddComponent<platform::Button>();
  auto* other = platform::GameObject::Create("Other");
  std::vector<std::string> calls;
  using car::ScreenBase;
  // Each wrapper type picks what its handler is given: the button's name, a number, a flag, an
  // object or the button itself. The last argument, where there is one, is the value kept for the
  // click.
  ScreenBase::RegisterBtn(btn,
                          car::RegisterName([&](const std::string& n) { calls.push_back(n); }));
  ScreenBase::RegisterBtn(btn, car::RegisterNum([&](int n) { calls.push_back(std::to_string(n)); }),
                          7);
  ScreenBase::RegisterBtn(
      btn, car::RegisterBool([&](bool b) { calls.push_back(b ? "yes" : "no"); }), false);
  ScreenBase::RegisterBtn(
      btn, car::RegisterGameObj([&](platform::GameObject* g) { calls.push_back(g->name); }), other);
  ScreenBase::RegisterBtn(btn, car::RegisterButton([&](platform::Button* b) {
                            calls.push_back(b == btn ? "self" : "other");
                          }));
  // Renamed between registering and clicking: a handler that had kept the name from registration
  // would report "btnOld".
  go->name = "btnNew";
  btn->onClick.Invoke();
  // The list also fixes the order: listeners run in the order they were registered.
  EXPECT_EQ(calls, (std::vector<std::string>{"btnNew", "7", "no", "Other", "self"}));
  // A second registration is a second listener.
  int n = 0;
  ScreenBase::RegisterBtn(btn, car::RegisterNull([&] { ++n; }));
  ScreenBase::RegisterBtn(btn, car::RegisterNull([&] { ++n; }));
  // The five earlier listeners run again as well, which is why this part counts in a variable of
  // its own.
  btn->onClick.Invoke();
  EXPECT_EQ(n, 2);
}

// Stands in for a screen that shows the balance and counts how often it is told to refresh.
class Coins : public car::IGetCoinsUpdate {
 public:
  int updates = 0;
  void UpdateCoins(bool) override { ++updates; }
};

class ScreensTest : public CarScreens {};

TEST_F(ScreensTest, TheFreeCoinsPopupRefreshesOnlyTheScreenItWasOpenedFor) {
  EnterGarage();
  car::MessageWindow& window = *car::MessageWindow::Instance;
  Coins screen;
  int ran = 0;
  window.ShowMessageTangKuang([&] { ++ran; }, &screen);
  Loop(0.2);
  // The callback runs as the popup opens, exactly once, and doesn't wait for a button.
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(State(), "MESSAGE");
  // The payout comes some frames after the press, so the test remembers the balance and waits for
  // it to rise.
  const int before = players().Coins();
  ASSERT_TRUE(Press("btnFree"));
  ASSERT_TRUE(LoopUntil([&] { return players().Coins() > before; }, 5));
  EXPECT_EQ(screen.updates, 1);
  EXPECT_TRUE(window.Shown());  // the advert does not close the popup

  // Opened for no screen: a payout refreshes none.
  window.ShowMessageTangKuang(nullptr, nullptr);
  const int coins = players().Coins();
  ASSERT_TRUE(Press("btnFree"));
  ASSERT_TRUE(LoopUntil([&] { return players().Coins() > coins; }, 5));
  // Still one: opening the popup for no screen also drops the screen of the opening before.
  EXPECT_EQ(screen.updates, 1);

  // The short message, then the popup again: the message goes.
  window.ShowMessageTusi("Saved");
  EXPECT_TRUE(window.tusi->activeSelf());
  window.Hide();
  // Hide closes the popup but leaves the short message standing; it is the next popup that removes
  // it.
  EXPECT_TRUE(window.tusi->activeSelf());
  window.ShowMessageTangKuang(nullptr, nullptr);
  EXPECT_FALSE(window.tusi->activeSelf());
  ASSERT_TRUE(Press("btnCanel"));
  EXPECT_FALSE(window.Shown());
}

TEST_F(ScreensTest, TheMenuOpensTheDialogAsQuitOrAsMoreAndBackClosesIt) {
  auto& share = *car::ShareViewPresenter::Instance;
  ASSERT_TRUE(Press("btnExit"));
  // The dialog need not be up in the frame of the press, so its arrival is waited for.
  ASSERT_TRUE(LoopUntil([&] { return share.Shown(); }, 3));
  EXPECT_EQ(share.txtTitle->text, "QUIT");
  EXPECT_EQ(Text("txtShareBody"), car::ShareViewPresenter::kQuitBody);
  EXPECT_TRUE(share.btnYes->gameObject()->activeSelf());
  EXPECT_TRUE(share.btnNo->gameObject()->activeSelf());
  ASSERT_TRUE(Press("btnNo"));
  EXPECT_FALSE(share.Shown());
  ASSERT_TRUE(Press("btnMore"));
  ASSERT_TRUE(LoopUntil([&] { return share.Shown(); }, 3));
  EXPECT_EQ(share.txtTitle->text, "MORE");
  EXPECT_EQ(Text("txtShareBody"), car::ShareViewPresenter::kMoreBody) << "no question to answer";
  EXPECT_FALSE(share.btnYes->gameObject()->activeSelf());
  EXPECT_FALSE(share.btnNo->gameObject()->activeSelf());
  // With both answers hidden, Back has to be enough to close the window.
  platform::EventSystem::Get().Back();  // Escape
  Loop(0.1);
  EXPECT_FALSE(share.Shown());
  EXPECT_EQ(State(), "MENU");
}

TEST_F(ScreensTest, TheFocusStartsOnTheLikeliestButtonOfEachScreen) {
  Loop(0.1);
  // Gives "none" when nothing is focused, so a failed check prints a word instead of following a
  // null pointer.
  auto focusName = [] {
    auto* f = platform::EventSystem::Get().focused();
    return f ? f->gameObject()->name : std::string("none");
  };
  EXPECT_EQ(focusName(), "btnPlay");
  ASSERT_TRUE(Press("btnExit"));
  // The gateway may put an interstitial first; the dialog is there after it.
  EXPECT_TRUE(LoopUntil([&] { return focusName() == "btnNo"; }, 10));
  Loop(5);
  ASSERT_TRUE(Press("btnNo"));
  EXPECT_EQ(State(), "MENU");
  EXPECT_TRUE(LoopUntil([&] { return focusName() == "btnPlay"; }, 2));
  EnterGarage();
  EXPECT_EQ(focusName(), "btnNext");
  ASSERT_TRUE(Press("btnNext"));
  // Both pages call their button btnNext, so the focus name alone can't tell them apart; the state
  // on the next line does.
  EXPECT_EQ(focusName(), "btnNext");  // the map page's
  EXPECT_EQ(State(), "MAP");
  ASSERT_TRUE(Press("btnNext"));
  EXPECT_EQ(focusName(), "btnPlay");
}

// The border is 854 / 480 = 1.7792. A 16:9 window is 1.7778, just under it, and gets 0, while
// 854x480 itself already gets 1. 2400x1080 at 2.22 lies above and 1024x768 at 1.33 far below.
TEST_F(ScreensTest, TheCanvasMatchesHeightFromTheWidthOf854By480) {
  struct Case {
    int w, h;
    float match;
  } cases[] = {{1280, 720, 0}, {1920, 1080, 0}, {854, 480, 1}, {2400, 1080, 1}, {1024, 768, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(car::CanvasMatchFor(c.w, c.h), c.match) << c.w << "x" << c.h;
}

// --- sign-in -----------------------------------------------------------------------

TEST_F(ScreensTest, SigningInIsOncePerCalendarDayAndSevenDaysInAll) {
  car::SignTime now{2026, 12, 24, 9, 0, 0};
  // The hook reads the local by reference, so assigning to now moves the board's calendar.
  car::Sign::now = [&] { return now; };
  car::Sign& sign = *car::Sign::Instance;
  // The board came up with the scene, before the clock was replaced, so it is read anew against
  // the test's date.
  sign.Init();
  ASSERT_TRUE(Press("btnDaily"));  // the menu's button opens the board
  EXPECT_EQ(State(), "SIGN");
  EXPECT_TRUE(sign.btnSign->gameObject()->activeSelf());
  // The lists count from 0 while signNum counts the days signed: with none signed, entry 0 is
  // today's and entry 1 is still shut.
  EXPECT_TRUE(sign.Locked[1]->activeSelf());
  EXPECT_FALSE(sign.Locked[0]->activeSelf());  // today's is open
  ASSERT_TRUE(Press("btnSign"));
  EXPECT_EQ(sign.signNum, 1);
  // The number of days and the date of the last one are stored separately, and the next start
  // needs both to decide.
  EXPECT_EQ(platform::Prefs::GetInt("SIGNNUM"), 1);
  EXPECT_EQ(platform::Prefs::GetInt("Day_STR"), 24);
  EXPECT_FALSE(sign.uiRoot->activeSelf());

  // Later the same day: the button stays hidden and the board waits for tomorrow.
  now.hour = 23;
  sign.ShowSign();
  Loop(0.2);
  EXPECT_FALSE(sign.btnSign->gameObject()->activeSelf());
  EXPECT_TRUE(sign.waitingForTomorrow());
  // The rule is kept in DoSign itself and not only by hiding the button, so a direct call is
  // refused and the count stays at 1.
  EXPECT_FALSE(sign.DoSign());  // a press that slips past the hidden button
  EXPECT_EQ(sign.signNum, 1);
  EXPECT_TRUE(sign.Geteds[0]->activeSelf());
  EXPECT_TRUE(sign.Locked[1]->activeSelf());
  // Past midnight the waiting board shows the button by itself.
  now = {2026, 12, 25, 0, 0, 30};
  // Nothing is pressed or reopened here; the open board has to notice the new date while frames
  // pass.
  Loop(1.5);
  EXPECT_TRUE(sign.btnSign->gameObject()->activeSelf());
  EXPECT_FALSE(sign.waitingForTomorrow());

  // Six more days; after the seventh the button never shows again.
  for (int day = 25; day <= 31; ++day) {
    now = {2026, 12, day, 10, 0, 0};
    sign.ShowSign();
    Loop(0.1);
    if (sign.signNum < 7) {
      ASSERT_TRUE(sign.btnSign->gameObject()->activeSelf()) << day;
      ASSERT_TRUE(Press("btnSign"));
    }
  }
  EXPECT_EQ(sign.signNum, 7);
  // A new day in a new year would allow a sign-in by date alone; the full count of seven has to
  // forbid it.
  now = {2027, 1, 9, 10, 0, 0};
  sign.Init();
  sign.ShowSign();
  Loop(1.5);
  EXPECT_FALSE(sign.btnSign->gameObject()->activeSelf());
  EXPECT_FALSE(sign.canSign);
  for (int i = 0; i < 7; ++i) EXPECT_FALSE(sign.Locked[i]->activeSelf()) << i;
}

// The sign-in is on disk the moment it is made: the data folder copied right
// after it, as a crash would leave it, opens with the day signed.
TEST_F(ScreensTest, ASignInReachesTheFileAtOnce) {
  namespace fs = std::filesystem;
  // The process number keeps runs going on side by side out of each other's folder, and the folder
  // is emptied first in case an earlier run left one.
  const fs::path dir =
      fs::path(::testing::TempDir()) / ("redline-sign-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "after-crash");
  // Takes the place of the in-memory store from SetUp, as this test needs real files to copy.
  ASSERT_EQ(platform::Prefs::OpenFile((dir / "prefs.db").string()), platform::PrefsOpen::Ok);
  car::SignTime now{2026, 3, 1, 8, 0, 0};
  car::Sign::now = [&] { return now; };
  car::Sign& sign = *car::Sign::Instance;
  sign.Init();
  ASSERT_TRUE(sign.DoSign());
  // Copies every plain file while the store is still open, so anything the store keeps beside
  // prefs.db comes along. The after-crash folder itself is no plain file and is passed over.
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) fs::copy_file(e.path(), dir / "after-crash" / e.path().filename());
  // From here the store is the copy, so what Init reads can only have come from the files as they
  // stood right after the sign-in.
  ASSERT_EQ(platform::Prefs::OpenFile((dir / "after-crash" / "prefs.db").string()),
            platform::PrefsOpen::Ok);
  sign.Init();  // as the next launch reads it
  EXPECT_EQ(sign.signNum, 1);
  EXPECT_EQ(sign.lastSign.month, 3);
  EXPECT_EQ(sign.lastSign.day, 1);
  EXPECT_FALSE(sign.canSign);
  // The store leaves the copied file before the folder under it is deleted.
  platform::Prefs::OpenMemory();
  fs::remove_all(dir);
}

TEST_F(ScreensTest, TheStoredSignInSurvivesARestartAndTheDefaultsAllowTheFirstDay) {
  car::SignTime now{2026, 3, 1, 8, 0, 0};
  car::Sign::now = [&] { return now; };
  car::Sign& sign = *car::Sign::Instance;
  sign.Init();
  // With an empty store the last sign-in falls back to a date in 2018, a day that can't be today,
  // so the first one is allowed.
  EXPECT_EQ(sign.lastSign.year, 2018);
  EXPECT_TRUE(sign.canSign);
  EXPECT_TRUE(sign.DoSign());
  sign.Init();  // as the next launch reads it
  EXPECT_EQ(sign.signNum, 1);
  EXPECT_EQ(sign.lastSign.month, 3);
  EXPECT_FALSE(sign.canSign);
  // One day later by the clock but the same day of another month is not "the same day".
  now = {2026, 4, 1, 7, 0, 0};
  sign.Init();
  EXPECT_TRUE(sign.canSign);
}

// --- promotion ---------------------------------------------------------------------

TEST_F(ScreensTest, ThePromotionWindowShowsAtMostThreeTimesARunAndNeverEmpty) {
  auto& promo = *car::PopularizeViewPresenter::Instance;
  // The menu asked once at its start, with an empty feed: nothing showed.
  EXPECT_FALSE(promo.Shown());
  // An ask counts even when there was nothing to show.
  EXPECT_EQ(car::GameMgr::Instance->tgcount, 1);

  ads::GameWL entry;
  entry.name = "Harbour Drift";
  entry.package = "com.example.drift";
  entry.texture = std::make_shared<platform::Texture>(4, 4);
  // The feed is static and outlives the scene, so the test empties it again at its end.
  ads::AdsWL::gameWLManager.gameWLS = {entry};
  int shown = 0;
  // The count goes from 1 to 6 in these five asks. The second and third of the run show the
  // window; the fourth to sixth are over the limit and show nothing, though they are still
  // counted.
  for (int i = 0; i < 5; ++i) {
    promo.ShowPanel();
    if (promo.Shown()) {
      ++shown;
      EXPECT_EQ(promo.TGXc->text, "Harbour Drift");
      // Closed each time, so that Shown in the next round speaks of the new ask and not of a
      // window left open.
      ASSERT_TRUE(Press("btnClose"));
    }
  }
  EXPECT_EQ(shown, 2);  // the third showing of the run went to the empty feed
  EXPECT_EQ(car::GameMgr::Instance->tgcount, 6);
  ads::AdsWL::gameWLManager.gameWLS.clear();
}

// --- the garage --------------------------------------------------------------------

class GarageTest : public CarScreens {
 protected:
  void SetUp() override {
    CarScreens::SetUp();
    EnterGarage();
  }
  CarsViewPresenter& garage() { return *CarsViewPresenter::Instance; }
  // Steps forward only and relies on the row of cars wrapping round, as from car 1 back to car 0.
  // An id that no car has would keep it pressing for ever. A failed press leaves this helper but
  // not the test.
  void ShowCar(int id) {
    while (cars().currentCar->id != id) ASSERT_TRUE(Press("btnNextCar"));
  }
};

TEST_F(GarageTest, ACoinCarCostsItsPriceTruncatedAndTheThirdFifthAndEighthReportTheirTier) {
  car::Car& mistral = cars().cars[1];
  // A price with a fraction tells the two uses apart: the label shows 2,500.9 and the purchase
  // takes 2500.
  mistral.price = 2500.9f;
  ShowCar(1);
  EXPECT_EQ(Text("txtCarCoinC"), "2,500.9");
  EXPECT_TRUE(garage().objLock->activeSelf());
  // One coin short of the truncated price. The coin added after the refusal makes exactly 2500,
  // and the purchase leaves 0.
  players().AddCoins(2499);
  ASSERT_TRUE(Press("btnBuyCar"));
  EXPECT_TRUE(mistral.Locked());
  EXPECT_EQ(State(), "MESSAGE");  // short of coins: the free-coins offer
  ASSERT_TRUE(Press("btnCanel"));
  players().AddCoins(1);
  ASSERT_TRUE(Press("btnBuyCar"));
  EXPECT_FALSE(mistral.Locked());
  EXPECT_EQ(players().Coins(), 0);
  EXPECT_EQ(Text("txtPlayerCoin"), "0");
  EXPECT_TRUE(garage().objNext->activeSelf());
  EXPECT_FALSE(car::Player::B(car::Tier::Richie_Rich_Bronze));  // two owned

  // The owned count crosses 2, 4 and 7 with coin purchases only.
  std::vector<int> coinCars;
  for (auto& c : cars().cars)
    if (c.Locked() && c.unLockType == car::UnLockType::Coin) coinCars.push_back(c.id);
  for (auto& c : cars().cars)
    if (c.Locked() && c.unLockType != car::UnLockType::Coin) {
      c.unLockType = car::UnLockType::Coin;  // so every step is a coin purchase
      coinCars.push_back(c.id);
    }
  // Sorted by id, which here is also the index into cars, so ShowCar has the shortest way from one
  // purchase to the next.
  std::sort(coinCars.begin(), coinCars.end());
  // Notes how many cars were owned when each tier was first seen. The size checks let each tier in
  // once and in order.
  std::vector<int> tierAt;
  for (int id : coinCars) {
    ShowCar(id);
    // Cut to whole coins just as the purchase does, so each car is paid for exactly and nothing is
    // carried over to the next.
    players().AddCoins(static_cast<int>(cars().cars[id].price));
    ASSERT_TRUE(Press("btnBuyCar"));
    const int owned = cars().UnLockedCarNum();
    if (car::Player::B(car::Tier::Richie_Rich_Bronze) && tierAt.size() == 0)
      tierAt.push_back(owned);
    if (car::Player::B(car::Tier::Richie_Rich_Bronze2) && tierAt.size() == 1)
      tierAt.push_back(owned);
    if (car::Player::B(car::Tier::Richie_Rich_Bronze3) && tierAt.size() == 2)
      tierAt.push_back(owned);
  }
  // A tier comes with the purchase that goes past 2, 4 or 7 cars, so the third, fifth and eighth
  // car bring one.
  EXPECT_EQ(tierAt, (std::vector<int>{3, 5, 8}));
}

TEST_F(GarageTest, AnAdvertCarCountsDownAndTheLastPayoutUnlocksItWithoutATier) {
  car::Car& vortex = cars().cars[2];
  ASSERT_EQ(vortex.unLockType, car::UnLockType::Ads);
  vortex.SetAdNum(2);  // price 3, two watched
  ShowCar(2);
  // The label shows what is left to watch: 3 asked less 2 watched is 1.
  EXPECT_EQ(Text("txtCarCoinA"), "1");
  // The coin price is hidden with its whole plate, so the label's parent is looked at and not the
  // text alone.
  EXPECT_FALSE(garage().txtCarCoin[0]->transform()->parent()->gameObject()->activeSelf());
  ASSERT_TRUE(Press("btnBuyCar"));
  // The unlocking waits for the advert's payout, which comes some frames after the press.
  ASSERT_TRUE(LoopUntil([&] { return !vortex.Locked(); }, 5));
  Loop(0.2);
  EXPECT_EQ(vortex.AdNum(), 3);
  EXPECT_TRUE(garage().unLockAni->activeSelf());
  EXPECT_TRUE(garage().objNext->activeSelf());
  EXPECT_FALSE(car::Player::B(car::Tier::Richie_Rich_Bronze));
}

TEST_F(GarageTest, UpgradesSpendCoinsUntilTheTopLevelThenRefuseWithMax) {
  car::Car& sprint = *cars().currentCar;
  ASSERT_FALSE(sprint.Locked());
  players().AddCoins(100000);
  int steps = 0;
  // The bound of 20 ends the loop if a press should ever fail to raise the level.
  while (!sprint.SpeedMax() && steps < 20) {
    const int coins = players().Coins();
    // Read before the press, because afterwards it is the price of the level after.
    const int price = sprint.NextSpeedPrice();
    ASSERT_TRUE(Press("btnUpSpeed"));
    EXPECT_EQ(players().Coins(), coins - price);
    ++steps;
  }
  EXPECT_EQ(steps, sprint.TopLevel());
  EXPECT_EQ(Text("txtSpeedUpCoins"), "Max");
  EXPECT_TRUE(garage().imgMax[CarsViewPresenter::Speed]->activeSelf());
  const int coins = players().Coins();
  // At the top the button can still be pressed, but neither the coins nor the level may move.
  ASSERT_TRUE(Press("btnUpSpeed"));
  EXPECT_EQ(players().Coins(), coins);
  EXPECT_EQ(sprint.SpeedLevel(), sprint.TopLevel());
  EXPECT_EQ(Text("txtSpeed"), car::ShortNumber(sprint.CurrentMaxSpeed()));

  // Short of coins: the popup, no step.
  players().GetCoins(players().Coins());
  ASSERT_TRUE(Press("btnUpBrake"));
  EXPECT_EQ(sprint.BrakeLevel(), 0);
  EXPECT_EQ(State(), "MESSAGE");
}

TEST_F(GarageTest, PaintCostsAThousandIsStoredAndBackRestoresTheOwnedPaint) {
  car::Car& sprint = *cars().currentCar;
  // A copy, taken before anything is painted, to compare with after Back and as the fallback when
  // the stored colour is read.
  const platform::Color owned = sprint.color;
  ASSERT_TRUE(Press("btnColor"));
  EXPECT_EQ(State(), "PAINT");
  ASSERT_TRUE(Press("btnColor4"));
  // The swatch's own image holds the colour it stands for, so the test needs no table of paints.
  const platform::Color picked =
      garage().btnColors[4]->gameObject()->GetComponent<platform::Image>()->color;
  // The model wears the picked paint before it is paid for, which is why Back has to undo it.
  EXPECT_EQ(garage().playShare->BodyColor(), picked);
  // Back closes the panel and puts the owned paint back on the model.
  ASSERT_TRUE(Press("btnBack"));
  EXPECT_EQ(State(), "GARAGE");
  EXPECT_EQ(garage().playShare->BodyColor(), owned);

  ASSERT_TRUE(Press("btnColor"));
  ASSERT_TRUE(Press("btnColor4"));
  // One short of the thousand: the popup opens and the 999 stay untouched. One more coin makes the
  // price exactly and leaves 0.
  players().AddCoins(999);
  ASSERT_TRUE(Press("btnApplyColor"));
  EXPECT_EQ(State(), "MESSAGE");
  EXPECT_EQ(players().Coins(), 999);
  ASSERT_TRUE(Press("btnCanel"));
  players().AddCoins(1);
  ASSERT_TRUE(Press("btnApplyColor"));
  EXPECT_EQ(players().Coins(), 0);
  EXPECT_EQ(State(), "GARAGE");
  // Checked on the car and in the store, since the paint has to last beyond this run.
  EXPECT_EQ(sprint.color, picked);
  EXPECT_EQ(app::PlayerPrefs::GetColor("CarOK0", owned), picked);
}

TEST_F(GarageTest, PaintingALockedCarIsRefusedWithAShakeOfTheBuyButton) {
  ShowCar(1);
  ASSERT_TRUE(Press("btnColor") || true);  // the paint button is hidden on a locked car
  // Called directly, since a hidden button can't bring a player to the refusal inside OpenPaint.
  garage().OpenPaint();
  Loop(0.1);
  EXPECT_FALSE(garage().paintOpen());
  float z = garage().btnBuyCar->transform()->localEulerAngles().z;
  // Angles come back between 0 and 360, so a lean to the other side reads as, say, 355 and is
  // turned into -5.
  if (z > 180) z -= 360;
  EXPECT_NE(z, 0.0f);
  // A second is enough for the shake to run out and leave the button upright.
  Loop(1);
  EXPECT_NEAR(garage().btnBuyCar->transform()->localEulerAngles().z, 0, 0.001f);
}

TEST_F(GarageTest, TheStatRowsSlideAwayWhileTheShownCarIsLocked) {
  Loop(1);  // the opening slides are over (slides do not cancel each other)
  // A copy of the resting place, so both slides are measured from where the row stood and not from
  // a fixed number.
  const platform::Vec3 rest =
      garage().btnUp[CarsViewPresenter::Speed]->transform()->localPosition();
  ShowCar(1);
  Loop(0.5);
  // The row ends 80 units to the right of its resting place and is then switched off.
  EXPECT_EQ(garage().btnUp[CarsViewPresenter::Speed]->transform()->localPosition(),
            rest + platform::Vec3(80, 0, 0));
  EXPECT_FALSE(garage().btnUp[CarsViewPresenter::Speed]->gameObject()->activeSelf())
      << "a locked car's upgrades are out of sight";
  ShowCar(0);
  // The row has to come back to the very same place; an error here would add up with every locked
  // car passed.
  Loop(0.8);
  EXPECT_EQ(garage().btnUp[CarsViewPresenter::Speed]->transform()->localPosition(), rest);
  EXPECT_TRUE(garage().btnUp[CarsViewPresenter::Speed]->gameObject()->activeSelf());
}

TEST_F(GarageTest, TheSettingsWindowTogglesAndStoresTheOptions) {
  ASSERT_TRUE(Press("btnSet"));
  EXPECT_EQ(State(), "SETTINGS");
  auto& set = *car::SetViewPresenter::Instance;
  EXPECT_TRUE(set.imgonsound->activeSelf());
  ASSERT_TRUE(Press("btnSound"));
  EXPECT_TRUE(car::SetManager::Instance->SoundMute());
  EXPECT_TRUE(set.imgoffsound->activeSelf());
  ASSERT_TRUE(Press("btnMirrors"));
  EXPECT_FALSE(car::SetManager::Instance->UseMirrors());
  // Setting the value from code has to store the choice just as picking it from the list does.
  set.dropCamera->SetValue(2);
  EXPECT_EQ(car::SetManager::Instance->CameraType(), 2);
  ASSERT_TRUE(Press("btnClose"));
  EXPECT_EQ(State(), "GARAGE");
}

// The ghost's row stores the very key the race's G key switches, and the
// window shows it as stored when it opens again.
TEST_F(GarageTest, TheGhostRowSwitchesTheKeyOfTheRacesGKey) {
  using racing::replay::kGhostPrefKey;
  ASSERT_TRUE(Press("btnSet"));
  auto& set = *car::SetViewPresenter::Instance;
  EXPECT_TRUE(set.imgonghost->activeSelf()) << "on out of the box";
  EXPECT_FALSE(set.imgoffghost->activeSelf());
  ASSERT_TRUE(Press("btnGhost"));
  // The fallback is 1, so reading 0 proves that the key was really written.
  EXPECT_EQ(platform::Prefs::GetInt(kGhostPrefKey, 1), 0);
  EXPECT_TRUE(set.imgoffghost->activeSelf());
  EXPECT_FALSE(set.imgonghost->activeSelf());
  ASSERT_TRUE(Press("btnClose"));
  ASSERT_TRUE(Press("btnSet"));
  EXPECT_TRUE(set.imgoffghost->activeSelf()) << "kept";
  // Changed behind the closing window's back: only reading the store again on opening can show it.
  platform::Prefs::SetInt(kGhostPrefKey, 1);  // as the race's G key leaves it
  ASSERT_TRUE(Press("btnClose"));
  ASSERT_TRUE(Press("btnSet"));
  EXPECT_TRUE(set.imgonghost->activeSelf());
  // Two presses, off and on again, so both directions are stored.
  ASSERT_TRUE(Press("btnGhost"));
  ASSERT_TRUE(Press("btnGhost"));
  // The fallback is now 0, so the 1 can only come from the store.
  EXPECT_EQ(platform::Prefs::GetInt(kGhostPrefKey, 0), 1);
}

TEST_F(GarageTest, TheOpenToolIsUnderlinedUntilItsWindowCloses) {
  // One line serves all the tools, so the test holds on to it and looks at where it lies after
  // each press.
  platform::GameObject& line = *garage().imgdown;
  const auto rectOf = [](const platform::GameObject& go) {
    return go.GetComponent<platform::RectTransform>()->ScreenRect();
  };
  struct Tool {
    const char* button;
    const char* close;
  } tools[] = {{"btnSet", "btnClose"}, {"btnColor", "btnBack"}};
  for (const Tool& tool : tools) {
    SCOPED_TRACE(tool.button);
    ASSERT_TRUE(Press(tool.button));
    ASSERT_TRUE(line.activeInHierarchy());
    platform::GameObject* button = nullptr;
    // The line is compared with the button of the pressed tool, looked up by the name that was
    // clicked.
    for (auto* b : platform::FindObjectsOfType<platform::Button>())
      if (b->gameObject()->name == tool.button) button = b->gameObject();
    ASSERT_NE(button, nullptr);
    const platform::UiRect under = rectOf(line), face = rectOf(*button);
    // Heights are counted downwards from the top. For a button at y 600 and 60 high, the line may
    // start at 659 or lower, one pixel being left for rounding.
    EXPECT_GE(under.y, face.y + face.height - 1) << "under the caption, not through it";
    EXPECT_LE(under.x + under.width, face.x + face.width);
    ASSERT_TRUE(Press(tool.close));
    EXPECT_FALSE(line.activeInHierarchy()) << "the line goes with the window";
  }
}

TEST_F(GarageTest, TheOffersShowTheirPrice) {
  ASSERT_TRUE(Press("btnGift"));
  EXPECT_EQ(Text("txtOfferPrice"), "$4.99");
}

TEST_F(GarageTest, TheDailyGiftPopupBuysTheOfferAndTakesItsButtonAway) {
  ASSERT_TRUE(Press("btnGift"));
  EXPECT_EQ(State(), "OFFER");
  ASSERT_TRUE(Press("btnGetGift"));
  // The purchase is answered by the simulated device some frames later; the popup is looked at
  // only after that.
  ASSERT_TRUE(LoopUntil([] { return car::PlayerManager::Instance->BigGift(); }, 5));
  Loop(0.2);
  EXPECT_EQ(State(), "GARAGE");
  // The pointer itself is empty after the purchase, so code that uses the button has to check it
  // first.
  EXPECT_FALSE(garage().btnGift);
  EXPECT_EQ(cars().UnLockedCarNum(), 8);
}

// --- the map page ------------------------------------------------------------------

class MapTest : public GarageTest {
 protected:
  // Starts from the garage with a car that is owned, and presses on to the map page.
  void SetUp() override {
    GarageTest::SetUp();
    ASSERT_TRUE(Press("btnNext"));
    ASSERT_EQ(State(), "MAP");
  }
  MapViewPresenter& map() { return *MapViewPresenter::Instance; }
};

TEST_F(MapTest, ALockedMapIsBoughtByItsLockNotByItsPicture) {
  car::Map& canyon = maps().mapList[1];
  ASSERT_TRUE(canyon.Locked());
  ASSERT_EQ(canyon.unLockType, car::UnLockType::Coin);
  car::Map* before = maps().currentMap;
  // This is what a press on the picture calls; on a locked map it must leave the choice as it was.
  map().SelectedMap(1);
  EXPECT_EQ(maps().currentMap, before);
  // Refused: the popup, nothing spent.
  ASSERT_TRUE(Press("btnLocked1"));
  EXPECT_TRUE(canyon.Locked());
  EXPECT_EQ(State(), "MESSAGE");
  ASSERT_TRUE(Press("btnCanel"));
  // Exactly the price, so the 0 checked below shows that it was taken once and in full.
  players().AddCoins(static_cast<int>(canyon.Price()));
  ASSERT_TRUE(Press("btnLocked1"));
  EXPECT_FALSE(canyon.Locked());
  // Buying a map also chooses it, without a second press.
  EXPECT_EQ(maps().currentMap, &canyon);
  EXPECT_EQ(players().Coins(), 0);
  // The marker of the chosen map is hung under that map's button, so its parent tells which one is
  // marked.
  EXPECT_EQ(map().imgMapbg->transform().parent(), map().btnMap[1]->transform());
}

TEST_F(MapTest, AnAdvertMapNeedsEveryPayoutAndShowsWhatIsLeft) {
  car::Map& city = maps().mapList[2];
  ASSERT_EQ(city.unLockType, car::UnLockType::Ads);
  // Lowered to two adverts so that there is a step in between; the page keeps the old labels until
  // UpdateMapinfo fills them again.
  city.price = 2;
  map().UpdateMapinfo();
  ASSERT_TRUE(Press("btnLocked2"));
  ASSERT_TRUE(LoopUntil([&] { return city.AdNum() == 1; }, 5));
  Loop(0.1);
  // One payout of two: the map stays locked and the label goes down to what is left.
  EXPECT_TRUE(city.Locked());
  EXPECT_EQ(map().txtMapPricesAd[2]->text, "1 VIDEO") << "what is left, with its unit";
  ASSERT_TRUE(Press("btnLocked2"));
  ASSERT_TRUE(LoopUntil([&] { return !city.Locked(); }, 5));
  // The last payout chooses the map too, just as a purchase with coins does.
  EXPECT_EQ(maps().currentMap, &city);
}

TEST_F(MapTest, BackWalksThePagesAndPlayLoadsTheChosenRace) {
  ASSERT_TRUE(Press("btnNext"));
  EXPECT_EQ(State(), "MODE");
  EXPECT_EQ(map().txtBiaoTi->text, "MODE SELECTION");
  ASSERT_TRUE(Press("btnBack"));
  EXPECT_EQ(State(), "MAP");
  EXPECT_EQ(map().txtBiaoTi->text, "MAP SELECTION");
  // No slide on the way back: the buttons sit where they rest.
  EXPECT_EQ(map().btnMap[3]->transform()->localPosition(), map().btnMapRctPos[3]);
  ASSERT_TRUE(Press("btnBack"));
  EXPECT_EQ(State(), "GARAGE");
  ASSERT_TRUE(Press("btnNext"));
  ASSERT_TRUE(Press("btnNext"));
  // The score is set while the mode page is already open, so ShowType below has to fill the texts
  // again before it can be read.
  players().SetScore1(4321);
  ASSERT_TRUE(Press("btnType1"));
  // The buttons count from 0, so btnType1 is the second mode.
  EXPECT_EQ(maps().currentMap->type, car::ModeType::Two);
  map().ShowType(false);
  EXPECT_EQ(map().txtTypeScores[1]->text, "4,321");
  ASSERT_TRUE(Press("btnPlay"));
  // Once a race is on its way the player can't leave the page under it.
  EXPECT_FALSE(map().btnBack->interactable());
  EXPECT_EQ(Text("txtTypeName1"), "TWO WAY");
  // The loading screen is up only for a while, so its text is caught by waiting and not by a look
  // at a fixed moment.
  EXPECT_TRUE(LoopUntil([] { return Text("txtMode") == "TWO WAY"; }, 3))
      << "the loading screen names the mode as the mode page does: " << Text("txtMode");
  ASSERT_TRUE(LoopUntil([] { return SceneIndex() == car::SceneNames::kFirstPlayIndex; }, 10));
}

TEST_F(MapTest, EachPriceCarriesItsUnit) {
  struct Case {
    const char* name;
    car::UnLockType type;
    float price;
    const char* shown;
  } cases[] = {
      {"coins", car::UnLockType::Coin, 6000, "6,000 COINS"},
      {"coins as charged, the fraction cut", car::UnLockType::Coin, 2500.9f, "2,500 COINS"},
      {"one advert", car::UnLockType::Ads, 1, "1 VIDEO"},
      {"adverts", car::UnLockType::Ads, 3, "3 VIDEOS"},
      {"store", car::UnLockType::Money, 1.99f, "$1.99"}};
  // One map is given each kind of price in turn, which keeps the other maps out of the result.
  car::Map& m = maps().mapList[3];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m.unLockType = c.type;
    m.price = c.price;
    // The fields are written straight into the map, so the page has to be told to fill its labels
    // again.
    map().UpdateMapinfo();
    Loop(0.05);
    // The names stand in the order of UnLockType's values (Coin, Ads, Money), as the type is used
    // for the index. A new kind needs its label at the matching place.
    const std::string names[] = {"txtMapCoinPrice3", "txtMapAdPrice3", "txtMapIapPrice3"};
    EXPECT_EQ(Text(names[static_cast<int>(c.type)]), c.shown);
  }
}

}  // namespace
}  // namespace car_test

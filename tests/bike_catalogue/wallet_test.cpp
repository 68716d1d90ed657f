// The profile, the spending rule and the purchase and reward handler.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/gateway/game_interface.h"
#include "app/player_prefs.h"
#include "bike/catalogue/car_manager_rk.h"
#include "bike/catalogue/game_context_rk.h"
#include "bike/catalogue/game_imp.h"
#include "bike/catalogue/player_manager_rk.h"
#include "bike/catalogue/shop_rk.h"
#include "bike/screens/msg_panel.h"
#include "bike/screens/top_panel.h"
#include "catalogue_fixture.h"
#include "content/bike/ui/race_ui.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

using app::GameInterface;
using app::PlayerPrefs;
using bike::CarManagerRk;
using bike::GameImp;
using bike::PlayerManagerRk;
using bike::PlayerRk;
using bike::ShopRk;
using catalogue_test::FileStoreTest;
using catalogue_test::MemoryStoreTest;

namespace {

using WalletTest = MemoryStoreTest;

// Checks the rider's profile against a key-value store: opening balances, payment, restored
// purchases, pending continuations, on-screen results and a restart. The tests share process-wide
// state, namely the player and vehicle singletons and the two static action slots of
// GameInterface, so a test that loops or fills a slot resets that state itself. Payments go
// through ShopRk, which changes the player, and the results are read both from the player and from
// PlayerPrefs. The restart test uses a file store instead, because its values must outlive the
// session that wrote them.
TEST_F(WalletTest, FreshProfile) {
  const PlayerRk& p = PlayerManagerRk::Instance().player;
  EXPECT_EQ(p.Coins(), 500);
  EXPECT_EQ(p.Diamond(), 0);
  EXPECT_EQ(p.Nos(), 100);
  EXPECT_FALSE(p.IsVipClub());
  EXPECT_FALSE(p.IsGetedSuperGift());
  EXPECT_EQ(p.HighScore(), 0.0f);
  EXPECT_EQ(p.PlayCount(), 0);
  EXPECT_FALSE(p.IsPlayed());
}

TEST_F(WalletTest, SpendingRule) {
  struct Case {
    const char* what;
    int coins, diamonds;
    // The cast to int happens in the call below, so the rule receives whole units: 9.99 becomes 9
    // and 10 coins leave 1, while 0.99 becomes 0 and is paid from an empty purse.
    float price;  // as the shop screens hold it
    // 0 takes coins; the rows with 1 and 2 both take diamonds and leave the coins alone.
    int priceState;
    bool paid;
    int coinsAfter, diamondsAfter;
  };
  const Case cases[] = {
      {"exact balance", 500, 0, 500, 0, true, 0, 0},
      {"one coin short", 500, 0, 501, 0, false, 500, 0},
      {"a price below one coin is truncated to nothing", 0, 0, 0.99f, 0, true, 0, 0},
      {"truncated, not rounded", 10, 0, 9.99f, 0, true, 1, 0},
      {"diamonds for any other currency", 3, 5, 5, 1, true, 3, 0},
      {"short of diamonds", 900, 4, 5, 2, false, 900, 4},
  };
  PlayerRk& p = PlayerManagerRk::Instance().player;
  for (const Case& c : cases) {
    p.SetCoins(c.coins);
    p.SetDiamond(c.diamonds);
    // A headless run has no message popup: the refusal must still be harmless.
    EXPECT_EQ(ShopRk::CostCoinOrDiamond(static_cast<int>(c.price), c.priceState), c.paid) << c.what;
    EXPECT_EQ(p.Coins(), c.coinsAfter) << c.what;
    EXPECT_EQ(p.Diamond(), c.diamondsAfter) << c.what;
    // The stored values must match after a refusal too, where no spending wrote them, so the
    // setters above have to write through to the store.
    EXPECT_EQ(PlayerPrefs::GetInt("INT_COINS"), c.coinsAfter) << c.what;
    EXPECT_EQ(PlayerPrefs::GetInt("INT_DIAMOND"), c.diamondsAfter) << c.what;
  }
}

TEST_F(WalletTest, OwedRestoresEachPurchase) {
  struct Case {
    std::string id;
    // Lists the full set of owned ids, so a purchase that unlocks one bike too many fails as well.
    std::set<int> unlocked;  // vehicle 0 is always owned
    bool vip, superGift, advertsRemoved;
  };
  // Ids match by exact case: "atil" unlocks vehicle 5, "ATIL" nothing.
  const Case cases[] = {
      {"tm.vipclub", {0, 7}, true, false, true},
      {"tm.supergift", {0, 1, 2, 3, 4, 5, 6, 7}, false, true, true},
      {"vespa", {0}, false, false, false},
      {"cbz", {0, 1}, false, false, false},
      {"zx", {0, 2}, false, false, false},
      {"frodx", {0, 3}, false, false, false},
      {"kawasaki", {0, 4}, false, false, false},
      {"atil", {0, 5}, false, false, false},
      {"xlc", {0, 6}, false, false, false},
      {"sfz", {0, 7}, false, false, false},
      {"ATIL", {0}, false, false, false},
      {"tm.unknown", {0}, false, false, false},
      {"", {0}, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // The store is emptied before Init so that the flags granted by the previous row do not carry
    // over; the locks live in the catalogue and are set back by hand.
    PlayerPrefs::DeleteAll();
    CarManagerRk& m = CarManagerRk::Instance();
    for (auto& car : m.cars) car.locked = car.id != 0;
    PlayerRk& p = PlayerManagerRk::Instance().player;
    p.Init();
    int actionRuns = 0;
    GameInterface::payAction = [&] { ++actionRuns; };

    GameImp().Owed(c.id);

    for (const auto& car : m.cars)
      EXPECT_EQ(!car.Locked(), c.unlocked.count(car.id) == 1) << car.id;
    EXPECT_EQ(p.IsVipClub(), c.vip);
    EXPECT_EQ(p.IsGetedSuperGift(), c.superGift);
    EXPECT_EQ(PlayerPrefs::GetString("bRemoveAdsStrSDK", "false") == "true", c.advertsRemoved);
    EXPECT_EQ(actionRuns, 0) << "restoring runs no continuation";
  }
  // The lambda refers to a counter local to the loop body, so it must not stay callable once the
  // loop is over.
  GameInterface::payAction = nullptr;
}

TEST_F(WalletTest, EachResultRunsThePendingContinuationOnce) {
  GameImp imp;
  int rewards = 0, pays = 0;
  GameInterface::rewardAction = [&] { ++rewards; };
  GameInterface::payAction = [&] { ++pays; };
  imp.Reward("AdmobReward");
  // The first call empties the slot before this one, so the count stays at 1.
  imp.Reward("AdmobReward");
  imp.Pay("cbz");
  imp.Payed("cbz");
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(pays, 1);
  EXPECT_FALSE(GameInterface::rewardAction);
  EXPECT_FALSE(GameInterface::payAction);

  // Adding 10 instead of 1 shows which continuation ran: 1 + 10 = 11.
  GameInterface::payAction = [&] { pays += 10; };
  imp.Payed("tm.supergift");
  EXPECT_EQ(pays, 11) << "Payed answers like Pay";
  imp.Reward("");  // nothing pending: nothing happens
}

// With the menu's popup and top bar in the scene, a refusal shows its message
// and a payment shows the new balance.
TEST_F(WalletTest, ShopScreensSeeTheOutcome) {
  platform::Engine::Get().UseVirtualClock();
  platform::SceneManager::Register(1, "Shop", [] {
    auto* canvas = content::bike_ui::BuildCanvas("Canvas", 0);
    content::bike_ui::BuildTopPanel(canvas);
    content::bike_ui::BuildMsgPanel(canvas);
  });
  platform::SceneManager::LoadScene(1);
  // The panels are reachable through Instance only after the scene has loaded, so frames run
  // before the assertions.
  platform::Engine::Get().RunFrames(2);
  ASSERT_TRUE(bike::MsgPanel::Instance);
  ASSERT_TRUE(bike::TopPanel::Instance);
  // A missing or null text yields "?", which fails the comparison instead of dereferencing null.
  auto text = [](auto& panel, const char* name) {
    auto it = panel->TxtDict.find(name);
    return it != panel->TxtDict.end() && it->second ? it->second->text : std::string("?");
  };

  EXPECT_FALSE(ShopRk::CostCoinOrDiamond(600, 0));
  EXPECT_EQ(text(bike::MsgPanel::Instance, "txtMsg"), "Not Enough Coins.");
  EXPECT_FALSE(ShopRk::CostCoinOrDiamond(1, 1));
  ASSERT_FALSE(bike::MsgPanel::Instance->msgList.empty()) << "queued behind the first message";
  EXPECT_EQ(bike::MsgPanel::Instance->msgList.back(), "Not Enough diamond.");
  // The two refusals took nothing, so 500 - 300 leaves 200.
  EXPECT_TRUE(ShopRk::CostCoinOrDiamond(300, 0));
  EXPECT_EQ(text(bike::TopPanel::Instance, "txtPlayerCoin"), "200");
  platform::Engine::Shutdown();
}

using WalletRestartTest = FileStoreTest;

TEST_F(WalletRestartTest, ProfileComesBackAfterARestart) {
  RunEarlierSession([] {
    PlayerRk& p = PlayerManagerRk::Instance().player;
    ASSERT_TRUE(ShopRk::CostCoinOrDiamond(120, 0));
    p.SetPlayCount(p.PlayCount() + 2);
    p.SetHighScore(1234.5f);
    p.SetIsPlayed(true);
    p.SetIsVipClub(true);
  });
  // The store has to be opened again before the profile is read, so that the values come from the
  // file.
  OpenStore();
  const PlayerRk& p = PlayerManagerRk::Instance().player;
  // 500 at the start less the 120 spent.
  EXPECT_EQ(p.Coins(), 380);
  EXPECT_EQ(p.PlayCount(), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("INT_PLAY_COUNT"), 2) << "stored as an integer";
  EXPECT_EQ(p.HighScore(), 1234.5f);
  EXPECT_TRUE(p.IsPlayed());
  EXPECT_TRUE(p.IsVipClub());
  EXPECT_FALSE(p.IsGetedSuperGift());
}

}  // namespace

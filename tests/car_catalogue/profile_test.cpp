// The player's profile: launches, the daily gift, coins, best scores and
// what a damaged store gives back.

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "car_fixture.h"

namespace car_test {
namespace {

using app::PlayerPrefs;
using car::Player;
using car::PlayerManager;
using car::Tier;

// Checks the player's stored state by building a PlayerManager over the preference store and
// comparing what it holds in memory with what the store then contains. The manager reads the store
// as it is constructed, so a value has to be stored before that point, and a second manager in one
// test stands for a later launch. The purchase and advert tests go through StartUp and the live
// GameContext instead, where a request is remembered until its payout arrives. The last two tests
// swap in a store on disk and return to the memory store before deleting their folder.
TEST_F(CarWorld, FirstLaunchCountsItselfAndOffersNoGift) {
  PlayerManager pm;
  const Player& p = pm.player;
  EXPECT_EQ(p.openApplicationNum, 1);
  // The store holds the number the next launch will take: this launch read as 1 and left 2 behind.
  EXPECT_EQ(PlayerPrefs::GetInt("STR_OPEN_APPLICATION"), 2);
  EXPECT_EQ(p.playGameNum, 1);
  EXPECT_EQ(p.coins, 0);
  EXPECT_FALSE(pm.showOpenGift);
  EXPECT_TRUE(p.fristCC && p.fristHS && p.fristCCombo && p.fristErrorRoad);
  EXPECT_FALSE(p.rateShowed || p.removeAds || p.bigGift);
  // With no day stored, today's day is taken as the last gift day, so a new player has to wait for
  // another day.
  EXPECT_EQ(p.show_giftday, day);
  for (int i = 0; i < car::kTierCount; ++i) EXPECT_FALSE(Player::B(static_cast<Tier>(i)));
}

TEST_F(CarWorld, TheDailyGiftComesOnceOnAnotherDayOfTheMonth) {
  struct Case {
    const char* what;
    int launches;   // launches before this one
    int storedDay;  // 0: never stored
    int today;
    bool bigGift;
    bool offered;
    int dayAfter;
  };
  // An offer needs a stored day that differs from today and no special offer bought. Only the day
  // of the month is compared, so the 5th of one month and the 5th of a later one count as the same
  // day. With the special offer the stored 11 is left as it was.
  const Case cases[] = {
      {"another day", 3, 11, 12, false, true, 12},
      {"the same day", 3, 12, 12, false, false, 12},
      {"the same day of a later month", 9, 5, 5, false, false, 5},
      {"after the special offer", 3, 11, 12, true, false, 11},
      {"second launch, no day stored yet", 1, 0, 20, false, false, 20},
  };
  for (const Case& c : cases) {
    // Clears what the previous row stored, or the last row would find a gift day that it needs to
    // be absent.
    platform::Prefs::DeleteAll();
    // Three earlier launches leave 4 in the store, hence the extra one.
    PlayerPrefs::SetInt("STR_OPEN_APPLICATION", c.launches + 1);
    if (c.storedDay) PlayerPrefs::SetInt("OPEN_SHOW_GIFT", c.storedDay);
    PlayerPrefs::SetBool("BIG_GIFT", c.bigGift);
    // Set before the manager is built, because its constructor decides on the gift.
    day = c.today;
    PlayerManager pm;
    EXPECT_EQ(pm.showOpenGift, c.offered) << c.what;
    EXPECT_EQ(pm.player.show_giftday, c.dayAfter) << c.what;
    if (c.offered) {
      // The offer stores today's day at once, which is what makes the second manager below refuse.
      EXPECT_EQ(PlayerPrefs::GetInt("OPEN_SHOW_GIFT"), c.today) << c.what;
      PlayerManager again;  // a second launch the same day
      EXPECT_FALSE(again.showOpenGift) << c.what;
    }
  }
}

TEST_F(CarWorld, ARefusedSpendLeavesTheBalance) {
  PlayerManager pm;
  pm.AddCoins(499);
  // GetCoins spends and tells whether it could: 499 does not cover 500, so neither the balance in
  // memory nor the stored one moves.
  EXPECT_FALSE(pm.GetCoins(500));
  EXPECT_EQ(pm.Coins(), 499);
  EXPECT_EQ(PlayerPrefs::GetInt("STR_COINS"), 499);
  EXPECT_FALSE(pm.GetCoins(-10));  // spending a negative amount would mint coins
  // A price equal to the whole balance is still paid, leaving exactly 0.
  EXPECT_TRUE(pm.GetCoins(499));
  EXPECT_EQ(pm.Coins(), 0);
  // Two payouts of 2,000,000,000 add up to 4,000,000,000, past the 2,147,483,647 that a signed
  // 32-bit balance can hold.
  pm.AddCoins(2'000'000'000);
  pm.AddCoins(2'000'000'000);
  EXPECT_GT(pm.Coins(), 0);  // a payout never wraps round to a debt
}

TEST_F(CarWorld, BestScoresAreKeptOnlyWhenHigher) {
  PlayerManager pm;
  pm.SetScore1(900);
  pm.SetScore1(800);
  EXPECT_EQ(pm.Score1(), 900);
  pm.SetScore1(950);
  EXPECT_EQ(pm.Score1(), 950);
  EXPECT_EQ(PlayerPrefs::GetInt("STR_TYPESCORE1"), 950);
  pm.SetScore0(300);
  pm.SetScore2(1200);
  // With 300, 950 and 1200 set, the overall best is the highest of the three modes.
  EXPECT_EQ(pm.BasetScore(), 1200);
  // A new manager knows only what was stored, so this shows that the setters write through.
  PlayerManager later;
  EXPECT_EQ(later.Score0(), 300);
  EXPECT_EQ(later.Score1(), 950);
}

TEST_F(CarWorld, DamagedPreferencesGiveTheDefaultAndSayWhich) {
  // Each damaged key has either the wrong type, such as text for a number or 2.5 for a count, or a
  // value out of range, such as day 45 or a colour channel of 7.
  PlayerPrefs::SetString("STR_COINS", "lots");
  PlayerPrefs::SetInt("STR_TYPESCORE0", -40);
  PlayerPrefs::SetInt("OPEN_SHOW_GIFT", 45);
  PlayerPrefs::SetString("REMOVE_ADS", "yes");
  PlayerPrefs::SetFloat("STR_PLAY_GAME_NUM", 2.5f);
  // The one sound value among the damaged ones: it must still be read as 4, so a bad key spoils
  // only itself.
  PlayerPrefs::SetInt("STR_OPEN_APPLICATION", 4);
  PlayerPrefs::SetString("C.active3", "maybe");
  PlayerPrefs::SetInt("INT_SPEEDLEVEL2", -1);
  PlayerPrefs::SetFloat("CarOK1STR_COLOR_R", 7.0f);
  PlayerPrefs::SetString("STR_CONTROL", "tilt");
  PlayerPrefs::SetInt("STR_CAMERA", 9);

  // The player, the settings and the catalogue each read their own keys, so all three are built
  // after the damage is stored.
  PlayerManager pm;
  car::SetManager settings;
  BuildCatalogue();
  const Player& p = pm.player;
  EXPECT_EQ(p.coins, 0);
  EXPECT_EQ(p.score0, 0);
  // Day 45 is treated like a missing day and becomes today.
  EXPECT_EQ(p.show_giftday, day);
  EXPECT_FALSE(p.removeAds);
  EXPECT_EQ(p.playGameNum, 1);
  EXPECT_EQ(p.openApplicationNum, 4);
  EXPECT_TRUE(cars->cars[3].locked);
  EXPECT_EQ(cars->cars[2].speedLevel, 0);
  EXPECT_EQ(settings.set.controlType, 0);
  EXPECT_EQ(settings.set.cameraPoint, 0);
  // The key is searched for with its quotes, so a longer key that contains it does not count. The
  // colour is reported under its shared name CarOK1, not under the single channel that was bad.
  for (const char* key :
       {"STR_COINS", "STR_TYPESCORE0", "OPEN_SHOW_GIFT", "REMOVE_ADS", "STR_PLAY_GAME_NUM",
        "C.active3", "INT_SPEEDLEVEL2", "CarOK1", "STR_CONTROL", "STR_CAMERA"})
    EXPECT_TRUE(Logged(std::string("\"") + key + "\"")) << key;
  // The bad balance is repaired by the next change, not left in the store.
  pm.AddCoins(10);
  EXPECT_EQ(PlayerPrefs::GetInt("STR_COINS"), 10);
}

TEST_F(CarWorld, SpecialOfferUnlocksEverythingAndEarnsEachTierOnce) {
  car::GameContext* context = StartUp(8);
  int granted = 0;
  context->DoIapPurchase("special.offer", [&] { ++granted; });  // bypass: granted at once
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(car::CarManager::Instance->UnLockedCarNum(), 8);
  EXPECT_TRUE(PlayerManager::Instance->BigGift());
  EXPECT_TRUE(PlayerManager::Instance->RemoveAds());
  EXPECT_EQ(PlayerPrefs::GetString("BIG_GIFT"), "true");
  EXPECT_EQ(PlayerPrefs::GetString("REMOVE_ADS"), "true");
  for (Tier t : {Tier::Richie_Rich_Bronze, Tier::Richie_Rich_Bronze2, Tier::Richie_Rich_Bronze3}) {
    EXPECT_TRUE(Player::B(t));
    EXPECT_EQ(PlayerPrefs::GetString(car::InfoOf(t).key), "true");
    EXPECT_FALSE(Player::Earn(t));  // already earned: not reported again
  }
  // Repeats the shop's answer for a purchase that has already been granted.
  context->GetDiaEvent("special.offer");
  EXPECT_EQ(granted, 1);  // the action ran once and was cleared

  // Another product changes no flag and only runs its own action.
  PlayerPrefs::SetString("REMOVE_ADS", "false");
  // Lowered in memory as well as in the store, so that a flag left over from the special offer
  // cannot pass for one set by the next purchase.
  PlayerManager::Instance->player.removeAds = false;
  context->DoIapPurchase("car.Onyx", [&] { granted += 10; });
  // The step of ten tells the two actions apart: 1 + 10 is 11, while a rerun of the first action
  // would show as 12.
  EXPECT_EQ(granted, 11);
  EXPECT_FALSE(PlayerManager::Instance->RemoveAds());
  context->GetDiaEvent("remove.ads");
  EXPECT_TRUE(PlayerManager::Instance->RemoveAds());
}

TEST_F(CarWorld, OwningFewCarsEarnsOnlyTheTiersReached) {
  StartUp(8);
  // Three cars reach the first tier but not the second, five reach the second but not the third;
  // the eight cars of the special offer reach all three.
  Player::EarnOwnedCarTiers(3);
  EXPECT_TRUE(Player::B(Tier::Richie_Rich_Bronze));
  EXPECT_FALSE(Player::B(Tier::Richie_Rich_Bronze2));
  Player::EarnOwnedCarTiers(5);
  EXPECT_TRUE(Player::B(Tier::Richie_Rich_Bronze2));
  EXPECT_FALSE(Player::B(Tier::Richie_Rich_Bronze3));
}

// Keeps the argument of each call, so a test can check both how often the screen was told and
// whether it was asked for particles.
class CoinsScreen : public car::IGetCoinsUpdate {
 public:
  std::vector<bool> updates;
  void UpdateCoins(bool particles) override { updates.push_back(particles); }
};

TEST_F(CarWorld, FreeCoinsPayOncePerAdvert) {
  car::GameContext* context = StartUp();
  CoinsScreen screen;
  int done = 0;
  context->WatchVedio(
      car::AdGetType::GetCoinInGrage, [&] { ++done; }, &screen);
  EXPECT_EQ(PlayerManager::Instance->Coins(), 3000);
  EXPECT_EQ(screen.updates, std::vector<bool>{true});
  EXPECT_EQ(done, 1);
  // The pending request is cleared after paying, so the stray reward that follows finds nothing to
  // pay for.
  EXPECT_EQ(context->adGetType, car::AdGetType::None);
  // A payout nobody asked for pays nothing.
  app::GameInterface::gameInterface->Reward("AdmobReward");
  EXPECT_EQ(PlayerManager::Instance->Coins(), 3000);
  EXPECT_EQ(screen.updates.size(), 1u);
  EXPECT_EQ(done, 1);
  // An advert for a car grants nothing here: the asking screen's action does.
  context->WatchVedio(
      car::AdGetType::GetCar, [&] { done += 10; }, &screen);
  EXPECT_EQ(PlayerManager::Instance->Coins(), 3000);
  EXPECT_EQ(done, 11);
}

TEST_F(CarWorld, AScreenGoneBeforeThePayoutIsNotCalled) {
  struct Screen : platform::Component, car::IGetCoinsUpdate {
    // The counter lives in the test, not in the component, so it can still be read once the screen
    // is destroyed.
    int* calls = nullptr;
    void UpdateCoins(bool) override { ++*calls; }
  };
  car::GameContext* context = StartUp();
  app::GameManager::bTestMode = false;  // the advert is still running
  platform::Application::SetPlatform(platform::RuntimePlatform::Desktop);
  int calls = 0;
  auto* go = platform::GameObject::Create("Garage");
  auto* screen = go->AddComponent<Screen>();
  screen->calls = &calls;
  context->WatchVedio(car::AdGetType::GetCoinInGrage, nullptr, screen);
  // The screen has to go between the request and the reward: the context was given a pointer to it
  // and must not call through that pointer afterwards.
  platform::DestroyNow(go);
  app::GameInterface::gameInterface->Reward("AdmobReward");
  EXPECT_EQ(calls, 0);
  // The coins belong to the player, not to the screen, so they are paid even with nobody left to
  // tell.
  EXPECT_EQ(PlayerManager::Instance->Coins(), 3000);
}

}  // namespace
}  // namespace car_test

namespace car_test {
namespace {

TEST_F(CarWorld, ADamagedPreferenceFileStartsTheCarAfresh) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // files.
  const auto dir =
      std::filesystem::temp_directory_path() / ("redline-car-prefs-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "prefs.db").string();
  {
    // The inner block closes the stream, so the garbage is on disk before the store opens the
    // file.
    std::ofstream garbage(path, std::ios::binary);
    garbage << "this is not a preference store, it is the remains of one";
  }
  platform::Prefs::OpenFile(path);
  {
    car::PlayerManager pm;
    EXPECT_EQ(pm.player.openApplicationNum, 1);
    EXPECT_EQ(pm.Coins(), 0);
    pm.AddCoins(25);
  }
  // Closing and reopening makes the next manager read from the file, not from anything still held
  // in memory.
  platform::Prefs::Close();
  platform::Prefs::OpenFile(path);  // the fresh store holds what this run wrote
  car::PlayerManager later;
  EXPECT_EQ(later.Coins(), 25);
  EXPECT_EQ(later.player.openApplicationNum, 2);
  platform::Prefs::OpenMemory();
  std::filesystem::remove_all(dir);
}

// As the bike does: a balance the store cannot hold in 32 bits is named in
// the log, not silently replaced by the default.
TEST_F(CarWorld, ABalancePast32BitsIsLoggedAndReadAsTheDefault) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("redline-car-big-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "prefs.db").string();
  {
    // The row is written with SQLite directly, since PlayerPrefs::SetInt could not put so large a
    // number there.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT "
                           "NULL, value); INSERT INTO prefs VALUES ('STR_COINS', 0, 8589934592);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  platform::Prefs::OpenFile(path);
  // Emptied after the file is opened, so the messages found below come from the manager reading
  // its keys.
  log.clear();
  car::PlayerManager pm;
  // 8589934592 is 2 to the power 33, whose low 32 bits are all zero. Plain truncation would give 0
  // as well, so only the log checks below tell a reported default from a silent cut.
  EXPECT_EQ(pm.Coins(), 0);
  EXPECT_TRUE(Logged("STR_COINS")) << "the log names the key";
  EXPECT_TRUE(Logged("32 bits")) << "and why it was not read";
  platform::Prefs::OpenMemory();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace car_test

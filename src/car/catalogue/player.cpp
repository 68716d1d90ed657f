/*
 * Loads the profile from the preferences into plain fields, and the setters hand a field and its
 * key to WriteThrough together. PlayerManager owns the Player and adds the rules on top: coin
 * payments that stay in range, the daily gift decision and the advert switch. The achievement
 * tiers are static but are loaded by the Player constructor, so they mean nothing before a Player
 * exists.
 */
#include "car/catalogue/player.h"

#include <algorithm>
#include <climits>
#include <ctime>

#include "ads/ads_manager.h"
#include "app/gateway/game_manager.h"
#include "app/player_prefs.h"
#include "car/catalogue/car_build_settings.h"
#include "car/catalogue/stored_value.h"
#include "platform/log/log.h"
#include "racing/persisted_field.h"

namespace car {

namespace {

namespace b = build;
// Rows must stand in the order of the Tier numbers, because the enumeration's value is the index
// here and in tiers_. The first string is the preferences key, so editing one would lose the
// progress stored under it.
const TierInfo kTiers[kTierCount] = {
    {"No Brake - Bronze", b::achievement_no_brake__bronze},
    {"No Brake - Bronze2", b::achievement_no_brake__sliver},
    {"No Brake - Bronze3", b::achievement_no_brake__gold},
    {"Around the World - Bronze", b::achievement_around_the_world__bronze},
    {"Around the World - Bronze2", b::achievement_around_the_world__sliver},
    {"Around the World - Bronze3", b::achievement_around_the_world__gold},
    {"The Champion - Bronze", b::achievement_the_champion__bronze},
    {"The Champion - Bronze2", b::achievement_the_champion__sliver},
    {"The Champion - Bronze3", b::achievement_the_champion__gold},
    {"On Fire - Bronze", b::achievement_on_fire__bronze},
    {"On Fire - Bronze2", b::achievement_on_fire__sliver},
    {"On Fire - Bronze3", b::achievement_on_fire__gold},
    {"Coffee Break - Bronze", b::achievement_coffee_break__bronze},
    {"Coffee Break - Bronze2", b::achievement_coffee_break__sliver},
    {"Coffee Break - Bronze3", b::achievement_coffee_break__gold},
    {"Undeath - Bronze", b::achievement_undeath__bronze},
    {"Undeath - Bronze2", b::achievement_undeath__sliver},
    {"Undeath - Bronze3", b::achievement_undeath__gold},
    {"Richie Rich - Bronze", b::achievement_richie_rich__bronze},
    {"Richie Rich - Bronze2", b::achievement_richie_rich__sliver},
    {"Richie Rich - Bronze3", b::achievement_richie_rich__gold},
};

int TierIndex(Tier t) {
  return static_cast<int>(t);
}

// Called after the coin movements in AddCoins and GetCoins, so a payment is flushed before the
// caller goes on.
void Save() {
  app::PlayerPrefs::Flush();
}

}  // namespace

// The index is not checked, so t must be a real tier below kTierCount.
const TierInfo& InfoOf(Tier t) {
  return kTiers[TierIndex(t)];
}

int Player::Today() {
  // A set hook replaces the clock, which lets the day be fixed from outside.
  if (today) return today();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The day of the month, 1 to 31, the same range that show_giftday is read with.
  return local.tm_mday;
}

Player::Player() {
  // A balance or a count can only be damaged below zero, never earned there.
  coins = ReadStoredInt(STR_COINS, 0, 0, INT_MAX);
  fristCC = ReadStoredBool(STR_FRIST_CC, true);
  fristHS = ReadStoredBool(STR_FRIST_HS, true);
  fristCCombo = ReadStoredBool(STR_FRIST_CCOMBO, true);
  fristErrorRoad = ReadStoredBool(STR_FRIST_ERRORROAD, true);
  playGameNum = ReadStoredInt(STR_PLAY_GAME_NUM, 1, 1, INT_MAX);
  // The limit is one below INT_MAX so that the addition on the next line cannot overflow.
  openApplicationNum = ReadStoredInt(STR_OPEN_APPLICATION, 1, 1, INT_MAX - 1);
  // The store already holds the next run's number while the field keeps this run's: the first run
  // has 1 and stores 2.
  app::PlayerPrefs::SetInt(STR_OPEN_APPLICATION, openApplicationNum + 1);
  score0 = ReadStoredInt(STR_TYPESCORE + "0", 0, 0, INT_MAX);
  score1 = ReadStoredInt(STR_TYPESCORE + "1", 0, 0, INT_MAX);
  score2 = ReadStoredInt(STR_TYPESCORE + "2", 0, 0, INT_MAX);
  rateShowed = ReadStoredBool(STR_SHOW_RATE, false);
  show_giftday = ReadStoredInt(OPEN_SHOW_GIFT, Today(), 1, 31);
  removeAds = ReadStoredBool(REMOVE_ADS, false);
  bigGift = ReadStoredBool(BIG_GIFT, false);
  Chengjiu();
}

void Player::SetCoins(int value) {
  // A negative balance is stored as 0.
  racing::WriteThrough(coins, STR_COINS, std::max(0, value));
}

int Player::Score(int mode) const {
  switch (mode) {
    case 0:
      return score0;
    case 1:
      return score1;
    case 2:
      return score2;
  }
  // ModeType::No, number 3, keeps no score and reads as 0.
  return 0;
}

void Player::SetScore(int mode, int value) {
  int* field = mode == 0 ? &score0 : mode == 1 ? &score1 : mode == 2 ? &score2 : nullptr;
  // Only an improvement is written: with 500 stored, 400 and 500 change nothing. A mode without a
  // field is ignored.
  if (!field || value <= *field) return;
  racing::WriteThrough(*field, STR_TYPESCORE + std::to_string(mode), value);
}

void Player::SetPlayGameNum(int v) {
  racing::WriteThrough(playGameNum, STR_PLAY_GAME_NUM, v);
}
void Player::SetOpenApplicationNum(int v) {
  racing::WriteThrough(openApplicationNum, STR_OPEN_APPLICATION, v);
}
void Player::SetFristCC(bool v) {
  racing::WriteThrough(fristCC, STR_FRIST_CC, v);
}
void Player::SetFristHS(bool v) {
  racing::WriteThrough(fristHS, STR_FRIST_HS, v);
}
void Player::SetFristCCombo(bool v) {
  racing::WriteThrough(fristCCombo, STR_FRIST_CCOMBO, v);
}
void Player::SetFristErrorRoad(bool v) {
  racing::WriteThrough(fristErrorRoad, STR_FRIST_ERRORROAD, v);
}
void Player::SetRateShowed(bool v) {
  racing::WriteThrough(rateShowed, STR_SHOW_RATE, v);
}
void Player::SetShowGiftDay(int v) {
  racing::WriteThrough(show_giftday, OPEN_SHOW_GIFT, v);
}
void Player::SetRemoveAds(bool v) {
  racing::WriteThrough(removeAds, REMOVE_ADS, v);
}
void Player::SetBigGift(bool v) {
  racing::WriteThrough(bigGift, BIG_GIFT, v);
}

bool Player::B(Tier t) {
  return tiers_[TierIndex(t)];
}

void Player::SetB(Tier t, bool value) {
  racing::WriteThrough(tiers_[TierIndex(t)], InfoOf(t).key, value);
}

void Player::Chengjiu() {
  // Every flag is read again, since the static array would otherwise carry values over from an
  // earlier Player in the same process.
  for (int i = 0; i < kTierCount; ++i) tiers_[i] = ReadStoredBool(kTiers[i].key, false);
}

// Returns true only on the call that newly earns the tier. The flag is set before the gateway is
// told, so later calls stop at the check and the achievement is not reported again.
bool Player::Earn(Tier t) {
  if (B(t)) return false;
  SetB(t, true);
  app::GameManager::unlockAchievement(InfoOf(t).achievement);
  return true;
}

void Player::EarnOwnedCarTiers(int ownedCars) {
  // The thresholds are tested independently, so a jump from 1 car to 8 earns all three tiers at
  // once; Earn skips those already held.
  if (ownedCars > 2) Earn(Tier::Richie_Rich_Bronze);
  if (ownedCars > 4) Earn(Tier::Richie_Rich_Bronze2);
  if (ownedCars > 7) Earn(Tier::Richie_Rich_Bronze3);
}

PlayerManager::PlayerManager() {
  Instance = this;
  // The first launch and owners of the big gift get no daily offer, so showOpenGift keeps its
  // initial value.
  if (player.openApplicationNum == 1 || player.bigGift) return;
  const int day = Player::Today();
  if (day == player.show_giftday) {
    showOpenGift = false;
    return;
  }
  showOpenGift = true;
  // The day is stored when the gift is offered, not when it is taken, so another start on the same
  // day offers nothing.
  player.SetShowGiftDay(day);
}

PlayerManager::~PlayerManager() {
  if (Instance == this) Instance = nullptr;
}

void PlayerManager::AddCoins(int num) {
  // A payout never wraps the balance round to a negative number.
  const long long sum = static_cast<long long>(player.coins) + num;
  // With the balance at INT_MAX, adding 3000 leaves it there, and a negative num stops at 0.
  player.SetCoins(static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX)));
  Save();
}

bool PlayerManager::GetCoins(int num) {
  // A negative amount is refused because subtracting it would add coins, while a price equal to
  // the balance passes. On false nothing has changed, so callers must hand over goods only on
  // true.
  if (num < 0 || player.coins < num) return false;
  player.SetCoins(player.coins - num);
  Save();
  return true;
}

int PlayerManager::BasetScore() const {
  return std::max({player.score0, player.score1, player.score2});
}

void PlayerManager::SetRemoveAds(bool v) {
  // Tells the advert manager as well as the profile; Player::SetRemoveAds alone would change only
  // the profile.
  ads::AdsManager::SetRemoveAds(v);
  player.SetRemoveAds(v);
}

void PlayerManager::SetBigGift(bool v) {
  player.SetBigGift(v);
  // The big gift includes the removal of adverts, and going through the manager's own setter lets
  // the advert manager know too.
  SetRemoveAds(v);
}

}  // namespace car

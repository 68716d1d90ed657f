/*
 * Loads the player's profile into fields and writes every change back. Init() must run before the
 * values are used, and it only reads. Each setter updates its field, stores it under its own key
 * and flushes; the coin setter then also notifies the screens.
 */
#include "bike/catalogue/player_rk.h"

#include "app/player_prefs.h"
#include "app/saturating.h"
#include "bike/catalogue/catalogue_notices.h"
#include "platform/log/log.h"

namespace bike {

using app::NonNegative;
using app::PlayerPrefs;

namespace {
// A balance or count below zero can only come from a damaged or edited store.
std::int32_t LoadCount(const char* key, std::int32_t defaultValue) {
  // A stored coin balance of -20 loads as 500, while a stored 0 is kept. The store itself keeps
  // the bad number until a setter next writes that key.
  const std::int32_t value = PlayerPrefs::GetInt(key, defaultValue);
  if (value >= 0) return value;
  platform::LogWarning(std::string("Stored ") + key + " = " + std::to_string(value) +
                       " is out of range; using " + std::to_string(defaultValue));
  return defaultValue;
}
}  // namespace

void PlayerRk::Init() {
  coins = LoadCount(INT_COINS, 500);
  diamond = LoadCount(INT_DIAMOND, 0);
  nos = LoadCount(INT_NOS, 100);
  isVipClub = PlayerPrefs::GetBool(BOOL_VIP_CLUB, false);
  isGetedSuperGift = PlayerPrefs::GetBool(BOOL_GETED_SUPER_GIFT, false);
  highScore = PlayerPrefs::GetFloat(FLOAT_HIGH_SCORE, 0);
  playCount = LoadCount(INT_PLAY_COUNT, 0);
  isPlayed = PlayerPrefs::GetBool(BOOL_PLAYED, false);
}

void PlayerRk::SetCoins(std::int32_t value) {
  coins = NonNegative(value);
  // The field is written rather than the argument, so memory and store hold the same adjusted
  // number.
  PlayerPrefs::SetInt(INT_COINS, coins);
  PlayerPrefs::Flush();
  // Called last, so a listener that reads Coins() gets the new balance.
  CatalogueNotices::walletChanged();
}

// No hook is called here, so a screen showing this balance has to read it again itself.
void PlayerRk::SetDiamond(std::int32_t value) {
  diamond = NonNegative(value);
  PlayerPrefs::SetInt(INT_DIAMOND, diamond);
  PlayerPrefs::Flush();
}

void PlayerRk::SetNos(std::int32_t value) {
  nos = NonNegative(value);
  PlayerPrefs::SetInt(INT_NOS, nos);
  PlayerPrefs::Flush();
}

// Only the flag is recorded; the adverts and the vehicle that come with the club are granted by
// the caller.
void PlayerRk::SetIsVipClub(bool value) {
  isVipClub = value;
  PlayerPrefs::SetBool(BOOL_VIP_CLUB, value);
  PlayerPrefs::Flush();
}

void PlayerRk::SetIsGetedSuperGift(bool value) {
  isGetedSuperGift = value;
  PlayerPrefs::SetBool(BOOL_GETED_SUPER_GIFT, value);
  PlayerPrefs::Flush();
}

void PlayerRk::SetHighScore(float value) {
  // The value is not compared with the current best, so the caller must decide whether it is a new
  // record; a lower one would replace it.
  highScore = value;
  PlayerPrefs::SetFloat(FLOAT_HIGH_SCORE, value);
  PlayerPrefs::Flush();
}

void PlayerRk::SetPlayCount(std::int32_t value) {
  playCount = NonNegative(value);
  PlayerPrefs::SetInt(INT_PLAY_COUNT, playCount);
  PlayerPrefs::Flush();
}

void PlayerRk::SetIsPlayed(bool value) {
  isPlayed = value;
  PlayerPrefs::SetBool(BOOL_PLAYED, value);
  PlayerPrefs::Flush();
}

}  // namespace bike

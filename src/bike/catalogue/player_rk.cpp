#include "bike/catalogue/player_rk.h"

#include "app/player_prefs.h"
#include "bike/catalogue/catalogue_notices.h"

namespace bike {

using app::PlayerPrefs;

void PlayerRk::Init() {
  coins = PlayerPrefs::GetInt(INT_COINS, 500);
  diamond = PlayerPrefs::GetInt(INT_DIAMOND, 0);
  nos = PlayerPrefs::GetInt(INT_NOS, 100);
  isVipClub = PlayerPrefs::GetBool(BOOL_VIP_CLUB, false);
  isGetedSuperGift = PlayerPrefs::GetBool(BOOL_GETED_SUPER_GIFT, false);
  highScore = PlayerPrefs::GetFloat(FLOAT_HIGH_SCORE, 0);
  playCount = PlayerPrefs::GetInt(INT_PLAY_COUNT, 0);
  isPlayed = PlayerPrefs::GetBool(BOOL_PLAYED, false);
}

void PlayerRk::SetCoins(std::int32_t value) {
  coins = value;
  PlayerPrefs::SetInt(INT_COINS, value);
  PlayerPrefs::Flush();
  CatalogueNotices::walletChanged();
}

void PlayerRk::SetDiamond(std::int32_t value) {
  diamond = value;
  PlayerPrefs::SetInt(INT_DIAMOND, value);
  PlayerPrefs::Flush();
}

void PlayerRk::SetNos(std::int32_t value) {
  nos = value;
  PlayerPrefs::SetInt(INT_NOS, value);
  PlayerPrefs::Flush();
}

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
  highScore = value;
  PlayerPrefs::SetFloat(FLOAT_HIGH_SCORE, value);
  PlayerPrefs::Flush();
}

void PlayerRk::SetPlayCount(std::int32_t value) {
  playCount = value;
  PlayerPrefs::SetInt(INT_PLAY_COUNT, value);
  PlayerPrefs::Flush();
}

void PlayerRk::SetIsPlayed(bool value) {
  isPlayed = value;
  PlayerPrefs::SetBool(BOOL_PLAYED, value);
  PlayerPrefs::Flush();
}

}  // namespace bike

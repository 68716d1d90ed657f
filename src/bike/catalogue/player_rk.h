#pragma once
// The player's profile: balances, entitlements, best score and race count.
// Every change is written and flushed at once, so a crash loses nothing
// already shown.

#include <cstdint>

namespace bike {

class PlayerRk {
 public:
  static constexpr char INT_COINS[] = "INT_COINS";
  static constexpr char INT_DIAMOND[] = "INT_DIAMOND";
  static constexpr char INT_NOS[] = "INT_NOS";
  static constexpr char BOOL_VIP_CLUB[] = "BOOL_VIP_CLUB";
  static constexpr char BOOL_GETED_SUPER_GIFT[] = "BOOL_GETED_SUPER_GIFT";
  static constexpr char FLOAT_HIGH_SCORE[] = "FLOAT_HIGH_SCORE";
  static constexpr char INT_PLAY_COUNT[] = "INT_PLAY_COUNT";
  static constexpr char BOOL_PLAYED[] = "BOOL_PLAYED";

  void Init();

  std::int32_t Coins() const { return coins; }
  // Also refreshes the top bar's coin display when the scene has one.
  void SetCoins(std::int32_t value);
  std::int32_t Diamond() const { return diamond; }
  void SetDiamond(std::int32_t value);
  std::int32_t Nos() const { return nos; }
  void SetNos(std::int32_t value);
  bool IsVipClub() const { return isVipClub; }
  void SetIsVipClub(bool value);
  bool IsGetedSuperGift() const { return isGetedSuperGift; }
  void SetIsGetedSuperGift(bool value);
  float HighScore() const { return highScore; }
  void SetHighScore(float value);
  std::int32_t PlayCount() const { return playCount; }
  void SetPlayCount(std::int32_t value);
  bool IsPlayed() const { return isPlayed; }
  void SetIsPlayed(bool value);

  std::int32_t coins = 500;
  std::int32_t diamond = 0;
  std::int32_t nos = 100;
  bool isVipClub = false;
  bool isGetedSuperGift = false;
  float highScore = 0;
  std::int32_t playCount = 0;
  bool isPlayed = false;
};

}  // namespace bike

#pragma once
// The car player's profile: coins, best scores per mode, launch and race
// counters, first-time tips, purchases, the daily-gift day and the 21
// achievement tiers. Every field is written to its key when it changes.

#include <array>
#include <functional>
#include <string>

#include "platform/core/hook.h"

namespace car {

// The achievement tiers, three per achievement; the names are those of the
// constants that hold their keys.
enum class Tier {
  No_Brake_Bronze,
  No_Brake_Bronze2,
  No_Brake_Bronze3,
  Around_the_World_Bronze,
  Around_the_World_Bronze2,
  Around_the_World_Bronze3,
  The_Champion_Bronze,
  The_Champion_Bronze2,
  The_Champion_Bronze3,
  On_Fire_Bronze,
  On_Fire_Bronze2,
  On_Fire_Bronze3,
  Coffee_Break_Bronze,
  Coffee_Break_Bronze2,
  Coffee_Break_Bronze3,
  Undeath_Bronze,
  Undeath_Bronze2,
  Undeath_Bronze3,
  Richie_Rich_Bronze,
  Richie_Rich_Bronze2,
  Richie_Rich_Bronze3,
};
inline constexpr int kTierCount = 21;

struct TierInfo {
  const char* key;          // preference key of the earned flag
  const char* achievement;  // game-service identifier (a build setting)
};
const TierInfo& InfoOf(Tier t);

class Player {
 public:
  static constexpr const char* STR_PLAY_GAME_NUM = "STR_PLAY_GAME_NUM";
  static constexpr const char* STR_OPEN_APPLICATION = "STR_OPEN_APPLICATION";
  static constexpr const char* STR_FRIST_CC = "STR_FRIST_CC";
  static constexpr const char* STR_FRIST_HS = "STR_FRIST_HS";
  static constexpr const char* STR_FRIST_CCOMBO = "STR_FRIST_CCOMBO";
  static constexpr const char* STR_FRIST_ERRORROAD = "STR_FRIST_ERRORROAD";
  static constexpr const char* STR_SHOW_RATE = "STR_SHOW_RATE";
  static constexpr const char* OPEN_SHOW_GIFT = "OPEN_SHOW_GIFT";
  static constexpr const char* REMOVE_ADS = "REMOVE_ADS";
  static constexpr const char* BIG_GIFT = "BIG_GIFT";
  const std::string STR_COINS = "STR_COINS";
  const std::string STR_TYPESCORE = "STR_TYPESCORE";

  // Today's day of the month (1..31); tests replace it.
  static inline platform::Hook<int()> today;
  static int Today();

  Player();

  int coins = 0;
  int score0 = 0, score1 = 0, score2 = 0;
  int playGameNum = 1;
  int openApplicationNum = 1;
  bool fristCC = true, fristHS = true, fristCCombo = true, fristErrorRoad = true;
  bool rateShowed = false;
  int show_giftday = 1;
  bool removeAds = false;
  bool bigGift = false;

  void SetCoins(int value);
  // Best score of mode 0..2; writing keeps only a higher score.
  int Score(int mode) const;
  void SetScore(int mode, int value);
  void SetPlayGameNum(int value);
  void SetOpenApplicationNum(int value);
  void SetFristCC(bool value);
  void SetFristHS(bool value);
  void SetFristCCombo(bool value);
  void SetFristErrorRoad(bool value);
  void SetRateShowed(bool value);
  void SetShowGiftDay(int value);
  void SetRemoveAds(bool value);
  void SetBigGift(bool value);

  // The class-wide tier flags.
  static bool B(Tier t);
  static void SetB(Tier t, bool value);
  static void Chengjiu();  // loads all 21 flags
  // Earns a tier once: sets the flag and reports it to the game service.
  // Returns whether it was newly earned.
  static bool Earn(Tier t);
  // The "Richie Rich" tiers for owning more than 2, 4 and 7 cars.
  static void EarnOwnedCarTiers(int ownedCars);

 private:
  static inline std::array<bool, kTierCount> tiers_{};
};

class PlayerManager {
 public:
  static inline PlayerManager* Instance = nullptr;
  PlayerManager();
  ~PlayerManager();
  PlayerManager(const PlayerManager&) = delete;
  PlayerManager& operator=(const PlayerManager&) = delete;

  Player player;
  bool showOpenGift = false;  // the daily gift is to be offered in this run

  void AddCoins(int num);
  // Spends num coins; false and no change when the balance is short.
  bool GetCoins(int num);
  int Coins() const { return player.coins; }

  int Score0() const { return player.score0; }
  void SetScore0(int v) { player.SetScore(0, v); }
  int Score1() const { return player.score1; }
  void SetScore1(int v) { player.SetScore(1, v); }
  int Score2() const { return player.score2; }
  void SetScore2(int v) { player.SetScore(2, v); }
  int BasetScore() const;

  int PlayGameNum() const { return player.playGameNum; }
  void SetPlayGameNum(int v) { player.SetPlayGameNum(v); }
  int OpenApplicationNum() const { return player.openApplicationNum; }
  void SetOpenApplicationNum(int v) { player.SetOpenApplicationNum(v); }
  bool FristCC() const { return player.fristCC; }
  void SetFristCC(bool v) { player.SetFristCC(v); }
  bool FristHS() const { return player.fristHS; }
  void SetFristHS(bool v) { player.SetFristHS(v); }
  bool FristCCombo() const { return player.fristCCombo; }
  void SetFristCCombo(bool v) { player.SetFristCCombo(v); }
  bool FristErrorRoad() const { return player.fristErrorRoad; }
  void SetFristErrorRoad(bool v) { player.SetFristErrorRoad(v); }
  bool RateShowed() const { return player.rateShowed; }
  void SetRateShowed(bool v) { player.SetRateShowed(v); }
  int Show_GiftDay() const { return player.show_giftday; }
  void SetShow_GiftDay(int v) { player.SetShowGiftDay(v); }
  bool RemoveAds() const { return player.removeAds; }
  // Tells the advert scheduler first, then stores the flag.
  void SetRemoveAds(bool v);
  bool BigGift() const { return player.bigGift; }
  // The special offer also removes adverts.
  void SetBigGift(bool v);
};

}  // namespace car

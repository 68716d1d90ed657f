#pragma once
// The bike variant's user-visible texts, marked for the catalogue: a screen
// shows one through platform::TrRuntime, then fills it with Format. "{n}"
// marks where Format puts its n-th argument (translators keep them, and the
// colour tags); the names are the texts' keys and stay.
//
//   PostNotice(StringRk::Format(platform::TrRuntime(StringRk::BuyCar), {car.carName}));

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/i18n/translate.h"

namespace bike {

struct StringRk {
  static constexpr const char* NotEnoughCoins = platform::TrNoop("Not Enough Coins.");
  static constexpr const char* NotEnoughDiamond = platform::TrNoop("Not Enough diamond.");
  // TRANSLATORS: {0} is a bike's name
  static constexpr const char* SuccessUnlockNewCar = platform::TrNoop("{0} unlocked.");
  static constexpr const char* SuccessUnlockNewColor = platform::TrNoop("New colour unlocked.");
  static constexpr const char* SuccessUpgrade = platform::TrNoop("Upgraded.");
  static constexpr const char* LimitedTime = platform::TrNoop("Limited Time");
  static constexpr const char* RacingMode = platform::TrNoop("Racing Mode:");
  static constexpr const char* DriftDistanceThisTime =
      platform::TrNoop("Drift Distance : <color=#0900FFFF>{0}</color>");
  static constexpr const char* SafeDriftCount =
      platform::TrNoop("Safe Drift Count <color=#0900FFFF>x {0}</color>");
  // The trailing space is part of the text.
  static constexpr const char* PerfectNitroCount =
      platform::TrNoop("Perfect Nitro Count <color=#0900FFFF>x {0}</color> ");
  static constexpr const char* BreakCount =
      platform::TrNoop("Break Count <color=#0900FFFF>x {0}</color>");
  static constexpr const char* FlyTime =
      platform::TrNoop("Fly Time : <color=#0900FFFF>{0}s</color>");
  static constexpr const char* Day7AllGot = platform::TrNoop("All Day 7 Gifts Collected.");
  static constexpr const char* CanGetDay7 = platform::TrNoop("Can Collect Day {0}");
  static constexpr const char* FirstPassReward = platform::TrNoop("First Pass");
  static constexpr const char* StarsReward = platform::TrNoop("Stars");
  static constexpr const char* NewRecordReward = platform::TrNoop("New Record");
  static constexpr const char* SafeDriveReward = platform::TrNoop("Safe Drive");
  // TRANSLATORS: N20 is the nitro boost
  static constexpr const char* PerfectNitroReward = platform::TrNoop("Perfect N20");
  static constexpr const char* BreakReward = platform::TrNoop("Break");
  static constexpr const char* KnockDownReward = platform::TrNoop("Knock Down");
  static constexpr const char* FlyTimeReward = platform::TrNoop("Fly Time");
  static constexpr const char* SkillLevelExamFor =
      platform::TrNoop("SKILL LEVEL EXAM FOR <color=#FFFF00FF>{0}</color>");
  static constexpr const char* ForRassingTheExam =
      platform::TrNoop("<color=#FFFF00FF>{0}</color> for Passing the Exam");
  static constexpr const char* CostForChapterExam = platform::TrNoop(
      "Cost <color=#FFFF00FF>{0}</color> {1} for <color=#FFFF00FF>{2}</color> Exam");
  static constexpr const char* UnlockChapter =
      platform::TrNoop("Unlock {0} <color=#FFFF00FF>{1}</color>");
  static constexpr const char* SuperN20Upto =
      platform::TrNoop("Super N20 upto <color=#FFFF00FF>+{0}</color> km/h");
  // TRANSLATORS: the currency, in a sentence ("Cost 50 coins for ...")
  static constexpr const char* Coins = platform::TrNoop("coins");
  static constexpr const char* Diamonds = platform::TrNoop("Diamonds");
  static constexpr const char* DestroyAiCar = platform::TrNoop("Destroy {0} Car");
  static constexpr const char* CarSelection = platform::TrNoop("Bike Selection");
  static constexpr const char* MapSelection = platform::TrNoop("Map Selection");
  static constexpr const char* ModeSelection = platform::TrNoop("Mode Selection");
  static constexpr const char* MaxLevel = platform::TrNoop("Max Level!");
  static constexpr const char* SuccessUnlockNewMap = platform::TrNoop("New map unlocked.");
  static constexpr const char* WatchAnAdComplete = platform::TrNoop("Video watched: reward added.");
  // Not shown: the settings screen tells the music clip from the sound effects by it.
  static constexpr char MusicClipName[] = "BGM0";
  // TRANSLATORS: {0} is a bike's name; a notice after an advert lends the bike for one race
  static constexpr const char* PlayOnce = platform::TrNoop("Ride {0} once");
  // TRANSLATORS: {0} is a bike's name
  static constexpr const char* BuyCar = platform::TrNoop("Buy {0}");

  // Whether a notice tells of something that failed (the popup shows a cross
  // for these, a tick for the rest), in English or the language shown.
  static bool IsFailure(std::string_view text);
  // A store price as every screen shows it: "$0.99".
  static std::string Price(float dollars);

  // Replaces each "{n}" with args[n]. A placeholder without an argument stays
  // as it is, so a short argument list shows up instead of reading past the end.
  static std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args);
};

}  // namespace bike

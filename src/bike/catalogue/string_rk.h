#pragma once
// The bike variant's user-visible texts. "{n}" marks where Format puts its
// n-th argument; the colour tags are markup for the text component. The
// names are the texts' keys and stay; the words a player reads are plain
// English about a motorbike (the menus once said "Car" and "spee").

#include <initializer_list>
#include <string>
#include <string_view>

namespace bike {

struct StringRk {
  static constexpr char NotEnoughCoins[] = "Not Enough Coins.";
  static constexpr char NotEnoughDiamond[] = "Not Enough diamond.";
  static constexpr char SuccessUnlockNewCar[] = "{0} unlocked.";
  static constexpr char SuccessUnlockNewColor[] = "New colour unlocked.";
  static constexpr char SuccessUpgrade[] = "Upgraded.";
  static constexpr char LimitedTime[] = "Limited Time";
  static constexpr char RacingMode[] = "Racing Mode:";
  static constexpr char DriftDistanceThisTime[] = "Drift Distance : <color=#0900FFFF>{0}</color>";
  static constexpr char SafeDriftCount[] = "Safe Drift Count <color=#0900FFFF>x {0}</color>";
  // The trailing space is part of the text.
  static constexpr char PerfectNitroCount[] = "Perfect Nitro Count <color=#0900FFFF>x {0}</color> ";
  static constexpr char BreakCount[] = "Break Count <color=#0900FFFF>x {0}</color>";
  static constexpr char FlyTime[] = "Fly Time : <color=#0900FFFF>{0}s</color>";
  static constexpr char Day7AllGot[] = "All Day 7 Gifts Collected.";
  static constexpr char CanGetDay7[] = "Can Collect Day {0}";
  static constexpr char FirstPassReward[] = "First Pass";
  static constexpr char StarsReward[] = "Stars";
  static constexpr char NewRecordReward[] = "New Record";
  static constexpr char SafeDriveReward[] = "Safe Drive";
  static constexpr char PerfectNitroReward[] = "Perfect N20";
  static constexpr char BreakReward[] = "Break";
  static constexpr char KnockDownReward[] = "Knock Down";
  static constexpr char FlyTimeReward[] = "Fly Time";
  static constexpr char SkillLevelExamFor[] = "SKILL LEVEL EXAM FOR <color=#FFFF00FF>{0}</color>";
  static constexpr char ForRassingTheExam[] = "<color=#FFFF00FF>{0}</color> for Passing the Exam";
  static constexpr char CostForChapterExam[] =
      "Cost <color=#FFFF00FF>{0}</color> {1} for <color=#FFFF00FF>{2}</color> Exam";
  static constexpr char UnlockChapter[] = "Unlock {0} <color=#FFFF00FF>{1}</color>";
  static constexpr char SuperN20Upto[] = "Super N20 upto <color=#FFFF00FF>+{0}</color> km/h";
  static constexpr char Coins[] = "coins";
  static constexpr char Diamonds[] = "Diamonds";
  static constexpr char DestroyAiCar[] = "Destroy {0} Car";
  static constexpr char CarSelection[] = "Bike Selection";
  static constexpr char MapSelection[] = "Map Selection";
  static constexpr char ModeSelection[] = "Mode Selection";
  static constexpr char MaxLevel[] = "Max Level!";
  static constexpr char SuccessUnlockNewMap[] = "New map unlocked.";
  static constexpr char WatchAnAdComplete[] = "Video watched: reward added.";
  // Not shown: the settings screen tells the music clip from the sound effects by it.
  static constexpr char MusicClipName[] = "BGM0";
  static constexpr char PlayOnce[] = "Ride {0} once";
  static constexpr char BuyCar[] = "Buy {0}";

  // Whether a notice tells of something that failed (the popup shows a cross
  // for these, a tick for the rest).
  static bool IsFailure(std::string_view text);
  // A store price as every screen shows it: "$0.99".
  static std::string Price(float dollars);

  // Replaces each "{n}" with args[n]. A placeholder without an argument stays
  // as it is, so a short argument list shows up instead of reading past the end.
  static std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args);
};

}  // namespace bike

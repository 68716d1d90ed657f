#pragma once
// The words the screens of both variants share, so that a button reads the
// same on every screen and is translated once: the menus' verbs, the settings'
// rows, the results' headings and the counts of coins, near misses and seconds.
//
//   button.text = racing::WordText(racing::Word::Resume);   // "FORTSETZEN" in German
//   label.text = racing::CoinCountText(1234);                // "1,234 coins"

#include <cstdint>
#include <string>

namespace racing {

enum class Word {
  Play,
  Garage,
  Settings,
  Back,
  Resume,
  Restart,
  Quit,
  Buy,
  Upgrade,
  Continue,
  Close,
  Next,
  Done,
  Ok,
  Yes,
  No,
  Later,
  NoThanks,
  Ride,
  Drive,
  RaceAgain,
  Paused,
  Results,
  Loading,
  Controls,
  Display,
  Sound,
  Music,
  Language,
  On,
  Off,
  Map,
  Mode,
  Score,
  BestScore,
  Distance,
  TopSpeed,
  NearMisses,
  Coins,
  TotalCoins,
  Nitro,
  Locked,
  Unlock,
  NotEnoughCoins,
  ResetToDefaults,
  PaintShop,
  Achievements,
  Free,
  Max,
};

// The word in the current language.
std::string WordText(Word word);

// "1 coin", "1,234 coins": the count grouped by the language's rules.
std::string CoinCountText(std::int64_t coins);
// "1 near miss", "5 near misses".
std::string NearMissCountText(std::int64_t nearMisses);
// "1 second", "30 seconds".
std::string SecondsText(std::int64_t seconds);

}  // namespace racing

/*
 * Holds the process-wide race context and the in-memory profile behind its default callbacks. Both
 * are function statics built on first use, and the callbacks write into the profile by reference,
 * so what a race reports can be read back from it.
 */
#include "car/race/race_context.h"

#include "car/race/race_sounds.h"

namespace car {

RaceProfileMemory& DefaultRaceProfile() {
  static RaceProfileMemory memory;
  return memory;
}

std::string AchievementKey(const char* achievement, int tier) {
  // Tier 1 has no number: "On Fire" gives "On Fire - Bronze" for tier 1 and "On Fire - Bronze2"
  // for tier 2.
  std::string key = std::string(achievement) + " - Bronze";
  if (tier > 1) key += std::to_string(tier);
  return key;
}

namespace {

RaceContext MakeDefaults() {
  RaceContext c;
  RaceProfileMemory& m = DefaultRaceProfile();
  c.carLocked = [](int id) { return id != 0; };
  c.rateShowed = [] { return false; };
  c.storeBestScore = [&m](RaceMode mode, int score) {
    const int i = static_cast<int>(mode);
    // RaceMode::No is 3 and has no slot in the array, so its score is dropped.
    if (i >= 0 && i < 3 && score > m.bestScore[i]) m.bestScore[i] = score;
  };
  c.earnAchievement = [&m](const std::string& key) { m.achievements.insert(key); };
  c.achievementEarned = [&m](const std::string& key) { return m.achievements.count(key) > 0; };
  // The insert succeeds just once per tip, so asking also marks the tip as shown.
  c.takeFirstTip = [&m](RaceTip tip) { return m.tipsShown.insert(tip).second; };
  c.playGameNum = [&m] { return m.playGameNum; };
  c.setPlayGameNum = [&m](int n) { m.playGameNum = n; };
  c.addCoins = [&m](int coins) { m.coins += coins; };
  c.playSound = [](const std::string& name) { RaceSounds::Play(name); };
  c.playSoundAt = [](const std::string& name, platform::Vec3 at) { RaceSounds::PlayAt(name, at); };
  c.playLoopSound = [](const std::string& name) { RaceSounds::PlayLoop(name); };
  c.stopLoopSound = [] { RaceSounds::StopLoop(); };
  c.stopMusic = [] {};
  return c;
}

}  // namespace

RaceContext& CarRace() {
  static RaceContext context = MakeDefaults();
  return context;
}

void ResetCarRace() {
  DefaultRaceProfile() = RaceProfileMemory{};
  CarRace() = MakeDefaults();
}

}  // namespace car

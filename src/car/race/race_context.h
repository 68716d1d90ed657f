#pragma once
// What the car race reads from the rest of the car variant, in one place: the
// player's car at its upgrade levels, the map and mode, the settings, and the
// calls through which the race tells the profile what happened (best scores,
// achievements, sounds, coins). A race set-up reads it once; the catalogue
// fills it before a race scene loads. Left alone it holds defaults that let a
// race run on its own (tests, --start-scene).

#include <functional>
#include <set>
#include <string>

#include "platform/core/math.h"

namespace platform {
class AudioSource;
class GameObject;
}  // namespace platform

namespace car {

// The race mode, by the catalogue's numbers (One = 0, Two = 1, Timer = 2,
// No = 3); a name of its own so that it never meets the catalogue's enum.
enum class RaceMode { One = 0, Two = 1, Timer = 2, No = 3 };

// The control scheme by the stored number: 0 tilt, 1 arrow buttons, 2 the
// on-screen steering wheel.
enum class RaceControl { Tilt = 0, Arrows = 1, Wheel = 2 };

// The tips shown once per installation.
enum class RaceTip { HighSpeed, OverTake, OverTakeCombo, ErrorRoad };

struct RaceCarStats {
  float maxSpeed = 200;  // km/h
  float acc = 8;         // units per second squared
  float brake = 16;      // units per second squared
  float fuel = 5;        // seconds of nitro
};

struct RaceContext {
  // --- the car and the catalogue ------------------------------------------------
  int carId = 0;
  RaceCarStats car;
  int carCount = 8;  // cars in the catalogue (the car offer needs 8 or more)
  std::function<bool(int carId)> carLocked;

  // --- the race -----------------------------------------------------------------
  int mapId = 0;
  RaceMode mode = RaceMode::One;
  int aiNum = 12;  // most traffic cars on the road at once

  // --- settings -----------------------------------------------------------------
  RaceControl control = RaceControl::Arrows;
  float sensitivity = 1;
  bool mute = false;
  bool useMirrors = true;
  int cameraType = 0;  // the stored camera view

  // --- run-wide values the race reads and writes (the catalogue's race state) --
  bool over = false;        // the current race has ended
  int showOverRateNum = 0;  // races that qualified for the rating prompt
  float lastGameTime = 0;   // seconds of the previous race of this run
  bool showCar3 = false, showCar7 = false, showRate = false;  // offers after the results
  std::function<bool()> rateShowed;

  // --- what the race tells the profile -------------------------------------------
  // Stores a mode's best score (the profile keeps only higher values).
  std::function<void(RaceMode mode, int score)> storeBestScore;
  // Earns an achievement tier by its key ("On Fire - Bronze2"); the profile
  // reports it to the game service once.
  std::function<void(const std::string& key)> earnAchievement;
  std::function<bool(const std::string& key)> achievementEarned;
  // True the first time a tip is asked for on this installation.
  std::function<bool(RaceTip tip)> takeFirstTip;
  // The race counter of the profile (the first race shows a reminder).
  std::function<int()> playGameNum;
  std::function<void(int)> setPlayGameNum;
  std::function<void(int coins)> addCoins;

  // Sounds by name ("CC", "Car_Horn2", "Moca"); at a point; the looping slot;
  // the menu music.
  std::function<void(const std::string& name)> playSound;
  std::function<void(const std::string& name, platform::Vec3 at)> playSoundAt;
  std::function<void(const std::string& name)> playLoopSound;
  std::function<void()> stopLoopSound;
  std::function<void()> stopMusic;
  // The race's car hands its engine source to the settings' mute list and
  // its mirror camera to the mirror list (both may be left empty).
  std::function<void(platform::AudioSource& engine)> addAudioSource;
  std::function<void(platform::GameObject& mirror)> setMirror;
};

// The one context of the process.
RaceContext& CarRace();
// Back to the defaults: car 0 with middling stats, map 0, mode One, arrows,
// scores and achievements kept in memory, sounds played from the race's own
// clips.
void ResetCarRace();

// The achievement keys of a tier (1..3): "No Brake - Bronze", "... Bronze2", ...
std::string AchievementKey(const char* achievement, int tier);

// What the default callbacks remember (tests, the report).
struct RaceProfileMemory {
  std::set<std::string> achievements;
  int bestScore[3] = {0, 0, 0};
  int playGameNum = 0;
  int coins = 0;
  std::set<RaceTip> tipsShown;
};
RaceProfileMemory& DefaultRaceProfile();

}  // namespace car

#pragma once
// How the race rules reach the race screens (HUD, crash screen, continue
// offer). The rules call these; each goes to the screen when it is in the
// scene and does nothing otherwise, so a race also runs without its screens
// (headless runs, tests, scenes built before the screens existed).

#include <functional>

namespace bike {

struct RaceScreens {
  // The HUD.
  static void HidePlayPanel();
  static void ShowRightScore(int score);
  static void ShowLeftScore(int score);
  static void ShowAddTime();
  static void HideAddTime();
  // The end of the race.
  static void ShowBrokenPanel();
  static void ShowContinuePanel();
  // Whether the HUD is in the scene (its countdown then starts the race).
  static bool HasPlayPanel();
  static void PlayNearMissSound();
};

// Tests and tools listen to what the rules asked of the screens.
struct RaceScreenCalls {
  std::function<void()> hidePlayPanel, showBrokenPanel, showContinuePanel, showAddTime, hideAddTime,
      nearMissSound;
  std::function<void(int)> showRightScore, showLeftScore;
};
void SetRaceScreenListener(RaceScreenCalls calls);

// The near-miss sound; the race audio installs it, silent until then.
void SetNearMissSound(std::function<void()> sound);

}  // namespace bike

#pragma once
// The calls the race makes on its screens (the race information, race, pause
// and results screens). The car screens implement them (RaceScreensLink); a
// race scene without them (the race's own tests) gets the stand-in of
// race_stand_in.h. With no screen registered the calls go nowhere and a
// countdown ends at once.

#include <functional>
#include <string>

#include "car/race/race_context.h"

namespace car {

// The race's figures when it ends; the results screen turns them into coins.
struct RaceOver {
  RaceMode mode = RaceMode::One;
  int score = 0;
  float distance = 0;  // km
  int miss = 0;
  float highSpeedAll = 0;
  float onErrorRoadAllTime = 0;
};

enum class TStype { HighSpeed = 0, OverTake = 1, OverTakeCombo = 2, ErrorRoad = 3 };

class RaceScreens {
 public:
  virtual ~RaceScreens();

  // The registered screens, or a stand-in that does nothing.
  static RaceScreens& Current();
  static bool HasScreens();
  void Register();
  void Unregister();

  // Race information screen.
  virtual void UpdateScore(float /*score*/) {}
  virtual void UpdateHighSpeed(float /*seconds*/) {}
  virtual void ShowOrHideHighSpeed(bool /*show*/) {}
  virtual void ShowOrHideOverTake(bool /*show*/, int /*count*/) {}
  virtual void ShowOverTakeScore(bool /*isRight*/, const std::string& /*text*/) {}
  virtual void UpdateDistance(float /*km*/) {}
  virtual void UpdateCurrentSpeed(float /*kmh*/) {}
  virtual void UpdateErrorRoad(float /*seconds*/) {}
  virtual void UpdateGear(int /*gear*/) {}
  virtual void SetComboFill(float /*fill*/) {}
  virtual void SetTimeText(int /*seconds*/) {}
  virtual void ShowTimeDisplay(bool /*show*/) {}
  virtual void SetTimeAttention(bool /*on*/) {}
  virtual void ShowInfoPanel() {}
  // Race screen.
  virtual void UpdateImgFull(float /*fuel*/) {}
  // Pause screen. Pause and Resume stop and restart game time.
  virtual void Pause();
  virtual void Resume();
  // The pause menu itself (the player left the game mid-race); without
  // screens it only stops game time.
  virtual void ShowPause() { Pause(); }
  virtual void CreateFristTs(TStype /*type*/) {}
  virtual void CreateReminder() {}
  virtual void SetDefController() {}
  // The countdown before the race clock runs; calls done when it has run.
  virtual void ShowCountdown(std::function<void()> done) { done(); }
  // Results screen.
  virtual void ShowResults(const RaceOver& /*args*/) {}
  virtual void HideResults() {}
};

}  // namespace car

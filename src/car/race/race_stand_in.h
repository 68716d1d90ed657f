#pragma once
// For a race scene without the car's screens (the race's tests): a one-line HUD across the top of
// the screen (speed, gear, score, distance, combo, nitro, the Timer mode's clock), the "3", "2",
// "1", "GO" countdown in real time, and the score when the race has ended (game time stops 2 s
// later, as on the results screen). It stands aside when other screens have registered.

#include <string>

#include "car/race/race_screens.h"
#include "platform/core/component.h"

namespace car {

class RaceStandIn : public platform::Component, public RaceScreens {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  void UpdateGear(int gear) override { gear_ = gear; }
  void ShowCountdown(std::function<void()> done) override;
  void ShowResults(const RaceOver& args) override;
  void HideResults() override { results_.clear(); }

  // The line shown now (tests, the report).
  std::string Line() const;
  const std::string& countdownText() const { return countdown_; }

 private:
  int overlayId_ = 0;
  int gear_ = 0;
  std::string countdown_;
  std::string results_;
  int resultsShown_ = 0;
};

}  // namespace car

#pragma once
// The screens' part of the autopilot. Through the menus it rides on: PLAY on
// the title, RIDE in the garage (on the first bike it may take, closing any
// offer first), the current map, the chosen mode and RIDE again. At a
// continue offer it takes one revive per race by rewarded advert and declines
// the next; at the results it stops. It presses buttons by name, as a
// player's finger would, after a player's moment of reading.

#include <string>

#include "bike/catalogue/enums_rk.h"
#include "platform/core/component.h"

namespace bike {

class ScreensAutopilot : public platform::Component {
 public:
  static constexpr int kRevivesPerRace = 1;
  // Real seconds the autopilot looks at an offer or a screen before it answers.
  float readSeconds = 1.0f;

  void OnFrame() override;

  int revivesTaken() const { return revivesTaken_; }
  int declines() const { return declines_; }
  bool stopped() const { return stopped_; }

 private:
  void RaceEnd();
  void Menus();
  // Presses a button once the screen has been up for the reading time.
  bool PressAfterReading(const std::string& name);

  int answeredOffer_ = 0;  // the offer count last answered
  int revivesTaken_ = 0;
  int declines_ = 0;
  double offerSeenAt_ = -1;
  bool stopped_ = false;
  GameState seenState_ = GameState::NONE;
  double stateSeenAt_ = -1;
  int bikeSteps_ = 0;
  bool modePressed_ = false;
};

}  // namespace bike

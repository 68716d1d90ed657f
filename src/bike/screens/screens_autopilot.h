#pragma once
// The screens' part of the autopilot: at a continue offer it takes one revive
// per race by rewarded advert and declines the next; at the results it stops.
// It presses the offer's buttons by name, as a player's finger would, after a
// player's moment of reading.

#include "platform/core/component.h"

namespace bike {

class ScreensAutopilot : public platform::Component {
 public:
  static constexpr int kRevivesPerRace = 1;
  // Real seconds the autopilot looks at an offer before it answers.
  float readSeconds = 1.0f;

  void OnFrame() override;

  int revivesTaken() const { return revivesTaken_; }
  int declines() const { return declines_; }
  bool stopped() const { return stopped_; }

 private:
  int answeredOffer_ = 0;  // the offer count last answered
  int revivesTaken_ = 0;
  int declines_ = 0;
  double offerSeenAt_ = -1;
  bool stopped_ = false;
};

}  // namespace bike

#pragma once
// The screens' part of the car autopilot (--bot): from the menu through the
// garage (on an owned car), the map and the mode into the race, closing any
// popup on the way. It presses buttons by name, as a player's finger would,
// after a player's moment of reading each screen. The race drives itself.

#include <string>

#include "platform/core/component.h"

namespace car {

class ScreensAutopilot : public platform::Component {
 public:
  static inline bool enabled = false;
  // Real seconds a screen is looked at before the autopilot answers it.
  float readSeconds = 0.8f;

  void OnFrame() override;
  int presses() const { return presses_; }

 private:
  bool Press(const std::string& name);
  std::string seen_;
  double seenAt_ = -1;
  int presses_ = 0;
};

}  // namespace car

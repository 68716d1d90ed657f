#pragma once
// The screens' part of the car autopilot (--bot): from the menu through the
// garage (on an owned car), the map and the mode into the race, closing any
// popup on the way; after a crash it takes the advert's continue once per
// race, then declines and stays on the results. It presses buttons by name, as a player's finger
// would, after a player's moment of reading each screen. The race drives itself.

#include <string>

#include "car/screens/over_view.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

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
  // The results screen whose continue was taken (a new race brings a new one).
  platform::Ref<OverViewPresenter> continuedIn_;
};

}  // namespace car

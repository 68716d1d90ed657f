#pragma once
// Starts the race once the vehicle's camera has settled, where the HUD's
// countdown would. It stands aside when the scene has a HUD.

#include "platform/core/component.h"

namespace bike {

class RaceStartStandInRk : public platform::Component {
 public:
  void OnFrame() override;
  bool fired() const { return fired_; }

 private:
  bool fired_ = false;
};

}  // namespace bike

#pragma once
// A scenery vehicle that drives forward at a constant speed.

#include "platform/core/component.h"

namespace bike {

class MoveCarRk : public platform::Component {
 public:
  float speed = 60;  // km/h

  void OnFrame() override;
};

}  // namespace bike

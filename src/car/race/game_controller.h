#pragma once
// The race controller as the rest of the car variant sees it: the start-up's
// reward handler gives a crashed race its continue through GetLife. The race
// itself derives from this.

#include "platform/core/component.h"

namespace car {

class GameController : public platform::Component {
 public:
  // A rewarded advert bought the crashed race another life.
  virtual void GetLife() {}
};

}  // namespace car

#pragma once
// A frame time that keeps running while the game's time scale is 0, for menu
// and pause animations. One TimePZ in a scene drives the static DeltaTime.

#include "platform/core/component.h"

namespace app {

class TimePZ : public platform::Component {
 public:
  float lastTime = 0;
  static inline float DeltaTime = 0;

  void OnCreated() override;
  void OnFrame() override;
};

}  // namespace app

#pragma once
// Keyboard and gamepad play of the bike on the desktop (the keys are in
// racing/drive_keys.h), through the same inputs the HUD's buttons feed it.
// Inputs change only when a key or button does, so the HUD and this driver
// can be held at the same time.

#include "platform/core/component.h"

namespace bike {

class CarControllerLineRk;

class DesktopDriverRk : public platform::Component {
 public:
  // While the HUD is up, the arrows, Space and the pad's A belong to the bike,
  // not to the screens' focus navigation ("back" keeps working); on the pause
  // and results screens they move the focus again.
  void OnFrame() override;
  void OnDisabled() override;

 private:
  CarControllerLineRk* car() const;
  bool gas_ = false, brake_ = false, nitro_ = false;
  int steer_ = 0;
  bool tilting_ = false;  // the keys are steering (tilt or wheel) and must hand back
};

}  // namespace bike

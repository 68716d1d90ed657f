#pragma once
// Keyboard and gamepad for the car screens: the arrows, the d-pad and the
// stick move between buttons, Enter and pad A press the focused one, and
// Escape or pad B is "back" for the screen on top (closing a popup, a page
// back, the quit dialog from the menu). Whenever the screen on top changes,
// or the focused button goes away, the focus lands on the button a player
// there most likely wants.

#include <string>

#include "ui/back_key_listener.h"

namespace car {

class ScreenBase;

class ScreenKeys : public ui::BackKeyListener {
 public:
  void OnFrame() override;

  void Back() override;
  // Puts the focus on the first wanted button of the top screen that can
  // take it; false when none can.
  bool FocusDefault();

 private:
  const ScreenBase* focusedFor_ = nullptr;
  std::string focusedState_;
};

}  // namespace car

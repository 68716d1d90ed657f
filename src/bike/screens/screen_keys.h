#pragma once
// Keyboard and gamepad for the bike screens, through the same named buttons a
// finger presses: P or pad Start pauses, C or pad Y switches the camera, Back
// (Escape, pad B) pauses, resumes, declines the continue offer, closes a
// popup or walks the menus back (quitting from the title), and the arrows,
// Enter and pad A move between and press the buttons, whose focus starts on
// the button a player most likely wants on each screen. The pedals and
// steering keys are the race's desktop driver.

#include "bike/catalogue/enums_rk.h"
#include "platform/core/game_object.h"
#include "ui/back_key_listener.h"

namespace bike {

class ScreenKeys : public ui::BackKeyListener {
 public:
  void OnFrame() override;

  // What "back" does in the current screen state (public for tests).
  void Back() override;

 private:
  void FocusDefault();
  // The state the focus was last placed for.
  GameState focusState_ = GameState::NONE;
};

}  // namespace bike

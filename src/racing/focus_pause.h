#pragma once
// A race stops when the player's attention goes elsewhere: the window loses
// the focus or is minimised, or a gamepad is plugged in or pulled out. The
// race pauses through its own pause (its pause screen, so resuming is the
// player's choice), and the sound holds while the window is away. Menus are
// left alone: the variant's racing() says whether a race is running.

#include <functional>

#include "platform/core/component.h"

namespace racing {

class FocusPause : public platform::Component {
 public:
  // A race is running and not paused already.
  std::function<bool()> racing;
  // The race's own pause.
  std::function<void()> pause;

  void OnStart() override;
  void OnFrame() override;
  void OnAppFocus(bool focused) override;
  void OnAppPause(bool paused) override;
  void OnDestroyed() override;

  int pausesMade() const { return pausesMade_; }
  // A replay's pause, at the moment the recorded race paused for this reason.
  void PauseForReplay();

 private:
  void PauseRace();
  void HoldSound(bool hold);
  bool padConnected_ = false;
  bool holdingSound_ = false;
  int pausesMade_ = 0;
};

}  // namespace racing

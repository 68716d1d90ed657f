#include "racing/focus_pause.h"

#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "racing/replay/replay_session.h"

namespace racing {

void FocusPause::OnStart() {
  padConnected_ = platform::Input::gamepadConnected();
  replay::Session::Get().focusPause = [self = platform::Ref<FocusPause>(this)] {
    if (FocusPause* p = self.get()) p->PauseForReplay();
  };
}

void FocusPause::OnFrame() {
  const bool pad = platform::Input::gamepadConnected();
  if (pad == padConnected_) return;
  padConnected_ = pad;
  // A pad pulled out mid-race leaves the rider without brakes; a pad plugged
  // in is a player about to change how they hold the game.
  PauseRace();
}

void FocusPause::OnAppFocus(bool focused) {
  if (focused) {
    HoldSound(false);
    return;
  }
  if (racing && racing()) {
    PauseRace();
    HoldSound(true);
  }
}

void FocusPause::OnAppPause(bool paused) {
  // The engine holds the sound itself while minimised.
  if (paused) PauseRace();
}

void FocusPause::OnDestroyed() {
  HoldSound(false);
}

void FocusPause::PauseRace() {
  // A replay is not paused by the watcher's window: it makes the recorded
  // pauses itself, when they were made.
  replay::Session& session = replay::Session::Get();
  if (!session.FocusPauseAllowed()) return;
  if (!racing || !racing() || !pause) return;
  session.NoteFocusPause();
  pause();
  ++pausesMade_;
}

void FocusPause::PauseForReplay() {
  if (!racing || !racing() || !pause) return;
  pause();
  ++pausesMade_;
}

void FocusPause::HoldSound(bool hold) {
  if (hold == holdingSound_) return;
  holdingSound_ = hold;
  platform::Audio::SetPaused(hold);
}

}  // namespace racing

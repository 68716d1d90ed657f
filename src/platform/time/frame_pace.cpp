/*
 * Keeps one process-wide record of the scene's latest calm request and of the last input; each
 * Update turns both into a Pace and then drops the request.
 */
#include "platform/time/frame_pace.h"

#include <algorithm>

namespace platform {

namespace {
struct State {
  std::optional<FramePace::Calm> asked;
  bool fed = false;
  double lastInput = 0;
  double now = 0;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

void FramePace::AskForCalm(const Calm& calm) {
  S().asked = calm;
}

FramePace::Pace FramePace::Update(double realSeconds, bool input) {
  State& s = S();
  // The first feed counts as input: begun at 5 s and left untouched, idling reaches one second at
  // 6 s.
  if (!s.fed || input) s.lastInput = realSeconds;
  s.fed = true;
  s.now = realSeconds;
  Pace pace;
  if (s.asked) {
    pace.asked = true;
    pace.renderScale = s.asked->renderScale;
    if (realSeconds - s.lastInput >= kCalmAfterSeconds && s.asked->framesPerSecond > 0)
      pace.frameSeconds = 1.0 / s.asked->framesPerSecond;
  }
  s.asked.reset();
  return pace;
}

double FramePace::idleSeconds() {
  const State& s = S();
  return s.fed ? std::max(0.0, s.now - s.lastInput) : 0.0;
}

void FramePace::Reset() {
  S() = {};
}

}  // namespace platform

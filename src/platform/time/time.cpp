/*
 * Holds the clock values in one function-local static, which Engine writes as a friend and the
 * getters read.
 */
#include "platform/time/time.h"

#include <algorithm>

namespace platform {

Time::State& Time::state() {
  static State s;
  return s;
}

float Time::deltaTime() {
  const State& s = state();
  // During a physics step this gives 0.02, whatever the frame's length or time scale.
  return s.inPhysicsStep ? kFixedStep : s.deltaTime;
}
float Time::unscaledDeltaTime() {
  return state().unscaledDeltaTime;
}
double Time::time() {
  return state().time;
}
double Time::unscaledTime() {
  return state().unscaledTime;
}
double Time::realtimeSinceStartup() {
  return state().realtime;
}
float Time::timeScale() {
  return state().timeScale;
}
void Time::SetTimeScale(float scale) {
  // Negative scales become 0, so time can freeze but not run backwards.
  state().timeScale = std::max(0.0f, scale);
}
std::int64_t Time::frameCount() {
  return state().frameCount;
}
bool Time::inPhysicsStep() {
  return state().inPhysicsStep;
}

}  // namespace platform

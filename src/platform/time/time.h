#pragma once
// Game time. The engine advances it once a frame from its clock: the virtual
// clock (a fixed frame length, for tests and headless runs) or the steady clock.

#include <cstdint>

namespace platform {

class Time {
 public:
  static constexpr float kFixedStep = 0.02f;

  // Seconds of the current frame, scaled by timeScale (0 while frozen).
  static float deltaTime();
  static float unscaledDeltaTime();
  // Inside physics step hooks deltaTime() reads this; kept for clarity.
  static float fixedDeltaTime() { return kFixedStep; }
  // Scaled game time since start.
  static double time();
  static double unscaledTime();
  // Real (wall or virtual) time since start, unaffected by the time scale.
  static double realtimeSinceStartup();
  static float timeScale();
  static void SetTimeScale(float scale);
  static std::int64_t frameCount();
  static bool inPhysicsStep();

 private:
  friend class Engine;
  struct State {
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
    double time = 0, unscaledTime = 0, realtime = 0, fixedAccumulator = 0;
    std::int64_t frameCount = 0;
    bool inPhysicsStep = false;
  };
  static State& state();
};

}  // namespace platform

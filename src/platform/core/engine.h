#pragma once
// The engine: owns every live game object, runs the frame and the modules.
//
// One frame, in order:
//   1. the modules' frame begin;
//   2. start hooks of components added (and enabled) since the last frame;
//   3. fixed steps, as many as the accumulated game time asks (none while the
//      time scale is 0): physics step hooks, then each module's world step
//      (the physics module steps Box2D and then delivers contact and trigger
//      hooks);
//   4. frame hooks;
//   5. routines whose wait is over (next frame, seconds, condition);
//   6. late frame hooks, then the modules' late frame end;
//   7. drawing (modules) and the immediate-mode pass (gui hooks);
//   8. end-of-frame routines;
//   9. deferred destruction, then a pending scene switch;
//  10. the modules' frame end, then the end of this frame's input edges.
// Every pass iterates a snapshot: objects created during a pass start next frame,
// and objects destroyed during it are skipped. Steps 5, 8, 9 (the switch) and 10
// (input) are work other folders of the engine layer register with the engine
// (engine_internal.h); the engine names none of them.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"

namespace platform {

// A service that takes part in the frame (physics, audio, render, input, ui).
class EngineModule {
 public:
  virtual ~EngineModule() = default;
  virtual void OnFrameBegin() {}
  virtual void OnWorldStep(float /*step*/) {}
  virtual void OnLateFrameEnd() {}
  virtual void OnDraw() {}
  // Around the gui hooks of the immediate-mode pass.
  virtual void OnGuiBegin() {}
  virtual void OnGuiEnd() {}
  virtual void OnFrameEnd() {}
  // An object is about to be freed (its components already had their hooks).
  virtual void OnObjectDestroyed(GameObject&) {}
  virtual void OnComponentDestroyed(Component&) {}
  virtual void OnActiveChanged(GameObject&, bool /*activeInHierarchy*/) {}
  // The application was paused (covered, minimised) or resumed.
  virtual void OnAppPause(bool /*paused*/) {}
};

enum class ClockKind { Virtual, Steady };

// Nanoseconds on a monotonic clock: what the steady clock reads. Tests hand in
// their own to move real time on without waiting for it.
using ClockSource = std::function<std::int64_t()>;

namespace detail {
class EngineInternals;
}

class Engine {
 public:
  // Called in the hot paths (every routine, every wait): one pointer read.
  static Engine& Get() { return current_ ? *current_ : Create(); }
  // Tears the world down (tests, and the program's exit).
  static void Shutdown();

  void UseVirtualClock(double frameSeconds = 1.0 / 60.0);
  // Frames measure the time between them on the source (the system's steady
  // clock when none is given).
  void UseSteadyClock(ClockSource source = {});
  ClockKind clockKind() const { return clockKind_; }
  double virtualFrameSeconds() const { return virtualFrame_; }
  // The next frame measures its time from now: a span spent outside the loop
  // (the application paused behind an advert) does not count.
  void ResetClock();

  // The clock's readings between two frames. A replay starts its race from
  // the ones the recorded race started with: the race sums and compares
  // these times in float, so the same steps need the same starting values.
  struct ClockState {
    double time = 0, unscaledTime = 0, realtime = 0, fixedAccumulator = 0;
    float timeScale = 1;
    std::int64_t frame = 0;
  };
  ClockState SaveClock() const;
  void RestoreClock(const ClockState& clock);
  // The real seconds the last frame was given, measured or handed in.
  double lastFrameSeconds() const { return lastFrameSeconds_; }

  // One frame, timed by the clock.
  void Frame();
  // One frame of the given real length.
  void Frame(double realSeconds);
  void RunFrames(int frames);
  // Frames of the clock's length until that much loop time has passed.
  void RunSeconds(double seconds);

  void AddModule(EngineModule* module);
  void RemoveModule(EngineModule* module);

  // Application life cycle, fanned out to every active component.
  void SetAppPaused(bool paused);
  void SetAppFocus(bool focused);
  bool appPaused() const { return appPaused_; }

  // Live objects (not templates, not destroyed), in creation order.
  const std::vector<GameObject*>& objects() const { return liveObjects_; }
  int objectCount() const { return static_cast<int>(liveObjects_.size()); }

  std::uint64_t frameNumber() const { return frameNumber_; }
  enum class Phase { Idle, Fixed, Frame, Routines, Late, Draw, EndOfFrame, Cleanup };
  Phase phase() const { return phase_; }
  std::vector<EngineModule*>& modules() { return modules_; }

 private:
  // How objects enter and leave the world: the engine layer's own calls.
  friend class detail::EngineInternals;
  Engine();
  static Engine& Create();
  static inline Engine* current_ = nullptr;
  void RunFixedSteps();
  void RunStarts();
  std::vector<Component*>& hookList(HookList list);
  void RunHook(HookList list, void (Component::*hook)());
  void Cleanup();
  void RunCreatedAndEnable(Component* c);
  void DestroyTree(GameObject* go);
  void DestroyComponentNow(Component* c);

  std::vector<std::unique_ptr<GameObject>> owned_;
  std::vector<GameObject*> liveObjects_;
  std::vector<Component*> components_;  // every live component, in order
  // Per hook: the components that declare it.
  std::array<std::vector<Component*>, kHookListCount> hookLists_;
  std::vector<Component*> pendingStart_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::vector<EngineModule*> modules_;
  std::vector<Component*> startScratch_;
  ClockKind clockKind_ = ClockKind::Virtual;
  ClockSource clockSource_;
  double virtualFrame_ = 1.0 / 60.0;
  double lastFrameSeconds_ = 0;
  std::int64_t lastSteadyNanos_ = 0;
  bool clockReset_ = true;
  bool appPaused_ = false;
  std::uint64_t frameNumber_ = 0;
  Phase phase_ = Phase::Idle;
  int deferDepth_ = 0;
  std::vector<Component*> deferredCreated_;
  bool needsCompaction_ = false;
  // Objects that lost a component of their own since the last compaction
  // (its object staying), so that compaction need not visit every object.
  std::vector<GameObject*> objectsLosingComponents_;
};

// Hooks (created, enabled) of components attached between these two calls wait
// until the outermost End, so that a hierarchy built in several steps comes
// alive whole, the way a scene being built or a template being copied does.
// Every Begin needs its End.
void BeginDeferCreated();
void EndDeferCreated();

// --- Look-ups over live objects -------------------------------------------------
GameObject* FindObject(std::string_view name);  // active objects only
GameObject* FindWithTag(std::string_view tag);
std::vector<GameObject*> FindObjectsWithTag(std::string_view tag);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  for (auto* go : Engine::Get().objects()) {
    if (!includeInactive && !go->activeInHierarchy()) continue;
    if (auto* t = go->GetComponent<T>()) return t;
  }
  return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  for (auto* go : Engine::Get().objects()) {
    if (!includeInactive && !go->activeInHierarchy()) continue;
    for (auto* t : go->GetComponents<T>()) out.push_back(t);
  }
  return out;
}

}  // namespace platform

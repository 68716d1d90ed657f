#pragma once
// Inside the engine: the running routines and the phases of the frame that
// resume them. Game code uses Component::StartRoutine and the waits of routine.h.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/object.h"
#include "platform/routine/routine.h"

namespace platform {

class Component;
class GameObject;

struct RoutineState {
  std::vector<Routine::Handle> stack;  // the started routine at the bottom, nested ones above
  Ref<Component> owner;
  Ref<GameObject> ownerObject;
  WaitKind wait = WaitKind::None;
  double until = 0;
  std::function<bool()> condition;
  std::uint64_t suspendFrame = 0;
  bool suspendedInEndPhase = false;
  bool running = false;
  bool finished = false;
  ~RoutineState();
};

class RoutineScheduler {
 public:
  static RoutineScheduler& Get();
  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(RoutineState* state);
  void StopOwnedBy(const Component* owner);
  void StopOwnedBy(const GameObject* owner);
  // Frame phase: next-frame, seconds and condition waits.
  void ResumeFrameWaits();
  // End-of-frame phase.
  void ResumeEndOfFrame();
  void Clear();
  int runningCount() const { return static_cast<int>(routines_.size()); }

 private:
  // Takes the state itself, not the vector's shared_ptr: a resumed routine may
  // start others and move the vector; states live until Prune().
  void Resume(RoutineState* state);
  bool Ready(const RoutineState& s, bool endPhase, std::uint64_t frame) const;
  void Prune();

  std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace platform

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

struct RoutineState : RoutineWaitSlot {
  // What the frame pass reads for every routine comes first, in one cache line:
  // the running coroutine frame is kept here rather than behind the vector.
  Routine::Handle top;  // the innermost routine running; empty once finished
  // When the routine last ran (and so suspended): it waits for a later frame.
  bool suspendedInEndPhase = false;
  bool running = false;
  bool finished = false;
  std::uint64_t suspendFrame = 0;
  double until = 0;
  std::vector<Routine::Handle> parents;  // routines awaiting a nested one, outermost first
  Ref<Component> owner;
  Ref<GameObject> ownerObject;
  std::function<bool()> condition;
  void Bind(Routine::Handle h) {
    h.promise().state = this;
    h.promise().slot = this;
  }
  void DestroyFrames();  // innermost first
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
  // A routine now waits for the end of a frame: the end phase has work.
  void NoteEndOfFrameWait() { endOfFrameWaits_ = true; }
  int runningCount() const { return static_cast<int>(routines_.size()); }

 private:
  // Takes the state itself, not the vector's shared_ptr: a resumed routine may
  // start others and move the vector; states live until Prune().
  void Resume(RoutineState* state);
  bool Ready(const RoutineState& s, bool endPhase, std::uint64_t frame) const;
  void Prune();

  std::vector<std::shared_ptr<RoutineState>> routines_;
  // Both spare the passes a walk over every routine in frames with nothing
  // to do: most frames end no routine, and few routines wait for the end phase.
  bool pruneNeeded_ = false;
  bool endOfFrameWaits_ = false;
};

}  // namespace platform

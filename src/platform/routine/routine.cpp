#include "platform/routine/routine.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/engine_internal.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/routine/scheduler.h"
#include "platform/time/time.h"

namespace platform {

// --- Routine ----------------------------------------------------------------------

void Routine::promise_type::unhandled_exception() {
  // Game rules throw nothing; a stray exception ends this routine, not the game.
  LogError("A routine ended with an exception");
  if (state) state->finished = true;
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::await_suspend(std::coroutine_handle<promise_type> awaiting) {
  RoutineState* state = awaiting.promise().state;
  Handle child = Release();
  state->Bind(child);
  state->parents.push_back(state->top);
  state->top = child;
  state->wait = WaitKind::Child;
}

void TimedWait::SuspendTimed(std::coroutine_handle<Routine::promise_type> h) {
  RoutineState* s = h.promise().state;
  s->wait = kind;
  if (kind == WaitKind::GameSeconds) s->until = Time::time() + seconds;
  if (kind == WaitKind::RealSeconds) s->until = Time::realtimeSinceStartup() + seconds;
  if (kind == WaitKind::EndOfFrame) RoutineScheduler::Get().NoteEndOfFrameWait();
}

void ConditionWait::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  RoutineState* s = h.promise().state;
  s->wait = WaitKind::Until;
  s->condition = std::move(condition);
}

bool RoutineHandle::IsRunning() const {
  auto s = state_.lock();
  return s && !s->finished;
}

void RoutineHandle::Stop() {
  if (auto s = state_.lock()) RoutineScheduler::Get().Stop(s.get());
  state_.reset();
}

// --- The routines of a component ----------------------------------------------------

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!routine) return {};
  if (!gameObject_ || gameObject_->isTemplate() || !IsAlive() ||
      !gameObject_->activeInHierarchy()) {
    LogWarning("A routine cannot start on an inactive or destroyed object: " +
               (gameObject_ ? gameObject_->name : std::string("(none)")));
    return {};
  }
  return RoutineScheduler::Get().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
  handle.Stop();
}
void Component::StopAllRoutines() {
  RoutineScheduler::Get().StopOwnedBy(this);
}

// --- Scheduler ----------------------------------------------------------------------

namespace {
// The frame resumes routines in its routine and end-of-frame stages; an owner
// that is deactivated or destroyed stops its routines; shutdown stops them all.
[[maybe_unused]] const bool kWired = [] {
  detail::AddStageWork(detail::Stage::Routines, [] { RoutineScheduler::Get().ResumeFrameWaits(); });
  detail::AddStageWork(detail::Stage::EndOfFrame,
                       [] { RoutineScheduler::Get().ResumeEndOfFrame(); });
  detail::AddStageWork(detail::Stage::ShutdownObjects, [] { RoutineScheduler::Get().Clear(); });
  detail::AddOwnerLeftWork([](const GameObject& go) { RoutineScheduler::Get().StopOwnedBy(&go); },
                           [](const Component& c) { RoutineScheduler::Get().StopOwnedBy(&c); });
  return true;
}();
}  // namespace

// Innermost first: a nested routine's frame refers to nothing of its parent's,
// but destroying from the top keeps destruction order natural.
void RoutineState::DestroyFrames() {
  if (top) top.destroy();
  top = nullptr;
  for (auto it = parents.rbegin(); it != parents.rend(); ++it) it->destroy();
  parents.clear();
}

RoutineState::~RoutineState() {
  DestroyFrames();
}

RoutineScheduler& RoutineScheduler::Get() {
  static RoutineScheduler scheduler;
  return scheduler;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  auto state = std::make_shared<RoutineState>();
  Routine::Handle h = routine.Release();
  state->Bind(h);
  state->top = h;
  state->owner = owner;
  state->ownerObject = owner->gameObject();
  owner->gameObject()->hasRoutines_ = true;
  routines_.push_back(state);
  Resume(state.get());
  return RoutineHandle(state);
}

void RoutineScheduler::Resume(RoutineState* state) {
  // A routine suspends only from inside this call, so this is its suspend frame.
  const Engine& engine = Engine::Get();
  state->suspendFrame = engine.frameNumber();
  state->suspendedInEndPhase = engine.phase() == Engine::Phase::EndOfFrame;
  state->running = true;
  while (!state->finished && state->top) {
    Routine::Handle top = state->top;
    state->wait = WaitKind::None;
    top.resume();
    if (state->finished) break;
    if (top.done()) {
      top.destroy();
      if (state->parents.empty()) {
        state->top = nullptr;
        state->finished = true;
      } else {
        state->top = state->parents.back();
        state->parents.pop_back();
      }
      continue;  // the parent goes on at once
    }
    if (state->wait == WaitKind::Child) continue;  // run the nested routine now
    break;
  }
  state->running = false;
  // Free the frames now that no routine of this state is on the call stack.
  if (state->finished) {
    state->DestroyFrames();
    pruneNeeded_ = true;
  }
}

void RoutineScheduler::Stop(RoutineState* state) {
  if (state->finished) return;
  state->finished = true;
  pruneNeeded_ = true;
  if (state->running) return;  // Resume() frees the frames when the routine yields
  state->DestroyFrames();
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
  for (auto& s : routines_)
    if (s->owner.get() == owner) Stop(s.get());
}

void RoutineScheduler::StopOwnedBy(const GameObject* owner) {
  for (auto& s : routines_)
    if (s->ownerObject.get() == owner) Stop(s.get());
}

inline bool RoutineScheduler::Ready(const RoutineState& s, bool endPhase,
                                    std::uint64_t frame) const {
  switch (s.wait) {
    case WaitKind::EndOfFrame:
      return endPhase && (frame > s.suspendFrame || !s.suspendedInEndPhase);
    case WaitKind::NextFrame:
      return !endPhase && frame > s.suspendFrame;
    case WaitKind::GameSeconds:
      return !endPhase && frame > s.suspendFrame && Time::time() >= s.until;
    case WaitKind::RealSeconds:
      return !endPhase && frame > s.suspendFrame && Time::realtimeSinceStartup() >= s.until;
    case WaitKind::Until:
      return !endPhase && frame > s.suspendFrame && (!s.condition || s.condition());
    default:
      return false;
  }
}

void RoutineScheduler::ResumeFrameWaits() {
  const std::uint64_t frame = Engine::Get().frameNumber();
  // By index over the routines there were when the pass began: routines started
  // during it wait for the next frame, and nothing is removed before Prune().
  // No owner check here: destroying or deactivating an owner stops its
  // routines at once (StopOwnedBy), so a routine still listed has a live owner.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineState* s = routines_[i].get();
    if (!s->finished && Ready(*s, false, frame)) Resume(s);
  }
  Prune();
}

void RoutineScheduler::ResumeEndOfFrame() {
  if (!endOfFrameWaits_) {
    Prune();
    return;
  }
  // Routines that wait for the end phase again from inside it set the flag anew.
  endOfFrameWaits_ = false;
  const std::uint64_t frame = Engine::Get().frameNumber();
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineState* s = routines_[i].get();
    if (!s->finished && s->wait == WaitKind::EndOfFrame && Ready(*s, true, frame)) Resume(s);
  }
  Prune();
}

void RoutineScheduler::Prune() {
  if (!pruneNeeded_) return;
  pruneNeeded_ = false;
  std::erase_if(routines_, [](const auto& s) { return s->finished; });
}

void RoutineScheduler::Clear() {
  for (auto& s : routines_) Stop(s.get());
  routines_.clear();
  pruneNeeded_ = endOfFrameWaits_ = false;
}

}  // namespace platform

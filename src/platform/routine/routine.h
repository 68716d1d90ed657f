#pragma once
// Routines: work that spans frames, written as C++20 coroutines.
//
//   Routine Blink(Ref<GameObject> light) {
//     while (light) { light->SetActive(!light->activeSelf()); co_await WaitSeconds(0.5f); }
//   }
//   component->StartRoutine(Blink(lamp));
//
// A routine is resumed on the main thread by the engine (see engine.h for where
// in the frame). It is owned by the component that started it and stops when
// that component's object is destroyed or deactivated. Write routines as free
// or member functions that take their arguments by value: a coroutine lambda's
// captures die with the lambda object.

#include <coroutine>
#include <functional>
#include <memory>

namespace platform {

class Component;
struct RoutineState;

// What a suspended routine waits for.
enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until, Child };

// The part of a running routine's state that its commonest wait writes, so
// that waiting for the next frame is a store, not a call.
struct RoutineWaitSlot {
  WaitKind wait = WaitKind::None;
};

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;    // the running routine this frame belongs to
    RoutineWaitSlot* slot = nullptr;  // the same state, seen as its wait
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  Handle Release() {
    auto h = handle_;
    handle_ = nullptr;
    return h;
  }
  explicit operator bool() const { return static_cast<bool>(handle_); }

  // co_await on a routine runs it as a nested step and resumes when it ends.
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<promise_type> awaiting);
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

// A wait on the clock or the frame: no condition, so nothing to allocate or free.
struct TimedWait {
  WaitKind kind = WaitKind::NextFrame;
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    if (kind == WaitKind::NextFrame)
      h.promise().slot->wait = kind;
    else
      SuspendTimed(h);
  }
  void await_resume() const noexcept {}

 private:
  void SuspendTimed(std::coroutine_handle<Routine::promise_type> h);
};

// A wait on a condition, checked once a frame.
struct ConditionWait {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h);
  void await_resume() const noexcept {}
};

// Resumes in the next frame's routine phase.
inline TimedWait NextFrame() {
  return {WaitKind::NextFrame, 0};
}
// Game time: scaled, frozen while the time scale is 0.
inline TimedWait WaitSeconds(double s) {
  return {WaitKind::GameSeconds, s};
}
// Real time: goes on while the time scale is 0.
inline TimedWait WaitRealSeconds(double s) {
  return {WaitKind::RealSeconds, s};
}
// After this frame is drawn.
inline TimedWait EndOfFrame() {
  return {WaitKind::EndOfFrame, 0};
}
// Checked once a frame, from the next frame on.
inline ConditionWait WaitUntil(std::function<bool()> condition) {
  return {std::move(condition)};
}
inline ConditionWait WaitWhile(std::function<bool()> condition) {
  return {[c = std::move(condition)] { return !c(); }};
}

// A handle to a started routine; empty once it has finished or been stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const;
  void Stop();
  explicit operator bool() const { return IsRunning(); }

 private:
  std::weak_ptr<RoutineState> state_;
};

}  // namespace platform

#pragma once
// A process-wide slot for one listener of a given shape. A lower layer calls
// it; a higher one fills it in, so that neither includes the other:
//
//   // bike/catalogue: the wallet tells, whoever shows the balance listens
//   static inline platform::Hook<void()> walletChanged;
//   walletChanged();                                   // nothing happens while empty
//   // bike/screens
//   walletChanged = [] { TopPanel::Refresh(); };
//
// Every hook filled with Set is emptied when the engine shuts down, so that
// one run's (or one test's) listeners never reach the next.

#include <functional>
#include <type_traits>
#include <utility>

namespace platform {

namespace hook_detail {
// Remembers a hook to be emptied at shutdown (once per hook).
void Track(void* hook, void (*reset)(void*));
}  // namespace hook_detail

// Empties every hook that was ever filled; the engine calls it at shutdown.
void ResetAllHooks();

template <class Signature>
class Hook;

template <class R, class... Args>
class Hook<R(Args...)> {
 public:
  using Function = std::function<R(Args...)>;

  Hook() = default;
  Hook(const Hook&) = delete;
  Hook& operator=(const Hook&) = delete;

  // Replaces the listener; an empty function removes it.
  void Set(Function f) {
    fn_ = std::move(f);
    if (!tracked_) {
      tracked_ = true;
      hook_detail::Track(this, [](void* h) { static_cast<Hook*>(h)->fn_ = nullptr; });
    }
  }
  Hook& operator=(Function f) {
    Set(std::move(f));
    return *this;
  }
  // A listener wired for the whole process (a layer's fixed wiring, made when
  // the program loads): kept through engine shutdowns.
  void SetForProcess(Function f) { fn_ = std::move(f); }
  void Reset() { fn_ = nullptr; }
  explicit operator bool() const { return static_cast<bool>(fn_); }

  // Calls the listener; with none it does nothing and returns R's default.
  R operator()(Args... args) const {
    if (!fn_) {
      if constexpr (std::is_void_v<R>)
        return;
      else
        return R{};
    }
    return fn_(std::forward<Args>(args)...);
  }

 private:
  Function fn_;
  bool tracked_ = false;
};

}  // namespace platform

#pragma once
// A list of listeners that a UI element calls on an event (click, value
// change). Listeners added or removed while the event runs take effect from
// the next call.

#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  UiEvent() = default;
  // A copy of an element (a template instantiated, a text cloned) starts
  // without the listeners added at run time: they belong to the original's
  // screen and capture it. Assigning an event replaces the listeners whole.
  UiEvent(const UiEvent&) {}
  UiEvent& operator=(const UiEvent&) = default;
  UiEvent(UiEvent&&) noexcept = default;
  UiEvent& operator=(UiEvent&&) noexcept = default;

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    listeners_.push_back({++lastId_, std::move(listener)});
    return lastId_;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(Args... args) const {
    // A listener may add or remove listeners, or destroy the element; work
    // from a copy.
    const auto snapshot = listeners_;
    for (const auto& e : snapshot)
      if (e.fn) e.fn(args...);
  }

 private:
  struct Entry {
    int id;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  int lastId_ = 0;
};

}  // namespace platform

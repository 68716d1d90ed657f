#pragma once
// Singleton bases.
//
// Single<T>: a plain class with one instance, made on first use. The check is
// made before and again inside the lock, so concurrent first uses make one T;
// an exception from T's constructor leaves the lock and reaches the caller.
//
// SingleMono<T>: a component that stores itself in Instance() when created; a
// later one of the same T replaces it. Instance() reads null once the component
// is destroyed. Subclasses that override OnCreated call SingleMono<T>::OnCreated().

#include <atomic>
#include <mutex>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace app {

template <class T>
class Single {
 public:
  static T* Instance() {
    T* existing = instance_.load(std::memory_order_acquire);
    if (existing) return existing;
    std::lock_guard<std::mutex> guard(lock_);
    existing = instance_.load(std::memory_order_relaxed);
    if (!existing) {
      existing = new T();
      instance_.store(existing, std::memory_order_release);
    }
    return existing;
  }
  // Tests start from a fresh instance.
  static void ResetForTests() {
    std::lock_guard<std::mutex> guard(lock_);
    delete instance_.exchange(nullptr);
  }

 private:
  static inline std::mutex lock_;
  static inline std::atomic<T*> instance_{nullptr};
};

template <class T>
class SingleMono : public platform::Component {
 public:
  static T* Instance() { return instance_.get(); }
  static void SetInstance(T* value) { instance_ = value; }
  void OnCreated() override { instance_ = static_cast<T*>(this); }

 private:
  static inline platform::Ref<T> instance_;
};

}  // namespace app

#pragma once
// The live objects of one type, for diagnostics that walk them (what the
// game's meshes and textures hold in memory). Any thread may add, remove and
// walk; the walk holds the lock, so what it calls must not create or destroy
// objects of the type.

#include <mutex>
#include <unordered_set>

namespace platform::detail {

template <class T>
class LiveSet {
 public:
  static void Add(const T* object) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    s.objects.insert(object);
  }
  static void Remove(const T* object) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    s.objects.erase(object);
  }
  template <class Visit>
  static void ForEach(Visit&& visit) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    for (const T* object : s.objects) visit(*object);
  }

 private:
  struct State {
    std::mutex mutex;
    std::unordered_set<const T*> objects;
  };
  // Never destroyed: objects held by other statics outlive every destructor
  // order.
  static State& Get() {
    static State* state = new State;
    return *state;
  }
};

}  // namespace platform::detail

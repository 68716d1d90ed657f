/*
 * Keeps each hook's address beside a function that knows its type, so hooks of different
 * signatures can be emptied in one loop.
 */
#include "platform/core/hook.h"

#include <vector>

namespace platform {

namespace {
struct Tracked {
  void* hook;
  void (*reset)(void*);
};
std::vector<Tracked>& TrackedHooks() {
  static std::vector<Tracked> hooks;
  return hooks;
}
}  // namespace

void hook_detail::Track(void* hook, void (*reset)(void*)) {
  TrackedHooks().push_back({hook, reset});
}

void ResetAllHooks() {
  for (const Tracked& t : TrackedHooks()) t.reset(t.hook);
}

}  // namespace platform

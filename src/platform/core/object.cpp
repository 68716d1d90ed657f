/*
 * Holds the one list, not owned here, that copied references join while set.
 */
#include "platform/core/object.h"

namespace platform::detail {

namespace {
std::vector<RefBase*>* activeCapture = nullptr;
}

std::vector<RefBase*>* ActiveRefCapture() {
  return activeCapture;
}
void SetActiveRefCapture(std::vector<RefBase*>* capture) {
  activeCapture = capture;
}

}  // namespace platform::detail

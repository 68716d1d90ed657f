#include "platform/log/assert.h"

#include <cstdio>
#include <cstdlib>

namespace platform::detail {

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
  // Straight to standard error, not through the log: the failure may come from
  // inside the log's own capture, or from static destruction after it is gone.
  std::fprintf(stderr, "[fatal] Programming error: %s (%s is false at %s:%d)\n", message, condition,
               file, line);
  std::fflush(stderr);
  std::abort();
}

}  // namespace platform::detail

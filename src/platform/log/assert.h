#pragma once
// The second tier of errors. Bad data from outside the program (a file, a stored
// preference, an HTTP body, a Java message) is logged and replaced by its
// default (log.h): the game goes on. A programmer's mistake (a call the engine's
// contract forbids: a dead weak reference dereferenced, an index past its list)
// stops the program where it happened, with a message saying what was wrong,
// in debug and sanitiser builds. Release builds compile the check out and keep
// the forgiving behaviour the game shipped with.
//
//   REDLINE_ASSERT(list < kListCount, "hook list out of range");

#if !defined(NDEBUG) || defined(REDLINE_SANITIZE)
#define REDLINE_ASSERTS_ON 1
#else
#define REDLINE_ASSERTS_ON 0
#endif

namespace platform::detail {
// Writes the failure to standard error, then aborts.
[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file,
                               int line);
}  // namespace platform::detail

#if REDLINE_ASSERTS_ON
#define REDLINE_ASSERT(condition, message) \
  ((condition) ? static_cast<void>(0)      \
               : ::platform::detail::AssertFailed(#condition, (message), __FILE__, __LINE__))
#else
// Still parsed, so that a check cannot rot in release builds; never evaluated.
#define REDLINE_ASSERT(condition, message) static_cast<void>(sizeof(!(condition)))
#endif

#pragma once
// The start-up phases with their times, printed to standard error when asked
// for (--trace-startup): from the program's start to the first settled
// picture, the first frame whose picture the next one leaves unchanged.
// Marks cost a branch while tracing is off.

namespace platform::startup_trace {

// Turns tracing on; the time since the program started is its first mark.
void Enable();
bool enabled();
// Marks the engine's first frame too (the window calls it once the renderer
// is in place).
void WatchEngine();
// Notes a phase that just ended, once per name (later marks of one name are
// ignored, so that a per-frame call marks the first frame only).
void Mark(const char* phase);
// Prints the phases so far, once (the settled picture, or the window closing
// first).
void Print(const char* closing);

}  // namespace platform::startup_trace

#pragma once
// Inside the engine: the end-of-frame scene switch. The scene folder registers
// both with the engine (engine_internal.h); nothing else calls them.

namespace platform {
namespace detail {
// Advances background loads and performs a pending switch (end of frame).
void ProcessSceneLoads();
void ResetSceneState();
}  // namespace detail
}  // namespace platform

#pragma once
// What each variant puts into the engine before its first scene: scenes,
// resources, report sections and the options that reach game code.

#include "program/options.h"

namespace program {

// Registers the variant's scenes and resources and applies the game options
// (race mode, autopilot). Returns the build index to start with.
int SetUpVariant(const Options& options);

// Starts work the variant's first screen needs that can run on another thread
// while the window opens (the title's music). Call before the window.
void PrepareVariantEarly(const Options& options);

}  // namespace program

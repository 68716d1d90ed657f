#pragma once
// The redline program: command line, set-up of the engine's services, the loop.

#include <span>

#include "racing/variant.h"

namespace program {

// Runs the game as the command line says, with the variant --variant names
// (the first of the table by default); returns the exit code (2 for bad flags).
int Run(int argc, char** argv, std::span<const racing::Variant> variants);

// Run with every variant of the game: defined beside the table of variants
// (src/variants/), as the program itself knows none of them.
int Main(int argc, char** argv);

// Asked by a run that must start over (a progress reset); main() starts the
// program again with its command line once Main has returned.
void RequestRestart();
bool TakeRestartRequest();

}  // namespace program

#pragma once
// The redline program: command line, set-up of the engine's services, the loop.

namespace program {

// Runs the game as the command line says; returns the exit code (2 for bad flags).
int Main(int argc, char** argv);

}  // namespace program

#pragma once
// One iteration of the program's loop with the device services in it.

namespace program {

// A game frame unless a device screen (an advert, a store dialog) covers the
// game, then the device services' clock by `elapsedSeconds` (the iteration's
// wall time, or the virtual frame length). Without device services it is
// just a frame. Returns whether a game frame ran; when none did, the caller
// still draws and presents, so that the covering screen is seen. A
// `frameSeconds` of 0 or more is the game frame's length (a replay's recorded
// one); otherwise the engine's clock measures it.
// `gameFrame` 0 or 1 decides whether a game frame runs (a replay follows its
// recording); -1 leaves it to the device screens.
bool LoopIteration(double elapsedSeconds, double frameSeconds = -1, int gameFrame = -1);

}  // namespace program

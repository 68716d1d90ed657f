#pragma once
// One iteration of the program's loop with the device services in it, and the
// work each iteration took.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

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

// Window runs on the wall clock pace their loop by what the scene asks of
// platform::FramePace: with this on, each iteration notes whether input came
// in, and PaceWindowLoop (after presenting) sets the 3D scale a calm scene
// asked for, giving the player's own back when it stops asking, and waits out
// its longer frame once nobody is touching the game.
void SetWindowPacing(bool on);
void PaceWindowLoop();

// The work of each iteration (the frame, its drawing, the scene loads at its
// end; not the wait for the next one), timed while timing is on. The main
// thread's CPU time is the figure to trust on a busy machine: other programs
// stretch an iteration's wall time, not the CPU time it needs.
struct FrameWork {
  struct Frame {
    std::int64_t frame = 0;  // engine frame count when it ran
    double wallMs = 0, cpuMs = 0;
    std::string scene;  // the active scene once it ran
  };
  long iterations = 0;
  Frame longest;      // by CPU time
  Frame longestWall;  // by wall time
  // How many iterations took each hundredth of a millisecond of CPU time,
  // the last bucket holding everything from kHistogramMs on: a long session
  // keeps a fixed size.
  static constexpr int kHistogramMs = 100;
  std::vector<std::uint32_t> cpuHistogram = std::vector<std::uint32_t>(kHistogramMs * 100 + 1);
  std::vector<Frame> over;  // iterations over kSlowMs of CPU time, the first 32
  static constexpr double kSlowMs = 50;
};

// Turning it on starts the figures afresh.
void SetFrameTiming(bool on);
const FrameWork& LoopFrameWork();
// The figures as a report section: iterations, longest, median and 99th
// percentile of the CPU time, and the slow iterations.
nlohmann::json FrameWorkReport();

}  // namespace program

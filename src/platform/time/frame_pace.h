#pragma once
// How often a window needs a new picture. Most scenes want every frame the
// display can show. A scene whose only motion is slow (the car menu's turning
// showroom) asks, frame by frame, to be drawn calmly: its 3D view at a cheaper
// scale, and, once nobody has touched the game for a moment, fewer pictures a
// second. Input brings the full rate back on the next frame.
//
//   // in the scene's OnFrame, while it is the screen on top:
//   platform::FramePace::AskForCalm({.framesPerSecond = 20, .renderScale = 0.5f});
//   if (platform::FramePace::idleSeconds() > 30) ...  // nobody is there: stop moving
//
// Only the desktop loop acts on it (it waits out the longer frame and sets the
// render scale). Headless and fixed-step runs never feed it, so for them
// idleSeconds() stays 0 and nothing here changes what they do.

#include <optional>

namespace platform {

class FramePace {
 public:
  struct Calm {
    int framesPerSecond = 20;  // while idle; the full rate otherwise
    float renderScale = 0.5f;  // of the 3D view, while the scene asks
  };
  // What the loop does with this frame.
  struct Pace {
    bool asked = false;       // a scene asked for calm this frame
    float renderScale = 1;    // the scale to draw at when asked
    double frameSeconds = 0;  // the least time between pictures; 0 for the full rate
  };

  static constexpr double kCalmAfterSeconds = 1.0;

  // Good for the frame it is asked in; ask again every frame.
  static void AskForCalm(const Calm& calm);
  // The loop, once an iteration after the frame: real seconds since start and
  // whether input arrived in it. Forgets this frame's request.
  static Pace Update(double realSeconds, bool input);
  // Real seconds since the last input the loop saw (or since it began to
  // feed this); 0 while no loop feeds it.
  static double idleSeconds();
  // Forgets everything: the loop does when it stops feeding this (the end of
  // a window run), and a test that fed it.
  static void Reset();
};

}  // namespace platform

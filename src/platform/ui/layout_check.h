#pragma once
// A check of laid-out screens, for tests and tools: texts whose ink leaves
// the panel they sit on or the window, and buttons that leave the window.
// Whatever the UI scale and window, a player must be able to read every text
// and press every button.

#include <string>
#include <vector>

#include "platform/ui/rect_transform.h"

namespace platform {

struct LayoutOverflow {
  enum class Kind { TextOutsidePanel, TextOutsideWindow, ButtonOutsideWindow };
  Kind kind = Kind::TextOutsidePanel;
  std::string path;  // object names from the canvas down, joined by '/'
  std::string text;  // a text's words, without tags
  UiRect bounds;     // the glyphs' or the button's screen rectangle, pixels
  UiRect limit;      // the panel's or the window's
};

// The active elements under one canvas, for a screen size. A text's panel is
// the nearest image above it whose rectangle holds the text's own box (a
// caption set beside its icon on purpose is judged by the panel around both).
std::vector<LayoutOverflow> FindLayoutOverflow(const Canvas& canvas, int screenWidth,
                                               int screenHeight);
// Every active top-level canvas, at the application's screen size.
std::vector<LayoutOverflow> FindLayoutOverflow();

// One line a test can print: what leaves what, where.
std::string Describe(const LayoutOverflow& o);

}  // namespace platform

#pragma once
// The immediate-mode pass: components call these from their OnGui hook, every
// frame, to draw labels, buttons and textures over everything else and to hear
// about clicks. Coordinates are screen pixels, origin top left, y down.
//
// Drawn by our own code into an overlay draw list (the last overlay), so it
// works the same headless: clicks come from platform::Input's mouse state,
// which the window, tests and the autopilot feed alike.

#include <string_view>

#include "platform/core/math.h"

namespace platform {

class Texture;

struct GuiRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(Vec2 p) const {
    return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
  }
  bool operator==(const GuiRect&) const = default;
};

enum class GuiScale {
  StretchToFill,  // the whole texture into the whole rectangle
  ScaleToFit,     // keeps the aspect, letterboxed inside the rectangle
  ScaleAndCrop,   // keeps the aspect, fills the rectangle, crops the overflow
};

class Gui {
 public:
  // Text wrapped at the rectangle's width and clipped to it.
  static void Label(const GuiRect& rect, std::string_view text);
  // A button with a visible box and centred label; true in the frame it is
  // clicked (pressed and released over it).
  static bool Button(const GuiRect& rect, std::string_view label);
  // The same click logic with nothing drawn (picture buttons draw the picture
  // themselves).
  static bool InvisibleButton(const GuiRect& rect);
  static void DrawTexture(const GuiRect& rect, const Texture* texture,
                          GuiScale scale = GuiScale::StretchToFill);
  static void Box(const GuiRect& rect, const Color& color);

  // Style for the calls that follow, until changed. Reset every frame.
  static Color color;      // tint of everything drawn
  static Color textColor;  // labels and button captions
  static float fontSize;   // pixels
  static bool boldFont;

  // Installs the overlay that shows the pass (once; the renderer draws it).
  static void Install();
  // Ends the pass of this frame: the next call starts a new one. The engine's
  // frame does this on its own; tests that call Gui outside the frame may too.
  static void NewFrame();
};

}  // namespace platform

#pragma once
// The boot screen the window shows the moment it exists, before the GL driver
// and the first scene are ready: a dark backdrop, the title in block letters
// and a rev-counter bar running into the red. It is a list of filled
// rectangles, so that it can be drawn with no shader and no font: into a
// software surface (plain X11 windows) or with scissored clears (any GL
// context).

#include <cstdint>
#include <string>
#include <vector>

namespace platform::splash {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;  // pixels, y down from the top
  std::uint8_t r = 0, g = 0, b = 0;
};

// The picture at a given size, back to front. Letters outside A-Z, 0-9 and
// space are left blank. Empty for a size with no pixels.
std::vector<Rect> Layout(int width, int height, const std::string& title);

// Fills rectangles into 32-bit pixels laid out as the caller's surface says
// (rows of `pitch` bytes; each channel shifted into place), clipped to it.
struct PixelFormat {
  int rShift = 16, gShift = 8, bShift = 0;
  std::uint32_t opaque = 0xff000000u;  // bits set on every pixel (alpha)
};
void Paint(const std::vector<Rect>& rects, std::uint8_t* pixels, int width, int height, int pitch,
           const PixelFormat& format = {});

}  // namespace platform::splash

/*
 * Builds the boot picture as a list of coloured rectangles and fills such a list into 32-bit
 * pixels. Layout works in whole pixels from the size and title alone, and appends backdrop, title
 * shadow, title and bar in that order; whoever draws the list must keep it, since later rectangles
 * cover earlier ones. Paint is one way to draw it, and window.cpp also draws the same list with
 * scissored GL clears.
 */
#include "platform/window/splash.h"

#include <algorithm>
#include <cctype>

namespace platform::splash {
namespace {

// Five columns by seven rows per glyph, a row per byte, the high bit of the
// five on the left.
struct Glyph {
  char c;
  std::uint8_t rows[7];
};
constexpr Glyph kGlyphs[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}},
    {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}},
    {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},
    {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}},
    {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}},
    {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
};

// Lower case finds the capital's glyph. The cast to unsigned char is needed because toupper is
// undefined for negative values, which bytes above 127 can be where char is signed.
const Glyph* Find(char c) {
  const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const Glyph& g : kGlyphs)
    if (g.c == u) return &g;
  return nullptr;
}

// Linear blend that gives a at step 0 and exactly b at step steps - 1; the max avoids dividing by
// zero when steps is 1. Mix(22, 8, 15, 16) is 22 - 14 * 15 / 15 = 8.
std::uint8_t Mix(int a, int b, int step, int steps) {
  return static_cast<std::uint8_t>(a + (b - a) * step / std::max(1, steps - 1));
}

}  // namespace

std::vector<Rect> Layout(int width, int height, const std::string& title) {
  std::vector<Rect> out;
  if (width <= 0 || height <= 0) return out;

  // Backdrop: night blue at the top into near black, in bands.
  constexpr int kBands = 16;
  for (int i = 0; i < kBands; ++i) {
    // Each band ends where the next begins, so rounding leaves no gaps: a height of 100 gives
    // edges 0, 6, 12, 18, 25. Under 16 pixels high some bands are empty.
    const int y0 = height * i / kBands, y1 = height * (i + 1) / kBands;
    out.push_back({0, y0, width, y1 - y0, Mix(22, 8, i, kBands), Mix(30, 10, i, kBands),
                   Mix(52, 14, i, kBands)});
  }

  // The title, centred a little above the middle, with a red drop shadow.
  const int glyphs = static_cast<int>(title.size());
  // A letter takes six cells, five of glyph and one of space. At 1280x720 ten letters get min(768
  // / 60, 45) = 12 pixels a cell; the inner max covers an empty title.
  const int cell = std::max(1, std::min(width * 3 / 5 / std::max(1, glyphs * 6), height / 16));
  const int textW = glyphs * 6 * cell - cell, textH = 7 * cell;
  const int left = (width - textW) / 2, top = height * 2 / 5 - textH;
  const int shadow = std::max(1, cell / 3);
  // The whole shadow goes down before any letter, so that no shadow falls on a neighbouring
  // letter.
  for (int pass = 0; pass < 2; ++pass) {
    const int dx = pass == 0 ? shadow : 0;
    for (int i = 0; i < glyphs; ++i) {
      const Glyph* g = Find(title[static_cast<std::size_t>(i)]);
      // An unknown character draws nothing but keeps its place, as i still advances.
      if (!g) continue;
      for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
          if (g->rows[row] & (0x10 >> col)) {
            Rect px{left + (i * 6 + col) * cell + dx, top + row * cell + dx, cell, cell};
            if (pass == 0) {
              px.r = 150, px.g = 16, px.b = 20;
            } else {
              px.r = 240, px.g = 240, px.b = 236;
            }
            out.push_back(px);
          }
    }
  }

  // The rev bar: segments from green through amber into red.
  constexpr int kSegments = 24;
  const int barW = width * 3 / 5, barH = std::max(1, height / 40);
  const int barX = (width - barW) / 2, barY = height * 3 / 5;
  const int gap = std::max(1, barW / (kSegments * 8));
  for (int i = 0; i < kSegments; ++i) {
    // The gap comes off each segment's right end: at width 1280 the bar is 768 wide, a step 32 and
    // the gap 4, leaving 28 lit.
    const int x0 = barX + barW * i / kSegments, x1 = barX + barW * (i + 1) / kSegments - gap;
    Rect seg{x0, barY, std::max(1, x1 - x0), barH};
    const int half = kSegments / 2;
    if (i < half) {
      seg.r = Mix(60, 240, i, half), seg.g = Mix(200, 190, i, half), seg.b = Mix(90, 40, i, half);
    } else {
      seg.r = Mix(240, 230, i - half, half), seg.g = Mix(170, 24, i - half, half),
      seg.b = Mix(40, 30, i - half, half);
    }
    out.push_back(seg);
  }
  return out;
}

void Paint(const std::vector<Rect>& rects, std::uint8_t* pixels, int width, int height, int pitch,
           const PixelFormat& format) {
  if (!pixels || width <= 0 || height <= 0) return;
  for (const Rect& r : rects) {
    // Clipping keeps the fill inside the buffer, since a long title or its shadow can reach past
    // the edges; x1 and y1 are exclusive.
    const int x0 = std::clamp(r.x, 0, width), x1 = std::clamp(r.x + r.w, 0, width);
    const int y0 = std::clamp(r.y, 0, height), y1 = std::clamp(r.y + r.h, 0, height);
    if (x0 >= x1 || y0 >= y1) continue;
    const std::uint32_t value = format.opaque | (std::uint32_t(r.r) << format.rShift) |
                                (std::uint32_t(r.g) << format.gShift) |
                                (std::uint32_t(r.b) << format.bShift);
    for (int y = y0; y < y1; ++y) {
      // The pitch counts bytes, so the row is found before the cast to 32-bit pixels.
      auto* row = reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::size_t>(y) * pitch);
      std::fill(row + x0, row + x1, value);
    }
  }
}

}  // namespace platform::splash

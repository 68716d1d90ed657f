#pragma once
// Text layout for UI texts: rich-text colour tags, line breaking, alignment
// and fitting to the box, measured with the shared font. Pure computation: it
// needs no GL, so headless runs and tests lay text out exactly as drawn.
//
// Every text fits its box. One that fits at its own size is laid out at that
// size, as written. One that does not shrinks step by step, keeping one line,
// down to the floor (the larger of minSize and kFitFloor of its size); if it
// still does not fit there, it breaks at spaces and shrinks further until its
// lines fit the box's height. A word is never cut: one word wider than the box
// is shrunk until it fits. A wrapping text whose box holds two lines at its own
// size is a paragraph: it breaks at spaces at every size while shrinking.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace platform {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// A stretch of text in one style.
struct TextSpan {
  std::string utf8;
  Color color;
  bool bold = false;
};

// Splits text on <color=#RRGGBBAA>, <color=#RRGGBB>, </color>, <b> and </b>.
// Tags nest; a closing tag without an opening one, an unknown tag or a
// malformed colour is kept as literal text, so no text is ever lost.
std::vector<TextSpan> ParseRichText(std::string_view text, const Color& baseColor, bool richText);
// The text without its tags (what a player reads).
std::string StripRichText(std::string_view text);

// The share of a text's own size it keeps on one line before it wraps.
inline constexpr float kFitFloor = 0.6f;

struct TextLayoutOptions {
  float fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  // Break lines at spaces at the text's own size when it is too wide (a
  // paragraph); without it, a text keeps one line until it has shrunk to the
  // floor.
  bool wrap = true;
  // Take the largest size in [minSize, maxSize] that fits instead of fontSize.
  bool bestFit = false;
  float minSize = 10;  // also the floor of the shrinking before a wrap
  float maxSize = 40;
  float lineSpacing = 1;  // multiplies the font's line height
};

struct LaidGlyph {
  char32_t codePoint;
  Vec2 baseline;  // pen position on the baseline, box space (origin top left, y down)
  float size;
  Color color;
  bool bold;
};

struct TextLayout {
  std::vector<LaidGlyph> glyphs;
  float fontSize = 0;  // after fitting
  int lineCount = 0;
  Vec2 size{0, 0};   // the text block's extent
  bool fits = true;  // false only for a box too small for the text at any size
};

// Lays spans out in a box of the given size (y down from the box's top left).
TextLayout LayoutText(const std::vector<TextSpan>& spans, Vec2 boxSize,
                      const TextLayoutOptions& options);

}  // namespace platform

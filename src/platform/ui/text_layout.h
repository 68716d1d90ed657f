#pragma once
// Text layout for UI texts: rich-text colour tags, line breaking, alignment
// and best-fit shrinking, measured with the shared font. Pure computation: it
// needs no GL, so headless runs and tests lay text out exactly as drawn.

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

struct TextLayoutOptions {
  float fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;      // break lines at spaces to fit the width
  bool bestFit = false;  // shrink (down to minSize) until the text fits
  float minSize = 10;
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
  float fontSize = 0;  // after best fit
  int lineCount = 0;
  Vec2 size{0, 0};  // the text block's extent
};

// Lays spans out in a box of the given size (y down from the box's top left).
TextLayout LayoutText(const std::vector<TextSpan>& spans, Vec2 boxSize,
                      const TextLayoutOptions& options);

}  // namespace platform

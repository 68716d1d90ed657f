#pragma once
// Texts: a string drawn in the element's rectangle, with colour tags, wrapping,
// alignment and optional best-fit shrinking (see text_layout.h).

#include <optional>
#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"

namespace platform {

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  int fontSize = 28;
  bool bold = false;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;
  float lineSpacing = 1;
  bool richText = true;
  // A drop shadow under the glyphs; alpha 0 draws none.
  Color shadowColor{0, 0, 0, 0};
  Vec2 shadowOffset{2, -2};  // canvas units

  void SetText(std::string t) { text = std::move(t); }
  // The text without colour tags.
  std::string PlainText() const { return StripRichText(text); }
  // The layout for this element's rectangle now.
  TextLayout Layout(const UiRect& rect) const;
  // Where the laid-out glyphs' ink lands on screen for a frame (the shadow left
  // out); null when nothing is drawn.
  std::optional<UiRect> GlyphBounds(const UiFrame& frame) const;

  void Paint(UiPaint& paint) const override;
};

}  // namespace platform

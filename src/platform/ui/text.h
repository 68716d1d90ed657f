#pragma once
// Texts: a string drawn in the element's rectangle, with colour tags, wrapping,
// alignment, shrinking to fit the rectangle and optional best fit (see
// text_layout.h).

#include <cstdint>
#include <optional>
#include <string>

#include "platform/i18n/translate.h"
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
  int minSize = 10;  // the smallest size kept on one line before wrapping
  int maxSize = 40;
  float lineSpacing = 1;
  bool richText = true;
  // Shown as written in every language: a name, a code, a number. Every other
  // text with words in it comes from the catalogue, and the text-fit tests
  // check it does.
  bool verbatim = false;
  // A drop shadow under the glyphs; alpha 0 draws none.
  Color shadowColor{0, 0, 0, 0};
  Vec2 shadowOffset{2, -2};  // canvas units

  void SetText(std::string t) { text = std::move(t); }
  // Shows a marked text in the player's language and keeps it there: a change
  // of language translates it again, as does the text's enabling (a copy made
  // from a template before the change). A text later written over by hand
  // keeps what was written until the next SetKey.
  //   title->SetKey(platform::TrNoop("GARAGE"));
  void SetKey(TextKey key);
  // The key's English text; "" for a text that was never keyed.
  const char* key() const { return key_.msgid ? key_.msgid : ""; }
  // The text without colour tags.
  std::string PlainText() const { return StripRichText(text); }
  // The layout for this element's rectangle now (kept until the text, its
  // style or the rectangle's size changes: a fit may try several sizes).
  const TextLayout& Layout(const UiRect& rect) const;
  // Where the laid-out glyphs' ink lands on screen for a frame (the shadow left
  // out); null when nothing is drawn.
  std::optional<UiRect> GlyphBounds(const UiFrame& frame) const;

  void Paint(UiPaint& paint) const override;
  void OnEnabled() override { Relabel(); }

 private:
  void Relabel();
  // Every live keyed text not written over, at a change of language.
  static void RelabelAll();

  // What the kept layout was made from, besides its words (laidText_),
  // which are compared in place rather than copied every frame.
  struct LayoutInputs {
    float width = -1, height = -1;
    int fontSize = 0, minSize = 0, maxSize = 0;
    bool bold = false, wrap = false, bestFit = false, richText = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 0;
    Color color;
    bool operator==(const LayoutInputs&) const = default;
  };
  LayoutInputs Inputs(const UiRect& rect) const;
  mutable LayoutInputs laidFrom_;
  mutable std::string laidText_;
  mutable TextLayout laid_;

  TextKey key_;
  std::string keyed_;  // what the key gave, so a hand-written text is told apart
  std::uint64_t keyedSerial_ = 0;
};

}  // namespace platform

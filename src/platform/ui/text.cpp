/*
 * Keeps a text's string in step with the language, lays its glyphs out in the element's rectangle,
 * and measures or draws them on screen. GlyphBounds and Paint both take their glyphs from Layout,
 * which keeps its last result until an input changes, and map them through the frame in the same
 * way, so the measured ink is where the glyphs are drawn. The shadow isn't measured.
 */
#include "platform/ui/text.h"

#include "platform/core/engine.h"
#include "platform/i18n/language.h"
#include "platform/render/ui_draw_list.h"
#include "platform/text/font.h"

namespace platform {

void Text::SetKey(TextKey key) {
  // Made once, at the first keyed text; a change of language reaches every
  // live text from here.
  static LanguageListener relabel(&Text::RelabelAll);
  key_ = key;
  keyed_ = TrKey(key);
  keyedSerial_ = LanguageSerial();
  text = keyed_;
}

void Text::Relabel() {
  if (!key_.msgid || keyedSerial_ == LanguageSerial()) return;
  // Noted before the early return below, so an overwritten text is left alone until the language
  // changes again.
  keyedSerial_ = LanguageSerial();
  if (text != keyed_) return;  // written over since: not ours to change
  keyed_ = TrKey(key_);
  text = keyed_;
}

void Text::RelabelAll() {
  for (Text* t : FindObjectsOfType<Text>(true)) t->Relabel();
}

// What a layout depends on besides the string. The colour goes in because the laid glyphs carry
// it, but with alpha fixed at 1, so that a fade doesn't force a new layout.
Text::LayoutInputs Text::Inputs(const UiRect& rect) const {
  return {rect.width, rect.height, fontSize,    minSize,
          maxSize,    bold,        wrap,        bestFit,
          richText,   alignment,   lineSpacing, {color.r, color.g, color.b, 1}};
}

// The returned reference is to the one cached layout; a later call with another size or string
// overwrites it.
const TextLayout& Text::Layout(const UiRect& rect) const {
  const LayoutInputs in = Inputs(rect);
  if (in == laidFrom_ && text == laidText_) return laid_;
  TextLayoutOptions o;
  o.fontSize = static_cast<float>(fontSize);
  o.alignment = alignment;
  o.wrap = wrap;
  o.bestFit = bestFit;
  o.minSize = static_cast<float>(minSize);
  o.maxSize = static_cast<float>(maxSize);
  o.lineSpacing = lineSpacing;
  // Tags colour their stretch; the text's own colour is the base. Its alpha is
  // applied over every stretch when drawn, so that a fade takes the tagged
  // words along.
  auto spans = ParseRichText(text, {color.r, color.g, color.b, 1}, richText);
  if (bold)
    for (auto& s : spans) s.bold = true;
  laid_ = LayoutText(spans, {rect.width, rect.height}, o);
  laidFrom_ = in;
  laidText_ = text;
  return laid_;
}

std::optional<UiRect> Text::GlyphBounds(const UiFrame& frame) const {
  if (text.empty()) return std::nullopt;
  const UiRect& r = frame.rect;
  const TextLayout& layout = Layout(r);
  bool any = false;
  Vec2 lo{0, 0}, hi{0, 0};
  for (const LaidGlyph& g : layout.glyphs) {
    const Glyph& glyph = Font::Get(g.bold).GlyphFor(g.codePoint);
    if (glyph.x1 <= glyph.x0) continue;
    const float k = g.size / Font::kBakeSize;
    const float x0 = g.baseline.x + glyph.x0 * k, x1 = g.baseline.x + glyph.x1 * k;
    const float y0 = g.baseline.y + glyph.y0 * k, y1 = g.baseline.y + glyph.y1 * k;
    // A turned element's box isn't axis-aligned on screen, so its four corners are mapped and
    // bounded. y flips from down to up: with r.y = -20 and height 40, a box y of 10 becomes 10.
    for (const Vec2 box : {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}}) {
      const Vec2 p = frame.ToScreen({r.x + box.x, r.y + r.height - box.y});
      // The first corner seeds both bounds; starting from 0,0 would stretch them to the screen's
      // origin.
      lo = any ? glm::min(lo, p) : p;
      hi = any ? glm::max(hi, p) : p;
      any = true;
    }
  }
  if (!any) return std::nullopt;
  return UiRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void Text::Paint(UiPaint& paint) const {
  if (text.empty()) return;
  const UiRect& r = paint.frame.rect;
  const TextLayout& layout = Layout(r);
  const float alpha = color.a * tint.a * paint.alpha;
  const auto emit = [&](Vec2 offset, const Color* solid) {
    for (const LaidGlyph& g : layout.glyphs) {
      const Font& font = Font::Get(g.bold);
      const Glyph& glyph = font.GlyphFor(g.codePoint);
      if (glyph.x1 <= glyph.x0) continue;
      const float k = g.size / Font::kBakeSize;
      // Box space is y down from the rectangle's top left; own space is y up.
      const auto at = [&](float bx, float by) {
        return paint.frame.ToScreen({r.x + bx + offset.x, r.y + r.height - by + offset.y});
      };
      const float x0 = g.baseline.x + glyph.x0 * k, x1 = g.baseline.x + glyph.x1 * k;
      const float y0 = g.baseline.y + glyph.y0 * k, y1 = g.baseline.y + glyph.y1 * k;
      const Vec2 corners[4] = {at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1)};
      const Vec2 uv[4] = {{glyph.uv.x, glyph.uv.y},
                          {glyph.uv.z, glyph.uv.y},
                          {glyph.uv.z, glyph.uv.w},
                          {glyph.uv.x, glyph.uv.w}};
      // A shadow takes its own colour, with its alpha scaled by the glyph's; the tint and fade
      // below apply to both.
      Color c = solid ? Color{solid->r, solid->g, solid->b, solid->a * g.color.a} : g.color;
      c.r *= tint.r;
      c.g *= tint.g;
      c.b *= tint.b;
      c.a *= alpha;
      if (c.a <= 0) continue;
      paint.list.AddQuad(corners, uv, PackColor(c), font.atlas().get());
    }
  };
  // Goes into the list first, so that the glyphs lie over their shadow.
  if (shadowColor.a > 0) emit(shadowOffset, &shadowColor);
  emit({0, 0}, nullptr);
}

}  // namespace platform

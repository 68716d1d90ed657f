#pragma once
// Font atlases of the system's sans-serif face (regular and bold), found
// through fontconfig with the coverage the game's texts need (DejaVu Sans
// where fontconfig offers nothing readable), baked once with stb_truetype at
// one pixel size and scaled to any other. The atlas is an ordinary Texture
// (white, alpha = coverage), so the UI shader draws text like any sprite.
// Works headless: the atlas lives on the CPU until the renderer uploads it.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"

namespace platform {

class Texture;
struct UiDrawList;

struct Glyph {
  // Quad corners relative to the pen on the baseline, y down, at the bake size.
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float advance = 0;    // pen advance at the bake size
  Vec4 uv{0, 0, 0, 0};  // u0, v0, u1, v1 in the atlas (v down)
};

struct TextSize {
  float width = 0;
  float height = 0;  // lines x line height
};

struct FontFile {
  std::string path;
  int index = 0;  // the face inside a collection
  std::string family;
  // The first letter of the game's languages the face lacks (0: it has them all).
  char32_t lacking = 0;
};

// A face fontconfig offers, in its order of preference.
struct FaceCandidate {
  FontFile file;
  bool outline = true;                // a format stb_truetype reads
  std::function<bool(char32_t)> has;  // whether it has a code point
};

// The first letter of the game's languages (Latin-1, Latin Extended-A,
// Russian's Cyrillic, their quotes, dashes, ellipsis and no-break spaces)
// that has() denies; 0 when it has them all.
char32_t FirstLackingLetter(const std::function<bool(char32_t)>& has);
// The first outline face that has every letter of the languages; when none
// has, the first outline face with the first letter it lacks; none without
// an outline face.
std::optional<FontFile> ChooseFace(const std::vector<FaceCandidate>& ranked);

class Font {
 public:
  // The face fontconfig offers for the game's texts, or none.
  static std::optional<FontFile> SystemFace(bool bold);
  // The shared font; baked on first use.
  static Font& Get(bool bold = false);
  // Starts baking both faces on another thread, so that a window's first
  // frame finds them ready; Get() waits for a face still being baked.
  static void BakeInBackground();
  // Waits for that bake (before the program ends).
  static void FinishBackgroundBake();
  // Pixel size of the baked atlas; text at other sizes is scaled from it.
  static constexpr float kBakeSize = 40.0f;

  bool loaded() const { return loaded_; }
  const std::shared_ptr<Texture>& atlas() const { return atlas_; }

  // Vertical metrics at a pixel size: ascent above the baseline, descent below
  // it (positive), and the distance between two baselines.
  float Ascent(float pixelSize) const;
  float Descent(float pixelSize) const;
  float LineHeight(float pixelSize) const;

  // The glyph of a code point, or the replacement glyph ('?') when the font
  // has none (the first code point missing is logged). Never null.
  const Glyph& GlyphFor(char32_t codePoint) const;
  bool HasGlyph(char32_t codePoint) const { return glyphs_.count(codePoint) != 0; }
  // Pen advance of one code point at a pixel size.
  float Advance(char32_t codePoint, float pixelSize) const;

  // Width of the widest line and the height of all lines ('\n' breaks lines).
  TextSize MeasureText(std::string_view utf8, float pixelSize) const;

  // Appends the glyph quads of utf8 to list. topLeft is the top of the first
  // line's box (the baseline sits Ascent() below it); '\n' starts a new line at
  // topLeft.x. Returns where the next glyph would go, as the top left of its
  // line box, so that runs of differently coloured text can be chained.
  Vec2 AppendText(UiDrawList& list, std::string_view utf8, Vec2 topLeft, float pixelSize,
                  std::uint32_t rgba, const Vec4& clip = {0, 0, 0, 0}) const;

  // Decodes one UTF-8 code point at text[i] and advances i; malformed bytes
  // decode as U+FFFD one byte at a time, so hostile text never stalls a loop.
  static char32_t NextCodePoint(std::string_view text, std::size_t& i);

  explicit Font(bool bold);

 private:
  bool Bake(const std::string& path, int faceIndex);
  void BakeFallback();

  std::shared_ptr<Texture> atlas_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  Glyph fallback_;
  float ascent_ = 0.8f * kBakeSize, descent_ = 0.2f * kBakeSize, lineGap_ = 0;
  bool loaded_ = false;
  std::string weight_;  // "regular" or "bold", for the log
  mutable std::atomic<bool> reportedMissing_{false};
};

}  // namespace platform

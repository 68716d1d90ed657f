#include "platform/text/font.h"

#include <fontconfig/fontconfig.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <future>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/log.h"
#include "platform/render/texture.h"
#include "platform/render/ui_draw_list.h"

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Room around each glyph so that mipmapped, filtered sampling of a small size
// does not bleed a neighbour into it.
constexpr int kPadding = 4;

// What the game's texts use: Latin scripts of the European languages, Greek,
// Cyrillic, and the punctuation and symbols a HUD or a store page wants:
// quotes of every language's style, dashes, the ellipsis, and the spaces
// numbers are grouped with (no-break U+00A0, narrow no-break U+202F).
//
// The atlas is packed in two passes, the core spans first: a symbol added to
// the later ones moves no glyph of the core, so screenshots of two builds
// stay comparable to the pixel.
struct Span {
  char32_t first, last;
};
constexpr Span kSpans[] = {{0x20, 0x7E},
                           {0xA0, 0x17F},
                           {0x391, 0x3C9},
                           {0x400, 0x45F},
                           {0x2013, 0x2014},
                           {0x2018, 0x201E},
                           {0x2022, 0x2022},
                           {0x2026, 0x2026},
                           {0x20AC, 0x20AC},
                           {0x2190, 0x2193},
                           {0x2605, 0x2606},
                           {0x2713, 0x2713},
                           {0xFFFD, 0xFFFD},
                           // the second pass
                           {0x2009, 0x200A},
                           {0x2010, 0x2011},
                           {0x202F, 0x202F},
                           {0x2039, 0x203A},
                           {0x2116, 0x2116},
                           {0x2212, 0x2212}};
constexpr std::size_t kCoreSpans = 13;

// What a face must have for the languages the game ships (English, German,
// French, Spanish, Portuguese, Russian): a face without them is passed over
// for one with them. Greek, arrows and stars are wanted, not required.
constexpr Span kRequired[] = {{0x20, 0x7E},     {0xA0, 0xFF},     {0x100, 0x17F},
                              {0x401, 0x401},   {0x410, 0x44F},   {0x451, 0x451},
                              {0x2013, 0x2014}, {0x2018, 0x2019}, {0x201C, 0x201E},
                              {0x2026, 0x2026}, {0x202F, 0x202F}};
// The languages fontconfig is asked to cover, as it names them.
constexpr const char* kLanguages[] = {"en", "de", "fr", "es", "pt", "ru"};

std::vector<unsigned char> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool IsOutline(FcPattern* font) {
  FcChar8* format = nullptr;
  if (FcPatternGetString(font, FC_FONTFORMAT, 0, &format) != FcResultMatch) return true;
  const std::string f = reinterpret_cast<char*>(format);
  return f == "TrueType" || f == "CFF";
}

// The system's sans-serif face for the texts, as fontconfig ranks them: the
// family the desktop calls sans-serif, asked for the game's languages and the
// code points its texts use. The best-ranked outline face (stb_truetype reads
// only those) that has every letter the languages need wins; when none has,
// the best-ranked outline face, with the first letter it lacks.
std::optional<FontFile> MatchSansSerif(bool bold) {
  // The two faces may be baked on two threads at once, and each lookup ends
  // with FcFini: one at a time.
  static std::mutex fontconfig;
  const std::lock_guard<std::mutex> lock(fontconfig);
  if (!FcInit()) return std::nullopt;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
  if (!pattern) return std::nullopt;
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcLangSet* languages = FcLangSetCreate();
  for (const char* lang : kLanguages)
    FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>(lang));
  FcPatternAddLangSet(pattern, FC_LANG, languages);
  FcCharSet* wanted = FcCharSetCreate();
  for (const Span& s : kSpans)
    for (char32_t c = s.first; c <= s.last; ++c) FcCharSetAddChar(wanted, c);
  FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcFontSet* ranked = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
  std::vector<FaceCandidate> candidates;
  for (int i = 0; ranked && i < ranked->nfont; ++i) {
    FcPattern* font = ranked->fonts[i];
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
    FaceCandidate c;
    c.file.path = reinterpret_cast<char*>(file);
    FcPatternGetInteger(font, FC_INDEX, 0, &c.file.index);
    FcChar8* family = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch)
      c.file.family = reinterpret_cast<char*>(family);
    c.outline = IsOutline(font);
    FcCharSet* has = nullptr;
    // Read while the ranked set lives, which is until the choice is made.
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &has) == FcResultMatch)
      c.has = [has](char32_t cp) { return FcCharSetHasChar(has, cp) != FcFalse; };
    else
      c.has = [](char32_t) { return false; };
    candidates.push_back(std::move(c));
  }
  const std::optional<FontFile> out = ChooseFace(candidates);
  if (ranked) FcFontSetDestroy(ranked);
  FcCharSetDestroy(wanted);
  FcLangSetDestroy(languages);
  FcPatternDestroy(pattern);
  // Nothing of fontconfig's is kept past the answer: letting go of its
  // configuration here also frees what it would otherwise leave at exit.
  FcFini();
  return out;
}

// The built-in choice when fontconfig has none that loads.
FontFile FallbackFont(bool bold) {
  return {std::string(REDLINE_FONT_DIR) + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf"), 0,
          bold ? "DejaVu Sans Bold" : "DejaVu Sans"};
}

}  // namespace

std::optional<FontFile> Font::SystemFace(bool bold) {
  return MatchSansSerif(bold);
}

char32_t FirstLackingLetter(const std::function<bool(char32_t)>& has) {
  for (const Span& s : kRequired)
    for (char32_t c = s.first; c <= s.last; ++c)
      if (c != 0xAD && !has(c)) return c;  // a soft hyphen is never drawn
  return 0;
}

std::optional<FontFile> ChooseFace(const std::vector<FaceCandidate>& ranked) {
  std::optional<FontFile> best;
  for (const FaceCandidate& c : ranked) {
    if (!c.outline) continue;
    const char32_t lacking = c.has ? FirstLackingLetter(c.has) : kRequired[0].first;
    if (lacking == 0) {
      FontFile f = c.file;
      f.lacking = 0;
      return f;
    }
    if (!best) {
      best = c.file;
      best->lacking = lacking;
    }
  }
  return best;
}

// Each face is baked the first time it is asked for, not before.
Font& Font::Get(bool bold) {
  if (bold) {
    static Font boldFont(true);
    return boldFont;
  }
  static Font regular(false);
  return regular;
}

namespace {
std::future<void>& BackgroundBake() {
  static std::future<void> bake;
  return bake;
}
}  // namespace

// The faces are function statics: a Get() on the main thread while the bake
// thread builds the same face waits on the static's guard.
void Font::BakeInBackground() {
  std::future<void>& bake = BackgroundBake();
  if (bake.valid()) return;
  bake = std::async(std::launch::async, [] {
    Get(false);
    Get(true);
#ifdef __GLIBC__
    // The thread's own heap keeps the bake's scratch memory otherwise.
    malloc_trim(0);
#endif
  });
}

void Font::FinishBackgroundBake() {
  std::future<void>& bake = BackgroundBake();
  if (bake.valid()) bake.wait();
}

namespace {
std::string CodePointName(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}
}  // namespace

Font::Font(bool bold) : weight_(bold ? "bold" : "regular") {
  const std::optional<FontFile> system = SystemFace(bold);
  const FontFile fallback = FallbackFont(bold);
  // A face without some letter of the game's languages gives way to the
  // built-in one, which has them all, when that one is there.
  const bool lacking = system && system->lacking != 0;
  if (lacking)
    LogWarning("Font: " + system->family + " lacks " + CodePointName(system->lacking) +
               ", among others perhaps; trying " + fallback.path);
  if (lacking && Bake(fallback.path, 0)) {
    loaded_ = true;
    LogInfo("Font (" + weight_ + "): " + fallback.family + ", " + fallback.path +
            " (the system's face lacks letters)");
  } else if (system && Bake(system->path, system->index)) {
    loaded_ = true;
    LogInfo("Font (" + weight_ + "): " + system->family + ", " + system->path);
  } else {
    if (system) LogWarning("Font: cannot read " + system->path + "; trying " + fallback.path);
    loaded_ = Bake(fallback.path, 0);
    if (loaded_) {
      LogInfo("Font (" + weight_ + "): " + fallback.family + ", " + fallback.path +
              " (fontconfig offered none)");
    } else {
      LogError("Font: no system sans-serif face and cannot load " + fallback.path +
               "; text is drawn as boxes");
      BakeFallback();
      return;
    }
  }
  // Only the GPU needs the atlas's pixels once it has them; a new GL context
  // gets them from another bake.
  atlas_->MakeAgainWith([bold] { return Font(bold).atlas_; });
}

bool Font::Bake(const std::string& path, int faceIndex) {
  std::vector<unsigned char> ttf = ReadFile(path);
  if (ttf.empty()) return false;
  const int offset = stbtt_GetFontOffsetForIndex(ttf.data(), faceIndex);
  if (offset < 0) return false;
  stbtt_fontinfo info;
  if (!stbtt_InitFont(&info, ttf.data(), offset)) return false;

  std::vector<int> codePoints;
  std::size_t coreCount = 0;
  for (std::size_t k = 0; k < std::size(kSpans); ++k) {
    if (k == kCoreSpans) coreCount = codePoints.size();
    for (char32_t c = kSpans[k].first; c <= kSpans[k].last; ++c)
      if (stbtt_FindGlyphIndex(&info, static_cast<int>(c)) != 0 || c == ' ')
        codePoints.push_back(static_cast<int>(c));
  }

  std::vector<stbtt_packedchar> packed(codePoints.size());
  std::vector<unsigned char> coverage;
  int width = 1024, height = 256;
  for (;; height *= 2) {
    if (height > 2048) return false;
    coverage.assign(static_cast<std::size_t>(width) * height, 0);
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, coverage.data(), width, height, 0, kPadding, nullptr)) return false;
    // One pass per part; the packer goes on where the first left off.
    bool ok = true;
    for (const auto& [begin, end] :
         {std::pair{std::size_t{0}, coreCount}, std::pair{coreCount, codePoints.size()}}) {
      if (begin == end) continue;
      stbtt_pack_range range{};
      range.font_size = kBakeSize;
      range.array_of_unicode_codepoints = codePoints.data() + begin;
      range.num_chars = static_cast<int>(end - begin);
      range.chardata_for_range = packed.data() + begin;
      ok = ok && stbtt_PackFontRanges(&pack, ttf.data(), faceIndex, &range, 1);
    }
    stbtt_PackEnd(&pack);
    if (ok) break;
  }

  const float scale = stbtt_ScaleForPixelHeight(&info, kBakeSize);
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
  ascent_ = ascent * scale;
  descent_ = -descent * scale;
  lineGap_ = lineGap * scale;

  atlas_ = Texture::Alpha(width, height, std::move(coverage));
  atlas_->mipmaps = true;

  for (std::size_t i = 0; i < codePoints.size(); ++i) {
    const stbtt_packedchar& p = packed[i];
    Glyph g;
    g.x0 = p.xoff;
    g.y0 = p.yoff;
    g.x1 = p.xoff2;
    g.y1 = p.yoff2;
    g.advance = p.xadvance;
    g.uv = {p.x0 / float(width), p.y0 / float(height), p.x1 / float(width), p.y1 / float(height)};
    glyphs_[static_cast<char32_t>(codePoints[i])] = g;
  }
  auto it = glyphs_.find(kReplacement);
  if (it == glyphs_.end()) it = glyphs_.find('?');
  if (it != glyphs_.end()) fallback_ = it->second;
  return true;
}

// Without the font file the game still runs: every glyph is a solid box of the
// right rough size, so layouts keep their shape and the fault is visible.
void Font::BakeFallback() {
  atlas_ = std::make_shared<Texture>(4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255));
  Glyph box;
  box.x0 = kBakeSize * 0.05f;
  box.x1 = kBakeSize * 0.5f;
  box.y0 = -ascent_ * 0.9f;
  box.y1 = 0;
  box.advance = kBakeSize * 0.55f;
  box.uv = {0.25f, 0.25f, 0.75f, 0.75f};
  fallback_ = box;
  Glyph space = box;
  space.x1 = space.x0;
  glyphs_[' '] = space;
}

float Font::Ascent(float pixelSize) const {
  return ascent_ * pixelSize / kBakeSize;
}
float Font::Descent(float pixelSize) const {
  return descent_ * pixelSize / kBakeSize;
}
float Font::LineHeight(float pixelSize) const {
  return (ascent_ + descent_ + lineGap_) * pixelSize / kBakeSize;
}

const Glyph& Font::GlyphFor(char32_t codePoint) const {
  auto it = glyphs_.find(codePoint);
  if (it != glyphs_.end()) return it->second;
  // A text the font cannot show says so once, with the letter to look for;
  // after that the replacement mark stands in quietly (a hostile text must not
  // flood the log). A font that failed to load said so already.
  if (loaded_ && !reportedMissing_.exchange(true))
    LogWarning("Font (" + weight_ + ") has no glyph for " + CodePointName(codePoint) +
               "; it is drawn as the replacement mark (further missing letters are not logged)");
  return fallback_;
}

float Font::Advance(char32_t codePoint, float pixelSize) const {
  return GlyphFor(codePoint).advance * pixelSize / kBakeSize;
}

char32_t Font::NextCodePoint(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char b0 = byte(i);
  int length = 0;
  char32_t cp = 0;
  if (b0 < 0x80) {
    ++i;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    length = 2;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4;
    cp = b0 & 0x07;
  } else {
    ++i;
    return kReplacement;
  }
  if (i + length > text.size()) {
    ++i;
    return kReplacement;
  }
  for (int k = 1; k < length; ++k) {
    const unsigned char b = byte(i + k);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return kReplacement;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  static constexpr char32_t kMinForLength[] = {0, 0, 0x80, 0x800, 0x10000};
  i += length;
  // Overlong forms and surrogates are malformed, not alternative spellings.
  if (cp < kMinForLength[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    return kReplacement;
  return cp;
}

TextSize Font::MeasureText(std::string_view utf8, float pixelSize) const {
  TextSize size;
  if (utf8.empty()) return size;
  float line = 0;
  int lines = 1;
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = NextCodePoint(utf8, i);
    if (cp == '\n') {
      size.width = std::max(size.width, line);
      line = 0;
      ++lines;
      continue;
    }
    if (cp == '\r') continue;
    line += Advance(cp, pixelSize);
  }
  size.width = std::max(size.width, line);
  size.height = lines * LineHeight(pixelSize);
  return size;
}

Vec2 Font::AppendText(UiDrawList& list, std::string_view utf8, Vec2 topLeft, float pixelSize,
                      std::uint32_t rgba, const Vec4& clip) const {
  const float k = pixelSize / kBakeSize;
  Vec2 pen{topLeft.x, topLeft.y + Ascent(pixelSize)};
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = NextCodePoint(utf8, i);
    if (cp == '\n') {
      pen.x = topLeft.x;
      pen.y += LineHeight(pixelSize);
      continue;
    }
    if (cp == '\r') continue;
    const Glyph& g = GlyphFor(cp);
    if (g.x1 > g.x0 && g.y1 > g.y0) {
      const Vec2 corners[4] = {{pen.x + g.x0 * k, pen.y + g.y0 * k},
                               {pen.x + g.x1 * k, pen.y + g.y0 * k},
                               {pen.x + g.x1 * k, pen.y + g.y1 * k},
                               {pen.x + g.x0 * k, pen.y + g.y1 * k}};
      const Vec2 uvs[4] = {{g.uv.x, g.uv.y}, {g.uv.z, g.uv.y}, {g.uv.z, g.uv.w}, {g.uv.x, g.uv.w}};
      list.AddQuad(corners, uvs, rgba, atlas_.get(), clip);
    }
    pen.x += g.advance * k;
  }
  return {pen.x, pen.y - Ascent(pixelSize)};
}

}  // namespace platform

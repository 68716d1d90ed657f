#include "platform/ui/text_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/text/font.h"

namespace platform {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view s) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
  int bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < (s.size() - 1) / 2; ++i) {
    const int hi = HexDigit(s[1 + 2 * i]), lo = HexDigit(s[2 + 2 * i]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i] = hi * 16 + lo;
  }
  return Color::Rgb(bytes[0], bytes[1], bytes[2], bytes[3]);
}

enum class TagKind { None, ColorOpen, ColorClose, BoldOpen, BoldClose };

struct Tag {
  TagKind kind = TagKind::None;
  std::size_t length = 0;
  Color color;
};

// `at` is the index of a '<'. The length counts both brackets: "<b>" at 0 has its '>' at 2 and
// gives 3. Kind None covers a missing '>' as well as an unknown or malformed tag.
Tag ReadTag(std::string_view text, std::size_t at) {
  const std::size_t end = text.find('>', at);
  if (end == std::string_view::npos) return {};
  const std::string_view body = text.substr(at + 1, end - at - 1);
  const std::size_t length = end - at + 1;
  if (body == "/color") return {TagKind::ColorClose, length, {}};
  if (body == "b") return {TagKind::BoldOpen, length, {}};
  if (body == "/b") return {TagKind::BoldClose, length, {}};
  if (body.starts_with("color=")) {
    std::string_view value = body.substr(6);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    if (auto c = ParseHexColor(value)) return {TagKind::ColorOpen, length, *c};
  }
  return {};
}

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text, const Color& baseColor, bool richText) {
  std::vector<TextSpan> spans;
  // The base colour stays at the bottom of the stack, so colors.back() is valid throughout.
  std::vector<Color> colors{baseColor};
  int boldDepth = 0;
  auto append = [&](std::string_view piece) {
    if (piece.empty()) return;
    const bool bold = boldDepth > 0;
    // Pieces in an unchanged style join the previous span, so a rejected '<' does not split the
    // text around it.
    if (!spans.empty() && spans.back().color == colors.back() && spans.back().bold == bold)
      spans.back().utf8 += piece;
    else
      spans.push_back({std::string(piece), colors.back(), bold});
  };
  if (!richText) {
    append(text);
    return spans;
  }
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t lt = text.find('<', i);
    if (lt == std::string_view::npos) {
      append(text.substr(i));
      break;
    }
    append(text.substr(i, lt - i));
    const Tag tag = ReadTag(text, lt);
    bool used = true;
    switch (tag.kind) {
      case TagKind::ColorOpen:
        colors.push_back(tag.color);
        break;
      case TagKind::ColorClose:
        if (colors.size() > 1)
          colors.pop_back();
        else
          used = false;
        break;
      case TagKind::BoldOpen:
        ++boldDepth;
        break;
      case TagKind::BoldClose:
        if (boldDepth > 0)
          --boldDepth;
        else
          used = false;
        break;
      case TagKind::None:
        used = false;
        break;
    }
    if (used) {
      i = lt + tag.length;
    } else {
      // Just the '<' becomes text and scanning resumes behind it, so a real tag after a stray
      // bracket still counts. In "a<<b>x" the first '<' reads the body "<b" and is kept; the
      // second then opens bold.
      append("<");
      i = lt + 1;
    }
  }
  return spans;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  for (const TextSpan& s : ParseRichText(text, Color{}, true)) out += s.utf8;
  return out;
}

namespace {

struct Char {
  char32_t cp;
  Color color;
  bool bold;
  float advance;
};

struct Line {
  std::size_t begin = 0, end = 0;  // chars [begin, end)
  float width = 0;
};

std::vector<Char> Decode(const std::vector<TextSpan>& spans, float size) {
  std::vector<Char> chars;
  for (const TextSpan& s : spans) {
    const Font& font = Font::Get(s.bold);
    for (std::size_t i = 0; i < s.utf8.size();) {
      const char32_t cp = Font::NextCodePoint(s.utf8, i);
      // Dropping '\r' makes "\r\n" break the line once.
      if (cp == '\r') continue;
      // A newline stays in the list, with no width, because BreakLines looks for it there.
      const float adv = cp == '\n' ? 0 : font.Advance(cp, size);
      chars.push_back({cp, s.color, s.bold, adv});
    }
  }
  return chars;
}

enum class Breaks {
  Newlines,    // only at '\n'
  Words,       // also at the last space that fits; a word wider than the box stays whole
  WordsOrCut,  // also inside a word wider than the box
};

// Greedy line breaking. cutWord reports a break made inside a word.
std::vector<Line> BreakLines(const std::vector<Char>& chars, float maxWidth, Breaks breaks,
                             bool& cutWord) {
  std::vector<Line> lines;
  Line line;
  std::size_t lastSpace = SIZE_MAX;
  cutWord = false;
  auto widthOf = [&](std::size_t b, std::size_t e) {
    float w = 0;
    for (std::size_t k = b; k < e; ++k) w += chars[k].advance;
    return w;
  };
  auto trimmed = [&](std::size_t b, std::size_t e) {
    while (e > b && chars[e - 1].cp == ' ') --e;
    return widthOf(b, e);
  };
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const Char& c = chars[i];
    if (c.cp == '\n') {
      line.end = i;
      line.width = trimmed(line.begin, i);
      lines.push_back(line);
      line = {i + 1, i + 1, 0};
      lastSpace = SIZE_MAX;
      continue;
    }
    if (breaks != Breaks::Newlines && maxWidth > 0 && c.cp != ' ' &&
        line.width + c.advance > maxWidth && i > line.begin) {
      const bool atSpace = lastSpace != SIZE_MAX && lastSpace > line.begin;
      if (atSpace || breaks == Breaks::WordsOrCut) {
        const std::size_t cut = atSpace ? lastSpace : i;
        cutWord = cutWord || !atSpace;
        line.end = cut;
        line.width = trimmed(line.begin, cut);
        lines.push_back(line);
        std::size_t next = cut;
        while (next < chars.size() && chars[next].cp == ' ') ++next;
        line = {next, next, widthOf(next, i)};
        lastSpace = SIZE_MAX;
      }
    }
    if (c.cp == ' ') lastSpace = i;
    line.width += c.advance;
  }
  line.end = chars.size();
  line.width = trimmed(line.begin, line.end);
  lines.push_back(line);
  return lines;
}

struct Trial {
  float size = 0;
  std::vector<Char> chars;
  std::vector<Line> lines;
  float width = 0, height = 0, lineHeight = 0;
  bool cutWord = false;
};

Trial Try(const std::vector<TextSpan>& spans, Vec2 box, const TextLayoutOptions& o, float size,
          Breaks breaks) {
  Trial t;
  t.size = size;
  t.chars = Decode(spans, size);
  t.lines = BreakLines(t.chars, box.x, breaks, t.cutWord);
  t.lineHeight = Font::Get(false).LineHeight(size) * o.lineSpacing;
  for (const Line& l : t.lines) t.width = std::max(t.width, l.width);
  t.height = t.lineHeight * static_cast<float>(t.lines.size());
  return t;
}

// Inside the box, as best fit has always judged it: lines included.
bool Fits(const Trial& t, Vec2 box) {
  return t.width <= box.x + 0.01f && t.height <= box.y + 0.01f;
}

// Fits the way a player reads it: no line wider than the box and no word cut
// in two. A single line may be taller than its box (plates are often drawn
// just around the capitals); a block of lines must fit the height.
bool FitsPlate(const Trial& t, Vec2 box) {
  if (t.cutWord || t.width > box.x + 0.01f) return false;
  return t.lines.size() <= 1 || t.height <= box.y + 0.01f;
}

// The text at its own size when that fits; otherwise the largest smaller size
// that does. A caption keeps one line while it can, down to the floor (the
// smallest size still read at a glance), and only then breaks at spaces and
// shrinks on until its lines fit. A wrapping text in a box tall enough for
// two lines at its own size is a paragraph: it breaks at spaces at every size.
// Below the floor the text shrinks as far as it must: a small text is still
// read, one that spills over its neighbours is not.
Trial FitToBox(const std::vector<TextSpan>& spans, Vec2 box, const TextLayoutOptions& o,
               float size) {
  Trial asIs = Try(spans, box, o, size, o.wrap ? Breaks::WordsOrCut : Breaks::Newlines);
  if (box.x <= 0 || FitsPlate(asIs, box)) return asIs;
  const float floor = std::min(size, std::max(o.minSize, kFitFloor * size));
  const bool paragraph =
      o.wrap && 2 * Font::Get(false).LineHeight(size) * o.lineSpacing <= box.y + 0.01f;
  std::optional<Trial> atFloor;
  for (float s = size - 1; s > floor - 1; s -= 1) {
    const float at = std::max(s, floor);
    Trial t = Try(spans, box, o, at, paragraph ? Breaks::Words : Breaks::Newlines);
    if (FitsPlate(t, box)) return t;
    if (at == floor) break;
  }
  for (float s = floor; s >= 1; s -= 1) {
    Trial t = Try(spans, box, o, s, Breaks::Words);
    if (FitsPlate(t, box)) return t;
    if (!atFloor) atFloor = std::move(t);
  }
  // Nothing fits (a box narrower than a letter): readable at the floor, and
  // the layout checks report it.
  return atFloor ? std::move(*atFloor) : std::move(asIs);
}

}  // namespace

TextLayout LayoutText(const std::vector<TextSpan>& spans, Vec2 boxSize,
                      const TextLayoutOptions& options) {
  float size = std::max(1.0f, options.fontSize);
  if (options.bestFit) {
    // The largest whole size in [minSize, maxSize] that fits; minSize when none does.
    int lo = static_cast<int>(std::max(1.0f, std::min(options.minSize, options.maxSize)));
    int hi = static_cast<int>(std::max(options.minSize, options.maxSize));
    int best = lo;
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      const Breaks breaks = options.wrap ? Breaks::WordsOrCut : Breaks::Newlines;
      if (Fits(Try(spans, boxSize, options, static_cast<float>(mid), breaks), boxSize)) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    size = static_cast<float>(best);
  }
  const Trial trial = FitToBox(spans, boxSize, options, size);
  size = trial.size;

  TextLayout out;
  out.fontSize = size;
  out.lineCount = static_cast<int>(trial.lines.size());
  out.size = {trial.width, trial.height};
  out.fits = FitsPlate(trial, boxSize);
  const int col = static_cast<int>(options.alignment) % 3;
  const int row = static_cast<int>(options.alignment) / 3;
  float top = 0;
  if (row == 1) top = (boxSize.y - trial.height) * 0.5f;
  if (row == 2) top = boxSize.y - trial.height;
  const float ascent = Font::Get(false).Ascent(size);
  // Centre the glyphs in a spaced-out line box.
  const float leading = (trial.lineHeight - Font::Get(false).LineHeight(size)) * 0.5f;
  for (std::size_t li = 0; li < trial.lines.size(); ++li) {
    const Line& line = trial.lines[li];
    float x = 0;
    if (col == 1) x = (boxSize.x - line.width) * 0.5f;
    if (col == 2) x = boxSize.x - line.width;
    const float baseline = top + trial.lineHeight * static_cast<float>(li) + leading + ascent;
    for (std::size_t k = line.begin; k < line.end; ++k) {
      const Char& c = trial.chars[k];
      if (c.cp != ' ') out.glyphs.push_back({c.cp, {x, baseline}, size, c.color, c.bold});
      x += c.advance;
    }
  }
  return out;
}

}  // namespace platform

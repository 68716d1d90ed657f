// Texts fit their box: as written when they fit, else one smaller line, else
// wrapped at spaces and smaller still; a word is never cut, a tag never lost.
#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "platform/text/font.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

const Color kWhite{1, 1, 1, 1};

float Width(const std::string& utf8, float size) {
  return Font::Get(false).MeasureText(utf8, size).width;
}
float LineHeight(float size) {
  return Font::Get(false).LineHeight(size);
}

// The glyph counts of each line, top to bottom.
std::vector<std::size_t> GlyphsPerLine(const TextLayout& l) {
  std::map<float, std::size_t> byBaseline;
  for (const LaidGlyph& g : l.glyphs) ++byBaseline[g.baseline.y];
  std::vector<std::size_t> out;
  for (const auto& [y, n] : byBaseline) out.push_back(n);
  return out;
}

// Whether every line holds whole words of text, in order.
bool KeepsWordsWhole(const TextLayout& l, const std::string& text) {
  std::vector<std::size_t> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w.size());  // ASCII cases only
  std::size_t next = 0;
  for (std::size_t n : GlyphsPerLine(l)) {
    std::size_t taken = 0;
    while (taken < n && next < words.size()) taken += words[next++];
    if (taken != n) return false;
  }
  return next == words.size();
}

// The ink-free extent a player sees: pens and advances of the glyphs.
float RightmostPen(const TextLayout& l) {
  float right = 0;
  for (const LaidGlyph& g : l.glyphs)
    right = std::max(right, g.baseline.x + Font::Get(g.bold).Advance(g.codePoint, g.size));
  return right;
}

TEST_F(UiTest, TextsShrinkToFitTheirBoxThenWrapWithoutCuttingAWord) {
  const std::string caption = "CONTINUE THE RACE";
  const std::string sentence = "Watch a short video and get your free coins back right now";
  const float w28 = Width(caption, 28);
  const float floor28 = 28 * kFitFloor;
  enum class Expect {
    AsWritten,     // its own size, as laid out when it fits
    OneSmaller,    // one line, between the floor and its size
    WrapsAtFloor,  // the floor, two lines or more
    UnderFloor,    // one line below the floor (a single word)
    ShrunkLines,   // several lines, smaller than its size
  };
  struct Case {
    const char* name;
    std::string text;
    Vec2 box;
    bool wrap;
    Expect expect;
  };
  const Case cases[] = {
      {"fits: unchanged", caption, {w28 + 4, 40}, false, Expect::AsWritten},
      {"fits, wrapping on: unchanged", caption, {w28 + 4, 40}, true, Expect::AsWritten},
      {"paragraph that fits its tall box: unchanged",
       sentence,
       {300, 400},
       true,
       Expect::AsWritten},
      {"slightly long: one smaller line", caption, {w28 * 0.85f, 40}, false, Expect::OneSmaller},
      {"slightly long, wrapping on, one-line plate: one smaller line",
       caption,
       {w28 * 0.85f, 40},
       true,
       Expect::OneSmaller},
      {"long: wraps at the floor", caption, {w28 * 0.45f, 60}, false, Expect::WrapsAtFloor},
      {"one huge word: shrunk, never cut",
       "SUPERCALIFRAGILISTICEXPIALIDOCIOUS",
       {120, 200},
       true,
       Expect::UnderFloor},
      {"tall box too short for its paragraph: smaller lines",
       sentence,
       {300, 2.2f * LineHeight(28)},
       true,
       Expect::ShrunkLines},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextLayoutOptions o;
    o.fontSize = 28;
    o.wrap = c.wrap;
    const TextLayout l = LayoutText({{c.text, kWhite, false}}, c.box, o);
    EXPECT_TRUE(l.fits);
    EXPECT_TRUE(KeepsWordsWhole(l, c.text));
    EXPECT_LE(RightmostPen(l), c.box.x + 0.01f);
    if (l.lineCount > 1) {
      EXPECT_LE(l.size.y, c.box.y + 0.01f);
    }
    switch (c.expect) {
      case Expect::AsWritten:
        EXPECT_EQ(l.fontSize, 28);
        EXPECT_EQ(l.lineCount > 1, c.text != caption);
        break;
      case Expect::OneSmaller:
        EXPECT_LT(l.fontSize, 28);
        EXPECT_GE(l.fontSize, floor28);
        EXPECT_EQ(l.lineCount, 1);
        // The largest step that fits: one size up would not.
        EXPECT_GT(Width(c.text, l.fontSize + 1), c.box.x);
        break;
      case Expect::WrapsAtFloor:
        EXPECT_FLOAT_EQ(l.fontSize, floor28);
        EXPECT_GE(l.lineCount, 2);
        break;
      case Expect::UnderFloor:
        EXPECT_LT(l.fontSize, floor28);
        EXPECT_EQ(l.lineCount, 1);
        break;
      case Expect::ShrunkLines:
        EXPECT_LT(l.fontSize, 28);
        EXPECT_GE(l.lineCount, 2);
        break;
    }
  }
}

TEST_F(UiTest, AFittedTextKeepsItsTagsAndItsFloor) {
  // Coloured and bold stretches come through a wrap with their own style.
  const std::vector<TextSpan> spans = ParseRichText(
      "Win <color=#FFCC00FF>500 coins</color> in <b>every</b> race of the week", kWhite, true);
  TextLayoutOptions o;
  o.fontSize = 28;
  o.wrap = false;
  const float full = Width("Win 500 coins in every race of the week", 28);
  const TextLayout l = LayoutText(spans, {full * 0.4f, 80}, o);
  ASSERT_GE(l.lineCount, 2);
  const Color gold = ParseRichText("<color=#FFCC00FF>x</color>", kWhite, true)[0].color;
  std::string gilded, bolded;
  for (const LaidGlyph& g : l.glyphs) {
    if (g.color == gold) gilded += static_cast<char>(g.codePoint);
    if (g.bold) bolded += static_cast<char>(g.codePoint);
  }
  EXPECT_EQ(gilded, "500coins");
  EXPECT_EQ(bolded, "every");

  // A minimum size above the usual floor is where one line gives way.
  o.minSize = 24;
  const std::vector<TextSpan> caption{{"CONTINUE THE RACE", kWhite, false}};
  const TextLayout held = LayoutText(caption, {Width("CONTINUE THE RACE", 28) * 0.8f, 80}, o);
  EXPECT_EQ(held.fontSize, 24);
  EXPECT_EQ(held.lineCount, 2);

  // Lines broken by hand that are too tall shrink together.
  const std::vector<TextSpan> twoLines{{"3\nLAPS", kWhite, false}};
  const TextLayout lines = LayoutText(twoLines, {200, LineHeight(28) * 1.5f}, o);
  EXPECT_EQ(lines.lineCount, 2);
  EXPECT_LE(lines.size.y, LineHeight(28) * 1.5f + 0.01f);
}

TEST_F(UiTest, ATextsLayoutFollowsItsWordsAndItsRectangle) {
  // A plate one line high: a text too long for it shrinks rather than wraps.
  GameObject* go = Element("txtTitle", {0, 0}, {400, 40});
  auto* text = go->AddComponent<Text>();
  text->text = "GARAGE";
  text->fontSize = 28;
  const UiRect wide{0, 0, 400, 40}, narrow{0, 0, Width("GARAGE", 28) * 0.7f, 40};
  EXPECT_EQ(text->Layout(wide).fontSize, 28);
  EXPECT_LT(text->Layout(narrow).fontSize, 28);
  EXPECT_EQ(text->Layout(wide).fontSize, 28);
  text->text = "A GARAGE FOR EVERY BIKE YOU HAVE EVER OWNED";
  EXPECT_LT(text->Layout(wide).fontSize, 28);
  EXPECT_EQ(text->Layout(wide).lineCount, 1);
  text->fontSize = 12;
  EXPECT_EQ(text->Layout(wide).fontSize, 12);
  // The kept layout carries the colour and weight too: a fade or a highlight
  // must reach the glyphs.
  text->color = {1, 0, 0, 1};
  EXPECT_EQ(text->Layout(wide).glyphs.at(0).color, (Color{1, 0, 0, 1}));
  text->bold = true;
  EXPECT_TRUE(text->Layout(wide).glyphs.at(0).bold);
}

}  // namespace
}  // namespace uitest

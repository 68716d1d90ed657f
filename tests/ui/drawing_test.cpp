// What the canvas puts into its draw list: fills, colour tags, layout of text.
#include <cmath>

#include "platform/render/ui_draw_list.h"
#include "platform/text/font.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

// Area on screen covered by the list's triangles.
float CoveredArea(const UiDrawList& list) {
  float area = 0;
  // Three indices make one triangle. Adding 2 to i, rather than subtracting from the size, keeps
  // the unsigned comparison right for an empty list.
  for (std::size_t i = 0; i + 2 < list.indices.size(); i += 3) {
    const UiVertex& a = list.vertices[list.indices[i]];
    const UiVertex& b = list.vertices[list.indices[i + 1]];
    const UiVertex& c = list.vertices[list.indices[i + 2]];
    // Half the cross product of two edges is the area. The absolute value makes the winding
    // irrelevant, but overlapping triangles would be counted twice.
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

TEST_F(UiTest, FilledImagesCoverTheirShareOfTheRectangle) {
  GameObject* go = Element("imgRelive", {0, 0}, {200, 100});
  auto* img = go->AddComponent<Image>();
  img->type = Image::Type::Filled;
  struct Case {
    Image::FillMethod method;
    float amount;
  };
  // Radial fills are exact at quarter turns of a rectangle.
  const Case cases[] = {
      {Image::FillMethod::Horizontal, 0.3f}, {Image::FillMethod::Vertical, 0.8f},
      {Image::FillMethod::Radial360, 0.25f}, {Image::FillMethod::Radial360, 0.5f},
      {Image::FillMethod::Radial360, 0.75f}, {Image::FillMethod::Radial360, 1},
      {Image::FillMethod::Radial360, 0},
  };
  for (const Case& c : cases) {
    // Turning the other way covers a different part of the rectangle but the same area, so both
    // directions share one expected value.
    for (bool clockwise : {true, false}) {
      SCOPED_TRACE(::testing::Message()
                   << "fill method " << static_cast<int>(c.method) << " at " << c.amount
                   << (clockwise ? " clockwise" : " anticlockwise"));
      img->fillMethod = c.method;
      img->fillClockwise = clockwise;
      img->SetFillAmount(c.amount);
      UiDrawList list;
      // At 1280 x 720 one canvas unit is one pixel, so the full image covers 200 * 100 = 20000 and
      // a fill of 0.3 covers 6000.
      canvas->Draw(list, 1280, 720);
      EXPECT_NEAR(CoveredArea(list), 200 * 100 * c.amount, 1)
          << static_cast<int>(c.method) << " " << c.amount;
    }
  }
  // Amounts outside 0 to 1 are clamped when they are set.
  img->SetFillAmount(1.7f);
  EXPECT_EQ(img->fillAmount(), 1);
  img->SetFillAmount(-2);
  EXPECT_EQ(img->fillAmount(), 0);
}

TEST_F(UiTest, HorizontalFillGrowsFromItsOrigin) {
  GameObject* go = Element("imgFuel1", {0, 0}, {200, 20});
  auto* img = go->AddComponent<Image>();
  img->type = Image::Type::Filled;
  // The fill method is left as it was created, so this test also relies on horizontal being the
  // default.
  img->SetFillAmount(0.25f);
  for (int origin : {0, 1}) {
    img->fillOrigin = origin;
    UiDrawList list;
    canvas->Draw(list, 1280, 720);
    // The limits start reversed so that the first vertex replaces both; if nothing were drawn they
    // would stay far off and fail the checks.
    float lo = 1e9f, hi = -1e9f;
    for (const UiVertex& v : list.vertices) {
      lo = std::min(lo, v.x);
      hi = std::max(hi, v.x);
    }
    // The image is centred at 640 and spans 540 to 740. A quarter is 50 pixels: origin 0 fills 540
    // to 590 from the left, origin 1 fills 690 to 740 from the right.
    EXPECT_NEAR(lo, origin == 0 ? 540 : 690, 1e-3);
    EXPECT_NEAR(hi, origin == 0 ? 590 : 740, 1e-3);
  }
}

TEST_F(UiTest, ColourTagsParse) {
  const Color white{1, 1, 1, 1};
  const Color yellow = Color::Rgb(255, 255, 0);
  struct Case {
    const char* text;
    std::vector<std::pair<std::string, Color>> spans;
  };
  // Colours may have six digits, or eight with alpha last. A colour tag that is never closed holds
  // to the end of the text.
  const Case cases[] = {
      {"Super N20 upto <color=#FFFF00FF>+5</color> km/h",
       {{"Super N20 upto ", white}, {"+5", yellow}, {" km/h", white}}},
      {"<color=#0900FF>x 3</color>", {{"x 3", Color::Rgb(9, 0, 255)}}},
      // Unknown, malformed and unmatched tags stay as text.
      {"a<i>b</color>", {{"a<i>b</color>", white}}},
      {"<color=#GG0000FF>red?</color>", {{"<color=#GG0000FF>red?</color>", white}}},
      {"<color=#FF0000FF>open", {{"open", Color::Rgb(255, 0, 0)}}},
      {"1 < 2 > 0", {{"1 < 2 > 0", white}}},
  };
  for (const Case& c : cases) {
    const auto spans = ParseRichText(c.text, white, true);
    // The counts must match before the loop, which uses one index for both lists.
    ASSERT_EQ(spans.size(), c.spans.size()) << c.text;
    for (std::size_t i = 0; i < spans.size(); ++i) {
      EXPECT_EQ(spans[i].utf8, c.spans[i].first) << c.text;
      EXPECT_EQ(spans[i].color, c.spans[i].second) << c.text;
    }
  }
  // Bold tags are removed along with colour tags, although the i tag above is left as plain text.
  EXPECT_EQ(StripRichText("Cost <color=#FFFF00FF>50</color> for <b>Exam</b>"), "Cost 50 for Exam");
  // With the last argument false the text comes back as written, tags included.
  EXPECT_EQ(ParseRichText("<b>raw</b>", white, false)[0].utf8, "<b>raw</b>");
}

TEST_F(UiTest, TextAlignsWrapsAndShrinksToFit) {
  const Font& font = Font::Get(false);
  const std::vector<TextSpan> word{{"GO", {1, 1, 1, 1}, false}};
  // The expected width is the plain sum of the two advances, so the layout may add no spacing
  // between these letters.
  const float width = font.Advance('G', 40) + font.Advance('O', 40);
  TextLayoutOptions o;
  o.fontSize = 40;
  struct Case {
    TextAnchor anchor;
    float left;  // where the first glyph's pen starts
  };
  for (const Case& c :
       {Case{TextAnchor::UpperLeft, 0}, Case{TextAnchor::MiddleCenter, (300 - width) / 2},
        Case{TextAnchor::LowerRight, 300 - width}}) {
    SCOPED_TRACE(::testing::Message() << "anchor " << static_cast<int>(c.anchor));
    o.alignment = c.anchor;
    const TextLayout l = LayoutText(word, {300, 100}, o);
    // Stops here on a wrong count, since the next check reads the first glyph.
    ASSERT_EQ(l.glyphs.size(), 2u);
    // In a box 300 wide the free space is 300 - width: none of it goes before the word on the
    // left, half in the middle and all of it on the right.
    EXPECT_NEAR(l.glyphs[0].baseline.x, c.left, 1e-3);
  }

  // A sentence too wide for one line breaks at spaces, and best fit shrinks
  // it until it fits the box.
  const std::vector<TextSpan> sentence{
      {"Not Enough Coins. Watch a video for free coins?", {1, 1, 1, 1}, false}};
  o.alignment = TextAnchor::UpperLeft;
  // The box is 1000 high so that only its width limits the text.
  const TextLayout wrapped = LayoutText(sentence, {300, 1000}, o);
  EXPECT_GT(wrapped.lineCount, 1);
  EXPECT_LE(wrapped.size.x, 300.01f);
  // The options are reused from here on, so best fit also applies to the last layout of this test.
  o.bestFit = true;
  o.minSize = 10;
  o.maxSize = 40;
  // Only 60 units of height remain for the wrapped sentence, so the size has to drop below 40 but
  // may not go under the minimum of 10.
  const TextLayout fitted = LayoutText(sentence, {300, 60}, o);
  EXPECT_LT(fitted.fontSize, 40);
  EXPECT_GE(fitted.fontSize, 10);
  EXPECT_LE(fitted.size.y, 60.01f);
  // Text that fits keeps the largest size.
  EXPECT_EQ(LayoutText(word, {300, 100}, o).fontSize, 40);
}

TEST_F(UiTest, TextDrawsTaggedWordsInTheirColourAndFadesThemAlong) {
  GameObject* go = Element("txtCombo", {0, 0}, {400, 80});
  auto* text = go->AddComponent<Text>();
  text->text = "X<color=#FF0000FF>2</color>";
  UiDrawList list;
  canvas->Draw(list, 1280, 720);
  ASSERT_EQ(list.vertices.size(), 8u);  // two glyphs
  // Each glyph has four vertices, so index 0 belongs to the X and index 4 to the tagged 2.
  EXPECT_EQ(list.vertices[0].rgba, PackColor({1, 1, 1, 1}));
  EXPECT_EQ(list.vertices[4].rgba, PackColor({1, 0, 0, 1}));
  text->color.a = 0.5f;
  // Emptied so that index 4 is read from the new drawing and not from the old one.
  list.Clear();
  canvas->Draw(list, 1280, 720);
  // The tag replaces the colour of the text, but the alpha of the text still applies, so tagged
  // words fade with the rest.
  EXPECT_EQ(list.vertices[4].rgba, PackColor({1, 0, 0, 0.5f}));
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

TEST_F(UiTest, CanvasesDrawAsOverlaysInSortOrder) {
  // Two canvases, each with one full-screen panel of its own colour.
  const auto panel = [&](GameObject* on, Color c) {
    GameObject* go = Element("imgBg", {0, 0}, {1280, 720}, on);
    go->AddComponent<Image>()->color = c;
  };
  panel(root, {1, 0, 0, 1});
  GameObject* top = GameObject::Create("PopupCanvas");
  top->AddComponent<Canvas>();
  panel(top, {0, 0, 1, 1});
  // Gives one colour for each overlay that has vertices, in drawing order. The first vertex is
  // enough because each canvas holds a single panel.
  const auto firstColours = [] {
    std::vector<std::uint32_t> out;
    for (const UiDrawList& l : BuildOverlays(1280, 720))
      if (!l.vertices.empty()) out.push_back(l.vertices[0].rgba);
    return out;
  };
  const std::uint32_t red = PackColor({1, 0, 0, 1}), blue = PackColor({0, 0, 1, 1});
  Frame();
  // Neither sort order has been set yet, and the canvas that was made first is drawn first.
  EXPECT_EQ(firstColours(), (std::vector<std::uint32_t>{red, blue}));
  // A change of sort order takes effect by the next frame.
  canvas->sortOrder = 3;
  Frame();
  // The later entry is drawn on top, so the canvas raised to 3 moves to the end.
  EXPECT_EQ(firstColours(), (std::vector<std::uint32_t>{blue, red}));
  top->SetActive(false);
  Frame();
  // An inactive canvas contributes no vertices.
  EXPECT_EQ(firstColours(), std::vector<std::uint32_t>{red});
}

}  // namespace
}  // namespace uitest

#include "platform/text/font.h"

#include <gtest/gtest.h>

#include "platform/render/texture.h"
#include "platform/render/ui_draw_list.h"

namespace {

using platform::Font;

// A window starts both faces baking on another thread; whoever asks first
// while that runs gets the one face the thread builds, not a second bake.
TEST(Font, BackgroundBakeGivesTheSameFacesAsGet) {
  Font::BakeInBackground();
  Font::BakeInBackground();  // a second start is no second bake
  Font& regular = Font::Get(false);
  Font& bold = Font::Get(true);
  Font::FinishBackgroundBake();
  EXPECT_EQ(&regular, &Font::Get(false));
  EXPECT_EQ(&bold, &Font::Get(true));
  EXPECT_NE(&regular, &bold);
  ASSERT_TRUE(regular.loaded());
  ASSERT_TRUE(bold.loaded());
  EXPECT_EQ(regular.atlas(), Font::Get(false).atlas());
  EXPECT_GT(regular.MeasureText("Redline", 20).width, 0);
}

TEST(Font, AtlasIsWhiteWithCoverageInAlpha) {
  const Font& font = Font::Get();
  ASSERT_TRUE(font.loaded());
  const auto& atlas = *font.atlas();
  // Coverage only, one byte a pixel, read back as white.
  ASSERT_EQ(atlas.format(), platform::TextureFormat::Alpha8);
  ASSERT_EQ(atlas.pixels().size(), std::size_t(atlas.width()) * atlas.height());
  bool anyCoverage = false;
  for (int y = 0; y < atlas.height() && !anyCoverage; y += 3)
    for (int x = 0; x < atlas.width() && !anyCoverage; x += 3) {
      const platform::Color c = atlas.GetPixel(x, y);
      ASSERT_EQ(c.r, 1.0f);
      anyCoverage = c.a > 0;
    }
  EXPECT_TRUE(anyCoverage);
  EXPECT_TRUE(font.HasGlyph(U'é'));
  EXPECT_TRUE(font.HasGlyph(U'Ж'));
  EXPECT_TRUE(font.HasGlyph(U'€'));
}

TEST(Font, MeasureScalesWithSizeAndCountsLines) {
  const Font& font = Font::Get();
  EXPECT_EQ(font.MeasureText("", 20).width, 0.0f);
  EXPECT_EQ(font.MeasureText("", 20).height, 0.0f);
  const auto one = font.MeasureText("Score 1200", 20);
  const auto two = font.MeasureText("Score 1200", 40);
  EXPECT_GT(one.width, 0);
  EXPECT_NEAR(two.width, one.width * 2, 0.01f);
  EXPECT_NEAR(one.height, font.LineHeight(20), 1e-4f);
  const auto lines = font.MeasureText("wide line here\nab", 20);
  EXPECT_NEAR(lines.width, font.MeasureText("wide line here", 20).width, 1e-4f);
  EXPECT_NEAR(lines.height, 2 * font.LineHeight(20), 1e-4f);
  // Bold is wider than regular.
  EXPECT_GT(Font::Get(true).MeasureText("Score", 20).width, font.MeasureText("Score", 20).width);
}

TEST(Font, AppendTextMakesOneQuadPerVisibleGlyphAtThePen) {
  const Font& font = Font::Get();
  platform::UiDrawList list;
  const platform::Vec2 end = font.AppendText(list, "A B\nC", {10, 20}, 32, 0xFFFFFFFFu);
  EXPECT_EQ(list.vertices.size(), 3u * 4);  // the space and newline draw nothing
  ASSERT_EQ(list.batches.size(), 1u);
  EXPECT_EQ(list.batches[0].texture, font.atlas().get());
  // Every glyph of the first line lies within its line box.
  for (int v = 0; v < 8; ++v) {
    EXPECT_GE(list.vertices[v].y, 20.0f);
    EXPECT_LE(list.vertices[v].y, 20.0f + font.LineHeight(32));
  }
  // The pen ends after "C" on the second line.
  EXPECT_NEAR(end.y, 20 + font.LineHeight(32), 1e-3f);
  EXPECT_NEAR(end.x, 10 + font.Advance('C', 32), 1e-3f);
}

TEST(Font, MalformedUtf8DecodesAsReplacementAndAlwaysAdvances) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<char32_t> expected;
  };
  const Case cases[] = {
      {"ascii and two-byte", "a\xC3\xA9", {U'a', U'é'}},
      {"four-byte", "\xF0\x9F\x98\x80", {0x1F600}},
      {"lone continuation", "\x80z", {0xFFFD, U'z'}},
      {"truncated sequence", "\xE2\x82", {0xFFFD, 0xFFFD}},
      {"overlong slash", "\xC0\xAF", {0xFFFD}},
      {"surrogate", "\xED\xA0\x80", {0xFFFD}},
      {"bad continuation", "\xC3(", {0xFFFD, U'('}},
  };
  for (const Case& c : cases) {
    std::vector<char32_t> got;
    for (std::size_t i = 0; i < c.bytes.size();) got.push_back(Font::NextCodePoint(c.bytes, i));
    EXPECT_EQ(got, c.expected) << c.name;
  }
  // A missing glyph measures like the replacement glyph, never as nothing.
  const Font& font = Font::Get();
  EXPECT_GT(font.Advance(0x1F600, 20), 0.0f);
}

}  // namespace

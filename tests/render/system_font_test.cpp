// The game's faces come from fontconfig: a readable sans-serif file with the
// scripts the texts use, regular and bold, and a fallback when it offers none.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/text/font.h"

namespace {

TEST(SystemFont, FontconfigOffersAReadableFaceForEachWeight) {
  for (bool bold : {false, true}) {
    const auto face = platform::Font::SystemFace(bold);
    if (!face) GTEST_SKIP() << "no sans-serif font installed";
    EXPECT_TRUE(std::filesystem::exists(face->path)) << face->path;
    EXPECT_FALSE(face->family.empty()) << face->path;
  }
  // What was offered bakes, with the texts' scripts covered: Latin accents,
  // Greek, Cyrillic and the euro sign.
  const platform::Font& font = platform::Font::Get(false);
  ASSERT_TRUE(font.loaded());
  for (char32_t c : {U'é', U'ß', U'Ω', U'Ж', U'€'})
    EXPECT_TRUE(font.HasGlyph(c)) << static_cast<unsigned>(c);
}

}  // namespace

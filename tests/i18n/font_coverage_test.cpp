// The font shows every language the game ships: each letter of each built
// catalogue, the numbers as each language groups them, the languages' names
// on the DISPLAY row and the pseudo-language's accents; and the game says
// which font file it uses and which letter a font lacks.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "i18n/i18n_fixture.h"
#include "platform/i18n/catalogue.h"
#include "platform/i18n/language.h"
#include "platform/i18n/number_format.h"
#include "platform/i18n/pseudo.h"
#include "platform/log/log.h"
#include "platform/text/font.h"

namespace i18n_test {
namespace {

std::string Hex(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// The code points of texts that neither face has, once each, with where they were met.
class Coverage {
 public:
  void Check(const std::string& where, std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
      const char32_t c = platform::Font::NextCodePoint(utf8, i);
      if (c == '\n' || c == 0xAD) continue;  // a line break, a soft hyphen: never drawn
      for (bool bold : {false, true})
        if (!platform::Font::Get(bold).HasGlyph(c) && seen_.insert({c, bold}).second)
          missing_ += "\n  " + where + ": " + Hex(c) + (bold ? " (bold)" : "") + " in \"" +
                      std::string(utf8) + "\"";
    }
  }
  const std::string& missing() const { return missing_; }

 private:
  std::set<std::pair<char32_t, bool>> seen_;
  std::string missing_;
};

class FontCoverage : public BuildCatalogues {};

TEST_F(FontCoverage, EveryLetterOfEveryShippedLanguageHasAGlyph) {
  ASSERT_TRUE(platform::Font::Get(false).loaded());
  ASSERT_TRUE(platform::Font::Get(true).loaded());
  Coverage coverage;
  for (const platform::LanguageInfo& lang : platform::Languages()) {
    SCOPED_TRACE(lang.code);
    coverage.Check(lang.code, lang.nativeName);
    coverage.Check(lang.code, platform::FormatIntegerIn(lang.code, -1234567));
    coverage.Check(lang.code, platform::FormatDecimalIn(lang.code, 1234.5, 2));
    if (lang.pseudo) {
      coverage.Check(lang.code, platform::Pseudolocalise("ABCDEFGHIJKLMNOPQRSTUVWXYZ "
                                                         "abcdefghijklmnopqrstuvwxyz 0123456789"));
      continue;
    }
    if (std::string(lang.code) == "en") continue;  // the source texts: ASCII and the above
    ASSERT_EQ(platform::SetLanguage(lang.code), lang.code) << "the build has no catalogue";
    const platform::Catalogue* catalogue = platform::CurrentCatalogue();
    ASSERT_NE(catalogue, nullptr);
    const auto translations = catalogue->Translations();
    EXPECT_FALSE(translations.empty());
    for (std::string_view text : translations) coverage.Check(lang.code, text);
  }
  // What the languages' typography uses, translated yet or not: guillemets,
  // low and high quotes, the apostrophe, dashes, the ellipsis, and the spaces
  // inside numbers and before French punctuation.
  coverage.Check("typography", "« » „ “ ” ‘ ’ ‚ – — … № \u00A0 \u202F");
  // Every letter of the Latin alphabets the languages use and of Russian's.
  std::string alphabets;
  for (const auto& [first, last] : {std::pair{0xC0u, 0x17Fu}, std::pair{0x401u, 0x451u}})
    for (char32_t c = first; c <= last; ++c) alphabets += Utf8(c);
  coverage.Check("alphabets", alphabets);
  EXPECT_TRUE(coverage.missing().empty()) << coverage.missing();
}

TEST(FontChoice, TheFirstFaceWithEveryLetterOfTheLanguagesWins) {
  const auto all = [](char32_t) { return true; };
  const auto latinOnly = [](char32_t c) { return c < 0x400 || c > 0x4FF; };
  const auto noNarrowSpace = [](char32_t c) { return c != 0x202F; };
  const auto face = [](const char* name, std::function<bool(char32_t)> has, bool outline = true) {
    return platform::FaceCandidate{{name, 0, name, 0}, outline, std::move(has)};
  };
  struct Case {
    const char* name;
    std::vector<platform::FaceCandidate> ranked;
    const char* chosen;  // null: none
    char32_t lacking;
  };
  const Case cases[] = {
      {"the first has them all", {face("A", all), face("B", all)}, "A", 0},
      {"one without Cyrillic gives way", {face("Latin", latinOnly), face("Full", all)}, "Full", 0},
      {"a bitmap face is passed over",
       {face("Bitmap", all, false), face("Outline", all)},
       "Outline",
       0},
      {"none has them all: the first, with what it lacks",
       {face("Latin", latinOnly), face("Almost", noNarrowSpace)},
       "Latin",
       U'Ё'},
      {"a face whose letters are unknown lacks them", {face("Unknown", nullptr)}, "Unknown", U' '},
      {"no outline face at all", {face("Bitmap", all, false)}, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto chosen = platform::ChooseFace(c.ranked);
    ASSERT_EQ(chosen.has_value(), c.chosen != nullptr);
    if (!chosen) continue;
    EXPECT_EQ(chosen->path, c.chosen);
    EXPECT_EQ(chosen->lacking, c.lacking) << Hex(chosen->lacking);
  }
  EXPECT_EQ(platform::FirstLackingLetter(noNarrowSpace), 0x202Fu);
}

TEST(FontLog, TheGameNamesItsFontFileAndTheFirstLetterAFontLacks) {
  std::vector<std::string> lines;
  platform::SetLogCapture([&](platform::LogLevel, const std::string& line) {
    if (line.starts_with("Font")) lines.push_back(line);
  });
  platform::Font font(false);
  ASSERT_TRUE(font.loaded());
  ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "" : lines[0]);
  const auto face = platform::Font::SystemFace(false);
  EXPECT_TRUE(lines[0].starts_with("Font (regular): ")) << lines[0];
  if (face && face->lacking == 0) {
    EXPECT_NE(lines[0].find(face->path), std::string::npos) << lines[0];
  }
  lines.clear();

  // Two letters from a script the game does not ship, and one it does.
  const char32_t absent = U'中', alsoAbsent = U'文';
  if (font.HasGlyph(absent) || font.HasGlyph(alsoAbsent))
    GTEST_SKIP() << "the font has Chinese letters too";
  const platform::Glyph& replacement = font.GlyphFor(absent);
  font.GlyphFor(alsoAbsent);
  font.GlyphFor(U'Ж');
  platform::SetLogCapture(nullptr);
  EXPECT_EQ(replacement.advance, font.GlyphFor(0xFFFD).advance);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(Hex(absent)), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace i18n_test

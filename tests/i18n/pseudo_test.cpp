// The pseudo-language: longer, accented, and every part the game reads
// (printf conversions, markup tags, placeholders) left exactly as it was.

#include "platform/i18n/pseudo.h"

#include <gtest/gtest.h>

#include <regex>

#include "i18n/i18n_fixture.h"
#include "platform/i18n/text_format.h"
#include "platform/i18n/translate.h"

namespace i18n_test {
namespace {

// What a plate has to hold: code points, with tags taking no room and a
// conversion or placeholder counted as one.
std::size_t Visible(const std::string& s) {
  // Tags go first, so nothing inside them is counted. "%.1f km in %s" becomes "# km in #", nine
  // code points. The patterns are static because building a regex is slow.
  static const std::regex tags("<[^>]+>"), fills(R"(%[^ a-z]*[a-z]|\{\d+\})");
  std::string shown = std::regex_replace(std::regex_replace(s, tags, ""), fills, "#");
  std::size_t n = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character, so skipping them counts an accented
  // letter once.
  for (unsigned char c : shown) n += (c & 0xC0) != 0x80;
  return n;
}

// The parts come back in the order they stand, so comparing two lists also catches a conversion
// that was moved or repeated.
std::vector<std::string> Protected(const std::string& s) {
  static const std::regex parts(
      R"(%(\d+\$)?['\-+ #0]*\d*(\.\d+)?(l|ll|h)?[dsfuxc]|%%|<[^>]+>|\{\d+\})");
  std::vector<std::string> out;
  for (auto it = std::sregex_iterator(s.begin(), s.end(), parts); it != std::sregex_iterator();
       ++it)
    out.push_back(it->str());
  return out;
}

TEST(Pseudo, KeepsWhatTheGameReadsAndGrowsTheRest) {
  const char* cases[] = {
      "PLAY",
      "%'d coins",
      "%.1f km in %s",
      "%2$s beat %1$s by %3$d%%",
      "Drift Distance : <color=#0900FFFF>{0}</color>",
      "Safe Drift Count <color=#0900FFFF>x {0}</color>",
      "<b>NEW</b> RECORD!",
      "Not Enough Coins.",
      "Two lines\nof text",
  };
  for (const char* english : cases) {
    std::string pseudo = platform::Pseudolocalise(english);
    EXPECT_EQ(Protected(pseudo), Protected(english)) << english << " -> " << pseudo;
    // At least 1.4 times the room, in whole numbers: the 4 of "PLAY" make 56 on the right, so the
    // result needs 6 code points, brackets included.
    EXPECT_GE(Visible(pseudo) * 10, Visible(english) * 14) << english << " -> " << pseudo;
    // These bytes begin the UTF-8 of U+00C0 to U+017F, where the accented letters lie.
    EXPECT_NE(pseudo.find_first_of("\xC3\xC4\xC5"), std::string::npos) << "accented: " << pseudo;
    EXPECT_EQ(pseudo.front(), '[');
    EXPECT_EQ(pseudo.back(), ']');
  }
  EXPECT_EQ(platform::Pseudolocalise("Two lines\nof text").find('\n') != std::string::npos, true);
  // The opening bracket is byte 0, then come the 5 and a space, one byte each, which puts the < at
  // 3.
  EXPECT_EQ(platform::Pseudolocalise("5 < 6 and {x y}").find("<"), 3u)
      << "a lone < is text, accented neighbours and all";
}

// Every printable ASCII character goes in at once, the ones that begin a conversion, tag or
// placeholder included.
TEST(Pseudo, WritesOnlyLettersEveryFontOfTheGameBakes) {
  std::string all;
  for (char c = ' '; c <= '~'; ++c) all.push_back(c);
  const std::string pseudo = platform::Pseudolocalise(all);
  // Decode and check each code point is Basic Latin, Latin-1 or Latin Extended-A.
  for (std::size_t i = 0; i < pseudo.size();) {
    auto c = static_cast<unsigned char>(pseudo[i]);
    char32_t cp = c;
    std::size_t length = 1;
    if (c >= 0xC0) {
      // From 0xE0 on a sequence has three bytes or more, which the two-byte decoding below would
      // misread.
      ASSERT_LT(c, 0xE0) << "a letter beyond U+07FF at byte " << i;
      // Five bits of the first byte and six of the second: C5 BF gives 0x140 | 0x3F = U+017F.
      cp = (c & 0x1F) << 6 | (static_cast<unsigned char>(pseudo[i + 1]) & 0x3F);
      length = 2;
    }
    EXPECT_LE(static_cast<std::uint32_t>(cp), 0x17Fu) << "at byte " << i << " of " << pseudo;
    i += length;
  }
}

using PseudoLanguage = BuildCatalogues;

TEST_F(PseudoLanguage, IsChosenLikeAnyLanguageAndStillFormats) {
  // An empty code makes SetLanguage read the environment, so the variable has to be set before the
  // call. It is unset straight after, so later tests do not inherit it.
  setenv("LANGUAGE", "qps", 1);
  EXPECT_EQ(platform::SetLanguage(""), "qps");
  unsetenv("LANGUAGE");
  EXPECT_EQ(platform::Tr("PLAY"), platform::Pseudolocalise("PLAY"));
  EXPECT_EQ(platform::TrC("price", "FREE"), platform::Pseudolocalise("FREE"));
  std::string coins = platform::FormatText(platform::TrN("%'d coin", "%'d coins", 1234), {1234});
  // The digits are grouped as in English, and the accents and brackets belong to the pattern, not
  // to the number filled into it.
  EXPECT_EQ(coins.substr(0, 7), "[1,234 ") << coins;
  EXPECT_NE(coins.find("çöîñš"), std::string::npos) << coins;
  EXPECT_EQ(platform::FormatText(platform::TrN("%'d coin", "%'d coins", 1), {1}).substr(0, 3),
            "[1 ");
}

}  // namespace
}  // namespace i18n_test

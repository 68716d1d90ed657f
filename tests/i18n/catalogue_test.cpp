// The .mo reader: the build's own catalogues, hand-made ones in either byte
// order, and damaged files, which are refused with a reason (and the game
// then shows English) instead of being read past their end.

#include "platform/i18n/catalogue.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "i18n/i18n_fixture.h"
#include "platform/i18n/language.h"
#include "platform/i18n/translate.h"
#include "platform/log/log.h"

namespace i18n_test {
namespace {

using platform::Catalogue;

// Hands .mo bytes to Catalogue::FromMo, which gives either a catalogue or nothing and a reason.
// The bytes come from the build's own files, from small files put together by BuildMo, and from
// damaged copies of both. Further tests cover the conversion signatures that decide whether a
// translation is kept, and the way from a folder on disk through SetLanguage to Tr. A file that
// can't be opened is read here as an empty string, which FromMo refuses, so a missing build
// catalogue fails the test that asked for it.
std::string ReadBuildMo(const std::string& lang) {
  std::ifstream in(std::string(REDLINE_LOCALE_BUILD_DIR) + "/" + lang + "/LC_MESSAGES/redline.mo",
                   std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Catalogue, ReadsTheBuildsCataloguesWithContextsAndPlurals) {
  for (const char* lang : {"de", "fr", "es", "pt_BR", "ru"}) {
    std::string error;
    auto cat = Catalogue::FromMo(ReadBuildMo(lang), &error);
    ASSERT_TRUE(cat) << lang << ": " << error;
    EXPECT_GE(cat->size(), 30u) << lang;
    EXPECT_TRUE(cat->hasPluralRule()) << lang;
    EXPECT_EQ(cat->dropped(), 0) << lang;
    EXPECT_TRUE(cat->Find("", "PLAY")) << lang;
    EXPECT_TRUE(cat->Find("price", "FREE")) << lang;
    EXPECT_FALSE(cat->Find("", "FREE")) << lang << ": a context is part of the key";
  }
  auto de = Catalogue::FromMo(ReadBuildMo("de"));
  ASSERT_TRUE(de);
  EXPECT_EQ(*de->Find("", "SETTINGS"), "EINSTELLUNGEN");
  // The lookup uses the singular text alone as its key, and the count picks the form: 5 is not 1,
  // so German gives the second.
  EXPECT_EQ(*de->FindPlural("", "%'d coin", 5), "%'d Münzen");
  EXPECT_EQ(de->HeaderField("Language"), "de");
}

TEST(Catalogue, ReadsBothByteOrders) {
  // Plural forms are joined by a NUL, so their lengths are given by hand: 7 + 1 + 8 = 16 bytes for
  // the coins. A plain literal would end at the NUL. The context literal is split after \x04
  // because F is a hex digit and would be taken into the escape.
  std::vector<MoEntry> entries = {
      {"", Header()},
      {"PLAY", "SPIELEN"},
      {std::string("%d coin\0%d coins", 16), std::string("%d Münze\0%d Münzen", 20)},
      {"price\x04"
       "FREE",
       "GRATIS"}};
  for (bool bigEndian : {false, true}) {
    std::string error;
    auto cat = Catalogue::FromMo(BuildMo(entries, bigEndian), &error);
    ASSERT_TRUE(cat) << (bigEndian ? "big-endian: " : "little-endian: ") << error;
    EXPECT_EQ(*cat->Find("", "PLAY"), "SPIELEN");
    EXPECT_EQ(*cat->Find("price", "FREE"), "GRATIS");
    EXPECT_EQ(*cat->FindPlural("", "%d coin", 1), "%d Münze");
    EXPECT_EQ(*cat->FindPlural("", "%d coin", 2), "%d Münzen");
  }
}

// Writes a 32-bit little-endian word into a built file.
std::string Poke(std::string mo, std::size_t at, std::uint32_t v) {
  // The lowest byte goes first, so 0x00020000 written at 4 puts the 2 in byte 6, the upper half of
  // the revision word. The file is a copy, and the good one stays intact for the next case.
  for (int k = 0; k < 4; ++k) mo[at + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
  return mo;
}

TEST(Catalogue, RefusesDamagedFiles) {
  const std::string good = BuildMo({{"", Header()}, {"PLAY", "SPIELEN"}, {"BACK", "ZURÜCK"}});
  // Offsets in BuildMo's layout: header words at 0..24, the originals'
  // table at 28 (length, offset pairs), the translations' at 44.
  std::string noNul = good;
  // The file's last byte is the terminator of its last string.
  noNul.back() = 'X';
  struct Case {
    const char* name;
    std::string bytes;
  };
  // Several values aim at 32-bit sums. A count of 0x7FFFFFFF times 8 bytes a row is 0x3FFFFFFF8,
  // and a length of 0xFFFFFFFF added to an offset wraps to one less than the offset, which looks
  // inside the file. Each table row is a length and then an offset, so 28 + 8 is the second row's
  // length and 4 more its offset.
  const Case cases[] = {
      {"empty", ""},
      {"shorter than the header", good.substr(0, 20)},
      {"bad magic", Poke(good, 0, 0x12345678)},
      {"unknown major revision", Poke(good, 4, 0x00020000)},
      {"a count no file could hold", Poke(good, 8, 0x7FFFFFFF)},
      {"originals' table past the end",
       Poke(good, 12, static_cast<std::uint32_t>(good.size()) - 4)},
      {"translations' table past the end", Poke(good, 16, 0xFFFFFFF0)},
      {"a string offset past the end",
       Poke(good, 28 + 8 + 4, static_cast<std::uint32_t>(good.size()) + 10)},
      {"a length that wraps past 4 GB", Poke(good, 28 + 8, 0xFFFFFFFF)},
      {"the last string not terminated", noNul},
      {"cut in the strings", good.substr(0, good.size() - 5)},
      {"a translation not UTF-8", BuildMo({{"", Header()}, {"PLAY", "SPIEL\xC3"}})},
      {"an overlong UTF-8 form", BuildMo({{"", Header()}, {"PLAY", "\xC0\xAF"}})},
      {"a catalogue in Latin-1",
       BuildMo({{"", "Content-Type: text/plain; charset=ISO-8859-1\n"}, {"PLAY", "SPIELEN"}})},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Catalogue::FromMo(c.bytes, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

TEST(Catalogue, EveryCutOrFlippedByteOfARealCatalogueIsRefusedOrReadSafely) {
  const std::string ru = ReadBuildMo("ru");
  // An empty file would let the cut loop below pass without a round and make the random index
  // divide by zero.
  ASSERT_GT(ru.size(), 100u);
  // The strings run to the file's end, so any cut loses a terminator.
  for (std::size_t length = 0; length < ru.size(); ++length)
    EXPECT_FALSE(Catalogue::FromMo(std::string_view(ru).substr(0, length))) << "cut at " << length;
  // The fixed seed repeats the same damage on every run, so a failing round can be found again.
  std::mt19937 random(7);
  for (int round = 0; round < 2000; ++round) {
    std::string damaged = ru;
    for (int k = 0; k < 3; ++k)
      damaged[random() % damaged.size()] = static_cast<char>(random() & 0xFF);
    // Either outcome is accepted, since a changed byte may leave a valid file. The lookups are
    // there to walk the damaged data, and their results don't matter. The count 21 sends a number
    // other than 1 through the plural rule.
    if (auto cat = Catalogue::FromMo(damaged)) {
      cat->Find("", "PLAY");
      cat->FindPlural("", "%'d coin", 21);
    }
  }
}

TEST(Catalogue, ATranslationThatChangesItsConversionsIsDroppedAndTheRestKept) {
  auto cat = Catalogue::FromMo(BuildMo({
      {"", Header()},
      {"%d coins left", "%s Münzen übrig"},      // would read a number as a pointer
      {"%s beat %s", "%2$s verlor gegen %1$s"},  // reordered: fine
      {"%d of %d", "%d von"},                    // one argument short
      {std::string("%d coin\0%d coins", 16), std::string("eine Münze\0%d Münzen", 22)},
      {"PLAY", "SPIELEN"},
  }));
  ASSERT_TRUE(cat);
  // The two are "%d coins left", whose number became a string, and "%d of %d", which lost an
  // argument. Find then gives nothing for them, while the other entries still answer.
  EXPECT_EQ(cat->dropped(), 2);
  EXPECT_FALSE(cat->Find("", "%d coins left"));
  EXPECT_FALSE(cat->Find("", "%d of %d"));
  EXPECT_TRUE(cat->Find("", "%s beat %s"));
  EXPECT_EQ(*cat->FindPlural("", "%d coin", 1), "eine Münze")
      << "a form may name its count in words";
  EXPECT_EQ(*cat->Find("", "PLAY"), "SPIELEN");
}

TEST(Catalogue, APluralHeaderNotUnderstoodKeepsTheTextsWithEnglishRules) {
  // The plural expression breaks off after its question mark and can't be parsed. That costs the
  // rule and sets a warning, but not the catalogue.
  auto cat = Catalogue::FromMo(BuildMo({{"", Header("nplurals=3; plural=n %% 7 ? ;")},
                                        {std::string("a\0b", 3), std::string("x\0y\0z", 5)}}));
  ASSERT_TRUE(cat);
  EXPECT_FALSE(cat->hasPluralRule());
  EXPECT_FALSE(cat->warning().empty());
  // The English rule knows two forms: 1 takes the first and 5 the second, so the third, z, is not
  // reached here.
  EXPECT_EQ(*cat->FindPlural("", "a", 1), "x");
  EXPECT_EQ(*cat->FindPlural("", "a", 5), "y");
}

TEST(PrintfSignature, NormalisesWhatTranslatorsMayVary) {
  struct Case {
    const char* text;
    std::optional<std::string> signature;
  };
  // A signature has one letter for each argument, in argument order and not in text order: "%2$s
  // then %1$d" gives "ds". Flags, precision and length are left out, and %i counts as d. An empty
  // signature means no arguments; nullopt means the text can't be used as a format.
  const Case cases[] = {
      {"PLAY", ""},
      {"%d coins", "d"},
      {"%'d Münzen", "d"},
      {"%ld and %i", "dd"},
      {"%.1f km in %s", "fs"},
      {"%2$s then %1$d", "ds"},
      {"100%% sure", ""},
      {"%1$s and %s", std::nullopt},  // mixed styles
      {"%2$s alone", std::nullopt},   // a gap in the positions
      {"%n", std::nullopt},
      {"trailing %", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::PrintfSignature(c.text), c.signature) << c.text;
}

using LanguageFiles = BuildCatalogues;

TEST_F(LanguageFiles, ADamagedCatalogueOnDiskIsLoggedAndEnglishShown) {
  const std::string dir = ::testing::TempDir() + "redline-locale-" + std::to_string(::getpid());
  std::filesystem::create_directories(dir + "/de/LC_MESSAGES");
  {
    // The inner block closes the file before SetLanguage reads it.
    std::ofstream out(dir + "/de/LC_MESSAGES/redline.mo", std::ios::binary);
    out << ReadBuildMo("de").substr(0, 200);
  }
  std::vector<std::string> lines;
  platform::SetLogCapture(
      [&](platform::LogLevel, const std::string& line) { lines.push_back(line); });
  platform::SetCatalogueFolder(dir);
  // The return value is the language really shown, while RequestedLanguage below still holds the
  // one asked for.
  EXPECT_EQ(platform::SetLanguage("de"), "en");
  EXPECT_EQ(platform::Tr("PLAY"), "PLAY");
  EXPECT_EQ(platform::RequestedLanguage(), "de");
  // The capture writes into a local vector, so it is taken off before the assertion that may leave
  // the test early.
  platform::SetLogCapture(nullptr);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("refused"), std::string::npos) << lines.back();
  std::filesystem::remove_all(dir);
}

TEST_F(LanguageFiles, ACatalogueFolderWithoutTheLanguageFallsBackToTheNextPlace) {
  platform::SetCatalogueFolder("/nonexistent/redline-locale");
  // The build tree's locale/ beside the test program is not there, so the
  // environment variable is the place that has it.
  setenv("REDLINE_LOCALE_DIR", REDLINE_LOCALE_BUILD_DIR, 1);
  EXPECT_EQ(platform::SetLanguage("fr"), "fr");
  EXPECT_EQ(platform::Tr("PLAY"), "JOUER");
  // The variable belongs to the whole process and would give later tests a catalogue folder they
  // didn't set.
  unsetenv("REDLINE_LOCALE_DIR");
}

}  // namespace
}  // namespace i18n_test

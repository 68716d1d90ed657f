// Challenge codes round-trip, forgive the usual misreadings, and catch a
// mistyped symbol; the day's challenge is the same all day and new the next.
#include "racing/replay/challenge_code.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace {

using namespace racing::replay;

// These tests turn a Challenge into text with EncodeChallenge and read it back with
// DecodeChallenge, comparing the result or the reason for refusal. The daily tests check that
// DailyChallenge depends only on its arguments and gives a race that can be encoded. The 32
// symbols here leave out I, L, O and U.
constexpr std::string_view kSymbols = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

TEST(ChallengeCodeTest, EveryFieldComesBack) {
  // Map 7 is the highest that encodes, since 8 is refused below. The seeds reach both ends of 32
  // bits, so a dropped top or bottom bit would show.
  const Challenge cases[] = {
      {"bike", 0, "One", 0},
      {"car", 3, "Timer", 123456789},
      {"bike", 7, "No", 0xFFFFFFFFu},
      {"car", 1, "Two", 0x80000001u},
  };
  for (const Challenge& c : cases) {
    const std::string code = EncodeChallenge(c);
    ASSERT_EQ(code.size(), 11u) << code;  // two groups of five and a dash
    EXPECT_EQ(code[5], '-');
    std::string error;
    const auto back = DecodeChallenge(code, &error);
    ASSERT_TRUE(back) << code << ": " << error;
    EXPECT_EQ(*back, c) << code;
  }
}

TEST(ChallengeCodeTest, NoCodeForARaceItCannotName) {
  EXPECT_EQ(EncodeChallenge({"boat", 0, "One", 1}), "");
  EXPECT_EQ(EncodeChallenge({"car", 8, "One", 1}), "");
  EXPECT_EQ(EncodeChallenge({"car", 0, "Drift", 1}), "");
}

TEST(ChallengeCodeTest, ReadAloudAndTypedLooselyItStillReads) {
  const Challenge c{"car", 2, "Timer", 40961};
  std::string code = EncodeChallenge(c);
  std::string loose;
  for (char ch : code) {
    // Spacing and repeated dashes carry no data, so the decoder has to skip them wherever they
    // fall.
    if (ch == '-') {
      loose += "  -- ";
      continue;
    }
    char typed = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // Neither o nor l is a code symbol, so each must be read as the digit it resembles.
    if (ch == '0') typed = 'o';
    if (ch == '1') typed = 'l';
    loose += typed;
  }
  const auto back = DecodeChallenge(loose, nullptr);
  ASSERT_TRUE(back) << loose;
  EXPECT_EQ(*back, c);
}

// Every symbol of several codes changed to every other symbol: none passes.
TEST(ChallengeCodeTest, AnyOneMistypedSymbolIsCaught) {
  for (std::uint32_t seed : {0u, 1u, 99991u, 0xCAFEBABEu}) {
    const std::string code = EncodeChallenge({"bike", 1, "Two", seed});
    for (std::size_t at = 0; at < code.size(); ++at) {
      // The dash holds no data. The other 10 places with 31 substitutes each give 310 typos per
      // code.
      if (code[at] == '-') continue;
      for (char other : kSymbols) {
        if (other == code[at]) continue;
        std::string typo = code;
        typo[at] = other;
        std::string error;
        EXPECT_FALSE(DecodeChallenge(typo, &error)) << code << " -> " << typo;
        // A changed symbol may land in any field, the version included, so the check must speak
        // before a field's own error does.
        EXPECT_NE(error.find("mistyped"), std::string::npos) << typo << ": " << error;
      }
    }
  }
}

TEST(ChallengeCodeTest, WhatIsNotACodeIsRefusedWithAReason) {
  const std::string good = EncodeChallenge({"car", 0, "One", 5});
  struct Case {
    const char* name;
    std::string code;
    const char* says;
  };
  // Ten U's have the right length, so only the symbol itself can be refused. In the last case the
  // stray character must be named, not the length.
  const Case cases[] = {
      {"empty", "", "10 letters"},
      {"one short", good.substr(0, good.size() - 1), "10 letters"},
      {"one too many", good + "0", "10 letters"},
      {"a letter no code has", "UUUUU-UUUUU", "no \"U\""},
      {"punctuation", "ABCDE!FGHJK", "no \"!\""},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(DecodeChallenge(c.code, &error)) << c.name;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
  }
}

TEST(ChallengeCodeTest, ACodeOfAnotherVersionSaysSo) {
  Challenge later{"bike", 0, "One", 7};
  // Encoding must still yield a full code for this version, as an empty one would fail with the
  // length message instead.
  later.version = kChallengeVersion + 1;
  std::string error;
  EXPECT_FALSE(DecodeChallenge(EncodeChallenge(later), &error));
  EXPECT_NE(error.find("another version"), std::string::npos) << error;
}

TEST(ChallengeCodeTest, TheDailyIsTheSameAllDayAndNewTheNext) {
  // Days count from 1970-01-01: 57 * 365 + 14 leap days = 20819 is 1 January 2027, and two more
  // give the 3rd.
  const std::int64_t day = 20'821;  // 2027-01-03
  EXPECT_EQ(DailyName(day), "daily-20270103");
  EXPECT_EQ(DailyChallenge("bike", day, 4), DailyChallenge("bike", day, 4));
  std::set<std::uint32_t> seeds;
  for (std::int64_t d = day; d < day + 30; ++d) {
    const Challenge c = DailyChallenge("bike", d, 4);
    EXPECT_GE(c.map, 0);
    EXPECT_LT(c.map, 4);
    EXPECT_FALSE(EncodeChallenge(c).empty());
    seeds.insert(c.seed);
  }
  // A set drops duplicates, so 30 entries mean no seed repeated within the 30 days.
  EXPECT_EQ(seeds.size(), 30u);
  EXPECT_NE(DailyChallenge("bike", day, 4).seed, DailyChallenge("bike", day + 1, 4).seed);
  // Each variant has its own.
  EXPECT_NE(DailyChallenge("bike", day, 4).seed, DailyChallenge("car", day, 4).seed);
}

}  // namespace

// Plural forms: the expression reader on its own, and the counts of each
// language through the build's catalogues (Russian has three forms, and French
// counts zero as one).

#include <gtest/gtest.h>

#include "i18n/i18n_fixture.h"
#include "platform/i18n/plural_rule.h"
#include "platform/i18n/text_format.h"
#include "platform/i18n/translate.h"

namespace i18n_test {
namespace {

using platform::PluralRule;

// 21 ends in 1 and is not 11, so it takes form 0; 22 takes form 1. 12 ends in 2, but 12%100 is
// neither below 10 nor at least 20, so it falls through to form 2, as 11 does.
constexpr const char* kRussian =
    "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
    "n%100>=20) ? 1 : 2);";

TEST(PluralRule, EvaluatesTheExpressionsOfRealCatalogues) {
  struct Case {
    const char* name;
    const char* header;
    std::vector<std::pair<std::uint64_t, int>> counts;
  };
  // In the arithmetic case n = 4 gives 4*2/4+1 = 3, which is over 2 and picks form 2, while n = 3
  // gives 6/4+1 = 2 with whole-number division and picks form 1. An expression may yield more than
  // nplurals allows: with two forms, n = 2 is out of range and falls back to form 0.
  const Case cases[] = {
      {"English", "nplurals=2; plural=(n != 1);", {{0, 1}, {1, 0}, {2, 1}, {5, 1}}},
      {"French", "nplurals=2; plural=(n > 1);", {{0, 0}, {1, 0}, {2, 1}, {5, 1}}},
      {"Russian",
       kRussian,
       {{0, 2},
        {1, 0},
        {2, 1},
        {5, 2},
        {11, 2},
        {12, 2},
        {14, 2},
        {21, 0},
        {22, 1},
        {25, 2},
        {101, 0},
        {111, 2},
        {1000001, 0}}},
      {"Japanese", "nplurals=1; plural=0;", {{0, 0}, {1, 0}, {7, 0}}},
      {"spaces and no final semicolon", " nplurals = 2 ; plural = n!=1", {{1, 0}, {3, 1}}},
      {"not and arithmetic",
       "nplurals=3; plural=!(n-1) ? 0 : n*2/4+1 > 2 ? 2 : 1;",
       {{1, 0}, {2, 1}, {3, 1}, {4, 2}}},
      {"division by zero is 0", "nplurals=2; plural=n/(n-n) + n%(n-n);", {{5, 0}}},
      {"an index past nplurals reads as 0", "nplurals=2; plural=n;", {{1, 1}, {2, 0}, {9, 0}}},
  };
  for (const Case& c : cases) {
    std::string error;
    auto rule = PluralRule::Parse(c.header, &error);
    // The rule is dereferenced on the next line, so a failed parse has to end the test here.
    ASSERT_TRUE(rule) << c.name << ": " << error;
    for (auto [n, form] : c.counts) EXPECT_EQ(rule->Index(n), form) << c.name << ", n = " << n;
  }
  EXPECT_EQ(PluralRule::English().Index(1), 0);
  EXPECT_EQ(PluralRule::English().Index(0), 1);
}

TEST(PluralRule, RefusesWhatIsNotASmallExpressionOfN) {
  // Forty balanced brackets around n are correct as an expression, so only the limit on depth can
  // refuse them.
  std::string deep = "nplurals=2; plural=";
  for (int i = 0; i < 40; ++i) deep += "(";
  deep += "n";
  for (int i = 0; i < 40; ++i) deep += ")";
  // Each header is wrong in one respect, so that no other check can refuse it first. "nn" must not
  // be read as n with something after it. 99999999999999 would fit in 64 bits, so the reader's own
  // limit on numbers lies below that. The 2000 spaces are harmless in themselves and test the
  // length alone.
  const std::pair<const char*, std::string> cases[] = {
      {"no plural", "nplurals=2;"},
      {"no nplurals", "plural=n != 1;"},
      {"nplurals zero", "nplurals=0; plural=0;"},
      {"nplurals huge", "nplurals=999; plural=0;"},
      {"an unknown variable", "nplurals=2; plural=m != 1;"},
      {"a name starting with n", "nplurals=2; plural=nn != 1;"},
      {"a function call", "nplurals=2; plural=abs(n);"},
      {"unbalanced", "nplurals=2; plural=(n != 1;"},
      {"a ? without :", "nplurals=2; plural=n ? 1;"},
      {"assignment", "nplurals=2; plural=n = 1;"},
      {"a single &", "nplurals=2; plural=n & 1;"},
      {"trailing text", "nplurals=2; plural=n != 1 junk;"},
      {"a number too large", "nplurals=2; plural=n > 99999999999999;"},
      {"nested too deeply", deep},
      {"too long", "nplurals=2; plural=" + std::string(2000, ' ') + "n;"},
  };
  for (const auto& [name, header] : cases) {
    // A fresh string for each case, so a message left by an earlier one cannot pass for this
    // one's.
    std::string error;
    EXPECT_FALSE(PluralRule::Parse(header, &error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
}

using Plurals = BuildCatalogues;

TEST_F(Plurals, CountsReadRightInEachLanguage) {
  struct Case {
    const char* language;
    std::int64_t n;
    const char* text;
  };
  // Russian 1001 takes the singular because 1001%10 is 1 and 1001%100 is not 11. Its grouping
  // space is written as an escape, which takes exactly four hex digits, so the 001 after it stays
  // text.
  const Case cases[] = {
      {"en", 0, "0 coins"},        {"en", 1, "1 coin"},
      {"en", 2, "2 coins"},        {"en", 5, "5 coins"},
      {"en", 1234, "1,234 coins"}, {"de", 0, "0 Münzen"},
      {"de", 1, "1 Münze"},        {"de", 2, "2 Münzen"},
      {"de", 5, "5 Münzen"},       {"de", 1234, "1.234 Münzen"},
      {"fr", 0, "0 pièce"},        {"fr", 1, "1 pièce"},
      {"fr", 2, "2 pièces"},       {"fr", 5, "5 pièces"},
      {"ru", 0, "0 монет"},        {"ru", 1, "1 монета"},
      {"ru", 2, "2 монеты"},       {"ru", 5, "5 монет"},
      {"ru", 11, "11 монет"},      {"ru", 21, "21 монета"},
      {"ru", 22, "22 монеты"},     {"ru", 1001, "1\u202F001 монета"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(platform::SetLanguage(c.language), c.language);
    // The count goes in twice: TrN uses it to choose the pattern, and FormatText writes it into
    // that pattern.
    EXPECT_EQ(platform::FormatText(platform::TrN("%'d coin", "%'d coins", c.n), {c.n}), c.text)
        << c.language << ", n = " << c.n;
  }
}

// The source texts come back when there is no entry, and they have only English's two forms. The
// Russian rule would give 21 its first form, "%d lap"; the English rule rightly gives "%d laps".
TEST_F(Plurals, AnEntryTheCatalogueLacksCountsByEnglishRules) {
  platform::SetLanguage("ru");
  EXPECT_EQ(platform::TrN("%d lap", "%d laps", 1), "%d lap");
  EXPECT_EQ(platform::TrN("%d lap", "%d laps", 21), "%d laps");
  EXPECT_EQ(platform::TrN("%'d coin", "%'d coins", -1), "%'d монета")
      << "a debt counts as its size";
}

}  // namespace
}  // namespace i18n_test

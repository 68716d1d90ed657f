// Numbers, distances and times by each language's rules, and the printf-style
// filler that puts them into translated texts without trusting the pattern.

#include "platform/i18n/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "i18n/i18n_fixture.h"
#include "platform/i18n/text_format.h"

namespace i18n_test {
namespace {

// These are macros, not constants, so that the compiler can join them to the literals beside them:
// "1" NNBSP "234" is one string.
#define NNBSP "\u202F"
#define NBSP "\u00A0"

// Both tables name the language in the call, so this test neither needs a catalogue nor changes
// the process-wide language.
TEST(NumberFormat, GroupsAndDecimalsByLanguage) {
  struct Case {
    const char* language;
    std::int64_t integer;
    const char* grouped;
  };
  // Spanish leaves four digits whole and groups from five: 1234 stays "1234", 12345 becomes
  // "12.345". The smallest 64-bit integer is here because it has no positive counterpart, so a
  // formatter that simply negates it would overflow. A code with no rules of its own, such as
  // "tlh", reads as English.
  const Case integers[] = {
      {"en", 0, "0"},
      {"en", 999, "999"},
      {"en", 1234, "1,234"},
      {"en", -1234567, "-1,234,567"},
      {"en", std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
      {"de", 1234567, "1.234.567"},
      {"de_AT", 1234, "1.234"},
      {"pt_BR", 12345, "12.345"},
      {"es", 1234, "1234"},
      {"es", 12345, "12.345"},
      {"fr", 1234, "1" NNBSP "234"},
      {"ru", 1234567, "1" NNBSP "234" NNBSP "567"},
      {"qps", 1234, "1,234"},
      {"tlh", 1234, "1,234"},
  };
  for (const Case& c : integers)
    EXPECT_EQ(platform::FormatIntegerIn(c.language, c.integer), c.grouped)
        << c.language << " " << c.integer;

  struct Decimal {
    const char* language;
    double value;
    int places;
    const char* text;
  };
  // Halves round away from zero, so 2.5 gives "3" where printf would usually give "2". A value
  // that rounds to nothing drops its sign: -0.004 to two places is "0.00". Negative places count
  // as none, and NaN reads as a dash.
  const Decimal decimals[] = {
      {"en", 0.3, 1, "0.3"},
      {"de", 0.3, 1, "0,3"},
      {"fr", 0.3, 1, "0,3"},
      {"ru", 1234.5, 2, "1" NNBSP "234,50"},
      {"en", 2.5, 0, "3"},
      {"en", -2.5, 0, "-3"},
      {"en", -0.004, 2, "0.00"},
      {"en", 1.005, 1, "1.0"},
      {"es", 12345.678, 2, "12.345,68"},
      {"en", 7, -1, "7"},
      {"en", NAN, 2, "-"},
  };
  for (const Decimal& d : decimals)
    EXPECT_EQ(platform::FormatDecimalIn(d.language, d.value, d.places), d.text)
        << d.language << " " << d.value << " to " << d.places;
}

using Units = BuildCatalogues;

TEST_F(Units, DistancesSpeedsAndTimesTakeTheLanguagesUnitsAndSeparators) {
  struct Case {
    const char* language;
    const char *km, *metres, *speed, *raceTime, *longTime;
  };
  const Case cases[] = {
      {"en", "12.5" NBSP "km", "350" NBSP "m", "1,200" NBSP "km/h", "1:05.32", "1:02:05.32"},
      {"de", "12,5" NBSP "km", "350" NBSP "m", "1.200" NBSP "km/h", "1:05,32", "1:02:05,32"},
      {"fr", "12,5" NBSP "km", "350" NBSP "m", "1" NNBSP "200" NBSP "km/h", "1:05,32",
       "1:02:05,32"},
      {"ru", "12,5" NBSP "км", "350" NBSP "м", "1" NNBSP "200" NBSP "км/ч", "1:05,32",
       "1:02:05,32"},
  };
  // 3725.32 seconds are one hour, two minutes and 5.32 seconds; the hours appear only when there
  // are some, and then the minutes take two digits.
  for (const Case& c : cases) {
    // The formatters below take no language and read the current one, so the rest is pointless if
    // this fails.
    ASSERT_EQ(platform::SetLanguage(c.language), c.language);
    EXPECT_EQ(platform::FormatKilometres(12.46), c.km) << c.language;
    EXPECT_EQ(platform::FormatMetres(349.6), c.metres) << c.language;
    EXPECT_EQ(platform::FormatSpeedKmh(1200.2), c.speed) << c.language;
    EXPECT_EQ(platform::FormatRaceTime(65.324), c.raceTime) << c.language;
    EXPECT_EQ(platform::FormatRaceTime(3725.32), c.longTime) << c.language;
  }
  // The loop leaves Russian set, which would put commas in the results below.
  platform::SetLanguage("en");
  EXPECT_EQ(platform::FormatRaceTime(59.999), "1:00.00") << "rounding carries into the minute";
  // A negative time is shown as zero, without a sign.
  EXPECT_EQ(platform::FormatRaceTime(-3), "0:00.00");
  EXPECT_EQ(platform::FormatRaceTime(5.5, 0), "0:06");
  // The clock rounds up, unlike the race time: 44.2 shows 45, and only an exact zero shows 0:00.
  EXPECT_EQ(platform::FormatClock(44.2), "0:45") << "a timer shows the second it is in";
  EXPECT_EQ(platform::FormatClock(0.01), "0:01");
  EXPECT_EQ(platform::FormatClock(0), "0:00");
  EXPECT_EQ(platform::FormatClock(723), "12:03");
}

TEST(TextFormat, FillsConversionsSafelyWhateverThePatternSays) {
  struct Case {
    const char* name;
    const char* language;
    const char* pattern;
    std::vector<platform::TextArg> args;
    const char* text;
  };
  // An argument that is not there leaves nothing in its place, whether the list runs out or a
  // position such as 9 points past it. Unsupported conversions are copied as text and use up no
  // argument, so in "%n%p%s" the one argument still goes to %s. Digits are grouped only where the
  // pattern has the ' flag.
  const Case cases[] = {
      {"plain", "en", "%d coins", {1234}, "1234 coins"},
      {"grouped", "de", "%'d Münzen", {1234}, "1.234 Münzen"},
      {"decimal", "fr", "%.1f km", {12.34}, "12,3 km"},
      {"reordered", "en", "%2$s beat %1$s", {"Ann", "Bo"}, "Bo beat Ann"},
      {"percent", "en", "100%% sure", {}, "100% sure"},
      {"missing argument", "en", "%d of %d", {3}, "3 of "},
      {"text for a number", "en", "%d coins", {"many"}, "many coins"},
      {"number for a text", "en", "%s!", {42}, "42!"},
      {"conversions code never uses", "en", "%n%p%s", {"x"}, "%n%px"},
      {"a position past the end", "en", "%9$s.", {"x"}, "."},
      {"a lone percent", "en", "50%", {}, "50%"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::FormatTextIn(c.language, c.pattern, c.args), c.text) << c.name;
}

}  // namespace
}  // namespace i18n_test

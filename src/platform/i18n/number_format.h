#pragma once
// Numbers, distances and times written the way the language writes them:
//
//   language   1234567     0.3    12.5 km
//   en         1,234,567   0.3    12.5 km
//   de, pt_BR  1.234.567   0,3    12,5 km
//   es         1.234.567   0,3    12,5 km   (but 1234: Spanish groups from five digits)
//   fr, ru     1 234 567   0,3    12,5 km   (a narrow no-break space, U+202F)
//
// Between a number and its unit stands a no-break space (U+00A0), so that a
// wrapped line never leaves "km" alone. The unit words go through the catalogue
// ("km" is "км" in Russian). The pseudo-language writes numbers as English does.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct NumberRules {
  std::string group;              // between groups of three digits
  std::string decimal;            // before the fraction
  int minimumGroupingDigits = 1;  // 2: four-digit numbers stay ungrouped
};

// The rules of a language ("de_AT" reads as "de"); English for one not known.
NumberRules NumberRulesFor(std::string_view language);

// The current language's way (platform/i18n/language.h).
std::string FormatInteger(std::int64_t value);
// Rounded to decimals places (0..6), half away from zero; never "-0".
std::string FormatDecimal(double value, int decimals);
// "12.5 km" from kilometres.
std::string FormatKilometres(double km, int decimals = 1);
// "350 m" from metres, rounded to a whole metre.
std::string FormatMetres(double metres);
// "120 km/h".
std::string FormatSpeedKmh(double kmh);
// A race time: "1:05.32" (minutes:seconds.hundredths); hours when it has
// them ("1:02:05.32"); decimals 0..3 places of the second.
std::string FormatRaceTime(double seconds, int decimals = 2);
// A countdown or a clock: "0:45", "12:03"; seconds rounded up, so that a
// timer reads 0:00 only once it has run out.
std::string FormatClock(double seconds);

// The same in a given language, for tests and previews.
std::string FormatIntegerIn(std::string_view language, std::int64_t value);
std::string FormatDecimalIn(std::string_view language, double value, int decimals);

}  // namespace platform

/*
 * Turns numbers, distances and times into text with the separators of a language. Digits come from
 * unsigned integers, not from a floating-point printf, so the C locale has no say in the decimal
 * sign; NumberRulesFor supplies the separators and Grouped inserts them. Functions ending in In
 * take the language as an argument, and the plain ones ask CurrentLanguage() at the call. The unit
 * formatters build on FormatDecimal and translate the unit word, while a race time takes just the
 * decimal separator from the rules and a clock uses none of them.
 */
#include "platform/i18n/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/i18n/language.h"
#include "platform/i18n/translate.h"

namespace platform {

namespace {

constexpr const char* kNarrowNoBreakSpace = "\u202F";
constexpr const char* kNoBreakSpace = "\u00A0";

// Expects bare digits without a sign. With minimumGroupingDigits 1 grouping starts at four digits,
// with 2 at five: "1234" then stays as it is and "12345" becomes "12.345".
std::string Grouped(std::string digits, const NumberRules& rules) {
  if (digits.size() < 4 ||
      digits.size() < static_cast<std::size_t>(3 + rules.minimumGroupingDigits))
    return digits;
  std::string out;
  // The first group takes what is left over from threes: seven digits give 1, so "1234567" splits
  // into 1, 234 and 567. A multiple of three gives 3, since a lead of 0 would put a separator in
  // front of the text.
  std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
  out.append(digits, 0, lead);
  for (std::size_t i = lead; i < digits.size(); i += 3) {
    out += rules.group;
    out.append(digits, i, 3);
  }
  return out;
}

std::string Unit(std::string number, const std::string& unit) {
  return number + kNoBreakSpace + unit;
}

}  // namespace

NumberRules NumberRulesFor(std::string_view language) {
  // Without an underscore find returns npos and substr keeps the whole name; "pt_BR" becomes "pt".
  std::string_view base = language.substr(0, language.find('_'));
  if (base == "de" || base == "pt") return {".", ",", 1};
  if (base == "es") return {".", ",", 2};
  if (base == "fr" || base == "ru") return {kNarrowNoBreakSpace, ",", 1};
  return {",", ".", 1};
}

std::string FormatIntegerIn(std::string_view language, std::int64_t value) {
  // The magnitude as unsigned, so that the smallest int64 has one too.
  std::uint64_t magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  // The sign is added after grouping, or it would count as a digit and -123 would become "-,123".
  std::string text = Grouped(std::to_string(magnitude), NumberRulesFor(language));
  return value < 0 ? "-" + text : text;
}

std::string FormatDecimalIn(std::string_view language, double value, int decimals) {
  if (std::isnan(value)) return "-";
  if (decimals < 0) decimals = 0;
  if (decimals > 6) decimals = 6;
  const double scale = std::pow(10.0, decimals);
  // Counts in units of the last decimal, so rounding carries into the whole part: 9.96 with one
  // decimal gives 100 units, hence "10.0".
  double scaled = std::round(std::fabs(value) * scale);
  // Beyond int64 a game has no business: show the largest it can.
  if (!(scaled < 9.2e18)) scaled = 9.2e18;
  auto units = static_cast<std::uint64_t>(scaled);
  auto whole = units / static_cast<std::uint64_t>(scale);
  auto fraction = units % static_cast<std::uint64_t>(scale);
  NumberRules rules = NumberRulesFor(language);
  std::string text = Grouped(std::to_string(whole), rules);
  if (decimals > 0) {
    std::string digits = std::to_string(fraction);
    // to_string drops the leading zeros of the fraction, so they are put back: 1.05 with two
    // decimals is 105 units, fraction 5, padded to "05". The fraction is below the scale, so it
    // has at most decimals digits and the subtraction cannot wrap.
    text += rules.decimal + std::string(static_cast<std::size_t>(decimals) - digits.size(), '0') +
            digits;
  }
  // A value that rounds to zero loses its minus: -0.04 with one decimal is "0.0".
  return value < 0 && units != 0 ? "-" + text : text;
}

std::string FormatInteger(std::int64_t value) {
  return FormatIntegerIn(CurrentLanguage(), value);
}

std::string FormatDecimal(double value, int decimals) {
  return FormatDecimalIn(CurrentLanguage(), value, decimals);
}

std::string FormatKilometres(double km, int decimals) {
  // TRANSLATORS: the unit after a distance, "12.5 km"
  return Unit(FormatDecimal(km, decimals), Tr("km"));
}

std::string FormatMetres(double metres) {
  // TRANSLATORS: the unit after a short distance, "350 m" (metres, not minutes)
  return Unit(FormatDecimal(metres, 0), TrC("unit of length", "m"));
}

std::string FormatSpeedKmh(double kmh) {
  // TRANSLATORS: the unit after a speed, "120 km/h"
  return Unit(FormatDecimal(kmh, 0), Tr("km/h"));
}

std::string FormatRaceTime(double seconds, int decimals) {
  if (std::isnan(seconds) || seconds < 0) seconds = 0;
  if (decimals < 0) decimals = 0;
  if (decimals > 3) decimals = 3;
  const double scale = std::pow(10.0, decimals);
  // Whole units of the last decimal, so that 59.999 rounds to 1:00.00, not 0:60.00.
  double total = std::round(std::min(seconds, 359999.0) * scale);
  auto units = static_cast<std::uint64_t>(total);
  auto perSecond = static_cast<std::uint64_t>(scale);
  std::uint64_t wholeSeconds = units / perSecond, fraction = units % perSecond;
  // 3725.32 seconds with two decimals are 372532 units, so 3725 whole seconds: 1 hour, 2 minutes,
  // 5 seconds, written "1:02:05.32". The cap of 359999 seconds is 99:59:59.
  std::uint64_t hours = wholeSeconds / 3600, minutes = wholeSeconds / 60 % 60,
                secs = wholeSeconds % 60;
  char buffer[48];
  if (hours > 0)
    std::snprintf(buffer, sizeof buffer, "%llu:%02llu:%02llu",
                  static_cast<unsigned long long>(hours), static_cast<unsigned long long>(minutes),
                  static_cast<unsigned long long>(secs));
  else
    std::snprintf(buffer, sizeof buffer, "%llu:%02llu", static_cast<unsigned long long>(minutes),
                  static_cast<unsigned long long>(secs));
  std::string text = buffer;
  if (decimals > 0) {
    std::string digits = std::to_string(fraction);
    text += NumberRulesFor(CurrentLanguage()).decimal +
            std::string(static_cast<std::size_t>(decimals) - digits.size(), '0') + digits;
  }
  return text;
}

std::string FormatClock(double seconds) {
  if (std::isnan(seconds) || seconds < 0) seconds = 0;
  // The small allowance keeps a floating-point error just above 45 from reading as 46. Minutes are
  // not split into hours, so 3600 seconds show as "60:00".
  auto whole = static_cast<std::uint64_t>(std::ceil(std::min(seconds, 359999.0) - 1e-9));
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%llu:%02llu", static_cast<unsigned long long>(whole / 60),
                static_cast<unsigned long long>(whole % 60));
  return buffer;
}

}  // namespace platform

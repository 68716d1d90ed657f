/*
 * Fills a printf-like pattern from typed arguments without calling printf on the pattern.
 * FormatTextIn scans it once, reads each conversion and reduces its letter to one of d, f, x, s or
 * c; AsText then chooses the output from the type the argument really holds and that letter. Text
 * that is no conversion is copied through, and a missing argument adds nothing. FormatText does
 * the same with the current language.
 */
#include "platform/i18n/text_format.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/i18n/language.h"
#include "platform/i18n/number_format.h"

namespace platform {

namespace {

std::string AsText(std::string_view language, const TextArg& arg, char kind, bool grouped,
                   int precision) {
  const auto& v = arg.value();
  if (const auto* text = std::get_if<std::string>(&v)) return *text;
  const bool isDouble = std::holds_alternative<double>(v);
  const double d = isDouble ? std::get<double>(v) : static_cast<double>(std::get<std::int64_t>(v));
  // A double out of int64's range (or NaN) would be undefined to convert.
  const std::int64_t i = !isDouble                  ? std::get<std::int64_t>(v)
                         : !(std::fabs(d) < 9.2e18) ? 0
                                                    : static_cast<std::int64_t>(d);
  // For a double, i has lost its fraction, so 2.9 given to %d shows 2.
  switch (kind) {
    case 'f':
      return FormatDecimalIn(language, d, precision < 0 ? 6 : precision);
    case 'c':
      // Codes outside 1..127 show nothing, as a single byte above that would not be valid UTF-8.
      return i > 0 && i < 128 ? std::string(1, static_cast<char>(i)) : std::string();
    case 'x': {
      char buffer[24];
      // A negative number shows its two's complement: -1 gives sixteen f's, which fit the buffer.
      std::snprintf(buffer, sizeof buffer, "%llx", static_cast<unsigned long long>(i));
      return buffer;
    }
    case 's':
      // Without a precision a double shows two decimals here but six under %f: 0.5 is "0.50" or
      // "0.500000" in English.
      return isDouble ? FormatDecimalIn(language, d, precision < 0 ? 2 : precision)
                      : std::to_string(i);
    default:  // d, i, u
      return grouped ? FormatIntegerIn(language, i) : std::to_string(i);
  }
}

}  // namespace

std::string FormatTextIn(std::string_view language, std::string_view pattern,
                         const std::vector<TextArg>& list) {
  std::string out;
  std::size_t next = 0;  // the argument an unnumbered conversion takes
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') {
      out.push_back(pattern[i]);
      continue;
    }
    std::size_t at = i + 1;
    if (at < pattern.size() && pattern[at] == '%') {
      out.push_back('%');
      i = at;
      continue;
    }
    auto number = [&] {
      int v = 0;
      // Stops once v has reached 1000, so v stays below 10000 and cannot overflow.
      while (at < pattern.size() && pattern[at] >= '0' && pattern[at] <= '9' && v < 1000)
        v = v * 10 + (pattern[at++] - '0');
      return v;
    };
    std::size_t start = at;
    int position = number();
    // Digits are a position only if a $ follows. Otherwise the scan goes back to read them as
    // flags and width: in "%05d" the 0 is a flag and the 5 a width.
    if (!(position > 0 && at < pattern.size() && pattern[at] == '$')) {
      position = 0;
      at = start;
    } else {
      ++at;
    }
    bool grouped = false;
    while (at < pattern.size() &&
           std::string_view("-+ #0'I").find(pattern[at]) != std::string_view::npos)
      grouped |= pattern[at++] == '\'';
    number();  // width
    int precision = -1;
    if (at < pattern.size() && pattern[at] == '.') {
      ++at;
      precision = number();
    }
    while (at < pattern.size() &&
           std::string_view("hlLqjzt").find(pattern[at]) != std::string_view::npos)
      ++at;
    if (at >= pattern.size()) {
      out.append(pattern.substr(i));  // a lone % at the end is text
      break;
    }
    char kind = pattern[at];
    switch (kind) {
      case 'd':
      case 'i':
      case 'u':
        kind = 'd';
        break;
      case 'f':
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G':
        kind = 'f';
        break;
      case 'x':
      case 'X':
        kind = 'x';
        break;
      case 's':
      case 'c':
        break;
      default:
        // Not a conversion ("100% sure"): the text as written.
        out.append(pattern.substr(i, at - i));
        // The loop's increment then lands on the character that ended the scan, so it is read
        // afresh and may start a conversion itself. "50% of" copies "% " here and goes on at the
        // o.
        i = at - 1;
        continue;
    }
    // Positions count from 1, and a numbered conversion does not advance next: "%2$s %d" takes the
    // second argument, then the first.
    std::size_t index = position > 0 ? static_cast<std::size_t>(position - 1) : next++;
    if (index < list.size()) out += AsText(language, list[index], kind, grouped, precision);
    i = at;
  }
  return out;
}

std::string FormatText(std::string_view pattern, std::initializer_list<TextArg> args) {
  return FormatTextIn(CurrentLanguage(), pattern, std::vector<TextArg>(args));
}

}  // namespace platform

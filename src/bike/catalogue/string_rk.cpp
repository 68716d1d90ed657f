/*
 * Fills placeholders in translated texts, recognises failure notices by their wording and formats
 * store prices.
 */
#include "bike/catalogue/string_rk.h"

#include <cctype>
#include <cmath>

#include "platform/i18n/number_format.h"

namespace bike {

std::string StringRk::Format(std::string_view pattern,
                             std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(pattern.size());
  size_t i = 0;
  while (i < pattern.size()) {
    if (pattern[i] == '{') {
      size_t j = i + 1;
      size_t index = 0;
      while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j]))) {
        index = index * 10 + static_cast<size_t>(pattern[j] - '0');
        ++j;
      }
      // At least one digit, a closing brace and an existing argument are all required; otherwise
      // the brace is copied as plain text. Inserted arguments are not scanned again.
      if (j > i + 1 && j < pattern.size() && pattern[j] == '}' && index < args.size()) {
        out += *(args.begin() + index);
        i = j + 1;
        continue;
      }
    }
    out += pattern[i++];
  }
  return out;
}

// Matches the whole text, which works because none of these three has a placeholder to fill.
bool StringRk::IsFailure(std::string_view text) {
  for (const char* failure : {NotEnoughCoins, NotEnoughDiamond, MaxLevel})
    if (text == failure || text == platform::TrRuntime(failure)) return true;
  return false;
}

std::string StringRk::Price(float dollars) {
  // NaN fails both comparisons with zero, hence the separate finite test.
  if (!std::isfinite(dollars) || dollars < 0) dollars = 0;
  // The decimal separator is the language's: "$0,99" in German.
  return "$" + platform::FormatDecimal(static_cast<double>(dollars), 2);
}

}  // namespace bike

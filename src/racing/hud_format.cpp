#include "racing/hud_format.h"

#include <cmath>
#include <cstdio>

#include "app/saturating.h"
#include "platform/i18n/language.h"
#include "platform/i18n/number_format.h"

namespace racing {

namespace {
// The language's decimal separator, looked up again only when the language
// changes: the read-outs ask for it every frame.
const std::string& DecimalSeparator() {
  static std::uint64_t serial = 0;
  static std::string decimal = ".";
  if (serial != platform::LanguageSerial() || serial == 0) {
    decimal = platform::NumberRulesFor(platform::CurrentLanguage()).decimal;
    serial = platform::LanguageSerial();
  }
  return decimal;
}
}  // namespace

std::string FormatFixed2(float value) {
  // Runs for several read-outs every frame, so printf is kept for the values no
  // race reaches. A float times 100 is exact in a double, and nearbyint rounds
  // it half to even as printf rounds the exact value: the same text either way.
  const double hundredths = std::nearbyint(static_cast<double>(value) * 100.0);
  if (!(std::fabs(hundredths) < 1e15)) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(value));
    std::string s = buf;
    if (s == "-0.00") s = "0.00";
    if (const std::size_t dot = s.find('.'); dot != std::string::npos)
      s.replace(dot, 1, DecimalSeparator());
    return s;
  }
  long long n = static_cast<long long>(hundredths);
  const bool negative = n < 0;  // a rounded -0.00 has n == 0 and reads "0.00"
  if (negative) n = -n;
  char whole[24];
  char* const end = whole + sizeof whole;
  char* p = end;
  const char hundredthsDigits[2] = {static_cast<char>('0' + n / 10 % 10),
                                    static_cast<char>('0' + n % 10)};
  n /= 100;
  do {
    *--p = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0);
  if (negative) *--p = '-';
  std::string out(p, end);
  out += DecimalSeparator();
  out.append(hundredthsDigits, 2);
  return out;
}

std::string IntegerPart(float value) {
  return std::to_string(app::SaturatingToInt64(value));
}

}  // namespace racing

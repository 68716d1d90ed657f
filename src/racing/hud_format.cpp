#include "racing/hud_format.h"

#include <cmath>
#include <cstdio>

#include "app/saturating.h"

namespace racing {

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
    return s;
  }
  long long n = static_cast<long long>(hundredths);
  const bool negative = n < 0;  // a rounded -0.00 has n == 0 and reads "0.00"
  if (negative) n = -n;
  char buf[24];
  char* const end = buf + sizeof buf;
  char* p = end;
  for (int i = 0; i < 2; ++i, n /= 10) *--p = static_cast<char>('0' + n % 10);
  *--p = '.';
  do {
    *--p = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0);
  if (negative) *--p = '-';
  return std::string(p, end);
}

std::string IntegerPart(float value) {
  return std::to_string(app::SaturatingToInt64(value));
}

}  // namespace racing

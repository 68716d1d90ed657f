#pragma once
// How the race screens write their numbers.

#include <string>

namespace racing {

// Two decimals, "0.00" ("0,00" in a language that writes a decimal comma);
// a value that rounds to -0.00 reads "0.00".
std::string FormatFixed2(float value);
// The whole part, truncated towards zero: "123".
std::string IntegerPart(float value);

}  // namespace racing

#pragma once
// printf-style filling of a translated text, without printf: the pattern
// comes from a catalogue on disk, so a conversion that does not match its
// argument (or has none) must not read the wrong type or past the end.
//
//   FormatText(TrN("%d coin", "%d coins", n), {n})          // "5 Münzen"
//   FormatText("%'d coins", {12345})                        // "12.345" in German
//   FormatText(Tr("%1$s beat %2$s"), {winner, loser})       // translators may reorder
//
// Understood: %d %i %u (%'d groups by the language's rules), %s, %f with a
// precision (%.1f, decimal separator by the language), %c, %x, %%, positions
// (%2$s). Width and flags other than ' are read and ignored. A conversion
// with no argument shows nothing; a number given to %s shows as a number,
// a text given to %d shows as the text.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class TextArg {
 public:
  TextArg(int v) : value_(static_cast<std::int64_t>(v)) {}
  TextArg(long v) : value_(static_cast<std::int64_t>(v)) {}
  TextArg(long long v) : value_(static_cast<std::int64_t>(v)) {}
  TextArg(unsigned v) : value_(static_cast<std::int64_t>(v)) {}
  TextArg(double v) : value_(v) {}
  TextArg(float v) : value_(static_cast<double>(v)) {}
  TextArg(const char* v) : value_(std::string(v ? v : "")) {}
  TextArg(std::string_view v) : value_(std::string(v)) {}
  TextArg(const std::string& v) : value_(v) {}

  const std::variant<std::int64_t, double, std::string>& value() const { return value_; }

 private:
  std::variant<std::int64_t, double, std::string> value_;
};

// Numbers follow the current language (platform/i18n/number_format.h).
std::string FormatText(std::string_view pattern, std::initializer_list<TextArg> args);
// The same for a given language ("de"), for tests and previews.
std::string FormatTextIn(std::string_view language, std::string_view pattern,
                         const std::vector<TextArg>& args);

}  // namespace platform

/*
 * Packs a race into a ten-symbol code, reads such a code back, and derives the day's race from a
 * day number. EncodeChallenge pushes the fields from high bits to low (version, variant, map,
 * mode, seed, two zero bits) and DecodeChallenge pops them in reverse, so a change of width or
 * order must be made in both. The last symbol is a checksum that the decoder verifies before it
 * looks at a field. The day's race needs no code: it comes from hashing the day and the variant.
 */
#include "racing/replay/challenge_code.h"

#include <cstdio>
#include <ctime>
#include <iterator>
#include <string_view>

#include "platform/i18n/text_format.h"
#include "platform/i18n/translate.h"

namespace racing::replay {

namespace {
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr const char* kModes[] = {"One", "Two", "Timer", "No"};
constexpr int kPayloadSymbols = 9;

// Folding to upper case comes first, because the look-alike tests below and the alphabet know
// upper case alone. A sign outside the alphabet, U among them, gives -1.
int ValueOf(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c == 'O') c = '0';
  if (c == 'I' || c == 'L') c = '1';
  const auto at = kAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Luhn mod 32 over the symbols' values, doubling every second one from the
// right, starting with `factor`.
int LuhnSum(const int* values, int count, int factor) {
  int sum = 0;
  for (int i = count - 1; i >= 0; --i) {
    // A doubled value can need two base 32 digits, and their sum is what counts: 20 doubled is 40,
    // which adds 1 + 8 = 9.
    const int addend = factor * values[i];
    factor = factor == 2 ? 1 : 2;
    sum += addend / 32 + addend % 32;
  }
  return sum % 32;
}
// The check symbol that makes the whole code's sum come out at zero.
int CheckValue(const int* values, int count) {
  // Starts at factor 2 because the check symbol will stand to the right with factor 1. A sum of 5
  // gives 27, as 5 + 27 = 32; the outer remainder turns 32 into 0 when the sum is already 0.
  return (32 - LuhnSum(values, count, 2)) % 32;
}
bool CheckHolds(const int* values, int count) {
  return LuhnSum(values, count, 1) == 0;
}

template <class T, std::size_t N>
int IndexOf(const T (&list)[N], const std::string& name) {
  for (std::size_t i = 0; i < N; ++i)
    if (name == list[i]) return static_cast<int>(i);
  return -1;
}

std::uint64_t Mix(std::uint64_t x) {
  // splitmix64's finaliser: neighbouring days give unrelated seeds.
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}
}  // namespace

std::string EncodeChallenge(const Challenge& c) {
  const int variant = IndexOf(kChallengeVariants, c.variant);
  const int mode = IndexOf(kModes, c.mode);
  // The limits are the fields' widths, three bits for the map and four for the version: a larger
  // number would spill into the field above it.
  if (variant < 0 || mode < 0 || c.map < 0 || c.map > 7 || c.version < 0 || c.version > 15)
    return {};
  std::uint64_t bits = static_cast<std::uint64_t>(c.version);
  bits = bits << 2 | static_cast<std::uint64_t>(variant);
  bits = bits << 3 | static_cast<std::uint64_t>(c.map);
  bits = bits << 2 | static_cast<std::uint64_t>(mode);
  bits = bits << 32 | c.seed;
  // The fields take 4 + 2 + 3 + 2 + 32 = 43 bits; two zero bits make 45, nine symbols of five
  // bits.
  bits <<= 2;
  int values[kPayloadSymbols + 1];
  // Filled from the last symbol back, since the lowest bits come off first. Version 1, car, map 2,
  // Timer starts 0001 01 010 10, which regroups as 00010 10101: the code begins "2N".
  for (int i = kPayloadSymbols - 1; i >= 0; --i) {
    values[i] = static_cast<int>(bits & 31);
    bits >>= 5;
  }
  values[kPayloadSymbols] = CheckValue(values, kPayloadSymbols);
  std::string code;
  for (int i = 0; i <= kPayloadSymbols; ++i) {
    if (i == 5) code += '-';
    code += kAlphabet[static_cast<std::size_t>(values[i])];
  }
  return code;
}

std::optional<Challenge> DecodeChallenge(const std::string& code, std::string* error) {
  const auto fail = [error](const std::string& why) -> std::optional<Challenge> {
    if (error) *error = why;
    return std::nullopt;
  };
  int values[kPayloadSymbols + 1];
  int count = 0;
  for (char ch : code) {
    if (ch == '-' || ch == ' ') continue;
    const int v = ValueOf(ch);
    if (v < 0)
      // TRANSLATORS: a typed challenge code holds a sign no code has; %s is that sign
      return fail(platform::FormatText(platform::Tr("a challenge code has no \"%s\" in it"),
                                       {std::string(1, ch)}));
    // Tested before the store, so an eleventh symbol never lands past the end of values.
    if (count == kPayloadSymbols + 1)
      return fail(platform::Tr("a challenge code has 10 letters and digits"));
    values[count++] = v;
  }
  if (count != kPayloadSymbols + 1)
    return fail(platform::Tr("a challenge code has 10 letters and digits"));
  // TRANSLATORS: the check symbol of a typed challenge code does not match
  if (!CheckHolds(values, kPayloadSymbols + 1))
    return fail(platform::Tr("that challenge code is mistyped: check it letter by letter"));
  std::uint64_t bits = 0;
  for (int i = 0; i < kPayloadSymbols; ++i)
    bits = bits << 5 | static_cast<std::uint64_t>(values[i]);
  if (bits & 3)
    return fail(platform::Tr("that challenge code is mistyped: check it letter by letter"));
  bits >>= 2;
  Challenge c;
  c.seed = static_cast<std::uint32_t>(bits);
  bits >>= 32;
  const int mode = static_cast<int>(bits & 3);
  bits >>= 2;
  c.map = static_cast<int>(bits & 7);
  bits >>= 3;
  const int variant = static_cast<int>(bits & 3);
  bits >>= 2;
  c.version = static_cast<int>(bits & 15);
  // The version sits in the top bits and so is read last, but it is judged before the variant: a
  // code of another format gets that reason, not a complaint about its fields.
  if (c.version != kChallengeVersion)
    return fail(platform::FormatText(
        platform::Tr("that challenge code is from another version of the game (code version %d)"),
        {c.version}));
  // Two bits can hold 0 to 3 while the table has two variants. The mode needs no such test, as its
  // four values all have a name.
  if (variant >= static_cast<int>(std::size(kChallengeVariants)))
    return fail(platform::Tr("that challenge code names no game this one has"));
  c.variant = kChallengeVariants[variant];
  c.mode = kModes[mode];
  return c;
}

Challenge DailyChallenge(const std::string& variant, std::int64_t day, int mapCount) {
  const int v = IndexOf(kChallengeVariants, variant);
  // Four numbers a day keep the variants apart: day 10 gives 41 for the bike and 42 for the car,
  // day 11 starts again at 45. The seed takes the hash's low half and the map its high half.
  const std::uint64_t h =
      Mix(static_cast<std::uint64_t>(day) * 4 + static_cast<std::uint64_t>(v + 1));
  Challenge c;
  c.variant = variant;
  c.seed = static_cast<std::uint32_t>(h);
  c.map = mapCount > 0 ? static_cast<int>((h >> 32) % static_cast<std::uint64_t>(mapCount)) : 0;
  c.mode = "One";
  return c;
}

std::int64_t Today() {
  return static_cast<std::int64_t>(std::time(nullptr)) / 86400;
}

std::string DailyName(std::int64_t day) {
  // Midnight UTC of that day, the reverse of the division in Today.
  const std::time_t t = static_cast<std::time_t>(day * 86400);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char buf[32];
  std::snprintf(buf, sizeof buf, "daily-%04d%02d%02d", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday);
  return buf;
}

}  // namespace racing::replay

#pragma once
// Challenge codes: a race anyone can run again, read aloud or typed in.
//
//   Challenge c{.variant = "car", .map = 2, .mode = "Timer", .seed = 123456789};
//   std::string code = EncodeChallenge(c);        // "1G2M0-7Q5N8" style, 10 symbols
//   std::optional<Challenge> back = DecodeChallenge(code, &error);
//
// Ten symbols of Crockford's base 32 (digits and letters without I, L, O and
// U, so nothing reads as another) in two groups of five: nine carry 45 bits
// (format version 4, variant 2, map 3, mode 2, seed 32, 2 kept at zero), the
// tenth is a Luhn mod 32 check, which catches any one mistyped symbol and
// nearly every swap of two neighbours. Typing is forgiving: lower case, I and
// L for 1, O for 0, and spaces or dashes anywhere.

#include <cstdint>
#include <optional>
#include <string>

namespace racing::replay {

inline constexpr int kChallengeVersion = 1;
// The variants a code can name, by their number in it.
inline constexpr const char* kChallengeVariants[] = {"bike", "car"};

struct Challenge {
  std::string variant;
  int map = 0;       // 0..7
  std::string mode;  // One, Two, Timer, No
  std::uint32_t seed = 0;
  int version = kChallengeVersion;
  bool operator==(const Challenge&) const = default;
};

// Empty for a challenge no code can hold (an unknown variant or mode, a map past 7).
std::string EncodeChallenge(const Challenge& c);
// Nothing, with a sentence for the player in *error (in the current
// language), for a code that is mistyped, of another format version, or
// names no race.
std::optional<Challenge> DecodeChallenge(const std::string& code, std::string* error);

// The day's road is on the first map, which every player has.
inline constexpr int kDailyMapCount = 1;
// The day's challenge of a variant: the same for every player on that date
// (days since 1970-01-01, UTC), another the next day.
Challenge DailyChallenge(const std::string& variant, std::int64_t day, int mapCount);
// Today's day number, by the UTC date.
std::int64_t Today();
// "daily-20270103": the name a day's runs are kept under.
std::string DailyName(std::int64_t day);

}  // namespace racing::replay

#pragma once
// The four race modes' names, as the command line takes them and the report
// prints them. Both variants number their mode enumerations the same way
// (One 0, Two 1, Timer 2, No 3: stored in preferences), so one table serves
// either:
//
//   std::optional<GameModeRk> m = racing::ParseRaceMode<GameModeRk>("Timer");
//   racing::RaceModeName(GameModeRk::No);  // "No"

#include <array>
#include <optional>
#include <string_view>

namespace racing {

// Indexed by the mode's number.
inline constexpr std::array<const char*, 4> kRaceModeNames = {"One", "Two", "Timer", "No"};

// "One", "Two", "Timer" or "No", exactly; nothing for any other text.
template <class Mode>
std::optional<Mode> ParseRaceMode(std::string_view name) {
  for (std::size_t i = 0; i < kRaceModeNames.size(); ++i)
    if (name == kRaceModeNames[i]) return static_cast<Mode>(i);
  return std::nullopt;
}

// "?" for a number outside the table.
template <class Mode>
const char* RaceModeName(Mode mode) {
  const auto i = static_cast<std::size_t>(mode);
  return i < kRaceModeNames.size() ? kRaceModeNames[i] : "?";
}

}  // namespace racing

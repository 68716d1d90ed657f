#pragma once
// What the program needs from the car race: the mode chosen on the command
// line, the autopilot (autopilot.h) and the race's figures for the report.

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "car/race/race_context.h"

namespace car {

// "One", "Two", "Timer" or "No"; nothing for any other text.
std::optional<RaceMode> ParseRaceMode(std::string_view name);
const char* RaceModeName(RaceMode mode);

// The first race scene's build index; map m is kFirstRaceScene + m.
inline constexpr int kFirstRaceScene = 2;  // "Play0" .. "Play3" are 2 .. 5
inline constexpr int kRaceMapCount = 4;

// The running race's figures (mode, map, speed, distance, score, overtakes,
// combo, timer, crashed and a few more); null when no race is running.
nlohmann::json RaceReport();

}  // namespace car

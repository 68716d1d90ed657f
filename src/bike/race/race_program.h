#pragma once
// What the program needs from the bike race: the race mode chosen on the
// command line, the autopilot, and the race's figures for the report.

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "bike/catalogue/enums_rk.h"

namespace bike {

// "One", "Two", "Timer" or "No"; nothing for any other text.
std::optional<GameModeRk> ParseRaceMode(std::string_view name);
const char* RaceModeName(GameModeRk mode);
// The race mode of the next race (what the mode screen sets). Call before the
// first scene loads or between races; a race reads it once, at its start.
void SetRaceMode(GameModeRk mode);

// The autopilot rides every race vehicle created while it is on, through the
// same inputs the HUD feeds the vehicle.
void EnableAutopilot(bool enabled);
bool AutopilotEnabled();

// The running race's figures: mode, map, speed, distance, score, nearMiss,
// highSpeedRunTime, errorRoadRunTime, timer, isDestroyed and a few more;
// null when no race vehicle exists.
nlohmann::json RaceReport();

}  // namespace bike

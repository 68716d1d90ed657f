#pragma once
// Hands the catalogue to the race: before a race scene is built, the race's
// context (car/race/race_context.h) gets the current car at its levels, the
// map and mode, the settings, and the profile's and sound manager's calls.

#include "platform/core/hook.h"

namespace car {

struct RaceContext;

// Fills CarRace() from the live catalogue; what is not there yet (a test
// without the start-up) keeps the race's own defaults.
void LinkCarRace();

// Told the context at the end of LinkCarRace: a replay lays the recorded
// race's car, map and mode over what the catalogue gave.
inline platform::Hook<void(RaceContext&)> carRaceLinked;

}  // namespace car

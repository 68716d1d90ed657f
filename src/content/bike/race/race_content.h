#pragma once
// The bike race's content: the race scene of each map (build index 2 + map
// id) and the templates the race loads by path ("spees/spee0".."spees/spee7",
// "AiCars/CarAI0".."AiCars/CarAI18", "Props/AddTime").

namespace content {

// Registers the templates as resources and the four race scenes. Safe to call
// again: it replaces the earlier registrations.
void RegisterBikeRaceContent();

}  // namespace content

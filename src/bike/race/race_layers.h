#pragma once
// The race's physics layers (numbers in race_scene_contract.h): names, and
// the pairs that never matter switched off.

namespace bike {

void ConfigureRaceLayers();

}  // namespace bike

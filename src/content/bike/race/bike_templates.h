#pragma once
// The player's motorbike templates "spees/spee0" .. "spees/spee7".

#include <memory>

#include "platform/resources/prefab.h"

namespace content::bike_race {

std::shared_ptr<platform::Prefab> BuildBikeTemplate(int vehicleId);

}  // namespace content::bike_race

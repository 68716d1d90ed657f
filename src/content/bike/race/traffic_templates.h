#pragma once
// Traffic templates "AiCars/CarAI0" .. "AiCars/CarAI18" and the time pickup
// "Props/AddTime".

#include <memory>

#include "platform/resources/prefab.h"

namespace content::bike_race {

std::shared_ptr<platform::Prefab> BuildTrafficTemplate(int model);
std::shared_ptr<platform::Prefab> BuildPickupTemplate();

}  // namespace content::bike_race

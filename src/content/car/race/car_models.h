#pragma once
// The car race's models: the catalogue's cars, traffic and police car fitted
// out with the race's parts (race_contract.h), and the time pickup.

#include <memory>

#include "content/car/car_designs.h"

namespace platform {
class Prefab;
}

namespace content::car_race {

inline constexpr int kPlayerCarCount = car_art::kCarCount;
inline constexpr int kTrafficModelCount = car_art::kTrafficCount;

// "CarModels/Car" + id: the player's car with its cockpit, cameras, intro
// flight, wheels, triggers and sounds (the race contract's car model).
std::shared_ptr<platform::Prefab> BuildPlayerCarModel(int carId);
// "CarAI/CarAI" + n: the catalogue's traffic, hatches overtaking, the bus and
// the lorry driving as long vehicles.
std::shared_ptr<platform::Prefab> BuildTrafficCarModel(int n);
std::shared_ptr<platform::Prefab> BuildPoliceCarModel();
std::shared_ptr<platform::Prefab> BuildTimePickupModel();

}  // namespace content::car_race

#pragma once
// The car race's models: the player's cars, the traffic, the police car and
// the time pickup, built from the kit's primitives. Each is one function, so
// that the catalogue's car models can take the player's cars' place.

#include <memory>

namespace platform {
class Prefab;
}

namespace content::car_race {

inline constexpr int kPlayerCarCount = 8;
inline constexpr int kTrafficModelCount = 6;

// "CarModels/Car" + id: the player's car with its cockpit, cameras, intro
// flight, wheels, triggers and sounds (the race contract's car model).
std::shared_ptr<platform::Prefab> BuildPlayerCarModel(int carId);
// "CarAI/CarAI" + n: saloons, a sports car, a van, a bus and a lorry.
std::shared_ptr<platform::Prefab> BuildTrafficCarModel(int n);
std::shared_ptr<platform::Prefab> BuildPoliceCarModel();
std::shared_ptr<platform::Prefab> BuildTimePickupModel();

}  // namespace content::car_race

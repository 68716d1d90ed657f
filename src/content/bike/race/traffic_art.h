#pragma once
// The nineteen traffic vehicles ("AiCars/CarAI0" .. "AiCars/CarAI18"): cars,
// vans, buses and trucks in everyday colours. Each is one body mesh with its
// lamps split out, because the brake light and the indicators switch on and
// off on their own.

#include <memory>

#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace content::bike_race {

inline constexpr int kTrafficCount = 19;

enum class TrafficKind {
  Sedan,
  Hatchback,
  Coupe,
  Suv,
  Wagon,
  Taxi,
  Pickup,
  Van,
  Minibus,
  Bus,
  Coach,
  BoxTruck,
  Semi,
  Tanker,
  Flatbed,
};

struct TrafficDesign {
  const char* label;  // what it is, for tests and tools
  TrafficKind kind;
  platform::Color paint;
  platform::Color second;  // cab, cargo box, stripe or roof, by kind
  float length, width, height;
};

// Models outside 0..18 give model 0.
const TrafficDesign& TrafficDesignOf(int model);

struct TrafficArt {
  std::shared_ptr<platform::Mesh> body;
  // Lamps in the vehicle's space, facing out of the body.
  std::shared_ptr<platform::Mesh> stops, turnLeft, turnRight;
};

TrafficArt BuildTrafficArt(const TrafficDesign& design);

}  // namespace content::bike_race

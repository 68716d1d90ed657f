#pragma once
// The eight motorbikes: what sets each apart (shape, paint, stance, rider's
// kit) and its template data (body mass, needle scale). Vehicle ids are the
// catalogue's: 0 "Vespa" .. 7 "SFZ".

#include "platform/core/math.h"

namespace content::bike_race {

using platform::Color;

inline constexpr int kBikeCount = 8;

enum class BikeStyle { Scooter, Naked, Sport, Enduro, Superbike, Cruiser, Touring, Hyper };

struct BikeDesign {
  const char* name;
  BikeStyle style;
  Color paint;   // the paint material's default colour (the garage repaints it)
  Color accent;  // stripes, rims and trim that keep their colour
  Color seat;
  float wheelRadius, tyreWidth, wheelbase;
  float seatHeight;
  // Rider's forward lean from upright, degrees: upright on a cruiser, tucked
  // on a sport bike.
  float riderLean;
  Color jacket, trousers, helmet, visor;
  // The pedals pull 3000 / mass and brake 8500 / mass (m/s^2 as km/h per
  // 1/3.6 s): a lighter bike picks up speed sooner.
  float mass;
  // The speedometer's full scale, km/h: a little over the bike's top speed
  // with nitro.
  float needleScale;
};

// Ids outside 0..7 give bike 0.
const BikeDesign& BikeDesignOf(int vehicleId);

}  // namespace content::bike_race

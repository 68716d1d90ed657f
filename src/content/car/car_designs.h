#pragma once
// The eight player cars, the traffic and the police car: what each looks like.
// Shapes are given as proportions so that one builder makes them all.

#include "platform/core/math.h"

namespace content::car_art {

using platform::Color;

inline constexpr int kCarCount = 8;

enum class Silhouette {
  Hatch,     // short, tall cabin
  Coupe,     // long bonnet, fastback
  Wedge,     // low, cabin far forward
  Muscle,    // boxy, upright rear window
  Rally,     // hatch with roof scoop and wing
  Roadster,  // open top, low windscreen
  Hyper,     // very low, long tail, big wing
  Tourer,    // long and wide, notchback
};

struct CarDesign {
  const char* label;
  Silhouette shape;
  Color paint;   // the body colour the garage starts from
  Color accent;  // stripes, wing, mirrors
  float length, width;
  float bodyHeight;             // top of the wings above the ground
  float roofHeight;             // 0 for an open top
  float cabinFront, cabinBack;  // where the glass starts and ends, share of length from the back
  float wheelRadius;
  bool stripes = false, wing = false, scoop = false;
};

const CarDesign& CarDesignOf(int id);  // ids outside 0..7 give car 0

enum class TrafficShape { Sedan, Hatch, Suv, Pickup, Van, Bus, Truck };

struct TrafficDesign {
  const char* label;
  TrafficShape shape;
  Color paint;
  float length, width, height;
};

inline constexpr int kTrafficCount = 10;
const TrafficDesign& TrafficDesignOf(int model);

}  // namespace content::car_art

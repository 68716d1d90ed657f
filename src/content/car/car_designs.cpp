/*
 * Holds the measurements and colours of the player cars and the traffic models in two constant
 * tables, and hands out rows by index. An index outside a table yields its first row, so callers
 * get a usable design for any number.
 */
#include "content/car/car_designs.h"

namespace content::car_art {

namespace {

// A row's position is its id, so reordering rows changes which car an id means. Values are
// positional too, and the flags at the end may be left out, in which case they take the type's
// defaults.
const CarDesign kCars[kCarCount] = {
    {"compact hatch", Silhouette::Hatch, Color::Rgb(214, 38, 44), Color::Rgb(30, 30, 34), 3.9f,
     1.75f, 0.82f, 1.45f, 0.80f, 0.10f, 0.31f},
    {"grand coupe", Silhouette::Coupe, Color::Rgb(34, 92, 206), Color::Rgb(230, 232, 236), 4.5f,
     1.86f, 0.78f, 1.30f, 0.58f, 0.12f, 0.34f, true},
    {"wedge", Silhouette::Wedge, Color::Rgb(240, 206, 30), Color::Rgb(24, 24, 28), 4.4f, 1.98f,
     0.72f, 1.14f, 0.72f, 0.30f, 0.34f, false, true},
    {"muscle", Silhouette::Muscle, Color::Rgb(240, 118, 24), Color::Rgb(22, 22, 24), 4.8f, 1.92f,
     0.86f, 1.36f, 0.62f, 0.18f, 0.35f, true, false, true},
    {"rally hatch", Silhouette::Rally, Color::Rgb(236, 238, 242), Color::Rgb(20, 80, 200), 4.2f,
     1.84f, 0.84f, 1.46f, 0.78f, 0.12f, 0.33f, true, true, true},
    {"roadster", Silhouette::Roadster, Color::Rgb(26, 168, 160), Color::Rgb(120, 64, 36), 4.0f,
     1.78f, 0.80f, 0.0f, 0.60f, 0.30f, 0.32f},
    {"hypercar", Silhouette::Hyper, Color::Rgb(34, 36, 42), Color::Rgb(230, 176, 40), 4.7f, 2.04f,
     0.70f, 1.10f, 0.68f, 0.30f, 0.35f, true, true},
    {"grand tourer", Silhouette::Tourer, Color::Rgb(118, 52, 170), Color::Rgb(200, 204, 212), 5.1f,
     1.94f, 0.86f, 1.42f, 0.66f, 0.22f, 0.36f},
};

// Some rows share a shape and size and differ in paint, like the two sedans.
const TrafficDesign kTraffic[kTrafficCount] = {
    {"silver sedan", TrafficShape::Sedan, Color::Rgb(190, 194, 200), 4.6f, 1.8f, 1.45f},
    {"white hatch", TrafficShape::Hatch, Color::Rgb(240, 240, 236), 3.9f, 1.7f, 1.5f},
    {"green suv", TrafficShape::Suv, Color::Rgb(52, 110, 70), 4.8f, 1.95f, 1.8f},
    {"red pickup", TrafficShape::Pickup, Color::Rgb(170, 40, 36), 5.3f, 1.95f, 1.85f},
    {"blue sedan", TrafficShape::Sedan, Color::Rgb(40, 70, 140), 4.6f, 1.8f, 1.45f},
    {"delivery van", TrafficShape::Van, Color::Rgb(236, 236, 230), 5.2f, 2.0f, 2.4f},
    {"city bus", TrafficShape::Bus, Color::Rgb(230, 176, 34), 11.0f, 2.5f, 3.2f},
    {"box truck", TrafficShape::Truck, Color::Rgb(200, 60, 40), 9.6f, 2.5f, 3.4f},
    {"beige hatch", TrafficShape::Hatch, Color::Rgb(212, 196, 160), 3.9f, 1.7f, 1.5f},
    {"black suv", TrafficShape::Suv, Color::Rgb(36, 38, 44), 4.8f, 1.95f, 1.8f},
};

}  // namespace

// An id of -1 gives the compact hatch. The reference points into the constant table, so it stays
// valid and need not be copied.
const CarDesign& CarDesignOf(int id) {
  return kCars[id >= 0 && id < kCarCount ? id : 0];
}

// Falls back to the silver sedan in the same way.
const TrafficDesign& TrafficDesignOf(int model) {
  return kTraffic[model >= 0 && model < kTrafficCount ? model : 0];
}

}  // namespace content::car_art

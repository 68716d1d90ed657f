/*
 * Keeps the fixed table of bike designs and hands out references into it by vehicle id. The table
 * is built on the first call of BikeDesignOf and is constant from then on. BuildBikeTemplate takes
 * mass, paint and needle scale from the row it gets, and passes the whole row to BuildBikeArt for
 * the meshes.
 */
#include "content/bike/race/bike_designs.h"

#include <array>

namespace content::bike_race {

namespace {
Color Rgb(int r, int g, int b) {
  return Color::Rgb(r, g, b);
}
}  // namespace

const BikeDesign& BikeDesignOf(int vehicleId) {
  // Rows are filled by position: their order is the vehicle id, and their values must follow
  // BikeDesign's field order, as two swapped floats would still compile. The storage has to be
  // static because the lambda in BuildBikeTemplate keeps a reference to its row.
  static const std::array<BikeDesign, kBikeCount> designs = {{
      {"Vespa", BikeStyle::Scooter, Rgb(150, 214, 196), Rgb(236, 230, 212), Rgb(120, 74, 50), 0.28f,
       0.16f, 1.28f, 0.78f, 10, Rgb(200, 70, 60), Rgb(70, 80, 110), Rgb(240, 236, 226),
       Rgb(40, 50, 70), 340, 520},
      {"CBZ", BikeStyle::Naked, Rgb(206, 34, 40), Rgb(30, 30, 34), Rgb(28, 28, 30), 0.33f, 0.17f,
       1.40f, 0.84f, 22, Rgb(40, 40, 46), Rgb(50, 56, 80), Rgb(210, 30, 36), Rgb(30, 36, 50), 330,
       520},
      {"ZX", BikeStyle::Sport, Rgb(28, 92, 200), Rgb(240, 240, 244), Rgb(26, 26, 30), 0.33f, 0.19f,
       1.42f, 0.86f, 40, Rgb(30, 70, 170), Rgb(30, 30, 36), Rgb(245, 245, 250), Rgb(40, 60, 120),
       315, 520},
      {"FRODX", BikeStyle::Enduro, Rgb(246, 120, 24), Rgb(250, 250, 250), Rgb(30, 30, 30), 0.38f,
       0.15f, 1.46f, 0.96f, 16, Rgb(250, 130, 30), Rgb(40, 40, 44), Rgb(250, 250, 250),
       Rgb(250, 140, 30), 305, 540},
      {"Kawasaki", BikeStyle::Superbike, Rgb(100, 196, 30), Rgb(24, 24, 28), Rgb(24, 24, 28), 0.33f,
       0.2f, 1.44f, 0.87f, 44, Rgb(90, 180, 30), Rgb(24, 24, 28), Rgb(100, 196, 30),
       Rgb(20, 20, 24), 295, 540},
      {"ATIL", BikeStyle::Cruiser, Rgb(28, 28, 34), Rgb(214, 218, 226), Rgb(110, 64, 40), 0.36f,
       0.22f, 1.66f, 0.70f, 4, Rgb(70, 46, 34), Rgb(40, 44, 60), Rgb(30, 30, 34), Rgb(20, 20, 24),
       285, 540},
      {"XLC", BikeStyle::Touring, Rgb(122, 20, 40), Rgb(200, 204, 212), Rgb(36, 36, 40), 0.35f,
       0.2f, 1.56f, 0.86f, 12, Rgb(60, 64, 72), Rgb(40, 44, 52), Rgb(200, 204, 212),
       Rgb(30, 40, 60), 275, 540},
      {"SFZ", BikeStyle::Hyper, Rgb(246, 246, 250), Rgb(214, 170, 60), Rgb(24, 24, 28), 0.34f,
       0.21f, 1.50f, 0.84f, 46, Rgb(240, 240, 246), Rgb(24, 24, 28), Rgb(214, 170, 60),
       Rgb(20, 20, 24), 260, 560},
  }};
  // Tested before the cast, since -1 would turn into a huge unsigned index.
  if (vehicleId < 0 || vehicleId >= kBikeCount) vehicleId = 0;
  return designs[static_cast<std::size_t>(vehicleId)];
}

}  // namespace content::bike_race

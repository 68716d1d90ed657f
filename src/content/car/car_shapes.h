#pragma once
// Car bodies as a run of cross-sections along the car: each station is a
// trapezoid (wider at the sill than at the shoulder), and neighbouring
// stations are joined by flat faces. A sloped run between a low and a high
// station reads as a bonnet, a windscreen or a tail; flat shading shows the
// facets the way the rest of the game's art does.

#include <vector>

#include "content/kit/mesh_builder.h"

namespace content::car_art {

struct Station {
  float z;             // along the car, +z forward
  float bottom;        // underside height
  float top;           // roof line at this station
  float halfWidth;     // at the sill
  float topHalfWidth;  // at the shoulder or roof edge
};

struct HullColors {
  Color top;  // faces seen from above (bonnet, roof, glass)
  Color sides;
  Color ends;  // the two caps
  Color under = Color::Rgb(30, 31, 35);
};

// Closed hull through the stations (sorted back to front). topColors, when it
// has one entry per segment, colours each segment's upper face on its own
// (glass for a windscreen, paint for a roof).
Mesh Hull(const std::vector<Station>& stations, const HullColors& colors,
          const std::vector<Color>& topColors = {});

// A wheel lying along x: tyre, rim and a hub cap, centred on the origin.
Mesh Wheel(float radius, float width, const Color& rim);

// A flat ring in the xy plane facing -z (a steering wheel seen by the driver).
Mesh Ring(float outer, float inner, int sides, const Color& color);

}  // namespace content::car_art

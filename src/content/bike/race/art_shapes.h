#pragma once
// Shapes the content kit lacks, in its style: flat faces, vertex colours,
// centred on the origin.

#include "content/kit/mesh_builder.h"

namespace content::bike_race {

// Upright along y; a top radius of 0 makes a cone.
Mesh Frustum(float bottomRadius, float topRadius, float height, int sides, const Color& color);
// A faceted ball (latitude bands by longitude slices).
Mesh Ball(float radius, int bands, int slices, const Color& color);
// A wheel turning about x: tyre, side walls and a hub of its own colour.
Mesh Wheel(float radius, float width, const Color& tyre, const Color& hub);
// A flat star facing -z (towards a camera behind it): flames and sparks.
Mesh Star(float innerRadius, float outerRadius, int points, const Color& color);

// The colour scaled by a factor (shade variations of one paint).
Color Shade(const Color& c, float factor);

}  // namespace content::bike_race

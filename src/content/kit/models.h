#pragma once
// Low-poly models made of the kit's primitives: road pieces, vehicles and
// roadside scenery. Vehicles face +z with their origin on the ground under
// their centre; road pieces run along +z from z = 0.

#include "content/kit/mesh_builder.h"

namespace content {

struct RoadStyle {
  int lanes = 4;
  float laneWidth = 3.5f;
  float shoulder = 1.2f;  // paved strip outside the edge lines
  float verge = 6.0f;     // ground beside the road, each side
  // Lanes split in two directions get a double centre line.
  bool twoWay = false;
  float dashLength = 3.0f, gapLength = 6.0f;
  Color asphalt = Color::Rgb(58, 60, 66);
  Color shoulderColor = Color::Rgb(72, 73, 78);
  Color line = Color::Rgb(236, 236, 228);
  Color centreLine = Color::Rgb(240, 196, 40);
  Color ground = Color::Rgb(96, 142, 70);
};

// One piece of road with its lane markings, `length` long (markings start
// with a dash at z = 0, so equal pieces tile).
Mesh RoadSegment(float length, const RoadStyle& style = {});
float RoadWidth(const RoadStyle& style);
// The x of each lane's centre, left to right.
std::vector<float> LaneCentres(const RoadStyle& style);

Mesh Barrier(float length, const Color& rail = Color::Rgb(190, 194, 200),
             const Color& post = Color::Rgb(120, 124, 130));

// A vehicle in two parts: the paint (white, tinted by its material's colour so
// that a paint shop can change it) and the trim (glass, tyres, lights), which
// keeps its own colours.
struct VehicleModel {
  Mesh paint;
  Mesh trim;
  // Both parts as one mesh with the paint baked in: one draw call (traffic).
  Mesh Baked(const Color& paintColor) const;
};

VehicleModel Car();
VehicleModel Van();
VehicleModel Bus();
VehicleModel Truck();
// The rider's suit is trim; the bike's fairing is the paint.
VehicleModel MotorbikeWithRider(const Color& suit = Color::Rgb(40, 44, 52),
                                const Color& helmet = Color::Rgb(220, 40, 30));

Mesh Tree(float height = 6, const Color& leaves = Color::Rgb(54, 110, 52));
Mesh LampPost(float height = 7);

}  // namespace content

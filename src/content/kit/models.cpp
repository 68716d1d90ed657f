/*
 * Assembles roads, vehicles and scenery by placing primitives in a MeshBuilder, with sizes in
 * metres. Vehicles fill two builders, one for the repaintable body and one for everything with
 * fixed colours, and Baked joins the two results. Because primitives are centred, a part that
 * stands on the ground is raised by half its height, and road pieces are shifted forward by half
 * their length. Details such as glass and lights stick out a few centimetres from the surface
 * behind them, otherwise they would be hidden or flicker.
 */
#include "content/kit/models.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

const Color kTyre = Color::Rgb(28, 28, 30);
const Color kRim = Color::Rgb(170, 172, 178);
const Color kGlass = Color::Rgb(40, 58, 78);
const Color kHeadlight = Color::Rgb(250, 246, 220);
const Color kTailLight = Color::Rgb(200, 24, 24);
const Color kWhite{};
const Color kDark = Color::Rgb(48, 50, 56);

// Wheels lie on their side: the cylinder's axis turned onto x.
void AddWheel(MeshBuilder& b, const Vec3& at, float radius, float width) {
  // Callers pass the radius as the height of the centre, so the wheel touches y = 0; ten sides, an
  // even number, put a corner straight down. The rim is 4% wider than the tyre, so it shows on
  // both faces.
  b.AddPainted(Cylinder(radius, width, 10), kTyre, at, {0, 0, 90});
  b.AddPainted(Cylinder(radius * 0.55f, width * 1.04f, 8), kRim, at, {0, 0, 90});
}

// The front and back values are the z of the lamps' centres, and the boxes are 0.06 deep. On the
// car, 2.11 puts the front face at 2.14, ahead of the body's end at 2.1. Moving in by size keeps
// the outer edge 0.3 of size inside halfWidth.
void AddLights(MeshBuilder& b, float halfWidth, float y, float front, float back, float size) {
  for (float side : {-1.0f, 1.0f}) {
    b.AddPainted(Box({size * 1.4f, size, 0.06f}), kHeadlight,
                 {side * (halfWidth - size), y, front});
    b.AddPainted(Box({size * 1.4f, size * 0.8f, 0.06f}), kTailLight,
                 {side * (halfWidth - size), y, back});
  }
}

}  // namespace

// Leaves out the verges: the default style gives 4 * 3.5 + 2 * 1.2 = 16.4.
float RoadWidth(const RoadStyle& s) {
  return s.lanes * s.laneWidth + 2 * s.shoulder;
}

// The default style gives -5.25, -1.75, 1.75 and 5.25, in the same frame as RoadSegment.
std::vector<float> LaneCentres(const RoadStyle& s) {
  std::vector<float> xs;
  const float left = -s.lanes * s.laneWidth * 0.5f;
  for (int i = 0; i < s.lanes; ++i) xs.push_back(left + (i + 0.5f) * s.laneWidth);
  return xs;
}

Mesh RoadSegment(float length, const RoadStyle& s) {
  MeshBuilder b;
  const float lanesWidth = s.lanes * s.laneWidth;
  const float mid = length * 0.5f;
  // Layers a few millimetres apart keep the paint from flickering into the
  // asphalt. Long surfaces are cut every 10 m: fog is worked out per vertex.
  const int pieces = std::max(1, static_cast<int>(std::ceil(length / 10.0f)));
  b.Add(Plane({lanesWidth, length}, 1, pieces, s.asphalt), {0, 0, mid});
  for (float side : {-1.0f, 1.0f}) {
    // With the default style the shoulder is centred at 7.6 and covers 7 to 8.2, starting where
    // the asphalt ends.
    b.Add(Plane({s.shoulder, length}, 1, pieces, s.shoulderColor),
          {side * (lanesWidth + s.shoulder) * 0.5f, 0, mid});
    // The verge begins where the shoulder ends and lies 5 cm lower.
    b.Add(Plane({s.verge, length}, 1, pieces, s.ground),
          {side * (lanesWidth * 0.5f + s.shoulder + s.verge * 0.5f), -0.05f, mid});
    // Solid edge lines.
    b.Add(Plane({0.18f, length}, 1, pieces, s.line),
          {side * (lanesWidth * 0.5f - 0.15f), 0.01f, mid});
  }
  const float left = -lanesWidth * 0.5f;
  const float period = s.dashLength + s.gapLength;
  // Only the dividers between lanes; the outer edges already have solid lines.
  for (int i = 1; i < s.lanes; ++i) {
    const float x = left + i * s.laneWidth;
    // True only for the middle divider of an even number of lanes, such as i = 2 of 4. An odd
    // number of lanes gets dashes throughout, even when twoWay is set.
    if (s.twoWay && i * 2 == s.lanes) {
      for (float off : {-0.15f, 0.15f})
        b.Add(Plane({0.12f, length}, 1, pieces, s.centreLine), {x + off, 0.01f, mid});
      continue;
    }
    // The default period is 9, so a 25 m piece has dashes at 0, 9 and 18. Spacing stays even
    // across joined pieces when length is a multiple of the period, which must be above zero for
    // the loop to advance. The 0.01 margin drops a sliver of a dash at the end.
    for (float z = 0; z < length - 0.01f; z += period) {
      // Cuts the last dash at the end of the piece: with a length of 20, the one at 18 is 2 m
      // long.
      const float dash = std::min(s.dashLength, length - z);
      b.Add(Plane({0.15f, dash}, 1, 1, s.line), {x, 0.01f, z + dash * 0.5f});
    }
  }
  return b.mesh();
}

// The posts stand behind the rail on the +x side, so the smooth face looks towards -x. They start
// 1 m in and repeat every 4 m, so lengths that are multiples of 4 keep the spacing across joined
// pieces.
Mesh Barrier(float length, const Color& rail, const Color& post) {
  MeshBuilder b;
  b.Add(BevelledBox({0.12f, 0.32f, length}, 0.04f, rail), {0, 0.65f, length * 0.5f});
  for (float z = 1.0f; z < length; z += 4.0f)
    b.Add(Box({0.12f, 0.7f, 0.12f}, post), {0.08f, 0.35f, z});
  return b.mesh();
}

// Only the paint is given a colour; the trim is appended without one and keeps its vertex colours.
// Neither part of the model is changed.
Mesh VehicleModel::Baked(const Color& paintColor) const {
  Mesh out;
  out.Append(paint, platform::Mat4(1.0f), &paintColor);
  out.Append(trim);
  return out;
}

VehicleModel Car() {
  MeshBuilder paint, trim;
  paint.AddPainted(BevelledBox({1.8f, 0.6f, 4.2f}, 0.12f), kWhite, {0, 0.55f, 0});
  paint.AddPainted(BevelledBox({1.6f, 0.5f, 2.1f}, 0.14f), kWhite, {0, 1.1f, -0.25f});
  // Wider than the cabin by 2 cm but 20 cm shorter, so the glass shows as side windows only.
  trim.AddPainted(Box({1.62f, 0.36f, 1.9f}), kGlass, {0, 1.12f, -0.25f});
  trim.AddPainted(Box({1.84f, 0.2f, 4.26f}), kDark, {0, 0.3f, 0});
  for (float side : {-1.0f, 1.0f})
    for (float z : {-1.35f, 1.35f}) AddWheel(trim, {side * 0.82f, 0.34f, z}, 0.34f, 0.26f);
  AddLights(trim, 0.9f, 0.65f, 2.11f, -2.11f, 0.14f);
  return {paint.mesh(), trim.mesh()};
}

VehicleModel Van() {
  MeshBuilder paint, trim;
  paint.AddPainted(BevelledBox({2.0f, 1.9f, 5.0f}, 0.12f), kWhite, {0, 1.3f, 0});
  // Centred on the front face at z = 2.5, so half of its 8 cm depth stands out as the windscreen.
  trim.AddPainted(Box({1.9f, 0.6f, 0.08f}), kGlass, {0, 1.75f, 2.5f});
  trim.AddPainted(Box({2.04f, 0.25f, 5.04f}), kDark, {0, 0.42f, 0});
  for (float side : {-1.0f, 1.0f})
    for (float z : {-1.7f, 1.6f}) AddWheel(trim, {side * 0.9f, 0.38f, z}, 0.38f, 0.28f);
  AddLights(trim, 1.0f, 0.8f, 2.52f, -2.52f, 0.15f);
  return {paint.mesh(), trim.mesh()};
}

VehicleModel Bus() {
  MeshBuilder paint, trim;
  paint.AddPainted(BevelledBox({2.5f, 2.8f, 11.0f}, 0.15f), kWhite, {0, 1.85f, 0});
  // The body's side is at 1.25 and each pane covers 1.24 to 1.28, half sunk into it.
  for (float side : {-1.0f, 1.0f})
    trim.AddPainted(Box({0.04f, 0.9f, 9.6f}), kGlass, {side * 1.26f, 2.3f, 0.2f});
  trim.AddPainted(Box({2.3f, 1.2f, 0.06f}), kGlass, {0, 2.2f, 5.51f});
  trim.AddPainted(Box({2.54f, 0.3f, 11.04f}), kDark, {0, 0.6f, 0});
  for (float side : {-1.0f, 1.0f})
    for (float z : {-3.6f, 3.6f}) AddWheel(trim, {side * 1.1f, 0.5f, z}, 0.5f, 0.34f);
  AddLights(trim, 1.25f, 0.9f, 5.52f, -5.52f, 0.18f);
  return {paint.mesh(), trim.mesh()};
}

VehicleModel Truck() {
  MeshBuilder paint, trim;
  // The cab is painted; the cargo box is a plain light grey.
  paint.AddPainted(BevelledBox({2.5f, 2.6f, 2.4f}, 0.15f), kWhite, {0, 1.8f, 3.6f});
  // Ends at z = 2.3, which leaves a 10 cm gap to the cab at 2.4. It belongs to the trim, so
  // repainting the truck leaves it grey.
  trim.Add(BevelledBox({2.55f, 3.1f, 7.2f}, 0.06f, Color::Rgb(214, 216, 220)), {0, 2.15f, -1.3f});
  trim.AddPainted(Box({2.2f, 0.9f, 0.06f}), kGlass, {0, 2.4f, 4.81f});
  trim.AddPainted(Box({2.3f, 0.35f, 9.8f}), kDark, {0, 0.65f, 0});
  for (float side : {-1.0f, 1.0f})
    for (float z : {-3.5f, -2.3f, 3.4f}) AddWheel(trim, {side * 1.1f, 0.52f, z}, 0.52f, 0.36f);
  AddLights(trim, 1.25f, 1.0f, 4.82f, -4.92f, 0.18f);
  return {paint.mesh(), trim.mesh()};
}

VehicleModel MotorbikeWithRider(const Color& suit, const Color& helmet) {
  MeshBuilder paint, trim;
  // The half turn brings the wedge's tall end to the front, at z = 0.8, and lets it slope down to
  // the tail piece, which begins at z = -0.1.
  paint.AddPainted(Wedge({0.42f, 0.36f, 0.9f}), kWhite, {0, 0.86f, 0.35f},
                   {0, 180, 0});  // tank and fairing
  paint.AddPainted(BevelledBox({0.34f, 0.22f, 0.7f}, 0.06f), kWhite, {0, 0.82f, -0.45f});  // tail
  trim.AddPainted(Box({0.26f, 0.3f, 0.9f}), kDark, {0, 0.55f, 0});                         // engine
  for (float z : {-0.72f, 0.72f}) AddWheel(trim, {0, 0.33f, z}, 0.33f, 0.14f);
  // Tilted so that the top leans back to the handlebars while the foot reaches forward to the
  // front wheel.
  trim.AddPainted(Box({0.08f, 0.6f, 0.08f}), kRim, {0, 0.7f, 0.68f}, {-25, 0, 0});  // fork
  trim.AddPainted(Box({0.7f, 0.05f, 0.05f}), kDark, {0, 1.05f, 0.52f});             // bars
  trim.AddPainted(Box({0.16f, 0.12f, 0.05f}), kHeadlight, {0, 0.95f, 0.82f});
  trim.AddPainted(Box({0.14f, 0.08f, 0.05f}), kTailLight, {0, 0.86f, -0.82f});
  // The rider, leaning forward over the tank.
  trim.Add(BevelledBox({0.42f, 0.6f, 0.3f}, 0.08f, suit), {0, 1.28f, -0.05f}, {35, 0, 0});
  trim.Add(BevelledBox({0.36f, 0.2f, 0.5f}, 0.06f, suit), {0, 1.0f, -0.25f});
  // The arms slope down from the shoulders to the bars; the legs run from the seat down and
  // forward. These angles match the torso's lean, so change them together.
  for (float side : {-1.0f, 1.0f}) {
    trim.Add(Box({0.1f, 0.1f, 0.55f}, suit), {side * 0.22f, 1.25f, 0.3f}, {20, 0, 0});
    trim.Add(Box({0.11f, 0.45f, 0.12f}, suit), {side * 0.2f, 0.8f, -0.05f}, {-30, 0, 0});
  }
  trim.Add(BevelledBox({0.28f, 0.28f, 0.3f}, 0.1f, helmet), {0, 1.62f, 0.22f});
  trim.AddPainted(Box({0.22f, 0.09f, 0.04f}), kGlass, {0, 1.64f, 0.38f});
  return {paint.mesh(), trim.mesh()};
}

Mesh Tree(float height, const Color& leaves) {
  MeshBuilder b;
  b.Add(Cylinder(0.16f * height / 6, height * 0.4f, 6, Color::Rgb(100, 72, 48)),
        {0, height * 0.2f, 0});
  b.Add(Cylinder(height * 0.28f, height * 0.35f, 7, leaves), {0, height * 0.5f, 0});
  // Seven sides repeat about every 51 degrees, so a turn of 25 sets the upper facets roughly
  // halfway between the lower ones.
  b.Add(Cylinder(height * 0.2f, height * 0.3f, 7, leaves), {0, height * 0.75f, 0}, {0, 25, 0});
  return b.mesh();
}

Mesh LampPost(float height) {
  MeshBuilder b;
  b.Add(Cylinder(0.09f, height, 6, Color::Rgb(110, 114, 120)), {0, height * 0.5f, 0});
  // The arm reaches from x = 0.05 to -1.35, so the lamp hangs on the -x side; turn the model half
  // round for the other side of a road.
  b.Add(Box({1.4f, 0.08f, 0.1f}, Color::Rgb(110, 114, 120)), {-0.65f, height, 0});
  b.Add(Box({0.45f, 0.1f, 0.25f}, Color::Rgb(250, 240, 200)), {-1.2f, height - 0.06f, 0});
  return b.mesh();
}

}  // namespace content

/*
 * Turns a traffic design into four meshes: a body, and separate overlays for the stop lamps and
 * the left and right indicators. The kind picks one of three body builders, and each reports the
 * height of its rear lamps through lampY, which BuildTrafficArt then uses to lay the overlays over
 * the housings. Vehicles are centred on x and z with the road at y = 0 and the front towards +z,
 * sizes are in metres, and the builders must keep to that for shadow, wheels and overlays to fit.
 */
#include "content/bike/race/traffic_art.h"

#include <algorithm>
#include <array>

#include "content/bike/race/art_shapes.h"
#include "content/kit/mesh_builder.h"

namespace content::bike_race {

namespace {

const Color kTyre = Color::Rgb(28, 28, 30);
const Color kRim = Color::Rgb(170, 174, 182);
const Color kGlass = Color::Rgb(40, 54, 72);
const Color kTrim = Color::Rgb(38, 38, 42);
const Color kHeadlamp = Color::Rgb(236, 236, 214);
const Color kTailLamp = Color::Rgb(120, 24, 28);
const Color kUnder = Color::Rgb(22, 22, 24);
const Color kChrome = Color::Rgb(200, 204, 212);
const Color kBrake = Color::Rgb(255, 34, 30);
const Color kAmber = Color::Rgb(255, 160, 20);

Color Rgb(int r, int g, int b) {
  return Color::Rgb(r, g, b);
}

// Together with HasCab this picks the body builder. A kind named in neither list is built as a
// box, so a new kind of car or truck has to be added here or there.
bool IsCar(TrafficKind k) {
  return k == TrafficKind::Sedan || k == TrafficKind::Hatchback || k == TrafficKind::Coupe ||
         k == TrafficKind::Suv || k == TrafficKind::Wagon || k == TrafficKind::Taxi ||
         k == TrafficKind::Pickup;
}

bool HasCab(TrafficKind k) {
  return k == TrafficKind::BoxTruck || k == TrafficKind::Semi || k == TrafficKind::Tanker ||
         k == TrafficKind::Flatbed;
}

// A light on the front (+z) or rear (-z) face.
void FaceLamp(Mesh& m, float x, float y, float z, float w, float h, bool front, const Color& c) {
  // The quad has no thickness, so z must lie outside the body's surface or the lamp is hidden.
  const float hw = w * 0.5f, hh = h * 0.5f;
  AddQuad(m, {x - hw, y - hh, z}, {x + hw, y - hh, z}, {x + hw, y + hh, z}, {x - hw, y + hh, z},
          {0, 0, front ? 1.0f : -1.0f}, c);
}

void AddWheels(MeshBuilder& b, float r, float width, float halfTrack,
               std::initializer_list<float> axles) {
  // Built once and copied to each wheel position.
  const Mesh wheel = Wheel(r, width, kTyre, kRim);
  // The centre is at height r, so the tyre just touches the road. It sits 0.12 m inside the body's
  // side, which lets half of a 0.26 m tyre stand out by 0.01 m.
  for (float z : axles)
    for (float side : {-1.0f, 1.0f}) b.Add(wheel, Vec3(side * (halfTrack - 0.12f), r, z));
}

// A shadow under the vehicle: a dark sheet just above the road.
void AddShadow(MeshBuilder& b, float width, float length) {
  b.Add(Plane({width + 0.3f, length + 0.3f}, 1, 1, kUnder), Vec3(0, 0.02f, 0));
}

// Proportions of a car body, stacked from the road up: a gap, the painted lower slab, then the
// cabin.
struct CarShape {
  float clearance, lower, upper;  // heights
  // cabinZ is the cabin's offset from the middle of the car; a negative value moves it towards the
  // rear.
  float cabinLength, cabinZ;      // shares of the length
  // Radius in metres, not a share.
  float wheel;
};

// Saloons and taxis take the default. The heights here are absolute and the design's own height
// does not enter, so the two have to be kept in step by hand: a saloon adds up to 1.38 m plus the
// roof panel, against 1.45 in the table.
CarShape ShapeOf(TrafficKind k) {
  switch (k) {
    case TrafficKind::Hatchback:
      return {0.2f, 0.62f, 0.6f, 0.52f, -0.12f, 0.32f};
    case TrafficKind::Coupe:
      return {0.16f, 0.56f, 0.42f, 0.4f, -0.06f, 0.33f};
    case TrafficKind::Suv:
      return {0.3f, 0.8f, 0.7f, 0.6f, -0.1f, 0.4f};
    case TrafficKind::Wagon:
      return {0.2f, 0.62f, 0.58f, 0.6f, -0.12f, 0.33f};
    case TrafficKind::Pickup:
      return {0.32f, 0.8f, 0.66f, 0.3f, 0.1f, 0.4f};
    default:
      return {0.2f, 0.62f, 0.56f, 0.46f, -0.04f, 0.33f};
  }
}

void BuildCar(MeshBuilder& b, const TrafficDesign& d, float& lampY) {
  const CarShape s = ShapeOf(d.kind);
  const float L = d.length, W = d.width;
  const float lowerY = s.clearance + s.lower * 0.5f;
  b.Add(BevelledBox({W, s.lower, L}, 0.12f, d.paint), Vec3(0, lowerY, 0));
  // For a 4.5 m saloon the cabin is 2.07 m long with its centre 0.18 m behind the middle.
  const float cabinL = L * s.cabinLength, cabinZ = L * s.cabinZ;
  const float top = s.clearance + s.lower;
  // Glass house with the roof and pillars in paint.
  b.Add(BevelledBox({W * 0.84f, s.upper, cabinL}, 0.14f, kGlass),
        Vec3(0, top + s.upper * 0.5f, cabinZ));
  // Overlaps the top of the glass by 0.015 m and rises 0.055 m above it, so no gap shows between
  // them.
  b.Add(BevelledBox({W * 0.8f, 0.07f, cabinL * 0.86f}, 0.03f, d.paint),
        Vec3(0, top + s.upper + 0.02f, cabinZ));
  // Centred on the plane of the side glass, half sunk into it, so the pillars stand out as thin
  // painted strips.
  for (float side : {-1.0f, 1.0f})
    b.Add(Box({0.05f, s.upper * 0.9f, 0.1f}, d.paint),
          Vec3(side * W * 0.42f, top + s.upper * 0.48f, cabinZ));
  // Bumpers, grille, lamps.
  b.Add(Box({W * 0.98f, 0.2f, 0.14f}, kTrim), Vec3(0, s.clearance + 0.12f, L * 0.5f));
  b.Add(Box({W * 0.98f, 0.2f, 0.14f}, kTrim), Vec3(0, s.clearance + 0.12f, -L * 0.5f));
  b.Add(Box({W * 0.36f, 0.14f, 0.04f}, kTrim), Vec3(0, lowerY + 0.08f, L * 0.5f + 0.005f));
  // Handed back so that the brake lights and indicators land on these housings. A saloon gets
  // 0.63.
  lampY = lowerY + 0.12f;
  for (float side : {-1.0f, 1.0f}) {
    b.Add(Box({0.32f, 0.12f, 0.04f}, kHeadlamp),
          Vec3(side * (W * 0.5f - 0.24f), lampY, L * 0.5f + 0.005f));
    // Ends 0.025 m behind the body, which the lit overlay has to clear; see the 0.06 m in
    // BuildTrafficArt.
    b.Add(Box({0.34f, 0.14f, 0.04f}, kTailLamp),
          Vec3(side * (W * 0.5f - 0.24f), lampY, -L * 0.5f - 0.005f));
    b.Add(Box({0.06f, 0.06f, 0.14f}, kTrim),
          Vec3(side * (W * 0.5f + 0.03f), top + 0.05f, cabinZ + cabinL * 0.5f - 0.05f));
  }
  // The lower slab runs the full length, so the bed is suggested by a dark sheet on top of it and
  // two raised sides. In shares of the length, the cab ends at -0.05 and the sides span -0.06 to
  // -0.48.
  if (d.kind == TrafficKind::Pickup) {
    // Open bed behind the cab.
    const float bedZ = cabinZ - cabinL * 0.5f - L * 0.22f;
    b.Add(Box({W * 0.86f, 0.04f, L * 0.4f}, kTrim), Vec3(0, top + 0.01f, bedZ));
    for (float side : {-1.0f, 1.0f})
      b.Add(Box({0.08f, 0.3f, L * 0.42f}, d.paint), Vec3(side * W * 0.46f, top + 0.15f, bedZ));
  }
  // Separate from the pickup test above, so a pickup also falls through to the plain stripe at the
  // end.
  if (d.kind == TrafficKind::Taxi) {
    b.Add(BevelledBox({0.7f, 0.22f, 0.3f}, 0.05f, d.second),
          Vec3(0, top + s.upper + 0.16f, cabinZ));
    for (float side : {-1.0f, 1.0f})
      b.Add(Box({0.02f, 0.12f, L * 0.7f}, kTrim),
            Vec3(side * (W * 0.5f + 0.005f), lowerY + 0.05f, 0));
  } else if (d.kind == TrafficKind::Coupe) {
    // A spoiler blade carried by the two short posts below, 0.22 m above the lower slab.
    b.Add(Box({W * 0.9f, 0.05f, 0.3f}, d.second), Vec3(0, top + 0.22f, -L * 0.47f));
    for (float side : {-0.5f, 0.5f})
      b.Add(Box({0.05f, 0.22f, 0.05f}, d.second), Vec3(side * W * 0.7f, top + 0.1f, -L * 0.46f));
  } else {
    // A thin side stripe in the second colour.
    for (float side : {-1.0f, 1.0f})
      b.Add(Box({0.02f, 0.06f, L * 0.8f}, d.second),
            Vec3(side * (W * 0.5f + 0.004f), lowerY + 0.1f, 0));
  }
  // The wheels sit 18% of the length in from each end, but at least 0.75 m, which takes effect
  // below about 4.17 m. A 4.5 m car has axles at 1.44 and -1.44, a 3.9 m one at 1.2 and -1.2.
  const float axle = L * 0.5f - std::max(0.75f, L * 0.18f);
  AddWheels(b, s.wheel, 0.26f, W * 0.5f, {axle, -axle});
}

// Vans, minibuses and buses: one tall box with a window band.
void BuildBox(MeshBuilder& b, const TrafficDesign& d, float& lampY) {
  // Unlike for cars, the design's height is used directly: the body's top is at H, and the roof
  // unit of a bus adds up to 0.27 m more.
  const float L = d.length, W = d.width, H = d.height;
  // Vans and minibuses share the other set of proportions.
  const bool bus = d.kind == TrafficKind::Bus || d.kind == TrafficKind::Coach;
  const float clearance = bus ? 0.35f : 0.28f;
  const float bodyH = H - clearance;
  b.Add(BevelledBox({W, bodyH, L}, 0.14f, d.paint), Vec3(0, clearance + bodyH * 0.5f, 0));
  // The shares apply to the body without its ground clearance. A 3.1 m bus has a 2.75 m body, and
  // its window band runs from about 1.67 to 2.66 m.
  const float bandY = clearance + bodyH * (bus ? 0.66f : 0.72f),
              bandH = bodyH * (bus ? 0.36f : 0.28f);
  // A van has side glass only beside the front seats, from 0.21 to 0.43 of the length ahead of the
  // middle, and blank sides behind.
  const float bandL = d.kind == TrafficKind::Van ? L * 0.22f : L * 0.86f;
  const float bandZ = d.kind == TrafficKind::Van ? L * 0.32f : 0.0f;
  for (float side : {-1.0f, 1.0f})
    b.Add(Box({0.03f, bandH, bandL}, kGlass), Vec3(side * (W * 0.5f + 0.01f), bandY, bandZ));
  // Windscreen and rear window are centred 0.01 m outside the body's end faces; flush panes would
  // flicker.
  b.Add(Box({W * 0.86f, bandH * 1.1f, 0.04f}, kGlass), Vec3(0, bandY, L * 0.5f + 0.01f));
  b.Add(Box({W * 0.7f, bandH * 0.7f, 0.04f}, kGlass), Vec3(0, bandY, -L * 0.5f - 0.01f));
  // Stripe in the second colour, roof unit on buses.
  for (float side : {-1.0f, 1.0f})
    b.Add(Box({0.02f, 0.22f, L * 0.94f}, d.second),
          Vec3(side * (W * 0.5f + 0.012f), clearance + bodyH * 0.36f, 0));
  if (bus) {
    b.Add(BevelledBox({W * 0.6f, 0.3f, L * 0.3f}, 0.06f, Shade(d.paint, 0.85f)),
          Vec3(0, H + 0.12f, -L * 0.15f));
    b.Add(Box({W * 0.7f, 0.26f, 0.05f}, Rgb(250, 190, 40)), Vec3(0, H - 0.3f, L * 0.5f + 0.02f));
  }
  b.Add(Box({W * 0.98f, 0.24f, 0.12f}, kTrim), Vec3(0, clearance + 0.1f, L * 0.5f));
  b.Add(Box({W * 0.98f, 0.24f, 0.12f}, kTrim), Vec3(0, clearance + 0.1f, -L * 0.5f));
  // 0.77 for buses and coaches, 0.70 for the smaller kinds.
  lampY = clearance + 0.42f;
  for (float side : {-1.0f, 1.0f}) {
    b.Add(Box({0.34f, 0.16f, 0.04f}, kHeadlamp),
          Vec3(side * (W * 0.5f - 0.3f), lampY, L * 0.5f + 0.02f));
    b.Add(Box({0.3f, 0.34f, 0.04f}, kTailLamp),
          Vec3(side * (W * 0.5f - 0.24f), lampY + 0.1f, -L * 0.5f - 0.02f));
  }
  const float r = bus ? 0.52f : 0.38f;
  // Distances are measured from each end, so the overhang stays the same when a design's length
  // changes. A coach gets a third axle 1.3 m ahead of the rear one: at 12.5 m long they stand at
  // 3.85, -2.35 and -3.65.
  const float front = L * 0.5f - (bus ? 2.4f : 0.85f), rear = -L * 0.5f + (bus ? 2.6f : 0.9f);
  if (d.kind == TrafficKind::Coach)
    AddWheels(b, r, 0.3f, W * 0.5f, {front, rear, rear + 1.3f});
  else
    AddWheels(b, r, bus ? 0.3f : 0.26f, W * 0.5f, {front, rear});
}

// Trucks: a cab at the front and a load behind it.
void BuildTruck(MeshBuilder& b, const TrafficDesign& d, float& lampY) {
  // The cab takes the design's second colour and the load its main paint, the reverse of what the
  // order of the table's columns may suggest.
  const float L = d.length, W = d.width, H = d.height;
  const float cabL = d.kind == TrafficKind::Semi ? 2.6f : 2.1f;
  const float cabH = d.kind == TrafficKind::Semi ? H * 0.92f : H * 0.8f;
  // Puts the cab's front at L / 2, where the windscreen, grille and bumper are placed.
  const float cabZ = L * 0.5f - cabL * 0.5f;
  const float clearance = 0.45f;
  const Color cab = d.second;
  b.Add(BevelledBox({W * 0.96f, cabH - clearance, cabL}, 0.16f, cab),
        Vec3(0, clearance + (cabH - clearance) * 0.5f, cabZ));
  b.Add(Box({W * 0.84f, (cabH - clearance) * 0.34f, 0.04f}, kGlass),
        Vec3(0, clearance + (cabH - clearance) * 0.7f, L * 0.5f + 0.01f));
  for (float side : {-1.0f, 1.0f})
    b.Add(Box({0.03f, (cabH - clearance) * 0.3f, cabL * 0.5f}, kGlass),
          Vec3(side * (W * 0.48f + 0.01f), clearance + (cabH - clearance) * 0.7f,
               cabZ + cabL * 0.15f));
  b.Add(Box({W * 0.5f, 0.3f, 0.05f}, kChrome), Vec3(0, clearance + 0.45f, L * 0.5f + 0.01f));
  b.Add(Box({W * 0.98f, 0.26f, 0.14f}, kTrim), Vec3(0, clearance, L * 0.5f));

  // Fills what the cab leaves, less a 0.35 m gap. A 7.8 m box truck has a 5.35 m load from -3.9 to
  // 1.45, and its cab begins at 1.8. A design must be longer than cab and gap together or this
  // goes negative.
  const float loadL = L - cabL - 0.35f;
  const float loadZ = -L * 0.5f + loadL * 0.5f;
  const float deck = 1.1f;
  // Chassis under the load.
  b.Add(Box({W * 0.7f, 0.25f, loadL}, kTrim), Vec3(0, deck - 0.2f, loadZ));
  switch (d.kind) {
    case TrafficKind::Tanker:
      // An upright cylinder laid along z. Its radius comes from the height, so the x scale
      // stretches it to the full width: for 2.5 m by 2.2 m that is about 1.14. The turn is about
      // x, so it leaves the width axis alone.
      b.Add(Cylinder((H - deck) * 0.5f, loadL * 0.96f, 12, d.paint),
            Vec3(0, deck + (H - deck) * 0.5f, loadZ), Vec3(90, 0, 0), Vec3(W / (H - deck), 1, 1));
      for (float z : {-0.3f, 0.0f, 0.3f})
        b.Add(Box({W * 1.02f, (H - deck) * 0.9f, 0.2f}, kTrim),
              Vec3(0, deck + (H - deck) * 0.5f, loadZ + loadL * z));
      break;
    case TrafficKind::Flatbed:
      b.Add(Box({W, 0.14f, loadL}, Rgb(110, 84, 60)), Vec3(0, deck, loadZ));
      // Three crates 0.33 of the load's length apart and 0.28 long, so gaps remain between them.
      // The middle one is taller, 1.2 m against 0.9, and wears the paint.
      for (int i = 0; i < 3; ++i) {
        const float z = loadZ - loadL * 0.33f + loadL * 0.33f * float(i);
        const float h = 0.9f + 0.3f * float(i % 2);
        // 0.07 is half the deck's thickness, so the crates rest on its upper face.
        b.Add(
            BevelledBox({W * 0.86f, h, loadL * 0.28f}, 0.04f, i == 1 ? d.paint : Rgb(168, 128, 82)),
            Vec3(0, deck + 0.07f + h * 0.5f, z));
      }
      break;
    default: {  // box truck and semi-trailer
      const float boxH = H - deck;
      b.Add(BevelledBox({W, boxH, loadL}, 0.06f, d.paint), Vec3(0, deck + boxH * 0.5f, loadZ));
      for (float side : {-1.0f, 1.0f})
        b.Add(Box({0.02f, 0.3f, loadL * 0.9f}, Shade(d.second, 0.9f)),
              Vec3(side * (W * 0.5f + 0.01f), deck + boxH * 0.35f, loadZ));
      // A slightly darker panel marks the rear doors, centred 0.01 m behind the box.
      b.Add(Box({W * 0.9f, boxH * 0.9f, 0.03f}, Shade(d.paint, 0.88f)),
            Vec3(0, deck + boxH * 0.5f, -L * 0.5f - 0.01f));
      break;
    }
  }
  b.Add(Box({W * 0.98f, 0.2f, 0.12f}, kTrim), Vec3(0, 0.6f, -L * 0.5f));
  // The height of the tail lamps only. The headlamps are centred at 0.70, so the front indicators,
  // which also use lampY, appear just above them.
  lampY = 0.85f;
  for (float side : {-1.0f, 1.0f}) {
    b.Add(Box({0.34f, 0.16f, 0.04f}, kHeadlamp),
          Vec3(side * (W * 0.5f - 0.3f), clearance + 0.25f, L * 0.5f + 0.02f));
    b.Add(Box({0.3f, 0.2f, 0.04f}, kTailLamp),
          Vec3(side * (W * 0.5f - 0.24f), lampY, -L * 0.5f - 0.02f));
  }
  const float r = 0.5f;
  // Cab and trailer are one rigid mesh. At 16 m the five axles stand at 6.8, 4.4, 3.1, -5.8 and
  // -7.0, and the first three move with the front end, the last two with the rear, if the length
  // changes.
  if (d.kind == TrafficKind::Semi)
    AddWheels(
        b, r, 0.34f, W * 0.5f,
        {L * 0.5f - 1.2f, L * 0.5f - 3.6f, L * 0.5f - 4.9f, -L * 0.5f + 2.2f, -L * 0.5f + 1.0f});
  else
    AddWheels(b, r, 0.32f, W * 0.5f, {L * 0.5f - 1.1f, -L * 0.5f + 1.6f, -L * 0.5f + 0.5f});
}

// Takes the mesh by value and moves it on, so callers that pass it with std::move copy no vertex
// arrays.
std::shared_ptr<Mesh> Finish(Mesh m) {
  auto out = std::make_shared<Mesh>(std::move(m));
  out->MarkChanged();
  return out;
}

}  // namespace

// The reference points into a static table, so it stays valid after the call and must not be kept
// as a private copy to edit.
const TrafficDesign& TrafficDesignOf(int model) {
  using K = TrafficKind;
  // A row's position is its model number, so reordering rows changes what existing numbers mean.
  // The columns are name, kind, paint, second colour, length, width and height. Too many rows fail
  // to compile, but too few leave empty designs at the end.
  static const std::array<TrafficDesign, kTrafficCount> designs = {{
      {"red saloon", K::Sedan, Rgb(176, 30, 36), Rgb(40, 40, 44), 4.5f, 1.8f, 1.45f},
      {"silver saloon", K::Sedan, Rgb(188, 192, 198), Rgb(60, 62, 70), 4.6f, 1.8f, 1.45f},
      {"blue hatchback", K::Hatchback, Rgb(44, 96, 180), Rgb(230, 230, 236), 3.9f, 1.72f, 1.5f},
      {"lime hatchback", K::Hatchback, Rgb(150, 190, 50), Rgb(30, 30, 34), 3.8f, 1.7f, 1.5f},
      {"taxi", K::Taxi, Rgb(244, 196, 30), Rgb(250, 250, 246), 4.6f, 1.8f, 1.45f},
      {"orange sports coupe", K::Coupe, Rgb(240, 110, 20), Rgb(28, 28, 30), 4.4f, 1.9f, 1.2f},
      {"green estate", K::Wagon, Rgb(40, 92, 70), Rgb(200, 200, 190), 4.8f, 1.82f, 1.5f},
      {"black off-roader", K::Suv, Rgb(34, 36, 40), Rgb(160, 164, 170), 4.7f, 1.95f, 1.8f},
      {"white off-roader", K::Suv, Rgb(236, 236, 232), Rgb(80, 90, 110), 4.7f, 1.95f, 1.8f},
      {"rust pickup", K::Pickup, Rgb(150, 60, 40), Rgb(220, 210, 190), 5.3f, 1.95f, 1.8f},
      {"white delivery van", K::Van, Rgb(240, 240, 238), Rgb(200, 40, 40), 5.2f, 2.0f, 2.3f},
      {"teal minivan", K::Van, Rgb(40, 150, 160), Rgb(240, 240, 240), 4.9f, 1.95f, 1.9f},
      {"sky-blue minibus", K::Minibus, Rgb(130, 180, 226), Rgb(250, 250, 250), 6.8f, 2.1f, 2.6f},
      {"red city bus", K::Bus, Rgb(200, 36, 36), Rgb(245, 245, 245), 11.5f, 2.5f, 3.1f},
      {"silver coach", K::Coach, Rgb(196, 202, 212), Rgb(40, 90, 170), 12.5f, 2.5f, 3.4f},
      {"box truck", K::BoxTruck, Rgb(240, 240, 236), Rgb(40, 80, 160), 7.8f, 2.4f, 3.3f},
      {"articulated lorry", K::Semi, Rgb(170, 174, 180), Rgb(180, 30, 30), 16.0f, 2.5f, 3.8f},
      {"fuel tanker", K::Tanker, Rgb(220, 224, 230), Rgb(240, 240, 240), 11.0f, 2.5f, 3.3f},
      {"flatbed truck", K::Flatbed, Rgb(60, 110, 190), Rgb(40, 120, 60), 9.0f, 2.45f, 3.0f},
  }};
  // An unknown number falls back to the first row instead of reading outside the table.
  if (model < 0 || model >= kTrafficCount) model = 0;
  return designs[static_cast<std::size_t>(model)];
}

TrafficArt BuildTrafficArt(const TrafficDesign& d) {
  MeshBuilder b;
  // A starting value only: whichever builder runs overwrites it.
  float lampY = 0.8f;
  if (IsCar(d.kind))
    BuildCar(b, d, lampY);
  else if (HasCab(d.kind))
    BuildTruck(b, d, lampY);
  else
    BuildBox(b, d, lampY);
  // Belongs to the body mesh, so it needs no draw of its own.
  AddShadow(b, d.width, d.length);

  // Clear of the lamp housings and bumpers drawn on the body.
  const float hl = d.length * 0.5f + 0.06f;
  // The brake lights are inset by 0.24 m like the housings of the cars. The third one takes the
  // lower of two heights: a 1.45 m saloon gives min(1.20, 1.23) = 1.20, while a tall truck gives
  // 0.85 + 0.6 = 1.45.
  const float edge = d.width * 0.5f;
  // Kept apart from the body so that each set of lamps can be shown or hidden without touching it.
  Mesh stops, left, right;
  for (float side : {-1.0f, 1.0f})
    FaceLamp(stops, side * (edge - 0.24f), lampY, -hl, 0.36f, 0.16f, false, kBrake);
  // A third brake light high in the rear window or on the load.
  FaceLamp(stops, 0, std::min(d.height - 0.25f, lampY + 0.6f), -hl, 0.4f, 0.06f, false, kBrake);
  // Each side's mesh holds its front and rear indicator, so the pair switches together. Left is
  // -x, and the outer edge lines up with the vehicle's side.
  for (bool front : {true, false}) {
    const float z = front ? hl : -hl;
    FaceLamp(left, -(edge - 0.06f), lampY, z, 0.12f, 0.14f, front, kAmber);
    FaceLamp(right, edge - 0.06f, lampY, z, 0.12f, 0.14f, front, kAmber);
  }
  TrafficArt art;
  art.body = b.Build();
  art.body->MarkChanged();
  art.stops = Finish(std::move(stops));
  art.turnLeft = Finish(std::move(left));
  art.turnRight = Finish(std::move(right));
  return art;
}

}  // namespace content::bike_race

/*
 * Turns one bike design into the meshes and anchor points that a bike template hangs on its
 * objects. StanceOf picks the seat, grip and peg positions for the style; the Add functions then
 * fill a handful of mesh builders with running gear, exhaust, bodywork and rider, all working from
 * that same stance so that hands, feet and bike parts meet. BuildBikeArt runs them in order, moves
 * points between bike space and hip space, adds the smaller pieces such as dial, flame, shadow and
 * cockpit, and finally turns the builders into shared meshes. Nothing is kept between calls apart
 * from the constant colours.
 */
#include "content/bike/race/bike_art.h"

#include <cmath>

#include "content/bike/race/art_shapes.h"
#include "content/kit/mesh_builder.h"

namespace content::bike_race {

namespace {

// The paint mesh uses only this white and the greyer tone below, since the material's tint
// multiplies them; a hue here would mix with the chosen paint.
const Color kPaintWhite{1, 1, 1, 1};
const Color kPaintLow{0.8f, 0.8f, 0.82f, 1};  // lower panels read a shade darker
const Color kTyre = Color::Rgb(30, 30, 33);
const Color kMetal = Color::Rgb(74, 76, 84);
const Color kChrome = Color::Rgb(206, 210, 218);
const Color kGlass = Color::Rgb(44, 58, 78);
const Color kGlove = Color::Rgb(26, 26, 28);
const Color kBoot = Color::Rgb(34, 30, 30);
const Color kHeadlight = Color::Rgb(255, 248, 214);
const Color kTailLight = Color::Rgb(230, 24, 30);

// A box standing between two points (limbs, forks, frame tubes).
void Limb(MeshBuilder& b, const Vec3& from, const Vec3& to, float thick, const Color& c) {
  // The box is built along y, tipped from upright by the pitch and then turned to its heading by
  // the yaw. For a limb running straight along +z, n is (0, 0, 1), giving pitch 90 and yaw 0.
  const Vec3 d = to - from;
  const float len = glm::length(d);
  // Ends that coincide have no direction, and the division below would yield invalid numbers, so
  // nothing is drawn.
  if (len < 1e-4f) return;
  const Vec3 n = d / len;
  // Rounding can push n.y slightly past 1, where acos returns NaN; the clamp prevents that.
  const float pitch = std::acos(std::clamp(n.y, -1.0f, 1.0f)) * platform::kRadToDeg;
  const float yaw = std::atan2(n.x, n.z) * platform::kRadToDeg;
  b.Add(Box({thick, len, thick}, c), (from + to) * 0.5f, Vec3(pitch, yaw, 0));
}

// A cylinder lying along z; a positive pitch raises its rear end.
void Pipe(MeshBuilder& b, const Vec3& at, float radius, float length, const Color& c,
          float pitch = 0) {
  // The cylinder is built upright, so 90 degrees about x lays it down with its upper end forward;
  // anything beyond 90 dips that front end and lifts the rear.
  b.Add(Cylinder(radius, length, 8, c), at, Vec3(90 + pitch, 0, 0));
}

// A light facing forward (+z) or back (-z).
void Lamp(MeshBuilder& b, const Vec3& at, float radius, bool forward, const Color& c) {
  // With equal inner and outer radii the star loses its points and becomes a flat, nearly round
  // disc. It faces -z by itself, hence the half turn for a headlight.
  b.Add(Star(radius, radius, 6, c), at, Vec3(0, forward ? 180.0f : 0.0f, 0));
}

// The points where rider and bike meet, in bike space. The running gear, bodywork, rider and
// handlebar all read them, so a changed value moves the bike part and the limb that reaches for it
// together.
struct Stance {
  float seatZ;
  Vec3 grip;  // right grip; the left one mirrors it
  Vec3 peg;   // right footpeg
};

Stance StanceOf(const BikeDesign& d) {
  switch (d.style) {
    case BikeStyle::Scooter:
      return {-0.22f, {0.32f, 1.02f, 0.42f}, {0.15f, 0.34f, 0.1f}};
    case BikeStyle::Naked:
      return {-0.2f, {0.36f, 1.04f, 0.4f}, {0.2f, 0.4f, -0.14f}};
    case BikeStyle::Sport:
      return {-0.24f, {0.3f, 0.94f, 0.42f}, {0.2f, 0.46f, -0.28f}};
    case BikeStyle::Enduro:
      return {-0.16f, {0.42f, 1.18f, 0.38f}, {0.2f, 0.46f, -0.06f}};
    case BikeStyle::Superbike:
      return {-0.25f, {0.29f, 0.92f, 0.44f}, {0.2f, 0.47f, -0.3f}};
    case BikeStyle::Cruiser:
      return {-0.38f, {0.46f, 1.06f, 0.3f}, {0.3f, 0.36f, 0.52f}};
    case BikeStyle::Touring:
      return {-0.26f, {0.38f, 1.1f, 0.36f}, {0.2f, 0.42f, -0.06f}};
    case BikeStyle::Hyper:
      return {-0.26f, {0.28f, 0.9f, 0.46f}, {0.2f, 0.46f, -0.3f}};
  }
  // Reached only if the style holds a value outside the enum; the stance is then all zeros.
  return {};
}

// The parts every bike has: wheels, forks, swingarm, engine, seat, pegs.
void AddRunningGear(MeshBuilder& trim, const BikeDesign& d, const Stance& st) {
  // The axles sit at z = +hw and -hw and at height r, so the tyres just touch the ground at y = 0.
  const float r = d.wheelRadius, hw = d.wheelbase * 0.5f;
  const float tyre = d.style == BikeStyle::Enduro ? d.tyreWidth * 1.15f : d.tyreWidth;
  trim.Add(Wheel(r, tyre, kTyre, d.accent), Vec3(0, r, hw));
  // Scales the front width worked out above, not the design's own, so the enduro's rear tyre ends
  // up at 1.15 * 1.1 = 1.265 times tyreWidth.
  const float rearWidth = d.style == BikeStyle::Cruiser ? tyre * 1.35f : tyre * 1.1f;
  trim.Add(Wheel(r, rearWidth, kTyre, d.accent), Vec3(0, r, -hw));
  // Fork from the front axle up to the steering head, raked back.
  const float rake = d.style == BikeStyle::Cruiser ? 0.38f : 0.22f;
  // The steering head lies 0.08 below the grips and behind the front axle by the rake, so raising
  // a style's grips also lengthens its fork.
  const Vec3 head(0, st.grip.y - 0.08f, hw - rake);
  for (float x : {-0.1f, 0.1f})
    Limb(trim, Vec3(x, r, hw), head + Vec3(x, 0, 0), 0.06f,
         d.style == BikeStyle::Scooter ? kMetal : kChrome);
  // Swingarm from the engine to the rear axle.
  for (float x : {-0.12f, 0.12f})
    Limb(trim, Vec3(x, r + 0.12f, -0.1f), Vec3(x, r, -hw), 0.07f, kMetal);
  // Frame spine from the steering head to under the seat.
  Limb(trim, head, Vec3(0, d.seatHeight - 0.08f, st.seatZ - 0.1f), 0.09f, kMetal);
  // The scooter gets no engine block or sump here; its painted body fills that space instead.
  if (d.style != BikeStyle::Scooter) {
    trim.Add(BevelledBox({0.38f, 0.34f, 0.46f}, 0.06f, kMetal), Vec3(0, r + 0.16f, 0.02f));
    trim.Add(BevelledBox({0.3f, 0.12f, 0.3f}, 0.03f, Shade(kMetal, 0.7f)),
             Vec3(0, r - 0.06f, 0.04f));
  }
  // Seat.
  const float seatLen =
      d.style == BikeStyle::Enduro ? 0.8f : (d.style == BikeStyle::Cruiser ? 0.5f : 0.6f);
  trim.Add(BevelledBox({0.3f, 0.11f, seatLen}, 0.04f, d.seat), Vec3(0, d.seatHeight, st.seatZ));
  // Footpegs (a floorboard on the scooter, drawn with its body).
  if (d.style != BikeStyle::Scooter)
    for (float side : {-1.0f, 1.0f})
      trim.Add(Box({0.12f, 0.03f, 0.05f}, kMetal),
               Vec3(side * st.peg.x, st.peg.y - 0.06f, st.peg.z));
}

// Besides drawing the pipes, reports through exhaustEnd the point just behind their open ends, in
// bike space, where the nitro flame is attached. Move a pipe and its end point together.
void AddExhaust(MeshBuilder& trim, const BikeDesign& d, Vec3& exhaustEnd) {
  const float r = d.wheelRadius;
  switch (d.style) {
    case BikeStyle::Cruiser:
      for (float y : {r * 0.75f, r * 0.95f})
        Pipe(trim, Vec3(0.22f, y, -0.35f), 0.045f, 1.1f, kChrome);
      // Midway between the two pipes in height, and 0.02 behind their rear ends at -0.35 - 0.55 =
      // -0.90.
      exhaustEnd = {0.22f, r * 0.85f, -0.92f};
      break;
    case BikeStyle::Enduro:
      Pipe(trim, Vec3(0.17f, d.seatHeight - 0.12f, -0.42f), 0.05f, 0.6f, kChrome, 14);
      // The 14 degree pitch lifts the rear end by 0.3 * sin(14) = 0.07, from 0.12 to about 0.05
      // below the seat height, and puts it near z = -0.71.
      exhaustEnd = {0.17f, d.seatHeight - 0.05f, -0.72f};
      break;
    case BikeStyle::Superbike:
    case BikeStyle::Hyper:
      // Under the tail.
      for (float x : {-0.07f, 0.07f})
        Pipe(trim, Vec3(x, d.seatHeight - 0.08f, -0.66f), 0.045f, 0.34f, kMetal, 8);
      exhaustEnd = {0, d.seatHeight - 0.06f, -0.86f};
      break;
    // Shared by the scooter, naked, sport and touring styles: one pipe on the right, rising gently
    // to the rear.
    default:
      Pipe(trim, Vec3(0.2f, r * 0.95f, -0.32f), 0.055f, 0.7f, kChrome, 6);
      exhaustEnd = {0.2f, r * 0.95f + 0.04f, -0.69f};
      break;
  }
}

// Bodywork in paint, and the lamps that sit on it.
void AddBodywork(MeshBuilder& p, MeshBuilder& trim, MeshBuilder& lamps, MeshBuilder& screen,
                 const BikeDesign& d, const Stance& st) {
  // Parts are placed from the axle height, half wheelbase, seat height or grips, so most of them
  // follow when a design's proportions change. Offsets written as plain numbers do not, and need
  // checking by eye after such a change.
  const float r = d.wheelRadius, hw = d.wheelbase * 0.5f, sh = d.seatHeight;
  const Vec3 g = st.grip;
  switch (d.style) {
    case BikeStyle::Scooter:
      // A ball of radius 1 is stretched by the last argument, which therefore gives the half-sizes
      // directly: 0.24 wide, 0.3 high and 0.46 long.
      p.Add(Ball(1, 4, 10, kPaintWhite), Vec3(0, r + 0.3f, -0.3f), Vec3(0),
            Vec3(0.24f, 0.3f, 0.46f));
      p.Add(Box({0.36f, 0.07f, 0.56f}, kPaintLow), Vec3(0, 0.3f, 0.1f));
      p.Add(BevelledBox({0.5f, 0.64f, 0.08f}, 0.03f, kPaintWhite), Vec3(0, 0.64f, hw - 0.26f),
            Vec3(-14, 0, 0));
      p.Add(Ball(1, 3, 8, kPaintWhite), Vec3(0, r + 0.12f, hw), Vec3(0), Vec3(0.13f, 0.12f, 0.3f));
      p.Add(BevelledBox({0.3f, 0.16f, 0.22f}, 0.05f, kPaintWhite),
            Vec3(0, g.y - 0.02f, g.z + 0.02f));
      trim.Add(Box({0.5f, 0.05f, 0.09f}, d.accent), Vec3(0, 0.96f, hw - 0.18f), Vec3(-14, 0, 0));
      Lamp(lamps, Vec3(0, g.y - 0.02f, g.z + 0.14f), 0.07f, true, kHeadlight);
      Lamp(lamps, Vec3(0, r + 0.42f, -0.77f), 0.05f, false, kTailLight);
      break;
    case BikeStyle::Naked:
      p.Add(BevelledBox({0.38f, 0.26f, 0.52f}, 0.09f, kPaintWhite), Vec3(0, sh + 0.06f, 0.12f));
      p.Add(Wedge({0.26f, 0.14f, 0.46f}, kPaintWhite), Vec3(0, sh + 0.06f, st.seatZ - 0.42f));
      p.Add(Box({0.3f, 0.16f, 0.3f}, kPaintLow), Vec3(0, sh - 0.14f, st.seatZ - 0.1f));
      p.Add(Box({0.16f, 0.04f, 0.42f}, kPaintWhite), Vec3(0, r + 0.12f, hw + 0.02f),
            Vec3(-8, 0, 0));
      // The tank's side is at 0.38 / 2 = 0.19 and the strip spans 0.185 to 0.205, so it is rooted
      // in the tank and stands out by 0.015.
      trim.Add(Box({0.02f, 0.05f, 0.42f}, d.accent), Vec3(0.195f, sh + 0.06f, 0.12f));
      trim.Add(Box({0.02f, 0.05f, 0.42f}, d.accent), Vec3(-0.195f, sh + 0.06f, 0.12f));
      trim.Add(Cylinder(0.11f, 0.1f, 10, kMetal), Vec3(0, g.y - 0.12f, g.z + 0.14f),
               Vec3(90, 0, 0));
      // The bowl's front face is at g.z + 0.19; the extra 0.005 keeps the lens from lying in the
      // same plane and flickering.
      Lamp(lamps, Vec3(0, g.y - 0.12f, g.z + 0.195f), 0.09f, true, kHeadlight);
      Lamp(lamps, Vec3(0, sh + 0.1f, st.seatZ - 0.66f), 0.05f, false, kTailLight);
      break;
    case BikeStyle::Sport:
    case BikeStyle::Superbike: {
      // Both styles share this fairing; the superbike has a taller nose and windscreen, plus the
      // intake and side plates added further down.
      const bool big = d.style == BikeStyle::Superbike;
      p.Add(BevelledBox({0.46f, 0.42f, 0.92f}, 0.1f, kPaintWhite), Vec3(0, r + 0.3f, 0.2f));
      p.Add(Wedge({0.42f, big ? 0.34f : 0.28f, 0.42f}, kPaintWhite),
            Vec3(0, r + 0.58f, hw + 0.02f));
      p.Add(BevelledBox({0.36f, 0.22f, 0.46f}, 0.08f, kPaintWhite), Vec3(0, sh + 0.08f, 0.06f));
      p.Add(Wedge({0.28f, 0.24f, 0.62f}, kPaintWhite), Vec3(0, sh + 0.1f, st.seatZ - 0.44f));
      p.Add(Box({0.4f, 0.1f, 0.7f}, kPaintLow), Vec3(0, r + 0.02f, 0.06f));
      trim.Add(Wedge({0.3f, big ? 0.24f : 0.18f, 0.26f}, kGlass), Vec3(0, r + 0.8f, hw - 0.14f));
      for (float side : {-1.0f, 1.0f})
        trim.Add(Box({0.012f, 0.07f, 0.8f}, d.accent), Vec3(side * 0.236f, r + 0.34f, 0.2f));
      if (big) {
        trim.Add(Box({0.12f, 0.09f, 0.06f}, kTyre), Vec3(0, r + 0.5f, hw + 0.23f));
        // The plates reach x = 0.244 where the accent stripes stop at 0.242, so they cover the
        // stripes cleanly where the two cross.
        for (float side : {-1.0f, 1.0f})
          trim.Add(Box({0.014f, 0.16f, 0.22f}, Color::Rgb(245, 245, 245)),
                   Vec3(side * 0.237f, r + 0.38f, 0.35f));
      }
      for (float x : {-0.1f, 0.1f})
        Lamp(lamps, Vec3(x, r + 0.52f, hw + 0.23f), 0.05f, true, kHeadlight);
      Lamp(lamps, Vec3(0, sh + 0.13f, st.seatZ - 0.76f), 0.05f, false, kTailLight);
      break;
    }
    case BikeStyle::Enduro:
      // A negative pitch raises the front edge of the mudguard. Its height is counted from the
      // axle, not from the top of the tyre, so a much larger wheel would need a larger offset.
      p.Add(Box({0.15f, 0.03f, 0.52f}, kPaintWhite), Vec3(0, r + 0.42f, hw + 0.06f),
            Vec3(-10, 0, 0));
      p.Add(BevelledBox({0.28f, 0.32f, 0.04f}, 0.02f, kPaintWhite),
            Vec3(0, g.y - 0.14f, g.z + 0.12f), Vec3(-18, 0, 0));
      p.Add(BevelledBox({0.3f, 0.22f, 0.42f}, 0.07f, kPaintWhite), Vec3(0, sh + 0.02f, 0.12f));
      for (float side : {-1.0f, 1.0f})
        p.Add(Box({0.04f, 0.22f, 0.32f}, kPaintWhite),
              Vec3(side * 0.16f, sh - 0.1f, st.seatZ - 0.2f));
      p.Add(Wedge({0.18f, 0.06f, 0.62f}, kPaintWhite), Vec3(0, sh + 0.03f, st.seatZ - 0.58f));
      trim.Add(Box({0.2f, 0.12f, 0.05f}, d.accent), Vec3(0, g.y - 0.12f, g.z + 0.145f),
               Vec3(-18, 0, 0));
      Lamp(lamps, Vec3(0, g.y - 0.2f, g.z + 0.16f), 0.06f, true, kHeadlight);
      Lamp(lamps, Vec3(0, sh + 0.02f, st.seatZ - 0.9f), 0.04f, false, kTailLight);
      break;
    case BikeStyle::Cruiser:
      p.Add(Ball(1, 4, 10, kPaintWhite), Vec3(0, sh + 0.2f, 0.22f), Vec3(0),
            Vec3(0.2f, 0.15f, 0.34f));
      p.Add(Ball(1, 3, 10, kPaintWhite), Vec3(0, r + 0.16f, -hw - 0.02f), Vec3(0),
            Vec3(0.2f, 0.16f, 0.52f));
      p.Add(Ball(1, 3, 10, kPaintWhite), Vec3(0, r + 0.08f, hw), Vec3(0), Vec3(0.15f, 0.1f, 0.36f));
      p.Add(Box({0.3f, 0.2f, 0.26f}, kPaintLow), Vec3(0, sh - 0.12f, st.seatZ + 0.08f));
      // V-twin cylinders.
      for (float tilt : {-32.0f, 32.0f})
        trim.Add(Cylinder(0.09f, 0.34f, 8, kChrome), Vec3(0, r + 0.32f, 0.04f + tilt * 0.003f),
                 Vec3(tilt, 0, 0));
      trim.Add(Cylinder(0.12f, 0.12f, 10, kChrome), Vec3(0, g.y - 0.14f, g.z + 0.14f),
               Vec3(90, 0, 0));
      Lamp(lamps, Vec3(0, g.y - 0.14f, g.z + 0.205f), 0.1f, true, kHeadlight);
      Lamp(lamps, Vec3(0, r + 0.3f, -hw - 0.5f), 0.05f, false, kTailLight);
      break;
    case BikeStyle::Touring:
      p.Add(BevelledBox({0.7f, 0.5f, 0.46f}, 0.12f, kPaintWhite), Vec3(0, g.y - 0.08f, g.z + 0.2f));
      p.Add(BevelledBox({0.42f, 0.26f, 0.5f}, 0.08f, kPaintWhite), Vec3(0, sh + 0.06f, 0.12f));
      p.Add(BevelledBox({0.52f, 0.3f, 0.6f}, 0.08f, kPaintLow), Vec3(0, r + 0.22f, 0.2f));
      for (float side : {-1.0f, 1.0f})
        p.Add(BevelledBox({0.22f, 0.34f, 0.52f}, 0.06f, kPaintWhite),
              Vec3(side * 0.36f, r + 0.3f, -0.5f));
      p.Add(BevelledBox({0.44f, 0.3f, 0.42f}, 0.08f, kPaintWhite),
            Vec3(0, sh + 0.3f, st.seatZ - 0.56f));
      // Tall enough to stand in the rider's line of sight: its own mesh, which
      // the rider's view hides.
      screen.Add(Box({0.5f, 0.42f, 0.03f}, kGlass), Vec3(0, g.y + 0.34f, g.z + 0.3f),
                 Vec3(-25, 0, 0));
      for (float side : {-1.0f, 1.0f})
        trim.Add(Box({0.01f, 0.05f, 0.5f}, d.accent), Vec3(side * 0.475f, r + 0.4f, -0.5f));
      // The lamps sit just proud of the panels that carry them: here 0.01 ahead of the fairing's
      // front at g.z + 0.43, and 0.005 behind the top box and side cases below.
      Lamp(lamps, Vec3(-0.13f, g.y - 0.1f, g.z + 0.44f), 0.07f, true, kHeadlight);
      Lamp(lamps, Vec3(0.13f, g.y - 0.1f, g.z + 0.44f), 0.07f, true, kHeadlight);
      Lamp(lamps, Vec3(0, sh + 0.3f, st.seatZ - 0.775f), 0.06f, false, kTailLight);
      for (float side : {-1.0f, 1.0f})
        Lamp(lamps, Vec3(side * 0.36f, r + 0.36f, -0.765f), 0.04f, false, kTailLight);
      break;
    case BikeStyle::Hyper: {
      p.Add(BevelledBox({0.48f, 0.38f, 1.2f}, 0.06f, kPaintWhite), Vec3(0, r + 0.28f, 0.05f));
      p.Add(Wedge({0.46f, 0.34f, 0.56f}, kPaintWhite), Vec3(0, r + 0.6f, hw + 0.08f));
      p.Add(Wedge({0.3f, 0.28f, 0.72f}, kPaintWhite), Vec3(0, sh + 0.12f, st.seatZ - 0.46f));
      p.Add(BevelledBox({0.36f, 0.2f, 0.44f}, 0.05f, kPaintWhite), Vec3(0, sh + 0.08f, 0.08f));
      trim.Add(Wedge({0.32f, 0.2f, 0.3f}, kGlass), Vec3(0, r + 0.86f, hw - 0.16f));
      for (float side : {-1.0f, 1.0f}) {
        trim.Add(Box({0.012f, 0.05f, 1.1f}, d.accent), Vec3(side * 0.246f, r + 0.2f, 0.05f));
        // These strips go into the lamps mesh rather than the trim so that they are drawn unlit
        // and glow along the sides.
        lamps.Add(Box({0.012f, 0.025f, 0.9f}, Color::Rgb(90, 220, 255)),
                  Vec3(side * 0.248f, r + 0.36f, 0.05f));
      }
      // Light bars replace the round lamps on this style. The nose ends at hw + 0.36, exactly
      // where the bar's rear face begins.
      lamps.Add(Box({0.3f, 0.03f, 0.02f}, kHeadlight), Vec3(0, r + 0.55f, hw + 0.37f));
      lamps.Add(Box({0.24f, 0.03f, 0.02f}, kTailLight), Vec3(0, sh + 0.2f, st.seatZ - 0.83f));
      break;
    }
  }
}

// The rider, seated at the hip with its arms on the grips and feet on the pegs.
void AddRider(MeshBuilder& body, MeshBuilder& head, const BikeDesign& d, const Stance& st,
              const Vec3& hip, Vec3& neck) {
  // The lean tips the torso's axis from straight up towards +z. From here on everything is
  // relative to the hip, including the neck handed back, which the caller must shift into bike
  // space.
  const float lean = d.riderLean * platform::kDegToRad;
  const Vec3 up(0, std::cos(lean), std::sin(lean));
  const Vec3 shoulder = up * 0.56f;  // relative to the hip
  neck = shoulder + up * 0.1f;
  // The bottom of the hips comes out level with the seat's centre height, 0.055 below its top, so
  // the rider sinks in a little and no gap shows.
  body.Add(BevelledBox({0.36f, 0.2f, 0.26f}, 0.06f, d.trousers), Vec3(0, 0.02f, -0.02f));
  body.Add(BevelledBox({0.4f, 0.6f, 0.24f}, 0.08f, d.jacket), up * 0.3f, Vec3(d.riderLean, 0, 0));
  // A stripe across the back in the helmet's colour ties rider and bike together.
  const Vec3 back(0, std::sin(lean), -std::cos(lean));
  // Placed along the torso's own axes so it follows the lean. At 0.125 with a thickness of 0.02 it
  // stands 0.015 proud of the back, whose surface is at 0.12.
  body.Add(Box({0.41f, 0.08f, 0.02f}, d.helmet), up * 0.34f + back * 0.125f,
           Vec3(d.riderLean, 0, 0));
  for (float side : {-1.0f, 1.0f}) {
    const Vec3 s = shoulder + Vec3(side * 0.2f, -0.04f, 0);
    // Grip and peg are stored for the right side in bike space; side mirrors them and subtracting
    // the hip brings them into the rider's space.
    const Vec3 grip = Vec3(side * st.grip.x, st.grip.y, st.grip.z) - hip;
    // The elbow is the midpoint of the arm pushed outwards and down to give a bend. Arm length is
    // not fixed: the limbs stretch to whatever distance the stance sets.
    const Vec3 elbow = (s + grip) * 0.5f + Vec3(side * 0.06f, -0.04f, 0);
    Limb(body, s, elbow, 0.11f, d.jacket);
    Limb(body, elbow, grip, 0.1f, d.jacket);
    body.Add(Box({0.08f, 0.08f, 0.1f}, kGlove), grip);
    const Vec3 h = Vec3(side * 0.13f, 0, 0);
    const Vec3 peg = Vec3(side * st.peg.x, st.peg.y, st.peg.z) - hip;
    // Pegs ahead of the hip pull the knee forward. On the cruiser the peg is 0.52 + 0.38 = 0.9
    // ahead, so the knee moves to 0.42 + 0.36 = 0.78; on the superbike it is behind, and the knee
    // stays at 0.42.
    const Vec3 knee = Vec3(side * 0.22f, 0.06f, 0.42f + std::max(0.0f, peg.z) * 0.4f);
    Limb(body, h, knee, 0.15f, d.trousers);
    Limb(body, knee, peg + Vec3(0, 0.06f, 0), 0.12f, d.trousers);
    body.Add(BevelledBox({0.11f, 0.12f, 0.24f}, 0.03f, kBoot), peg + Vec3(0, 0.04f, 0.04f));
  }
  // Helmet around the neck point, visor towards the road.
  head.Add(Ball(0.16f, 4, 9, d.helmet), Vec3(0, 0.14f, 0.03f));
  head.Add(BevelledBox({0.24f, 0.1f, 0.1f}, 0.03f, d.visor), Vec3(0, 0.15f, 0.15f));
  // Belongs to the head mesh, so this collar turns with the helmet although it wears the jacket's
  // colour.
  head.Add(Cylinder(0.07f, 0.1f, 6, d.jacket), Vec3(0, 0.0f, 0));
}

// Builds a mesh from the builder and marks it changed once its contents are complete; the builder
// itself is left as it was.
std::shared_ptr<Mesh> Finish(const MeshBuilder& b) {
  auto m = b.Build();
  m->MarkChanged();
  return m;
}

// For meshes put together without a builder, such as the dial and needle. The argument is taken by
// value, so callers that move theirs in avoid a copy of the vertices.
std::shared_ptr<Mesh> Finish(Mesh m) {
  auto out = std::make_shared<Mesh>(std::move(m));
  out->MarkChanged();
  return out;
}

}  // namespace

// The order matters: the stance comes first, the hip must be set before the rider is built around
// it, and the neck must be back in bike space before the eye is derived from it.
BikeArt BuildBikeArt(const BikeDesign& d) {
  BikeArt art;
  const Stance st = StanceOf(d);
  // One builder for each mesh that needs its own material or its own moving object; a part put in
  // the wrong one gets the wrong shading or fails to move with its neighbours.
  MeshBuilder paint, trim, lamps, bars, rider, head, screen;
  AddRunningGear(trim, d, st);
  AddExhaust(trim, d, art.exhaustEnd);
  AddBodywork(paint, trim, lamps, screen, d, st);

  art.hip = Vec3(0, d.seatHeight + 0.08f, st.seatZ);
  AddRider(rider, head, d, st, art.hip, art.neck);
  art.neck += art.hip;  // back into the bike's space
  // The visor's front is 0.2 ahead of the neck, so an eye at 0.24 looks out from 0.04 in front of
  // it instead of from inside the helmet.
  art.eye = art.neck + Vec3(0, 0.16f, 0.24f);

  // Handlebar, in the steering pivot's space.
  const Vec3 g = st.grip - art.hip;
  // The hip has x = 0, so negating x still gives the exact mirror point after the shift into hip
  // space.
  const Vec3 gl(-g.x, g.y, g.z);
  Limb(bars, gl, g, 0.035f, kMetal);
  for (const Vec3& end : {gl, g}) bars.Add(Box({0.1f, 0.045f, 0.045f}, kTyre), end);
  // The stem drops 0.08 from the bar, which is the height of the steering head in the running
  // gear.
  Limb(bars, Vec3(0, g.y - 0.08f, g.z - 0.02f), Vec3(0, g.y, g.z), 0.05f, kMetal);

  // Speedometer just ahead of the bars, leaning back towards the rider.
  art.dialCentre = Vec3(0, st.grip.y + 0.05f, st.grip.z + 0.06f);
  art.dialTilt = 40;
  {
    Mesh dial = Star(0.075f, 0.075f, 12, Color::Rgb(16, 18, 22));
    for (int i = 0; i <= 8; ++i) {
      // Nine ticks from 135 to -135 degrees, 33.75 apart: the first at the lower left, the fifth
      // straight up, the last at the lower right. The needle's startZ and endZ in the bike
      // template use the same sweep, so change them together.
      const float a = (135.0f - 270.0f * float(i) / 8.0f) * platform::kDegToRad;
      const Vec3 dir(-std::sin(a), std::cos(a), 0);
      MeshBuilder tick;
      // Lifted 0.002 towards the rider, the ticks end 0.003 in front of the face; the template
      // hangs the needle at 0.004, so it passes clear of them.
      tick.Add(Box({0.006f, 0.016f, 0.002f}, Color::Rgb(230, 230, 230)),
               dir * 0.06f - Vec3(0, 0, 0.002f), Vec3(0, 0, a * platform::kRadToDeg));
      dial.Append(tick.mesh());
    }
    art.dial = Finish(std::move(dial));
  }
  {
    Mesh needle;
    // The pivot is the origin, with a 0.01 tail below it. The tip at 0.062 reaches into the ticks,
    // which span 0.052 to 0.068 from the centre.
    AddQuad(needle, {-0.004f, -0.01f, 0}, {0.004f, -0.01f, 0}, {0.002f, 0.062f, 0},
            {-0.002f, 0.062f, 0}, {0, 0, -1}, Color::Rgb(255, 60, 40));
    art.needle = Finish(std::move(needle));
  }

  // Nitro flame: a hot core inside a wider blue cone, both pointing back.
  {
    MeshBuilder f;
    // The cone is centred on its own middle, so moving it back by half its length puts its base at
    // the exhaust end and its tip at -0.5.
    f.Add(Frustum(0.07f, 0, 0.5f, 7, Color::Rgb(255, 236, 160)), Vec3(0, 0, -0.25f),
          Vec3(-90, 0, 0));
    // Shifted by slightly less than half its length, so its base starts 0.02 inside the pipe.
    f.Add(Frustum(0.1f, 0, 0.8f, 7, Color::Rgb(90, 150, 255)), Vec3(0, 0, -0.38f), Vec3(-90, 0, 0));
    art.flame = Finish(f);
  }
  {
    MeshBuilder s;
    s.Add(Star(0.03f, 0.22f, 7, Color::Rgb(255, 210, 80)));
    s.Add(Star(0.02f, 0.12f, 5, Color::Rgb(255, 250, 220)), Vec3(0, 0, -0.01f), Vec3(0, 0, 20));
    // A second large star at right angles to the first keeps the burst visible from the side,
    // where a single flat one would vanish.
    s.Add(Star(0.03f, 0.22f, 7, Color::Rgb(255, 170, 60)), Vec3(0), Vec3(0, 90, 0));
    art.spark = Finish(s);
  }
  // Axle to axle plus a wheel radius at either end, with 0.1 to spare: a wheelbase of 1.4 and a
  // radius of 0.3 give 2.1. The template also uses this as the length of the bike's collider.
  art.length = d.wheelbase + 2.0f * d.wheelRadius + 0.1f;
  {
    // A soft oval under the wheels rather than a box.
    MeshBuilder sh;
    // The scale acts before the turn, so the star's y becomes the length along the ground; 0.46 is
    // a half-length, making the oval 0.92 of the bike's length. Turned by +90 degrees it faces up.
    sh.Add(Star(1, 1, 8, Color{1, 1, 1, 1}), Vec3(0), Vec3(90, 0, 0),
           Vec3(0.36f, art.length * 0.46f, 1));
    art.shadow = Finish(sh);
  }

  // First person: the bars sit low and ahead of the eye, wide enough that
  // the grips and gloves show in the lower corners of a 4:3 picture too.
  art.cockpitBars = Vec3(0, -0.42f, 0.6f);
  {
    MeshBuilder c;
    const float half = 0.34f;
    Limb(c, Vec3(-half, 0, 0), Vec3(half, 0, 0), 0.03f, kMetal);
    // Clamps and the top of the forks.
    for (float x : {-0.09f, 0.09f}) {
      c.Add(Box({0.06f, 0.05f, 0.07f}, kMetal), Vec3(x, -0.02f, 0.02f));
      c.Add(Cylinder(0.028f, 0.22f, 8, kChrome), Vec3(x, -0.14f, 0.05f));
    }
    for (float side : {-1.0f, 1.0f}) {
      // Centred 0.06 in from the bar's end, the 0.13 long grip runs from 0.215 to 0.345 and so
      // covers the end at 0.34.
      const Vec3 grip(side * (half - 0.06f), 0, 0);
      c.Add(Cylinder(0.024f, 0.13f, 8, kTyre), grip, Vec3(0, 0, 90));
      // The glove wraps the grip: palm, back of the hand, the knuckles' ridge.
      c.Add(BevelledBox({0.12f, 0.075f, 0.1f}, 0.025f, kGlove), grip + Vec3(0, 0.012f, -0.01f));
      c.Add(Box({0.11f, 0.03f, 0.03f}, Shade(kGlove, 1.6f)), grip + Vec3(0, 0.03f, 0.045f));
      // Brake and clutch levers in front of the fingers.
      Limb(c, Vec3(side * 0.14f, 0.01f, 0.03f), Vec3(side * (half - 0.02f), 0, 0.07f), 0.012f,
           kChrome);
      // Forearm back towards the lower corner of the view, with a cuff.
      const Vec3 elbow = grip + Vec3(side * 0.1f, -0.3f, -0.5f);
      Limb(c, grip + Vec3(0, 0, -0.04f), elbow, 0.075f, d.jacket);
      c.Add(Box({0.085f, 0.085f, 0.04f}, kGlove), grip + Vec3(side * 0.005f, -0.012f, -0.07f),
            Vec3(31, 0, 0));
    }
    // Mirrors on stalks at both ends.
    for (float side : {-1.0f, 1.0f}) {
      Limb(c, Vec3(side * 0.2f, 0.01f, 0.02f), Vec3(side * 0.28f, 0.13f, 0.06f), 0.012f, kMetal);
      c.Add(BevelledBox({0.08f, 0.045f, 0.016f}, 0.008f, kMetal), Vec3(side * 0.29f, 0.15f, 0.07f));
      // The glass faces the rider: it reaches z = 0.059, just in front of the mirror housing's
      // rear face at 0.062.
      c.Add(Box({0.068f, 0.034f, 0.004f}, kGlass), Vec3(side * 0.29f, 0.15f, 0.061f));
    }
    art.cockpit = Finish(c);
  }
  {
    // A housing behind the dial (the dial faces -z, towards the rider) and a
    // strip of warning lamps below it.
    MeshBuilder h;
    // The front face lies at z = 0.005, just behind the dial at 0, so the housing frames the dial
    // without covering it.
    h.Add(BevelledBox({0.22f, 0.19f, 0.05f}, 0.03f, Color::Rgb(22, 23, 27)), Vec3(0, 0, 0.03f));
    h.Add(Box({0.2f, 0.012f, 0.012f}, d.accent), Vec3(0, 0.1f, 0.0f));
    art.cockpitHousing = Finish(h);
  }
  {
    // Coloured with the accent because the template draws debris with the plain vertex-colour
    // material, where paint white would stay white. The uneven angles make it look torn off.
    MeshBuilder b;
    b.Add(Wedge({0.16f, 0.05f, 0.22f}, d.accent), Vec3(0), Vec3(0, 20, 0));
    b.Add(Box({0.1f, 0.04f, 0.08f}, kMetal), Vec3(0.06f, 0.03f, -0.05f), Vec3(0, 0, 30));
    art.debris = Finish(b);
  }

  art.paint = Finish(paint);
  art.trim = Finish(trim);
  art.lamps = Finish(lamps);
  // Only the touring style fills this builder. For the others the pointer stays null, which the
  // template tests before it creates a windscreen object.
  if (!screen.mesh().vertices.empty()) art.screen = Finish(screen);
  art.bars = Finish(bars);
  art.rider = Finish(rider);
  art.head = Finish(head);
  return art;
}

}  // namespace content::bike_race

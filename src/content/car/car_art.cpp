/*
 * Builds the meshes of the player cars, the traffic and the police car from a few measurements, by
 * stacking simple shapes in car space. The public functions hand a maker to Rebuildable, which
 * runs it once and gives the listed meshes a way to be made again. A maker gathers shapes in
 * separate MeshBuilders where parts must be tinted, lit or moved apart, and Done turns each into a
 * finished mesh. Inside the makers W is half the width, so a part at side * W lies on the flank.
 */
#include "content/car/car_art.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "content/car/car_shapes.h"
#include "content/kit/models.h"

namespace content::car_art {

namespace {

const Color kWhite{1, 1, 1, 1};
const Color kGlass = Color::Rgb(34, 52, 74);
const Color kBlack = Color::Rgb(24, 25, 28);
const Color kInterior = Color::Rgb(46, 44, 48);
const Color kHead = Color::Rgb(255, 250, 226);
const Color kBrake = Color::Rgb(236, 30, 30);
const Color kGlove = Color::Rgb(36, 36, 40);
const Color kSleeve = Color::Rgb(180, 40, 36);

// How each silhouette bends the common body: bonnet drop, tail rise, rear
// and front glass as shares of the cabin.
struct Bend {
  float noseTop = 0.6f;  // nose height as share of the body height
  float tailTop = 0.95f;
  float rearGlass = 0.3f, frontGlass = 0.35f;
  float roofWidth = 0.7f;  // share of the half width
};

// The numbers in each row follow the field order of Bend, so a field inserted in the middle would
// silently shift the values after it.
Bend BendOf(Silhouette s) {
  switch (s) {
    case Silhouette::Hatch:
      return {0.62f, 0.98f, 0.12f, 0.32f, 0.76f};
    case Silhouette::Coupe:
      return {0.55f, 0.9f, 0.48f, 0.34f, 0.66f};
    case Silhouette::Wedge:
      return {0.38f, 1.05f, 0.35f, 0.45f, 0.62f};
    case Silhouette::Muscle:
      return {0.78f, 0.98f, 0.22f, 0.28f, 0.74f};
    case Silhouette::Rally:
      return {0.64f, 0.98f, 0.14f, 0.3f, 0.74f};
    case Silhouette::Roadster:
      return {0.55f, 0.92f, 0.3f, 0.3f, 0.7f};
    case Silhouette::Hyper:
      return {0.36f, 1.0f, 0.52f, 0.42f, 0.6f};
    case Silhouette::Tourer:
      return {0.66f, 0.94f, 0.26f, 0.3f, 0.72f};
  }
  // A silhouette without a case of its own gets the defaults written in Bend.
  return {};
}

// Five cross-sections from tail to nose, each as z, bottom, top, and the half widths at the bottom
// and top. With H 0.82 and noseTop 0.62 the top falls from 0.82 to 0.71 just behind the nose, then
// to 0.51 at the tip. A noseTop above 0.75 lifts the fourth section over H, as the muscle shape's
// 0.78 does.
std::vector<Station> BodyStations(float L, float W, float H, const Bend& b) {
  const float back = -L * 0.5f, front = L * 0.5f;
  return {
      {back, 0.28f, H * b.tailTop * 0.9f, W * 0.94f, W * 0.86f},
      {back + 0.18f, 0.2f, H * b.tailTop, W, W * 0.92f},
      {front - L * 0.3f, 0.2f, H, W, W * 0.92f},
      {front - 0.22f, 0.22f, H * (b.noseTop + 0.25f), W * 0.98f, W * 0.88f},
      {front, 0.3f, H * b.noseTop, W * 0.9f, W * 0.8f},
  };
}

struct Cabin {
  float back, front, rearTop, frontTop;  // z of the glass ends, z of the roof ends
};

Cabin CabinOf(const CarDesign& d, const Bend& b) {
  const float back = -d.length * 0.5f + d.cabinBack * d.length;
  const float front = -d.length * 0.5f + d.cabinFront * d.length;
  const float span = front - back;
  return {back, front, back + span * b.rearGlass, front - span * b.frontGlass};
}

// The finished mesh with its bounds worked out (the renderer culls by them).
std::shared_ptr<Mesh> Done(const MeshBuilder& b) {
  auto mesh = b.Build();
  mesh->MarkChanged();
  return mesh;
}

// For a mesh that is one shape and needs no builder; it is taken by value and moved into the
// shared pointer.
std::shared_ptr<Mesh> Done(Mesh m) {
  m.MarkChanged();
  return std::make_shared<Mesh>(std::move(m));
}

}  // namespace

namespace {
CarArt MakeCarArt(const CarDesign& d) {
  CarArt art;
  const Bend bend = BendOf(d.shape);
  const float L = d.length, W = d.width * 0.5f, H = d.bodyHeight;
  art.length = L;
  art.width = d.width;
  // A roof height of zero or less means an open car, so roofHeight must not be used as a position
  // before this is checked.
  const bool open = d.roofHeight <= 0;
  art.height = open ? H + 0.4f : d.roofHeight;

  // The axles keep a fixed distance from the ends, not a share of the length: a car 3.9 long has
  // them at -1.1 and 1.15.
  const float axleBack = -L * 0.5f + 0.85f, axleFront = L * 0.5f - 0.8f;
  // The tyres stand a little proud of the sills, so they read from the side.
  const float track = W - 0.04f;
  // The hubs stand one wheel radius above the ground, so the tyres touch y = 0 whatever their
  // size.
  art.wheels = {Vec3{-track, d.wheelRadius, axleFront}, Vec3{track, d.wheelRadius, axleFront},
                Vec3{-track, d.wheelRadius, axleBack}, Vec3{track, d.wheelRadius, axleBack}};

  MeshBuilder paint, trim;
  paint.Add(Hull(BodyStations(L, W, H, bend), {kWhite, kWhite, kWhite, kBlack}));

  const Cabin cab = CabinOf(d, bend);
  const float roofW = W * bend.roofWidth;
  if (!open) {
    const float R = d.roofHeight;
    const std::vector<Station> glass = {
        {cab.back, H - 0.05f, H, W * 0.9f, W * 0.88f},
        {cab.rearTop, H - 0.05f, R, W * 0.88f, roofW},
        {cab.frontTop, H - 0.05f, R, W * 0.88f, roofW},
        {cab.front, H - 0.05f, H, W * 0.9f, W * 0.88f},
    };
    // The glass starts 0.05 below the top of the body, so no gap opens where the two meet.
    trim.Add(Hull(glass, {kGlass, kGlass, kGlass, kGlass}));
    // The roof panel over the glass, in the body colour.
    const std::vector<Station> roof = {
        {cab.rearTop - 0.04f, R - 0.01f, R + 0.05f, roofW + 0.02f, roofW - 0.02f},
        {cab.frontTop + 0.04f, R - 0.01f, R + 0.05f, roofW + 0.02f, roofW - 0.02f},
    };
    paint.Add(Hull(roof, {kWhite, kWhite, kWhite, kWhite}));
    // Dark frames between the windscreen and the side glass: thin from the
    // driver's seat, where a painted pillar would fill the view.
    for (float side : {-1.0f, 1.0f})
      trim.Add(Box({0.03f, 0.04f, (cab.front - cab.frontTop) * 1.25f}, kBlack),
               {side * (W * 0.9f), (H + R) * 0.5f, (cab.front + cab.frontTop) * 0.5f},
               {std::atan2(R - H, cab.front - cab.frontTop) * 57.3f, 0, 0});
  } else {
    // A low windscreen and two roll hoops behind the seats.
    trim.Add(Box({W * 1.7f, 0.34f, 0.04f}, kGlass), {0, H + 0.17f, cab.front - 0.05f}, {-30, 0, 0});
    for (float side : {-1.0f, 1.0f})
      trim.Add(Cylinder(0.16f, 0.36f, 8, d.accent), {side * W * 0.42f, H + 0.16f, cab.back + 0.2f});
  }

  // Grille, bumpers, sills and lamp housings.
  trim.Add(Box({W * 1.2f, H * 0.22f, 0.05f}, kBlack),
           {0, H * bend.noseTop * 0.55f, L * 0.5f + 0.01f});
  // Box sizes are full extents while W is a half width, so W * 1.9 spans 95% of the car.
  trim.Add(Box({W * 1.9f, 0.16f, 0.1f}, kBlack), {0, 0.3f, L * 0.5f});
  trim.Add(Box({W * 1.9f, 0.16f, 0.1f}, kBlack), {0, 0.32f, -L * 0.5f});
  for (float side : {-1.0f, 1.0f}) {
    trim.Add(Box({0.05f, 0.12f, L * 0.5f}, kBlack), {side * W * 1.0f, 0.26f, 0});
    // The side mirrors reach 0.19 beyond W, so the trim is wider than art.width, which keeps the
    // design's figure.
    trim.Add(Box({0.22f, 0.12f, 0.14f}, d.accent),
             {side * (W + 0.08f), H + 0.08f, cab.front - 0.1f});
    // A dark surround for the brake lamp added further down at the same x and y. The lamp is
    // smaller and stands 0.025 further out, so a rim stays visible around it; move the two
    // together.
    trim.Add(Box({0.36f, 0.14f, 0.05f}, Color::Rgb(90, 20, 20)),
             {side * W * 0.68f, H * bend.tailTop * 0.82f, -L * 0.5f - 0.01f});
  }
  if (d.stripes) {
    for (float side : {-0.16f, 0.16f}) {
      trim.Add(Box({0.18f, 0.012f, L * 0.3f}, d.accent), {side, H + 0.006f, L * 0.5f - L * 0.16f});
      // The stripe is 0.012 thick and centred 0.056 above the roof height, which rests its
      // underside on the roof panel's top at 0.05.
      if (!open)
        trim.Add(Box({0.18f, 0.012f, cab.frontTop - cab.rearTop}, d.accent),
                 {side, d.roofHeight + 0.056f, (cab.frontTop + cab.rearTop) * 0.5f});
    }
  }
  // The scoop sits on the roof panel of a closed car and on the bonnet of an open one, half its
  // height of 0.16 above that surface.
  if (d.scoop) {
    const float y = open ? H : d.roofHeight + 0.05f;
    trim.Add(Wedge({0.5f, 0.16f, 0.5f}, kBlack),
             {0, y + 0.08f, open ? L * 0.2f : cab.frontTop - 0.35f});
  }
  if (d.wing) {
    const float z = -L * 0.5f + 0.25f;
    const float y = H * bend.tailTop + 0.32f;
    trim.Add(BevelledBox({W * 1.9f, 0.05f, 0.36f}, 0.02f, d.accent), {0, y, z}, {-6, 0, 0});
    for (float side : {-1.0f, 1.0f}) {
      // The struts are 0.34 tall and hang from the wing, which is 0.32 above the tail, so their
      // feet sink 0.02 into the body.
      trim.Add(Box({0.05f, 0.34f, 0.14f}, kBlack), {side * W * 0.6f, y - 0.17f, z});
      trim.Add(Box({0.04f, 0.2f, 0.42f}, d.accent), {side * W * 0.96f, y + 0.02f, z});
    }
  }

  // The cockpit: dashboard, seats and a centre console, seen from the driver.
  const float driverX = -W * 0.42f;
  trim.Add(Box({W * 1.7f, 0.16f, 0.36f}, kInterior), {0, H + 0.04f, cab.front - 0.28f});
  // The seats use the same offset from the middle as driverX, which puts the eye above the left
  // one.
  for (float side : {-1.0f, 1.0f}) {
    trim.Add(Box({0.5f, 0.14f, 0.5f}, kInterior), {side * W * 0.42f, H - 0.12f, cab.back + 0.55f});
    trim.Add(Box({0.5f, 0.6f, 0.12f}, kInterior), {side * W * 0.42f, H + 0.18f, cab.back + 0.28f},
             {-12, 0, 0});
  }
  trim.Add(Box({0.2f, 0.24f, 0.6f}, kBlack), {0, H - 0.06f, cab.front - 0.7f});

  // Along z the eye, the steering wheel and the dials stand 1.05, 0.55 and 0.36 behind the base of
  // the windscreen. Keep that order, or the driver no longer sees the dials beyond the wheel.
  art.steering = {driverX, H + 0.2f, cab.front - 0.55f};
  art.steeringTilt = 24;
  // Under a low roof the eye is held 0.14 below it: with H 0.72 and a roof at 1.14 it sits at 1.00
  // rather than 1.27.
  const float eyeY = open ? H + 0.52f : std::min(H + 0.55f, d.roofHeight - 0.14f);
  art.eye = {driverX, eyeY, cab.front - 1.05f};
  art.speedDial = {driverX - 0.1f, H + 0.2f, cab.front - 0.36f};
  art.gearDial = {driverX + 0.1f, H + 0.2f, cab.front - 0.36f};
  art.exhaust = {W * 0.5f, 0.3f, -L * 0.5f - 0.05f};
  // The mirror's eye rides above the tail: from the cabin it would see the seats.
  art.mirror = {0, art.height + 0.3f, -L * 0.5f - 0.2f};
  // Measured from the tail, so long and short cars keep the same distance to the chase camera.
  art.chase = {0, 2.3f, -L * 0.5f - 4.6f};
  art.bonnet = {0, eyeY - 0.1f, cab.front + 0.5f};
  art.headLight = {0, H * bend.noseTop, L * 0.5f + 0.2f};

  art.paint = Done(paint);
  art.trim = Done(trim);

  MeshBuilder head, brake;
  for (float side : {-1.0f, 1.0f}) {
    head.Add(Box({0.34f, 0.1f, 0.04f}, kHead),
             {side * W * 0.7f, H * bend.noseTop * 0.88f, L * 0.5f + 0.02f});
    brake.Add(Box({0.3f, 0.09f, 0.04f}, kBrake),
              {side * W * 0.68f, H * bend.tailTop * 0.82f, -L * 0.5f - 0.04f});
  }
  art.headLamps = Done(head);
  art.brakeLamps = Done(brake);
  art.wheel = Done(Wheel(d.wheelRadius, 0.24f, Color::Rgb(200, 202, 208)));

  MeshBuilder wheel;
  wheel.Add(Ring(0.19f, 0.15f, 14, kBlack));
  // The crossbar is as long as the rim's inner diameter, twice 0.15, and the spoke below reaches
  // down to the same inner edge.
  wheel.Add(Box({0.3f, 0.04f, 0.03f}, kBlack));
  wheel.Add(Box({0.04f, 0.15f, 0.03f}, kBlack), {0, -0.08f, 0});
  wheel.Add(Cylinder(0.05f, 0.04f, 8, d.accent), {0, 0, -0.02f}, {90, 0, 0});
  art.steeringWheel = Done(wheel);

  MeshBuilder hands;
  for (float side : {-1.0f, 1.0f}) {
    // The gloves sit at 0.17, midway between the rim's radii of 0.15 and 0.19; a change to the rim
    // has to be carried over here.
    hands.Add(BevelledBox({0.08f, 0.1f, 0.08f}, 0.02f, kGlove), {side * 0.17f, 0.02f, -0.02f});
    hands.Add(Box({0.07f, 0.07f, 0.38f}, kSleeve), {side * 0.2f, -0.06f, -0.22f},
              {-18, side * -10, 0});
  }
  art.hands = Done(hands);

  MeshBuilder dial;
  // Pale faces under a dark bezel: the needles read at a glance from the seat.
  dial.Add(Cylinder(0.075f, 0.01f, 14, Color::Rgb(226, 226, 218)), {0, 0, 0}, {90, 0, 0});
  // The face's front is at z -0.005, and the two rings lie at -0.006 and -0.007, each a little
  // nearer the driver, so the layers do not fight for the same depth.
  dial.Add(Ring(0.082f, 0.07f, 14, kBlack), {0, 0, -0.006f});
  dial.Add(Ring(0.07f, 0.064f, 14, d.accent), {0, 0, -0.007f});
  art.dial = Done(dial);
  art.needle = Done(Box({0.01f, 0.062f, 0.004f}, Color::Rgb(230, 40, 20)));

  MeshBuilder flame;
  flame.Add(Cylinder(0.07f, 0.5f, 6, Color::Rgb(120, 180, 255)), {0, 0, -0.25f}, {90, 0, 0});
  // The pale core ends 0.65 behind the origin and the blue flame around it at 0.5, so the core
  // shows as a tip.
  flame.Add(Cylinder(0.04f, 0.7f, 6, Color::Rgb(240, 250, 255)), {0, 0, -0.3f}, {90, 0, 0});
  art.flame = Done(flame);

  art.shadow = Done(Plane({d.width * 1.02f, L * 0.92f}));
  return art;
}

TrafficArt MakeTrafficArt(const TrafficDesign& t) {
  TrafficArt art;
  MeshBuilder body, lamps;
  const float L = t.length, W = t.width * 0.5f;
  auto finish = [&](const VehicleModel& model) { body.Add(model.Baked(t.paint)); };
  // Van, bus and truck are ready models that take nothing but the paint from the design. The lamps
  // below are still placed by its length, which therefore has to match the model.
  switch (t.shape) {
    case TrafficShape::Van:
      finish(Van());
      break;
    case TrafficShape::Bus:
      finish(Bus());
      break;
    case TrafficShape::Truck:
      finish(Truck());
      break;
    default: {
      const bool tall = t.shape == TrafficShape::Suv || t.shape == TrafficShape::Pickup;
      const float H = tall ? 1.05f : 0.82f;
      const float wheelR = tall ? 0.4f : 0.32f;
      body.Add(Hull({{-L * 0.5f, 0.3f, H * 0.95f, W * 0.95f, W * 0.9f},
                     {L * 0.5f - 0.9f, 0.25f, H, W, W * 0.92f},
                     {L * 0.5f, 0.3f, H * 0.72f, W * 0.92f, W * 0.84f}},
                    {t.paint, t.paint, t.paint, kBlack}));
      // The cabin's rear end tells the car shapes apart: a pickup's stops just behind the middle
      // to leave room for the bed, a hatch's runs almost to the tail, and the others leave 0.7 for
      // a boot.
      const float back = t.shape == TrafficShape::Pickup  ? -0.1f
                         : t.shape == TrafficShape::Hatch ? -L * 0.5f + 0.1f
                                                          : -L * 0.5f + 0.7f;
      const float front = t.shape == TrafficShape::Pickup ? L * 0.5f - 1.2f : L * 0.5f - 1.3f;
      const float R = t.height;
      body.Add(Hull({{back, H - 0.04f, H, W * 0.9f, W * 0.88f},
                     {back + 0.25f, H - 0.04f, R, W * 0.88f, W * 0.72f},
                     {front - 0.5f, H - 0.04f, R, W * 0.88f, W * 0.72f},
                     {front, H - 0.04f, H, W * 0.9f, W * 0.88f}},
                    {kGlass, kGlass, kGlass, kGlass}, {kGlass, t.paint, kGlass}));
      // For a length of 5.3 the bed runs from -2.6 to -0.45, ending 0.05 short of the tail.
      if (t.shape == TrafficShape::Pickup)
        body.Add(Box({W * 1.8f, 0.3f, L * 0.5f - 0.5f}, kBlack), {0, H + 0.05f, -L * 0.25f - 0.2f});
      // The wheels are baked into the body, so they cannot spin or steer on their own.
      for (float side : {-1.0f, 1.0f})
        for (float z : {-L * 0.5f + 0.85f, L * 0.5f - 0.85f})
          body.Add(Wheel(wheelR, 0.24f, Color::Rgb(170, 172, 178)),
                   {side * (W - 0.16f), wheelR, z});
      for (float side : {-1.0f, 1.0f})
        body.Add(Box({0.32f, 0.1f, 0.04f}, kHead), {side * W * 0.7f, H * 0.62f, L * 0.5f + 0.02f});
      break;
    }
  }
  // The height goes out in art.lampY as well, so that whatever is placed beside the lamps follows
  // them.
  const float lampY = t.shape == TrafficShape::Bus || t.shape == TrafficShape::Truck ? 0.95f : 0.7f;
  for (float side : {-1.0f, 1.0f})
    lamps.Add(Box({0.3f, 0.12f, 0.04f}, kBrake), {side * W * 0.72f, lampY, -L * 0.5f - 0.06f});
  art.body = Done(body);
  art.brakeLamps = Done(lamps);
  art.lampY = lampY;
  return art;
}

PoliceArt MakePoliceArt() {
  PoliceArt art;
  // The size comes from the defaults in PoliceArt, as there is no design record for this car.
  const float L = art.length, W = art.width * 0.5f, H = 0.84f, R = 1.45f;
  const Color ink = Color::Rgb(20, 22, 30);
  const Color door = Color::Rgb(244, 246, 248);
  MeshBuilder body;
  body.Add(Hull({{-L * 0.5f, 0.3f, H * 0.95f, W * 0.95f, W * 0.9f},
                 {L * 0.5f - 0.9f, 0.25f, H, W, W * 0.92f},
                 {L * 0.5f, 0.3f, H * 0.7f, W * 0.92f, W * 0.84f}},
                {ink, ink, ink, kBlack}));
  // White doors, the way patrol cars are told apart at a glance.
  for (float side : {-1.0f, 1.0f})
    body.Add(Box({0.02f, 0.42f, 1.9f}, door), {side * (W + 0.005f), 0.58f, 0.1f});
  body.Add(Hull({{-L * 0.5f + 0.7f, H - 0.04f, H, W * 0.9f, W * 0.88f},
                 {-L * 0.5f + 1.1f, H - 0.04f, R, W * 0.88f, W * 0.72f},
                 {L * 0.5f - 1.8f, H - 0.04f, R, W * 0.88f, W * 0.72f},
                 {L * 0.5f - 1.3f, H - 0.04f, H, W * 0.9f, W * 0.88f}},
                {kGlass, kGlass, kGlass, kGlass}, {kGlass, door, kGlass}));
  body.Add(Box({1.1f, 0.08f, 0.3f}, kBlack), {0, R + 0.04f, -0.2f});
  body.Add(Box({W * 1.5f, 0.3f, 0.12f}, kBlack), {0, 0.4f, L * 0.5f + 0.05f});  // push bar
  for (float side : {-1.0f, 1.0f}) {
    for (float z : {-L * 0.5f + 0.85f, L * 0.5f - 0.85f})
      body.Add(Wheel(0.33f, 0.24f, Color::Rgb(150, 152, 158)), {side * (W - 0.16f), 0.33f, z});
    body.Add(Box({0.32f, 0.1f, 0.04f}, kHead), {side * W * 0.7f, H * 0.6f, L * 0.5f + 0.02f});
    // The brake lamps are part of the body here, with no mesh of their own to switch.
    body.Add(Box({0.3f, 0.1f, 0.04f}, kBrake), {side * W * 0.72f, 0.7f, -L * 0.5f - 0.03f});
  }
  art.body = Done(body);
  MeshBuilder red, blue;
  // The two halves stand on the black base, whose top is at R + 0.08, and leave a gap of 0.06
  // between them.
  red.Add(BevelledBox({0.5f, 0.12f, 0.26f}, 0.03f, Color::Rgb(255, 40, 40)),
          {-0.28f, R + 0.14f, -0.2f});
  blue.Add(BevelledBox({0.5f, 0.12f, 0.26f}, 0.03f, Color::Rgb(40, 110, 255)),
           {0.28f, R + 0.14f, -0.2f});
  art.red = Done(red);
  art.blue = Done(blue);
  return art;
}

// Each mesh is built again with its whole art when a new GL context needs
// it, and lets go of its arrays once the GPU has them.
template <class Art, class Make>
Art Rebuildable(Make make, std::initializer_list<std::shared_ptr<Mesh> Art::*> meshes) {
  Art art = make();
  // The closure holds the maker and the member pointer but not the mesh, since a mesh that stored
  // a pointer to itself would not be freed. A rebuild runs the whole maker and keeps one mesh of
  // the result, so the maker must give the same art each time.
  for (auto member : meshes)
    if (const std::shared_ptr<Mesh>& mesh = art.*member)
      mesh->BuildAgainWith([make, member] { return make().*member; });
  return art;
}
}  // namespace

CarArt BuildCarArt(const CarDesign& design) {
  // The design is captured by copy because the rebuild closures outlive this call. A mesh added to
  // CarArt must be listed here too, or it gets no way to be rebuilt.
  return Rebuildable<CarArt>(
      [design] { return MakeCarArt(design); },
      {&CarArt::paint, &CarArt::trim, &CarArt::headLamps, &CarArt::brakeLamps, &CarArt::wheel,
       &CarArt::steeringWheel, &CarArt::hands, &CarArt::dial, &CarArt::needle, &CarArt::flame,
       &CarArt::shadow});
}

TrafficArt BuildTrafficArt(const TrafficDesign& design) {
  return Rebuildable<TrafficArt>([design] { return MakeTrafficArt(design); },
                                 {&TrafficArt::body, &TrafficArt::brakeLamps});
}

PoliceArt BuildPoliceArt() {
  return Rebuildable<PoliceArt>([] { return MakePoliceArt(); },
                                {&PoliceArt::body, &PoliceArt::red, &PoliceArt::blue});
}

}  // namespace content::car_art

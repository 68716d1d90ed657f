/*
 * Assembles each roadside prop from a few primitives added to the caller's builder. Parts are
 * placed by their centre, which is why an upright part of height h standing on the ground is
 * lifted by h * 0.5, and several props are sunk a little so no gap shows beneath them. Props that
 * take a Scatter advance the caller's stream, some by a varying number of draws, so changing one
 * moves the scenery placed after it. Poles, lamps, pylons, gantries and signs draw nothing and can
 * be added without that effect.
 */
#include "content/bike/race/scenery_art.h"

#include <cmath>

#include "content/bike/race/art_shapes.h"

namespace content::bike_race {

namespace {
const Color kSnow = Color::Rgb(244, 248, 252);
const Color kSteel = Color::Rgb(150, 154, 160);
const Color kDarkSteel = Color::Rgb(88, 92, 100);
}  // namespace

void AddCactus(MeshBuilder& b, const Vec3& at, const MapLook& look, Scatter& s) {
  const float h = s.Range(3.0f, 6.0f);
  const float r = s.Range(0.28f, 0.4f);
  const Color green = Shade(look.foliage, s.Range(0.85f, 1.1f));
  b.Add(Cylinder(r, h, 7, green), at + Vec3(0, h * 0.5f, 0));
  // Centred on the trunk's top with the same radius and seven sides, so it rounds the end off and
  // adds r to the height.
  b.Add(Ball(r, 3, 7, green), at + Vec3(0, h, 0));
  // One or two arms: the first points to +x, a second to -x.
  const int arms = 1 + s.Pick(2);
  for (int i = 0; i < arms; ++i) {
    const float side = (i == 0) ? 1.0f : -1.0f;
    const float y = h * s.Range(0.35f, 0.6f);
    const float reach = s.Range(0.7f, 1.0f);
    const float up = s.Range(0.9f, 1.6f);
    // A cylinder laid on its side, from the trunk's axis to the elbow. With y = 2, reach = 0.8 and
    // up = 1.2, the upright part then rises from 2 to 3.2 m at 0.8 m out.
    b.Add(Cylinder(r * 0.7f, reach, 6, green), at + Vec3(side * reach * 0.5f, y, 0),
          Vec3(0, 0, 90));
    b.Add(Cylinder(r * 0.7f, up, 6, green), at + Vec3(side * reach, y + up * 0.5f, 0));
    b.Add(Ball(r * 0.7f, 3, 6, green), at + Vec3(side * reach, y + up, 0));
  }
}

void AddRock(MeshBuilder& b, const Vec3& at, float size, const MapLook& look, Scatter& s) {
  const Color c = Shade(look.rock, s.Range(0.8f, 1.15f));
  const Vec3 dims(size * s.Range(0.9f, 1.6f), size * s.Range(0.5f, 0.9f),
                  size * s.Range(0.8f, 1.4f));
  // Lifted by 0.4 of its height rather than half, so a tenth is buried and the tilt of up to 8
  // degrees lifts no edge into view.
  b.Add(BevelledBox(dims, size * 0.22f, c), at + Vec3(0, dims.y * 0.4f, 0),
        Vec3(s.Range(-8, 8), s.Range(0, 90), s.Range(-8, 8)));
  // The smaller stone's centre lies just past the big one's side (0.6 of the width against 0.5),
  // so the two always interlock.
  if (s.Chance(0.5f)) {
    const float small = size * 0.5f;
    b.Add(BevelledBox(Vec3(small), small * 0.25f, Shade(c, 0.9f)),
          at + Vec3(dims.x * 0.6f, small * 0.35f, dims.z * 0.3f), Vec3(0, s.Range(0, 90), 12));
  }
}

void AddBush(MeshBuilder& b, const Vec3& at, const MapLook& look, Scatter& s) {
  const float r = s.Range(0.5f, 1.0f);
  const Color c = Shade(look.foliage, s.Range(0.75f, 1.05f));
  // The ball's lower quarter radius goes underground: centre at 0.55 r, half-height 0.8 r. A yaw
  // of 0 to 60 degrees covers every distinct turn of a six-sided ball.
  b.Add(Ball(r, 3, 6, c), at + Vec3(0, r * 0.55f, 0), Vec3(0, s.Range(0, 60), 0),
        Vec3(1.3f, 0.8f, 1.1f));
}

void AddRoundTree(MeshBuilder& b, const Vec3& at, const MapLook& look, Scatter& s) {
  const float trunk = s.Range(2.0f, 3.2f);
  const float crown = s.Range(2.0f, 3.0f);
  b.Add(Cylinder(0.25f, trunk, 6, look.trunk), at + Vec3(0, trunk * 0.5f, 0));
  const Color leaves = Shade(look.foliage, s.Range(0.85f, 1.2f));
  // The crown reaches down over the trunk's top. With trunk and crown both 2.5, its centre is at
  // 4.5 m and its underside at about 1.6 m.
  b.Add(Ball(crown, 4, 7, leaves), at + Vec3(0, trunk + crown * 0.8f, 0),
        Vec3(0, s.Range(0, 60), 0), Vec3(1, 1.15f, 1));
}

void AddPine(MeshBuilder& b, const Vec3& at, bool snowy, const MapLook& look, Scatter& s) {
  const float h = s.Range(6.0f, 11.0f);
  const float w = h * s.Range(0.26f, 0.34f);
  // Reaches 0.25 h, a little into the lowest tier, which begins at 0.2 h.
  b.Add(Cylinder(0.22f, h * 0.25f, 6, look.trunk), at + Vec3(0, h * 0.125f, 0));
  const Color needles = Shade(look.foliage, s.Range(0.8f, 1.15f));
  // Three tiers, each narrower and higher; snowy tiers wear a white cap.
  for (int tier = 0; tier < 3; ++tier) {
    const float k = 1.0f - 0.28f * float(tier);
    const float tierH = h * 0.42f * k;
    // Each tier starts below the tip of the one under it. For h = 10 they span 2.0 to 6.2, 4.4 to
    // 7.4 and 6.8 to 8.6 m, so the finished tree is about 0.86 h tall.
    const float y = h * (0.2f + 0.24f * float(tier)) + tierH * 0.5f;
    b.Add(Frustum(w * k, 0, tierH, 7, needles), at + Vec3(0, y, 0), Vec3(0, tier * 20.0f, 0));
    // The cap must stay wider than the boughs it covers: at its base they have narrowed to 0.48 of
    // the tier's radius and it has 0.55. It shares the tier's twist so the sides line up.
    if (snowy)
      b.Add(Frustum(w * k * 0.55f, 0, tierH * 0.5f, 7, kSnow), at + Vec3(0, y + tierH * 0.27f, 0),
            Vec3(0, tier * 20.0f, 0));
  }
}

void AddDune(MeshBuilder& b, const Vec3& at, float size, const MapLook& look, Scatter& s) {
  const Color sand = Shade(look.ground, s.Range(0.92f, 1.06f));
  // Half buried, so the vertical scale sets the height: size 10 gives a dune 2.2 to 3.4 m high. It
  // uses the ground colour so that it blends into the plain.
  b.Add(Ball(size, 4, 9, sand), at, Vec3(0, s.Range(0, 180), 0),
        Vec3(s.Range(1.6f, 2.6f), s.Range(0.22f, 0.34f), 1.0f));
}

void AddGrassTuft(MeshBuilder& b, const Vec3& at, const MapLook& look, Scatter& s) {
  const Color c = Shade(look.foliage, s.Range(0.8f, 1.2f));
  for (int i = 0; i < 3; ++i) {
    const float h = s.Range(0.5f, 0.9f);
    b.Add(Frustum(0.12f, 0, h, 4, c),
          at + Vec3(s.Range(-0.3f, 0.3f), h * 0.5f, s.Range(-0.3f, 0.3f)),
          Vec3(s.Range(-15, 15), 0, s.Range(-15, 15)));
  }
}

void AddTelegraphPole(MeshBuilder& b, const Vec3& at, const MapLook& look) {
  const Color wood = Shade(look.trunk, 0.9f);
  b.Add(Cylinder(0.14f, 7.5f, 6, wood), at + Vec3(0, 3.75f, 0));
  b.Add(Box({2.0f, 0.14f, 0.14f}, wood), at + Vec3(0, 6.9f, 0));
  // The insulators' underside meets the crossbar's top at 6.97 m.
  for (float x : {-0.8f, 0.8f}) b.Add(Box({0.1f, 0.16f, 0.1f}, kSnow), at + Vec3(x, 7.05f, 0));
}

void AddStreetLamp(MeshBuilder& b, const Vec3& at, const MapLook& look) {
  (void)look;
  // The arm points towards x = 0, so the sign of at.x decides its direction. A lamp at x = 10.7
  // has its head at 8.1.
  const float toRoad = at.x > 0 ? -1.0f : 1.0f;
  b.Add(Cylinder(0.12f, 9.0f, 6, kDarkSteel), at + Vec3(0, 4.5f, 0));
  // The 6 degree tilt lowers the outer end by about 0.14 m, to meet the head at 8.8 m. Its sign
  // follows toRoad so that both sides slope down towards the road.
  b.Add(Box({2.6f, 0.14f, 0.14f}, kDarkSteel), at + Vec3(toRoad * 1.3f, 8.95f, 0),
        Vec3(0, 0, toRoad * -6.0f));
  b.Add(Box({0.9f, 0.2f, 0.42f}, kDarkSteel), at + Vec3(toRoad * 2.6f, 8.8f, 0));
  // Pokes 0.05 m out below the housing. It is just a pale vertex colour and lights nothing.
  b.Add(Box({0.76f, 0.06f, 0.3f}, Color::Rgb(255, 236, 170)), at + Vec3(toRoad * 2.6f, 8.68f, 0));
}

void AddPylon(MeshBuilder& b, const Vec3& at, const MapLook& look) {
  const Color metal = Shade(look.barrierMain, 0.7f);
  b.Add(Frustum(2.2f, 0.5f, 22.0f, 4, metal), at + Vec3(0, 11.0f, 0), Vec3(0, 45, 0));
  for (float y : {15.0f, 19.0f}) b.Add(Box({9.0f, 0.35f, 0.35f}, metal), at + Vec3(0, y, 0));
  for (float x : {-4.2f, 4.2f})
    for (float y : {14.6f, 18.6f}) b.Add(Box({0.2f, 0.9f, 0.2f}, kDarkSteel), at + Vec3(x, y, 0));
}

void AddCabin(MeshBuilder& b, const Vec3& at, bool snowy, const MapLook& look, Scatter& s) {
  const Vec3 size(s.Range(5.0f, 7.0f), 3.0f, s.Range(4.0f, 5.5f));
  const float yaw = s.Range(-20, 20);
  const Color wall = Shade(look.trunk, s.Range(1.1f, 1.4f));
  b.Add(Box(size, wall), at + Vec3(0, size.y * 0.5f, 0), Vec3(0, yaw, 0));
  const Color roof = snowy ? kSnow : look.accent;
  // Two roof slopes from two wedges standing back to back.
  const Vec3 half(size.x + 0.6f, 1.8f, size.z * 0.5f + 0.4f);
  // The builder turns a part about its own centre, so offsets from the cabin's middle have to be
  // turned by hand. At yaw 0, along is +z and (c, 0, -sn) is +x.
  const float c = std::cos(yaw * 0.0174533f), sn = std::sin(yaw * 0.0174533f);
  const Vec3 along(sn, 0, c);
  // A wedge is tall at its back (-z), so each one turns its back to the ridge.
  b.Add(Wedge(half, roof), at + Vec3(0, size.y + 0.9f, 0) + along * (half.z * 0.5f),
        Vec3(0, yaw, 0));
  // The half turn sets this wedge's tall back against the other one's. Each reaches from the ridge
  // to 0.4 m beyond its wall.
  b.Add(Wedge(half, roof), at + Vec3(0, size.y + 0.9f, 0) - along * (half.z * 0.5f),
        Vec3(0, yaw + 180, 0));
  b.Add(Box({0.9f, 1.8f, 0.08f}, Shade(look.trunk, 0.6f)),
        at + Vec3(0, 0.9f, 0) - along * (size.z * 0.5f + 0.02f), Vec3(0, yaw, 0));
  // Shifted along the cabin's own x by 0.3 of its width, at least 1.5 m, which clears the door.
  b.Add(Box({0.8f, 0.7f, 0.08f}, Color::Rgb(250, 214, 140)),
        at + Vec3(0, 1.8f, 0) - along * (size.z * 0.5f + 0.02f) + Vec3(c, 0, -sn) * (size.x * 0.3f),
        Vec3(0, yaw, 0));
}

void AddGantry(MeshBuilder& b, float z, const MapLook& look) {
  (void)look;
  for (float x : {-11.5f, 11.5f}) b.Add(Box({0.5f, 7.6f, 0.5f}, kSteel), Vec3(x, 3.8f, z));
  // 0.5 m longer than the distance between the legs' centres, so its ends are flush with their
  // outer faces.
  b.Add(Box({23.5f, 0.6f, 0.6f}, kSteel), Vec3(0, 7.3f, z));
  const Color board = Color::Rgb(24, 104, 64);
  // Hung in front of the beam on the -z side, with the lower edge 5.2 m above the road.
  b.Add(Box({7.0f, 2.4f, 0.2f}, board), Vec3(-4.0f, 6.4f, z - 0.45f));
  b.Add(Box({6.0f, 2.4f, 0.2f}, board), Vec3(4.5f, 6.4f, z - 0.45f));
  const Color text = Color::Rgb(236, 240, 236);
  // Rows of "lettering": pale bars, and an arrow block on each board.
  for (float y : {6.9f, 6.2f}) {
    // Centred 0.02 m in front of the board's face, so the bar is partly sunk and stands 0.045 m
    // proud.
    b.Add(Box({4.6f, 0.28f, 0.05f}, text), Vec3(-4.6f, y, z - 0.57f));
    b.Add(Box({3.6f, 0.28f, 0.05f}, text), Vec3(4.0f, y, z - 0.57f));
  }
  b.Add(Box({0.5f, 1.4f, 0.05f}, text), Vec3(-1.3f, 6.4f, z - 0.57f));
  b.Add(Box({0.5f, 1.4f, 0.05f}, text), Vec3(6.8f, 6.4f, z - 0.57f));
}

void AddRoadSign(MeshBuilder& b, const Vec3& at, const MapLook& look) {
  b.Add(Cylinder(0.07f, 2.6f, 6, kSteel), at + Vec3(0, 1.3f, 0));
  b.Add(Box({1.3f, 0.9f, 0.06f}, look.accent), at + Vec3(0, 2.6f, 0));
  // Each plate is slightly thicker and set slightly forward, so the -z faces lie at -0.03, -0.04
  // and -0.05 and the smaller plate shows on top.
  b.Add(Box({1.1f, 0.7f, 0.07f}, kSnow), at + Vec3(0, 2.6f, -0.005f));
  b.Add(Box({0.7f, 0.16f, 0.08f}, look.accent), at + Vec3(0, 2.7f, -0.01f));
}

void AddSnowBank(MeshBuilder& b, const Vec3& at, float length, Scatter& s) {
  // The 90 degree yaw turns the ball's long x axis to run along the road. A length of 10 reaches 5
  // m each way from the centre, and half the height is buried.
  b.Add(Ball(1.0f, 3, 8, Shade(kSnow, s.Range(0.94f, 1.0f))), at, Vec3(0, 90, 0),
        Vec3(length * 0.5f, s.Range(0.45f, 0.7f), s.Range(1.0f, 1.4f)));
}

}  // namespace content::bike_race

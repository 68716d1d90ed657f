/*
 * Builds the meshes of a race map from its RaceLook: road segments, their unlit glow, the lamps'
 * light pools and the far backdrop. A segment runs from z = 0 to length, and what stands beside
 * the road is placed outwards from edge, half the road's width. The look's scenery picks which
 * function adds shapes to the MeshBuilder, with sizes and places drawn from a seeded Scatter. The
 * glow and the light pools can come back null, so callers have to check them.
 */
#include "content/car/race/race_scenery.h"

#include <cmath>
#include <random>

#include "content/kit/mesh_builder.h"
#include "content/kit/models.h"

namespace content::car_race {

namespace {

RoadStyle StyleOf(const RaceLook& look) {
  RoadStyle s;
  s.asphalt = look.asphalt;
  s.shoulderColor = look.shoulder;
  s.line = look.line;
  s.centreLine = look.centreLine;
  s.ground = look.ground;
  // Has to match the 8 in BuildSegment's wide ground, whose inner border lies at edge + 8.
  s.verge = 8;
  return s;
}

class Scatter {
 public:
  // Seeds 0 and 1 start the generator at 17 and 7936. The product is an int, so a seed above
  // 271181 would overflow it.
  explicit Scatter(int seed) : rng_(static_cast<unsigned>(seed * 7919 + 17)) {}
  // Each call advances the shared generator, so adding, dropping or moving one changes every later
  // draw from the same Scatter.
  float Range(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }

 private:
  std::mt19937 rng_;
};

// Scales the colour but keeps its alpha. Nothing is clamped: 0.9 times 1.2 gives 1.08.
Color Shade(const Color& c, float k) {
  return {c.r * k, c.g * k, c.b * k, c.a};
}

void Towers(MeshBuilder& b, MeshBuilder* glow, const RaceLook& look, Scatter& s, float length,
            float edge) {
  // Steps are at least 16 and towers at most 16 deep, so neighbours on one side don't overlap.
  // Only the centre is held below length; a tower may overhang the segment's end.
  for (float side : {-1.0f, 1.0f})
    for (float z = 4; z < length; z += s.Range(16, 26)) {
      const float w = s.Range(10, 16), d = s.Range(10, 16), h = s.Range(18, 60);
      // Adding half the width keeps the near wall at least 12 from the edge, however wide the
      // tower is.
      const float x = side * (edge + 12 + w * 0.5f + s.Range(0, 6));
      b.Add(Box({w, h, d}, Shade(look.a, s.Range(0.8f, 1.2f))), {x, h * 0.5f, z});
      if (!glow) continue;
      // Lit windows on the face towards the road.
      const float face = x - side * (w * 0.5f + 0.05f);
      // A tower 18 high gets five rows, at 3, 6.2, 9.4, 12.6 and 15.8; one 10 deep gets four
      // columns. About 55 in 100 windows are lit.
      for (float y = 3; y < h - 2; y += 3.2f)
        for (float wz = -d * 0.5f + 1.5f; wz < d * 0.5f - 1; wz += 2.4f)
          if (s.Range(0, 1) > 0.45f)
            glow->Add(Box({0.1f, 1.4f, 1.2f}, Shade(look.b, s.Range(0.7f, 1.1f))),
                      {face, y, z + wz});
      // About four towers in ten carry a sign, set 0.1 nearer the road so that it stands in front
      // of the windows. It is centred at 12 at most, below the lowest roof at 18.
      if (s.Range(0, 1) > 0.6f)
        glow->Add(Box({0.2f, 1.6f, d * 0.7f}, look.c), {face - side * 0.1f, s.Range(6, 12), z});
    }
}

void Lamps(MeshBuilder& b, MeshBuilder* glow, float length, float edge) {
  for (float side : {-1.0f, 1.0f})
    for (float z = 10; z < length; z += 33.3f) {
      b.Add(Cylinder(0.12f, 8, 6, Color::Rgb(70, 72, 80)), {side * (edge + 1.2f), 4, z});
      b.Add(Box({2.4f, 0.15f, 0.3f}, Color::Rgb(70, 72, 80)), {side * (edge + 0.1f), 8, z});
      if (glow)
        glow->Add(Box({0.9f, 0.12f, 0.5f}, Color::Rgb(255, 200, 110)),
                  {side * (edge - 0.6f), 7.9f, z});
    }
}

void Coast(MeshBuilder& b, const RaceLook& look, Scatter& s, float length, float edge) {
  // The sea from the left barrier's beach out to the horizon.
  b.Add(Plane({300, length}, 1, 1, look.a), {-edge - 16 - 150, -0.4f, length * 0.5f});
  // The sand spans 2 to 16 beyond the left edge and ends where the sea begins; the sea lies lower,
  // at -0.4.
  b.Add(Plane({14, length}, 1, 1, Color::Rgb(236, 220, 176)), {-edge - 9, -0.05f, length * 0.5f});
  for (float z = 5; z < length; z += s.Range(10, 18)) {
    const float x = edge + s.Range(4, 16);
    const float h = s.Range(6, 9);
    b.Add(Cylinder(0.22f, h, 6, look.c), {x, h * 0.5f, z}, {0, 0, s.Range(-8, 8)});
    // Each leaf is a box centred on the trunk, so it sticks out on both sides; turns of 72 degrees
    // spread the five evenly.
    for (int leaf = 0; leaf < 5; ++leaf)
      b.Add(Box({3.2f, 0.12f, 0.7f}, look.b), {x, h, z}, {s.Range(-25, -10), leaf * 72.0f, 0});
  }
  // The nearest wall is 19 from the edge, behind the trunks, which stand at most 16 out.
  for (float z = 12; z < length; z += s.Range(25, 40))
    b.Add(Box({6, 3.2f, 7}, Color::Rgb(246, 240, 228)), {edge + s.Range(22, 34), 1.6f, z});
}

void Forest(MeshBuilder& b, const RaceLook& look, Scatter& s, float length, float edge) {
  for (float side : {-1.0f, 1.0f})
    for (float z = 2; z < length; z += s.Range(3, 6)) {
      const float x = side * (edge + s.Range(3, 28));
      const float h = s.Range(9, 16);
      b.Add(Cylinder(0.28f, h * 0.3f, 5, look.b), {x, h * 0.15f, z});
      for (int tier = 0; tier < 3; ++tier) {
        // For h = 12 the radii are 2.2, 1.6 and 1.0, and the tiers span 2.4 to 6, 5.04 to 8.64 and
        // 7.68 to 11.28. The overlaps, and a trunk reaching 3.6, leave no gaps.
        const float r = (2.2f - tier * 0.6f) * h / 12;
        b.Add(Cylinder(r, h * 0.3f, 6, Shade(look.a, 1 + tier * 0.08f)),
              {x, h * (0.35f + tier * 0.22f), z});
      }
    }
  for (float z = 7; z < length; z += s.Range(20, 30))
    b.Add(BevelledBox({2.2f, 1.2f, 1.8f}, 0.4f, look.c), {edge + s.Range(2, 5), 0.5f, z});
}

void Canyon(MeshBuilder& b, const RaceLook& look, Scatter& s, float length, float edge) {
  for (float side : {-1.0f, 1.0f}) {
    for (float z = 0; z < length; z += s.Range(18, 30)) {
      const float w = s.Range(14, 30), h = s.Range(14, 34);
      const float x = side * (edge + 20 + w * 0.5f + s.Range(0, 20));
      b.Add(Box({w, h, s.Range(16, 28)}, look.a), {x, h * 0.5f, z});
      // The band is 0.4 wider than the rock, so its ends stand 0.2 proud instead of sharing the
      // rock's faces. Its depth of 16 is the least a rock can have.
      b.Add(Box({w + 0.4f, 2.0f, 16}, look.b), {x, h * 0.6f, z});
    }
    for (float z = 5; z < length; z += s.Range(12, 20)) {
      const float h = s.Range(3, 9);
      b.Add(Cylinder(s.Range(0.8f, 1.6f), h, 6, look.b),
            {side * (edge + s.Range(4, 14)), h * 0.5f, z});
      b.Add(BevelledBox({1.4f, 0.7f, 1.4f}, 0.3f, look.c),
            {side * (edge + s.Range(2, 8)), 0.3f, z + 4});
    }
  }
}

}  // namespace

float RoadHalfWidth() {
  // Uses a default RoadStyle, so no look is needed. If StyleOf ever sets a field that RoadWidth
  // reads, this value will part from the edge the builders use.
  return RoadWidth(RoadStyle{}) * 0.5f;
}

// On the Coast the wide ground is left out on the left, where it would cover the lower sea.
std::shared_ptr<platform::Mesh> BuildSegment(const RaceLook& look, int seed, float length) {
  const RoadStyle style = StyleOf(look);
  const float edge = RoadWidth(style) * 0.5f;
  MeshBuilder b;
  b.Add(RoadSegment(length, style));
  // Wide ground beyond the verges.
  for (float side : {-1.0f, 1.0f})
    if (!(look.scenery == Scenery::Coast && side < 0))
      b.Add(Plane({120, length}, 1, 1, Shade(look.ground, 0.94f)),
            {side * (edge + 8 + 60), -0.02f, length * 0.5f});
  const Mesh barrier = Barrier(length, look.barrierRail, look.barrierPost);
  b.Add(barrier, {-edge - 0.3f, 0, 0});
  b.Add(barrier, {edge + 0.3f, 0, 0});
  Scatter s(seed);
  switch (look.scenery) {
    case Scenery::City:
      Towers(b, nullptr, look, s, length, edge);
      Lamps(b, nullptr, length, edge);
      break;
    case Scenery::Coast:
      Coast(b, look, s, length, edge);
      break;
    case Scenery::Forest:
      Forest(b, look, s, length, edge);
      break;
    case Scenery::Canyon:
      Canyon(b, look, s, length, edge);
      break;
  }
  return b.Build();
}

std::shared_ptr<platform::Mesh> BuildSegmentGlow(const RaceLook& look, int seed, float length) {
  if (look.scenery != Scenery::City) return nullptr;
  const float edge = RoadWidth(StyleOf(look)) * 0.5f;
  // Towers and Lamps always write their solid parts; plain takes them and is dropped, since
  // BuildSegment already has them.
  MeshBuilder plain, glow;
  Scatter s(seed);  // the same draws as the segment: the windows sit on its towers
  Towers(plain, &glow, look, s, length, edge);
  Lamps(plain, &glow, length, edge);
  return glow.Build();
}

// Each lamp's pool of light: a disc whose warmth fades to nothing at its rim,
// blended over the asphalt and whatever drives through it (an opaque patch
// reads as paint on the road).
std::shared_ptr<platform::Mesh> BuildSegmentLightPools(const RaceLook& look, float length) {
  if (!look.lamps) return nullptr;
  const float edge = RoadWidth(StyleOf(look)) * 0.5f;
  constexpr int kRim = 20;
  const Color centre{1.0f, 0.80f, 0.48f, 0.30f}, rim{1.0f, 0.74f, 0.40f, 0.0f};
  Mesh m;
  for (float side : {-1.0f, 1.0f})
    for (float z = 10; z < length; z += 33.3f) {
      // Raised 0.02 so that the disc doesn't fight with the asphalt for the same depth.
      const Vec3 at{side * (edge - 3.2f), 0.02f, z};
      // Indices count from the start of the whole mesh, so each disc adds the vertices before it:
      // 21 per lamp, a centre and 20 rim points.
      const auto base = static_cast<std::uint32_t>(m.vertices.size());
      m.vertices.push_back(at);
      m.colors.push_back(centre);
      for (int i = 0; i < kRim; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kRim;
        m.vertices.push_back(at + Vec3(3.4f * std::cos(a), 0, 4.6f * std::sin(a)));
        m.colors.push_back(rim);
      }
      // The remainder closes the ring: the last triangle joins rim point 19 to point 0. Taking b
      // before a makes the triangle face up, like the normals set below.
      for (int i = 0; i < kRim; ++i) {
        const std::uint32_t a = base + 1 + static_cast<std::uint32_t>(i);
        const std::uint32_t b = base + 1 + static_cast<std::uint32_t>((i + 1) % kRim);
        m.indices.insert(m.indices.end(), {base, b, a});
      }
    }
  m.normals.assign(m.vertices.size(), Vec3(0, 1, 0));
  m.MarkChanged();  // its bounds, which the renderer culls by
  return std::make_shared<Mesh>(std::move(m));
}

std::shared_ptr<platform::Mesh> BuildBackdrop(const RaceLook& look) {
  MeshBuilder b;
  // A fixed seed, so a look gets the same backdrop each time.
  Scatter s(99);
  const Color farGround = Shade(look.ground, 0.85f);
  switch (look.scenery) {
    case Scenery::City:
      // Lies below the segments' ground at -0.02, so the near ground covers it.
      b.Add(Plane({1600, 1600}, 1, 1, farGround), {0, -0.2f, 300});
      for (float x = -700; x < 700; x += s.Range(30, 60)) {
        const float h = s.Range(40, 160);
        // Keeps the view down the road open: with boxes up to 45 wide, at least 97.5 stays clear
        // on either side.
        if (std::abs(x) < 120) continue;
        b.Add(Box({s.Range(25, 45), h, 30}, Shade(look.a, 0.7f)), {x, h * 0.5f, s.Range(500, 650)});
      }
      break;
    case Scenery::Coast:
      b.Add(Plane({800, 1600}, 1, 1, farGround), {400, -0.2f, 300});
      b.Add(Plane({1600, 1600}, 1, 1, Shade(look.a, 0.95f)), {-800, -0.5f, 300});
      for (float x = 60; x < 700; x += s.Range(50, 90)) {
        const float h = s.Range(30, 80);
        // Sunk by 10, so a hill 30 high shows 20 above zero.
        b.Add(Cylinder(s.Range(40, 70), h, 7, Shade(look.b, 0.7f)),
              {x, h * 0.5f - 10, s.Range(450, 600)});
      }
      break;
    case Scenery::Forest:
      b.Add(Plane({1600, 1600}, 1, 1, farGround), {0, -0.2f, 300});
      for (float x = -600; x < 600; x += s.Range(40, 70)) {
        if (std::abs(x) < 60) continue;
        const float h = s.Range(40, 90);
        b.Add(Cylinder(s.Range(30, 50), h, 6, Shade(look.a, 0.9f)),
              {x, h * 0.5f, s.Range(220, 300)});
      }
      break;
    case Scenery::Canyon:
      b.Add(Plane({1600, 1600}, 1, 1, farGround), {0, -0.2f, 300});
      for (float x = -700; x < 700; x += s.Range(60, 120)) {
        if (std::abs(x) < 80) continue;
        const float h = s.Range(50, 140), w = s.Range(60, 140), z = s.Range(420, 600);
        b.Add(Box({w, h, 80}, Shade(look.a, 0.85f)), {x, h * 0.5f, z});
        b.Add(Box({w + 1, 6, 81}, Shade(look.b, 0.9f)), {x, h * 0.7f, z});
      }
      break;
  }
  return b.Build();
}

}  // namespace content::car_race

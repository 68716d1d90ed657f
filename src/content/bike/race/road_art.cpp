/*
 * Builds the static geometry of a stretch of road and its horizon as single vertex-coloured
 * meshes. For a segment, one Scatter seeded from the map and the segment is handed by reference
 * through each step: the flat quads go into a plain Mesh, which is then poured into a MeshBuilder
 * along with the barriers and one set of props. Since the steps share that stream, an added,
 * removed or reordered draw shifts everything placed after it. The result must depend on the
 * arguments alone, because the race scene may build the same mesh again for a new GL context.
 */
#include "content/bike/race/road_art.h"

#include <cmath>

#include "content/bike/race/art_shapes.h"
#include "content/bike/race/race_layout.h"
#include "content/bike/race/scatter.h"
#include "content/bike/race/scenery_art.h"
#include "content/kit/mesh_builder.h"

namespace content::bike_race {

namespace {

constexpr float L = kSegmentLength;
const Vec3 kUp{0, 1, 0};

// Linear blend that leaves t unclamped: 0 gives a, 1 gives b. Alpha is set to 1 whatever the
// inputs hold.
Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// A flat rectangle on the ground between x0..x1 and z0..z1 at height y.
void GroundQuad(Mesh& m, float x0, float x1, float z0, float z1, float y, const Color& c) {
  AddQuad(m, {x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}, kUp, c);
}

void AddRoadSurface(Mesh& m, const MapLook& look, Scatter& s) {
  // Resurfaced stretches in a slightly different grey.
  for (float z = 0; z < L; z += 10.0f) {
    // One draw per 10 m strip, whichever colour wins. The strips only end flush with the segment
    // because its length is a multiple of 10.
    const Color c = s.Chance(0.3f) ? Mix(look.asphalt, look.asphaltPatch, 0.45f) : look.asphalt;
    GroundQuad(m, -kAsphaltHalfWidth, kAsphaltHalfWidth, z, z + 10.0f, 0, c);
  }
  // Dashes between the lanes: 4 m painted, 6 m gap; the period divides the
  // segment length, so the dashes run on across segment joins.
  for (int lane = 0; lane + 1 < kLaneCount; ++lane) {
    const float x = (kLaneX[lane] + kLaneX[lane + 1]) * 0.5f;
    // The first dash covers 3 to 7 m, so 3 m stay bare at each end of the segment and two joined
    // segments show the usual 6 m gap. The 0.02 m lift keeps the paint from flickering into the
    // asphalt.
    for (float z = 3.0f; z < L; z += 10.0f)
      GroundQuad(m, x - 0.09f, x + 0.09f, z, z + 4.0f, 0.02f, look.lanePaint);
  }
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * (kAsphaltHalfWidth - 0.35f);
    GroundQuad(m, x - 0.13f, x + 0.13f, 0, L, 0.02f, look.edgePaint);
  }
}

void AddShouldersAndGround(Mesh& m, const MapLook& look, Scatter& s) {
  for (float side : {-1.0f, 1.0f}) {
    // Takes distances from the centre line. Mirroring to the left swaps their order (5 and 7
    // become -5 and -7), so min and max put the smaller x first again.
    const auto span = [&](float a, float b, float y, const Color& c) {
      GroundQuad(m, std::min(side * a, side * b), std::max(side * a, side * b), 0, L, y, c);
    };
    span(kAsphaltHalfWidth, kWallInnerX + 0.6f, 0.0f, look.shoulder);
    // Starts exactly where the shoulder ends, as both lie at height 0 and would flicker if they
    // overlapped. Beyond 95 m the far ground takes over, which the race scene hangs 0.3 m lower.
    span(kWallInnerX + 0.6f, 95.0f, 0.0f, look.ground);
    // Patches of a second ground colour break up the plain.
    for (int i = 0; i < 5; ++i) {
      const float x = s.Range(13.0f, 80.0f), w = s.Range(4.0f, 16.0f);
      // The start stops 12 m short of the end and the depth is at most 12 m, so a patch never runs
      // into the next segment. Patches may overlap each other unseen, being alike in height and
      // colour.
      const float z = s.Range(0.0f, L - 12.0f), d = s.Range(6.0f, 12.0f);
      GroundQuad(m, std::min(side * x, side * (x + w)), std::max(side * x, side * (x + w)), z,
                 z + d, 0.03f, look.groundPatch);
    }
  }
}

// Only the visible barrier. The walls that collide are separate volumes travelling with the
// player, whose inner face is at kWallInnerX, so moving one means moving the other.
void AddBarriers(MeshBuilder& b, const MapLook& look) {
  for (float side : {-1.0f, 1.0f}) {
    if (look.barrier == Barrier::Concrete) {
      b.Add(Box({0.9f, 0.25f, L}, Shade(look.barrierMain, 0.9f)),
            Vec3(side * (kWallInnerX + 0.35f), 0.125f, L * 0.5f));
      b.Add(Box({0.5f, 0.95f, L}, look.barrierMain),
            Vec3(side * (kWallInnerX + 0.35f), 0.475f, L * 0.5f));
      // 0.02 m wider than the wall it wraps, so the stripe stands 0.01 m proud on both faces
      // instead of sharing their plane.
      b.Add(Box({0.52f, 0.1f, L}, look.barrierTrim),
            Vec3(side * (kWallInnerX + 0.35f), 0.86f, L * 0.5f));
    } else {
      // Starting half a step in keeps the 3.5 m spacing across a join, provided the segment length
      // is a multiple of 3.5.
      for (float z = 1.75f; z < L; z += 3.5f)
        b.Add(Box({0.16f, 0.85f, 0.16f}, look.barrierTrim),
              Vec3(side * (kWallInnerX + 0.3f), 0.425f, z));
      // The rail's back is 0.20 m beyond the wall line and the posts begin at 0.22 m, so it runs
      // in front of them. Its top, at 0.79 m, is where the cap strip below begins.
      b.Add(Box({0.08f, 0.34f, L}, look.barrierMain),
            Vec3(side * (kWallInnerX + 0.16f), 0.62f, L * 0.5f));
      b.Add(Box({0.1f, 0.06f, L}, Shade(look.barrierMain, 0.75f)),
            Vec3(side * (kWallInnerX + 0.16f), 0.82f, L * 0.5f));
    }
  }
}

// A point beside the road: side -1 or 1, distance from the centre line.
Vec3 Beside(float side, float x, float z) {
  return {side * x, 0, z};
}

void AddDesertProps(MeshBuilder& b, const MapLook& look, Scatter& s) {
  for (float z : {10.0f, 45.0f}) AddTelegraphPole(b, Beside(-1, 15.0f, z), look);
  for (float side : {-1.0f, 1.0f}) {
    for (int i = 0; i < 5; ++i)
      AddCactus(b, Beside(side, s.Range(13.0f, 60.0f), s.Range(0, L)), look, s);
    for (int i = 0; i < 4; ++i)
      AddRock(b, Beside(side, s.Range(14.0f, 85.0f), s.Range(0, L)), s.Range(1.0f, 3.2f), look, s);
    for (int i = 0; i < 6; ++i)
      AddBush(b, Beside(side, s.Range(11.5f, 50.0f), s.Range(0, L)), look, s);
  }
  if (s.Chance(0.35f)) AddRoadSign(b, Beside(1, 11.6f, s.Range(5, L - 5)), look);
}

void AddHighwayProps(MeshBuilder& b, const MapLook& look, Scatter& s, int segment) {
  // The two sides are staggered by 17.5 m, so lamps alternate left and right along the road.
  for (float z : {0.0f, 35.0f}) AddStreetLamp(b, Beside(-1, 10.7f, z), look);
  for (float z : {17.5f, 52.5f}) AddStreetLamp(b, Beside(1, 10.7f, z), look);
  // Segments 1, 4, 7 and so on carry a gantry. It draws nothing from the stream, so the trees keep
  // their places if this condition changes.
  if (segment % 3 == 1) AddGantry(b, 40.0f, look);
  for (float side : {-1.0f, 1.0f}) {
    for (int i = 0; i < 6; ++i)
      AddRoundTree(b, Beside(side, s.Range(14.0f, 45.0f), s.Range(0, L)), look, s);
    for (int i = 0; i < 5; ++i)
      AddPine(b, Beside(side, s.Range(22.0f, 75.0f), s.Range(0, L)), false, look, s);
    for (int i = 0; i < 4; ++i)
      AddBush(b, Beside(side, s.Range(12.0f, 30.0f), s.Range(0, L)), look, s);
  }
}

void AddDuneProps(MeshBuilder& b, const MapLook& look, Scatter& s, int segment) {
  if (segment % 2 == 0) AddPylon(b, Beside(1, 42.0f, 20.0f), look);
  for (float side : {-1.0f, 1.0f}) {
    for (int i = 0; i < 4; ++i)
      AddDune(b, Beside(side, s.Range(26.0f, 90.0f), s.Range(0, L)), s.Range(6.0f, 14.0f), look, s);
    for (int i = 0; i < 3; ++i)
      AddRock(b, Beside(side, s.Range(14.0f, 60.0f), s.Range(0, L)), s.Range(0.8f, 2.4f), look, s);
    for (int i = 0; i < 8; ++i)
      AddGrassTuft(b, Beside(side, s.Range(11.5f, 40.0f), s.Range(0, L)), look, s);
  }
  if (s.Chance(0.3f)) AddRoadSign(b, Beside(-1, 11.6f, s.Range(5, L - 5)), look);
}

void AddWinterProps(MeshBuilder& b, const MapLook& look, Scatter& s) {
  for (float side : {-1.0f, 1.0f}) {
    // The step is itself a draw, so the number of banks varies, and with it how far the stream has
    // moved on before the pines.
    for (float z = 4.0f; z < L; z += s.Range(10.0f, 16.0f))
      AddSnowBank(b, Beside(side, s.Range(11.0f, 12.0f), z), s.Range(6.0f, 12.0f), s);
    for (int i = 0; i < 8; ++i)
      AddPine(b, Beside(side, s.Range(14.0f, 75.0f), s.Range(0, L)), true, look, s);
    for (int i = 0; i < 2; ++i)
      AddRock(b, Beside(side, s.Range(16.0f, 70.0f), s.Range(0, L)), s.Range(1.0f, 2.5f), look, s);
  }
  if (s.Chance(0.4f))
    AddCabin(b, Beside(s.Chance(0.5f) ? -1 : 1, s.Range(30, 50), 35), true, look, s);
}

}  // namespace

std::shared_ptr<Mesh> BuildSegmentMesh(const MapLook& look, int mapId, int segment) {
  // Neighbouring segments and maps get different seeds: map 0 gives 7 and 38 for segments 0 and 1,
  // map 1 starts at 984.
  Scatter s(static_cast<std::uint32_t>(mapId * 977 + segment * 31 + 7));
  Mesh flat;
  AddRoadSurface(flat, look, s);
  AddShouldersAndGround(flat, look, s);
  MeshBuilder b;
  b.Add(flat);
  AddBarriers(b, look);
  // There is no default, so a new Scenery value yields a road with barriers but no props until it
  // gets a case.
  switch (look.scenery) {
    case Scenery::Desert:
      AddDesertProps(b, look, s);
      break;
    case Scenery::Highway:
      AddHighwayProps(b, look, s, segment);
      break;
    case Scenery::Dunes:
      AddDuneProps(b, look, s, segment);
      break;
    case Scenery::Winter:
      AddWinterProps(b, look, s);
      break;
  }
  auto mesh = b.Build();
  mesh->MarkChanged();
  return mesh;
}

std::shared_ptr<Mesh> BuildFarGround(const MapLook& look) {
  // The race scene centres this 500 m ahead of the player, so its 1400 m reach from 200 m behind
  // to 1200 m ahead.
  auto mesh = std::make_shared<Mesh>(Plane({1600, 1400}, 1, 1, look.ground));
  mesh->MarkChanged();
  return mesh;
}

std::shared_ptr<Mesh> BuildSkyline(const MapLook& look, int mapId) {
  Scatter s(static_cast<std::uint32_t>(mapId * 131 + 5));
  MeshBuilder b;
  for (float side : {-1.0f, 1.0f}) {
    // Steps of 45 to 80 m give six to ten shapes a side. Positions are relative to the player,
    // with whom the mesh travels.
    for (float z = 60.0f; z < 480.0f; z += s.Range(45.0f, 80.0f)) {
      const Vec3 at(side * s.Range(190.0f, 300.0f), 0, z);
      const Color c = Shade(look.far, s.Range(0.9f, 1.08f));
      switch (look.scenery) {
        case Scenery::Desert: {
          const Vec3 size(s.Range(50, 110), s.Range(22, 55), s.Range(40, 80));
          // Sunk 2 m into the ground. A 40 m mesa tops out at 38 m, and its 3 m cap spans 36 to 39
          // m.
          b.Add(BevelledBox(size, 4.0f, c), at + Vec3(0, size.y * 0.5f - 2, 0),
                Vec3(0, s.Range(-20, 20), 0));
          b.Add(BevelledBox({size.x * 0.96f, 3.0f, size.z * 0.96f}, 1.0f, look.farCap),
                at + Vec3(0, size.y - 2.5f, 0), Vec3(0, 0, 0));
          break;
        }
        case Scenery::Highway:
          // A unit ball centred on the ground, so the scale gives half-widths and height, and the
          // lower half stays buried.
          b.Add(Ball(1.0f, 4, 10, c), at, Vec3(0, s.Range(0, 90), 0),
                Vec3(s.Range(70, 130), s.Range(25, 50), s.Range(50, 90)));
          break;
        case Scenery::Dunes:
          b.Add(Ball(1.0f, 4, 10, c), at, Vec3(0, s.Range(0, 90), 0),
                Vec3(s.Range(80, 150), s.Range(18, 40), s.Range(50, 90)));
          break;
        case Scenery::Winter: {
          const float h = s.Range(70, 140), r = h * s.Range(0.8f, 1.1f);
          // Kept in a variable because peak and cap must turn alike for their five sides to line
          // up.
          const float yaw = s.Range(0, 70);
          b.Add(Frustum(r, 0, h, 5, c), at + Vec3(0, h * 0.5f - 3, 0), Vec3(0, yaw, 0));
          // The cap a little wider than the peak it sits on, so it never flickers into it.
          b.Add(Frustum(r * 0.39f, 0, h * 0.37f, 5, look.farCap),
                at + Vec3(0, h * 0.815f - 2.6f, 0), Vec3(0, yaw, 0));
          break;
        }
      }
    }
  }
  auto mesh = b.Build();
  mesh->MarkChanged();
  return mesh;
}

}  // namespace content::bike_race

#include "content/kit/mesh_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "content/kit/models.h"

namespace {

using namespace content;

// Every triangle's winding agrees with its normal (the renderer culls by
// winding), and on a convex solid every normal points away from the inside.
void ExpectFacesOutward(const Mesh& m, const char* name, bool convex = true) {
  ASSERT_TRUE(m.IsValid()) << name;
  ASSERT_GT(m.triangleCount(), 0) << name;
  // The average of the vertices lies inside a convex solid.
  Vec3 centre(0);
  for (const Vec3& v : m.vertices) centre += v;
  centre /= float(m.vertices.size());
  for (std::size_t i = 0; i < m.indices.size(); i += 3) {
    const Vec3 a = m.vertices[m.indices[i]], b = m.vertices[m.indices[i + 1]],
               c = m.vertices[m.indices[i + 2]];
    const Vec3 n = m.normals[m.indices[i]];
    const Vec3 face = glm::cross(b - a, c - a);
    EXPECT_GT(glm::dot(face, n), 0) << name << " triangle " << i / 3;
    if (convex) {
      EXPECT_GT(glm::dot((a + b + c) / 3.0f - centre, n), 0) << name << " triangle " << i / 3;
    }
  }
}

TEST(Primitives, SolidsAreClosedOutwardAndSizedAsAsked) {
  struct Case {
    const char* name;
    Mesh mesh;
    Vec3 size;
  };
  const Case cases[] = {
      {"box", Box({2, 1, 4}), {2, 1, 4}},
      {"bevelled box", BevelledBox({2, 1, 4}, 0.2f), {2, 1, 4}},
      {"bevel too large", BevelledBox({1, 1, 1}, 5), {1, 1, 1}},
      {"cylinder", Cylinder(0.5f, 2, 8), {1, 2, 1}},
      {"wedge", Wedge({1, 1, 2}), {1, 1, 2}},
  };
  for (const Case& c : cases) {
    ExpectFacesOutward(c.mesh, c.name);
    const Vec3 size = c.mesh.bounds().size();
    EXPECT_NEAR(size.x, c.size.x, 0.02f) << c.name;
    EXPECT_NEAR(size.y, c.size.y, 1e-4f) << c.name;
    EXPECT_NEAR(size.z, c.size.z, 0.02f) << c.name;
  }
}

TEST(Primitives, PlaneFacesUpWithUvsAcrossIt) {
  const Mesh p = Plane({4, 10}, 2, 5, {}, {1, 3});
  ASSERT_TRUE(p.IsValid());
  EXPECT_EQ(p.triangleCount(), 2 * 2 * 5);
  for (std::size_t i = 0; i < p.indices.size(); i += 3) {
    const Vec3 a = p.vertices[p.indices[i]], b = p.vertices[p.indices[i + 1]],
               c = p.vertices[p.indices[i + 2]];
    EXPECT_GT(glm::cross(b - a, c - a).y, 0);
  }
  EXPECT_EQ(p.uvs.back(), Vec2(1, 3));
}

TEST(MeshBuilder, MergesPlacedPaintedPartsIntoOneMesh) {
  MeshBuilder b;
  const Mesh box = Box({1, 1, 1}, Color::Rgb(0, 0, 255));
  b.Add(box, {10, 0, 0});
  b.AddPainted(box, Color::Rgb(255, 0, 0), {0, 5, 0}, {0, 90, 0}, {2, 2, 2});
  const Mesh& m = b.mesh();
  ASSERT_EQ(m.vertices.size(), 2 * box.vertices.size());
  EXPECT_EQ(m.colors.front(), Color::Rgb(0, 0, 255));  // kept its own colour
  EXPECT_EQ(m.colors.back(), Color::Rgb(255, 0, 0));   // painted
  EXPECT_NEAR(m.bounds().max.x, 10.5f, 1e-4f);
  EXPECT_NEAR(m.bounds().max.y, 6.0f, 1e-4f);  // scaled by 2 around y = 5
  ExpectFacesOutward(b.mesh(), "merged", /*convex=*/false);
}

TEST(MeshAppend, MirroringKeepsFacesOutward) {
  Mesh m;
  m.Append(Box({1, 1, 1}), glm::scale(platform::Mat4(1.0f), Vec3(-1, 1, 1)));
  ExpectFacesOutward(m, "mirrored box");
}

// Appends grow the bounds by the new part only; they must still equal a full
// measurement, also when vertices were added by hand in between (no
// MarkChanged) and when the mesh was emptied and refilled.
TEST(MeshAppend, BoundsMatchAFullMeasurementAfterEveryStep) {
  const auto measured = [](const Mesh& m) {
    Mesh copy;
    copy.vertices = m.vertices;
    copy.MarkChanged();
    return copy.bounds();
  };
  const auto moved = [](Vec3 by) { return glm::translate(platform::Mat4(1.0f), by); };
  const std::vector<std::function<void(Mesh&)>> steps = {
      [&](Mesh& m) {
        m.Append(Box({1, 1, 1}), moved({3, 0, 0}));
      },
      [&](Mesh& m) {
        m.Append(Box({2, 1, 1}), moved({-5, 2, 0}));
      },
      [&](Mesh& m) {
        m.Append(Box({1, 1, 1}));
      },  // inside: nothing grows
      [&](Mesh& m) {
        m.vertices.push_back({0, 0, 40});
      },
      [&](Mesh& m) {
        m.Append(Box({1, 1, 1}), moved({0, -9, 0}));
      },
      [&](Mesh& m) {
        m.vertices.clear();
        m.indices.clear();
        m.normals.clear();
        m.colors.clear();
        m.MarkChanged();
      },
      [&](Mesh& m) {
        m.Append(Box({1, 1, 1}), moved({7, 7, 7}));
      },
  };
  Mesh m;
  std::uint64_t version = m.version();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i](m);
    if (m.vertices.empty()) continue;
    if (i == 3) continue;  // a hand edit is seen at the next append or MarkChanged
    EXPECT_EQ(m.bounds().min, measured(m).min) << "step " << i;
    EXPECT_EQ(m.bounds().max, measured(m).max) << "step " << i;
    EXPECT_GT(m.version(), version) << "step " << i;
    version = m.version();
  }
}

TEST(MeshAppend, MixedOptionalArraysArePaddedToMatch) {
  Mesh bare;  // positions and indices only
  bare.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  bare.indices = {0, 2, 1};
  Mesh m;
  m.Append(bare);
  m.Append(Box({1, 1, 1}, Color::Rgb(9, 9, 9)));
  EXPECT_TRUE(m.IsValid());
  EXPECT_EQ(m.colors.size(), m.vertices.size());
  EXPECT_EQ(m.colors.front(), Color{});  // white where the part had none
}

TEST(Models, RoadMarkingsTileAndLanesSplitTheWidth) {
  RoadStyle style;
  style.lanes = 4;
  const auto lanes = LaneCentres(style);
  ASSERT_EQ(lanes.size(), 4u);
  EXPECT_NEAR(lanes[1] - lanes[0], style.laneWidth, 1e-4f);
  EXPECT_NEAR(lanes[0] + lanes[3], 0, 1e-4f);
  const Mesh road = RoadSegment(45, style);
  ASSERT_TRUE(road.IsValid());
  EXPECT_NEAR(road.bounds().min.z, 0, 1e-4f);
  EXPECT_NEAR(road.bounds().max.z, 45, 1e-4f);
  // The lane paint sits above the asphalt, on the lane boundaries.
  int paintOnBoundary = 0;
  for (std::size_t i = 0; i < road.vertices.size(); ++i)
    if (road.colors[i] == style.line && road.vertices[i].y > 0 &&
        std::abs(std::abs(road.vertices[i].x) - 0.075f) < 1e-3f)
      ++paintOnBoundary;
  EXPECT_GT(paintOnBoundary, 0);
}

TEST(Models, VehiclesStandOnTheGroundFacingForward) {
  struct Case {
    const char* name;
    VehicleModel model;
    float minLength;
  };
  const Case cases[] = {{"car", Car(), 3.5f},
                        {"van", Van(), 4.5f},
                        {"bus", Bus(), 10},
                        {"truck", Truck(), 9},
                        {"bike", MotorbikeWithRider(), 1.8f}};
  for (const Case& c : cases) {
    const Mesh baked = c.model.Baked(Color::Rgb(200, 0, 0));
    ASSERT_TRUE(baked.IsValid()) << c.name;
    EXPECT_NEAR(baked.bounds().min.y, 0, 0.02f) << c.name;
    EXPECT_GE(baked.bounds().size().z, c.minLength) << c.name;
    EXPECT_GT(baked.bounds().size().z, baked.bounds().size().x) << c.name;
    // The paint is white until tinted, so a material colour shows true.
    for (const Color& col : c.model.paint.colors) ASSERT_EQ(col, Color{}) << c.name;
  }
}

}  // namespace

// Ray casts: the nearest solid collider on the mask, never a trigger.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "physics_fixture.h"
#include "platform/core/game_object.h"

namespace physics_test {
namespace {

struct RayCase {
  const char* name;
  Vec3 origin;
  float maxDistance;
  int mask;
  const char* hit;  // "" for no hit
  float distance;
  friend void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }
};

class RayTable : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {};

// Along +z from the origin: a trigger at 3, then boxes 2 deep at 6 (layer 0),
// 11 (layer 2) and 16 (layer 10).
TEST_P(RayTable, HitsNearestOnMask) {
  Box("Trigger", Body::Static, true, {0, 0, 3});
  Box("Near", Body::Static, false, {0, 0, 6}, {2, 1, 2}, 0);
  Box("Middle", Body::Kinematic, false, {0, 0, 11}, {2, 1, 2}, 2);
  Box("Far", Body::Dynamic, false, {0, 0, 16}, {2, 1, 2}, 10);
  Step();
  const RayCase& c = GetParam();
  RaycastHit hit;
  const bool any = Physics::Raycast(c.origin, {0, 0, 1}, c.maxDistance, c.mask, &hit);
  ASSERT_EQ(any, *c.hit != '\0');
  if (!any) return;
  ASSERT_TRUE(hit.collider);
  EXPECT_EQ(hit.gameObject()->name, c.hit);
  EXPECT_NEAR(hit.distance, c.distance, 1e-3);
  EXPECT_NEAR(hit.point.z, c.origin.z + c.distance, 1e-3);
  EXPECT_NEAR(hit.normal.z, -1, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, RayTable,
    ::testing::Values(RayCase{"AllLayers", {0, 0, 0}, 100, kAllLayers, "Near", 5},
                      RayCase{"PoliceScanMask", {0, 0, 0}, 100, 9220, "Middle", 10},
                      RayCase{"OneFarLayer", {0, 0, 0}, 100, LayerBit(10), "Far", 15},
                      RayCase{"LayerWithNothing", {0, 0, 0}, 100, LayerBit(5), "", 0},
                      RayCase{"TooShort", {0, 0, 0}, 4.9f, kAllLayers, "", 0},
                      RayCase{"ExactlyLongEnough", {0, 0, 0}, 5.01f, kAllLayers, "Near", 5},
                      // a ray starting inside a box does not hit that box
                      RayCase{"StartsInside", {0, 0, 6}, 100, kAllLayers, "Middle", 4},
                      RayCase{"BesideEverything", {5, 0, 0}, 100, kAllLayers, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, RaySeesObjectsWhereTheirTransformsAreNow) {
  GameObject* car = Box("Car", Body::Kinematic, false, {0, 0, 50});
  Step();
  car->transform().SetPosition({0, 0, 8});  // moved this frame, before any step
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20, kAllLayers, &hit));
  EXPECT_NEAR(hit.distance, 7, 1e-3);
}

TEST_F(PhysicsTest, RayHeightAndDirectionLength) {
  Box("Wall", Body::Static, false, {0, 0, 10});
  Step();
  RaycastHit hit;
  // A sloping ray: distance along the ray, point at the ray's height there.
  const Vec3 dir(0, 3, 4);  // not unit length; 5 long
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, dir, 100, kAllLayers, &hit));
  EXPECT_NEAR(hit.distance, 9 * 5.0f / 4.0f, 1e-3);
  EXPECT_NEAR(hit.point.y, 9 * 3.0f / 4.0f, 1e-3);
  // Straight down, or a zero direction, meets nothing in the plane.
  EXPECT_FALSE(Physics::Raycast({0, 0, 10}, {0, -1, 0}, 100));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, std::nanf("")));
}

TEST_F(PhysicsTest, StoredHitReadsNullOnceColliderIsGone) {
  GameObject* wall = Box("Wall", Body::Static, false, {0, 0, 10});
  Step();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, &hit));
  Destroy(wall);
  Step();
  EXPECT_FALSE(hit.collider);
  EXPECT_EQ(hit.gameObject(), nullptr);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100));
}

}  // namespace
}  // namespace physics_test

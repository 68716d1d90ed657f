// Euler angles in degrees to a rotation, to the bit: the shortcut for turns
// of zero must give what the three turns multiplied give, signed zeros too.

#include <gtest/gtest.h>

#include <cstring>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace {

using platform::Quat;
using platform::Vec3;

Quat ThreeTurns(float x, float y, float z) {
  const float k = platform::kDegToRad;
  return glm::angleAxis(y * k, Vec3(0, 1, 0)) * glm::angleAxis(x * k, Vec3(1, 0, 0)) *
         glm::angleAxis(z * k, Vec3(0, 0, 1));
}

TEST(EulerDegrees, GivesTheBitsOfItsThreeTurns) {
  struct Case {
    std::string name;
    float x, y, z;
  };
  const std::vector<Case> cases = {
      {"none", 0, 0, 0},
      {"a heading", 0, 175, 0},
      {"a heading back", 0, -5, 0},
      {"a wheel's spin", 37.5f, 0, 0},
      {"a lean", 0, 0, -45},
      {"all three", 25, 160, -12.5f},
      {"negative zeros", -0.0f, 90, -0.0f},
      {"a negative zero heading", 10, -0.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Quat got = platform::EulerDegrees(c.x, c.y, c.z);
    const Quat want = ThreeTurns(c.x, c.y, c.z);
    EXPECT_EQ(std::memcmp(&got, &want, sizeof(Quat)), 0)
        << got.w << " " << got.x << " " << got.y << " " << got.z;
  }
}

}  // namespace

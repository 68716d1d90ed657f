// Euler angles in degrees to a rotation and back, to the bit: the shortcut for
// turns of zero must give what the three turns multiplied give, signed zeros
// too, and an answer kept from an earlier question must be that question's.

#include <gtest/gtest.h>

#include <cmath>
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

TEST(EulerDegrees, AQuestionAskedAgainGetsItsOwnAnswer) {
  // Asked in turns, again and again, with pairs that differ only in the sign
  // of a zero: each must get the bits its own three turns give.
  const std::vector<Vec3> asked = {{0, 90, 0},    {-0.0f, 90, 0}, {10, 0, 0},   {10, -0.0f, 0},
                                   {0, 0, -0.0f}, {0, 0, 0},      {25, 160, 3}, {0, 90, 0}};
  for (int round = 0; round < 3; ++round) {
    for (std::size_t i = 0; i < asked.size(); ++i) {
      SCOPED_TRACE("round " + std::to_string(round) + ", question " + std::to_string(i));
      const Vec3& a = asked[i];
      const Quat got = platform::EulerDegrees(a.x, a.y, a.z);
      const Quat want = ThreeTurns(a.x, a.y, a.z);
      EXPECT_EQ(std::memcmp(&got, &want, sizeof(Quat)), 0);
    }
  }
}

TEST(ToEulerDegrees, TellsSignedZerosApartWhenAskedAgain) {
  // Rotations equal by == but not by their bits must not share an answer.
  const Quat plus(1, 0, 0, 0);
  const Quat minus(1, -0.0f, 0, 0);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const Vec3 fromPlus = platform::ToEulerDegrees(plus);
    const Vec3 fromMinus = platform::ToEulerDegrees(minus);
    EXPECT_FALSE(std::signbit(fromPlus.x));
    EXPECT_TRUE(std::signbit(fromMinus.x));
  }
}

}  // namespace

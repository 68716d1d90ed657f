// The engine's blends: held to their ends, as the smoothing steps of the
// race and the sound rely on.
#include "platform/core/math.h"

#include <gtest/gtest.h>

namespace {

using platform::InverseLerp;
using platform::Lerp;
using platform::Vec3;

// Checks that Lerp clamps t to 0..1, for single floats and for Vec3, and that InverseLerp clamps
// its result to the same range. On the falling range 200 to 100, 175 gives (175 - 200) / (100 -
// 200) = 0.25.
TEST(Math, LerpAndInverseLerpStayBetweenTheirEnds) {
  struct Case {
    const char* name;
    float a, b, t, lerp;
  } lerps[] = {
      {"a quarter of the way", 0, 10, 0.25f, 2.5f},
      {"down a falling range", 10, 0, 0.25f, 7.5f},
      {"before the start holds at a", 2, 4, -3, 2},
      {"past the end holds at b", 2, 4, 7, 4},
      {"at the end is b", 2, 4, 1, 4},
  };
  for (const Case& c : lerps) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(Lerp(c.a, c.b, c.t), c.lerp);
    // The z ends are the negated x ends, so z must come out as the negated result: 10 to 0 at 0.25
    // gives x 7.5 and z -7.5. One row thus tries both signs.
    const Vec3 v = Lerp(Vec3(c.a, 0, -c.a), Vec3(c.b, 1, -c.b), c.t);
    EXPECT_FLOAT_EQ(v.x, c.lerp);
    EXPECT_FLOAT_EQ(v.z, -c.lerp);
  }

  struct InverseCase {
    const char* name;
    float a, b, v, t;
  } inverses[] = {
      {"halfway", 100, 200, 150, 0.5f},
      {"on a falling range", 200, 100, 175, 0.25f},
      {"below the range holds at 0", 100, 200, 20, 0},
      {"above the range holds at 1", 100, 200, 900, 1},
      {"an empty range is 0, not a division by zero", 5, 5, 5, 0},
  };
  for (const InverseCase& c : inverses) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(InverseLerp(c.a, c.b, c.v), c.t);
  }
}

}  // namespace

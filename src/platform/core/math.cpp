#include "platform/core/math.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace platform {

namespace {
// angleAxis of a turn of +0 is exactly the identity (cos 0 = 1, sin 0 = +0):
// most turns are about one axis (a heading, a wheel's spin), so this spares
// two of the three sines and cosines and gives the same bits. A turn of -0
// keeps its own signed zeros.
Quat TurnAbout(float degrees, const Vec3& axis) {
  if (degrees == 0 && !std::signbit(degrees)) return Quat(1, 0, 0, 0);
  return glm::angleAxis(degrees * kDegToRad, axis);
}
}  // namespace

Quat EulerDegrees(float x, float y, float z) {
  const Quat qx = TurnAbout(x, Vec3(1, 0, 0));
  const Quat qy = TurnAbout(y, Vec3(0, 1, 0));
  const Quat qz = TurnAbout(z, Vec3(0, 0, 1));
  return qy * qx * qz;
}

Vec3 ToEulerDegrees(const Quat& q) {
  // Inverse of EulerDegrees (y * x * z order); angles in [0, 360).
  const float sinX = glm::clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y, z;
  if (std::abs(sinX) < 0.9999f) {
    y = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    z = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
  } else {
    y = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
    z = 0;
  }
  auto wrap = [](float radians) {
    float d = radians * kRadToDeg;
    while (d < 0) d += 360.0f;
    while (d >= 360.0f) d -= 360.0f;
    return d;
  };
  return {wrap(x), wrap(y), wrap(z)};
}

}  // namespace platform

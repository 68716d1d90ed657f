/*
 * Converts between Euler angles in degrees and quaternions.
 */
#include "platform/core/math.h"

#include <glm/gtc/quaternion.hpp>

namespace platform {

Quat EulerDegrees(float x, float y, float z) {
  const Quat qx = glm::angleAxis(x * kDegToRad, Vec3(1, 0, 0));
  const Quat qy = glm::angleAxis(y * kDegToRad, Vec3(0, 1, 0));
  const Quat qz = glm::angleAxis(z * kDegToRad, Vec3(0, 0, 1));
  return qy * qx * qz;
}

Vec3 ToEulerDegrees(const Quat& q) {
  // Inverse of EulerDegrees (y * x * z order); angles in [0, 360).
  const float sinX = glm::clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
  // Pitch comes back within 90 degrees of level, so (120, 0, 0) returns as (60, 180, 180), the
  // same rotation.
  float x = std::asin(sinX);
  float y, z;
  if (std::abs(sinX) < 0.9999f) {
    y = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    z = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
  } else {
    // Near straight up or down, yaw and roll turn about the same axis, so yaw takes the whole turn
    // and roll is zero.
    y = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
    z = 0;
  }
  // For example, -30 degrees becomes 330.
  auto wrap = [](float radians) {
    float d = radians * kRadToDeg;
    while (d < 0) d += 360.0f;
    while (d >= 360.0f) d -= 360.0f;
    return d;
  };
  return {wrap(x), wrap(y), wrap(z)};
}

}  // namespace platform

#pragma once
// The engine's vector types. World axes: x to the right, y up, z forward
// along the road.

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
  static Color Rgb(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
};

// Rotation from Euler angles in degrees, applied z, then x, then y (yaw last).
Quat EulerDegrees(float x, float y, float z);
Vec3 ToEulerDegrees(const Quat& q);

inline constexpr float kDegToRad = 0.017453292519943295f;
inline constexpr float kRadToDeg = 57.29577951308232f;

// Blends from a to b by t, held to [0, 1]: past either end it stays there, as
// a smoothing step that overshoots its frame must not fling the value past b.
inline float Lerp(float a, float b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
// Where v lies from a (0) to b (1), held to [0, 1]; 0 when a and b are one.
inline float InverseLerp(float a, float b, float v) {
  return a == b ? 0.0f : std::clamp((v - a) / (b - a), 0.0f, 1.0f);
}

}  // namespace platform

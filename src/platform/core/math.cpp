#include "platform/core/math.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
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

// The game asks for the same few rotations step after step (a needle at a
// steady speed, a light's fixed turn, a heading held down a straight): each
// thread keeps the last answers of both conversions, found by the bits of
// what was asked, so that a repeated question costs a few compares instead
// of the sines and arcs. Bits, not ==, so that -0 and +0 (which convert to
// different signed zeros) and NaNs each keep their own answer.
template <int N, class Answer>
class RecentAnswers {
 public:
  using Key = std::array<std::uint32_t, N>;
  const Answer* Find(const Key& key) const {
    const Slot& slot = slots_[SlotOf(key)];
    return slot.filled && slot.key == key ? &slot.answer : nullptr;
  }
  void Keep(const Key& key, const Answer& answer) {
    Slot& slot = slots_[SlotOf(key)];
    slot = {key, answer, true};
  }

 private:
  static constexpr std::size_t kSlots = 64;
  struct Slot {
    Key key{};
    Answer answer{};
    bool filled = false;
  };
  static std::size_t SlotOf(const Key& key) {
    std::uint32_t h = 0x811c9dc5u;
    for (std::uint32_t k : key) h = (h ^ k) * 0x01000193u;
    return (h ^ (h >> 15)) % kSlots;
  }
  std::array<Slot, kSlots> slots_{};
};

Quat EulerDegreesWorkedOut(float x, float y, float z) {
  const Quat qx = TurnAbout(x, Vec3(1, 0, 0));
  const Quat qy = TurnAbout(y, Vec3(0, 1, 0));
  const Quat qz = TurnAbout(z, Vec3(0, 0, 1));
  return qy * qx * qz;
}

Vec3 ToEulerDegreesWorkedOut(const Quat& q);
}  // namespace

Quat EulerDegrees(float x, float y, float z) {
  thread_local RecentAnswers<3, Quat> recent;
  const RecentAnswers<3, Quat>::Key key{std::bit_cast<std::uint32_t>(x),
                                        std::bit_cast<std::uint32_t>(y),
                                        std::bit_cast<std::uint32_t>(z)};
  if (const Quat* known = recent.Find(key)) return *known;
  const Quat q = EulerDegreesWorkedOut(x, y, z);
  recent.Keep(key, q);
  return q;
}

Vec3 ToEulerDegrees(const Quat& q) {
  thread_local RecentAnswers<4, Vec3> recent;
  const RecentAnswers<4, Vec3>::Key key{
      std::bit_cast<std::uint32_t>(q.x), std::bit_cast<std::uint32_t>(q.y),
      std::bit_cast<std::uint32_t>(q.z), std::bit_cast<std::uint32_t>(q.w)};
  if (const Vec3* known = recent.Find(key)) return *known;
  const Vec3 e = ToEulerDegreesWorkedOut(q);
  recent.Keep(key, e);
  return e;
}

namespace {
Vec3 ToEulerDegreesWorkedOut(const Quat& q) {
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
}  // namespace

}  // namespace platform

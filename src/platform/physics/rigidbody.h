#pragma once
// A rigid body in the road plane. The physics world works in two dimensions:
// world x and z; height is ignored, and rotation is the yaw about the up axis.
//
// Kinds of body, chosen by the components an object carries:
//   - a collider with no Rigidbody on its object or above it: static. It may be
//     moved by its transform; it never reports anything against another static
//     collider.
//   - a Rigidbody with isKinematic false: dynamic. The world integrates its
//     velocity and writes the pose back to the transform after each step; the
//     game may still move it by its transform (it jumps there and keeps its
//     velocity).
//   - a Rigidbody with isKinematic true: driven by its transform only. It
//     pushes dynamic bodies, is pushed by nothing, and reports contacts and
//     triggers against every other collider, static ones included.
//   - a collider below an object with a Rigidbody (and none of its own):
//     travels with its transform like a kinematic body, and never interacts
//     with the colliders of that same Rigidbody.
// A Rigidbody with no collider on its object is not simulated.
//
// Bodies moved by their transforms are swept there during the next step, so
// what they meet is found at the poses of the end of the previous step: a
// contact or trigger event comes at most one step (0.02 s) after the move
// that caused it. A jump of more than 3.8 m within one step is a teleport and
// is seen at once.

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

namespace detail {
class PhysicsWorld;
}

// Motion a dynamic body may not make; combine with |.
enum class RigidbodyConstraints : unsigned {
  None = 0,
  FreezePositionX = 1 << 0,
  FreezePositionY = 1 << 1,  // height is never simulated; accepted for completeness
  FreezePositionZ = 1 << 2,
  FreezeRotationX = 1 << 3,  // idem
  FreezeRotationY = 1 << 4,
  FreezeRotationZ = 1 << 5,  // idem
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

class Rigidbody : public Component {
 public:
  Rigidbody() = default;
  // A copy (template instantiation) starts outside the world with the same settings.
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  // Settings, read by the world before every step; change them at any time.
  float mass = 1.0f;  // kilograms; must be > 0
  bool isKinematic = false;
  bool useGravity = true;  // the road plane has no gravity: kept for template data only
  RigidbodyConstraints constraints = RigidbodyConstraints::None;
  // Metres per second in world space (x and z are used). After each step it
  // holds the body's velocity; a value written by the game is taken at the
  // next step. A kinematic body reports the speed its transform moved at.
  Vec3 velocity{0, 0, 0};
  // Radians per second; only y (the yaw rate) is used.
  Vec3 angularVelocity{0, 0, 0};

  bool freezeRotation() const {
    return HasConstraint(constraints, RigidbodyConstraints::FreezeRotationY);
  }
  void SetFreezeRotation(bool freeze);

  // Speed of a point of the body (world position), from its velocity and yaw rate.
  Vec3 GetPointVelocity(const Vec3& worldPoint) const;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  friend class detail::PhysicsWorld;
  bool inWorld_ = false;
};

}  // namespace platform

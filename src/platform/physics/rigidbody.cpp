/*
 * Tells the physics world when a Rigidbody enters or leaves play, and does the small sums on its
 * own fields. The enable, disable and destroy hooks keep inWorld_ in step with what the world was
 * last told, so the destructor reports a removal only when neither hook for leaving has run.
 */
#include "platform/physics/rigidbody.h"

#include "platform/core/game_object.h"
#include "platform/physics/physics_world.h"

namespace platform {

Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass(other.mass),
      isKinematic(other.isKinematic),
      useGravity(other.useGravity),
      constraints(other.constraints),
      velocity(other.velocity),
      angularVelocity(other.angularVelocity) {}

Rigidbody::~Rigidbody() {
  if (inWorld_) detail::PhysicsWorld::Get().RigidbodyChanged(this, true);
}

// Sets or clears the three rotation bits together and leaves the position bits alone.
void Rigidbody::SetFreezeRotation(bool freeze) {
  auto bits = static_cast<unsigned>(constraints);
  const auto rotation = static_cast<unsigned>(RigidbodyConstraints::FreezeRotation);
  bits = freeze ? (bits | rotation) : (bits & ~rotation);
  constraints = static_cast<RigidbodyConstraints>(bits);
}

// With a yaw rate of 2 and r = (3, 0, 0), this adds (0, 0, -6) to velocity.
Vec3 Rigidbody::GetPointVelocity(const Vec3& worldPoint) const {
  const Vec3 r = worldPoint - transform()->position();
  // v + w x r with w = (0, wy, 0): (wy * r.z, 0, -wy * r.x)
  return velocity + Vec3(angularVelocity.y * r.z, 0, -angularVelocity.y * r.x);
}

void Rigidbody::OnEnabled() {
  inWorld_ = true;
  detail::PhysicsWorld::Get().RigidbodyChanged(this, false);
}

void Rigidbody::OnDisabled() {
  inWorld_ = false;
  detail::PhysicsWorld::Get().RigidbodyChanged(this, true);
}

void Rigidbody::OnDestroyed() {
  inWorld_ = false;
  detail::PhysicsWorld::Get().RigidbodyChanged(this, true);
}

}  // namespace platform

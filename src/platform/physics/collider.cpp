#include "platform/physics/collider.h"

#include "platform/core/game_object.h"
#include "platform/physics/physics_world.h"

namespace platform {

// A copy starts outside the world; it enters when its own object is enabled.
Collider::Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger) {}

Collider::~Collider() {
  detail::PhysicsWorld::Get().RemoveCollider(this);
}

void Collider::OnEnabled() {
  detail::PhysicsWorld::Get().AddCollider(this);
}
void Collider::OnDisabled() {
  detail::PhysicsWorld::Get().RemoveCollider(this);
}
void Collider::OnDestroyed() {
  detail::PhysicsWorld::Get().RemoveCollider(this);
}

Rigidbody* Collider::attachedRigidbody() const {
  if (proxy_) return proxy_->body->rigidbody;
  // Not in the world: the Rigidbody it would move with.
  for (const Transform* t = gameObject() ? &gameObject()->transform() : nullptr; t; t = t->parent())
    if (auto* rb = t->gameObject()->GetComponent<Rigidbody>(); rb && rb->enabled()) return rb;
  return nullptr;
}

Transform* Collision::transform() const {
  return gameObject ? &gameObject->transform() : nullptr;
}

}  // namespace platform

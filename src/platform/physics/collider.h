#pragma once
// Colliders and the contact record handed to the contact hooks.
//
// Events arrive after the physics step, in the order the world found them, on
// every enabled component of both objects (the colliders' own objects):
//   - two solid colliders start or stop touching: OnContactBegin/OnContactEnd
//     with a Collision that describes the other side;
//   - a trigger and any other collider start or stop overlapping:
//     OnTriggerEnter/OnTriggerExit with the other collider.
// At least one of the two needs a Rigidbody (its own or an ancestor's); static
// colliders never report against each other. Switching a collider off,
// deactivating its object or destroying it takes it out of the world with no
// end or exit events on either side; switching it on again (or reactivating)
// puts it back, and what it overlaps then is reported as new.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace platform {

class Rigidbody;
namespace detail {
class PhysicsWorld;
struct ColliderProxy;
}  // namespace detail

class Collider : public Component {
 public:
  Collider() = default;
  Collider(const Collider& other);
  ~Collider() override;

  // Changing it takes effect at the next step; overlaps present then are
  // reported anew as the new kind (no end or exit for the old kind).
  bool isTrigger = false;

  // The Rigidbody this collider moves with (its own object's, else the
  // nearest ancestor's), or null for a static collider.
  Rigidbody* attachedRigidbody() const;
  // Whether the collider takes part in the world right now.
  bool inWorld() const { return proxy_ != nullptr; }

  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  friend class detail::PhysicsWorld;
  detail::ColliderProxy* proxy_ = nullptr;
};

// A box in the road plane: size.x across, size.z along; size.y and center.y
// are kept for template data but height is ignored. Scaled by the object's
// scale.
class BoxCollider : public Collider {
 public:
  Vec3 size{1, 1, 1};
  Vec3 center{0, 0, 0};  // in the object's local space
};

// What a contact hook learns about the other side of a contact. The pointers
// are valid during the hook only; keep a Ref to hold on to an object.
struct Collision {
  Collider* collider = nullptr;      // the other collider
  GameObject* gameObject = nullptr;  // the other collider's object
  Rigidbody* rigidbody = nullptr;    // the other's Rigidbody, if any
  // Own velocity minus the other's at the moment of the contact (m/s, world
  // space, y = 0). Objects moved by their transform count with the speed
  // they moved at.
  Vec3 relativeVelocity{0, 0, 0};
  Vec3 point{0, 0, 0};   // a contact point in world space (y from the receiving object)
  Vec3 normal{0, 0, 0};  // from the other side towards the receiver
  Transform* transform() const;
};

}  // namespace platform

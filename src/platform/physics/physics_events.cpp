// The events of a step and their delivery to the game, after the step.

#include "platform/core/game_object.h"
#include "platform/physics/physics_world.h"

namespace platform::detail {

// --- Box2D callbacks -------------------------------------------------------------

bool PhysicsWorld::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  const ColliderProxy* a = ProxyOf(fa);
  const ColliderProxy* b = ProxyOf(fb);
  if (!a || !b) return false;
  // Colliders of one Rigidbody are one thing: they never meet each other.
  if (a->body->rigidbody && a->body->rigidbody == b->body->rigidbody) return false;
  return GetLayerCollision(a->layer, b->layer);
}

void PhysicsWorld::PreSolve(b2Contact* contact, const b2Manifold*) {
  // Bodies driven by their transforms report contacts with each other and with
  // static colliders but never push them.
  const BodyKind ka = ProxyOf(contact->GetFixtureA())->body->kind;
  const BodyKind kb = ProxyOf(contact->GetFixtureB())->body->kind;
  if (ka != BodyKind::Dynamic && kb != BodyKind::Dynamic) contact->SetEnabled(false);
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
  if (suppress_ == 0) Record(contact, true);
}
void PhysicsWorld::EndContact(b2Contact* contact) {
  if (suppress_ == 0) Record(contact, false);
}

void PhysicsWorld::Record(b2Contact* contact, bool begin) {
  const b2Fixture* fa = contact->GetFixtureA();
  const b2Fixture* fb = contact->GetFixtureB();
  ColliderProxy* a = ProxyOf(fa);
  ColliderProxy* b = ProxyOf(fb);
  if (!a || !b) return;
  const bool trigger = fa->IsSensor() || fb->IsSensor();
  PendingEvent e{};
  e.type = trigger ? (begin ? EventType::TriggerEnter : EventType::TriggerExit)
                   : (begin ? EventType::ContactBegin : EventType::ContactEnd);
  e.a = a->collider;
  e.b = b->collider;
  e.serialA = a->serial;
  e.serialB = b->serial;
  e.velocityA = a->body->motionVelocity;
  e.velocityB = b->body->motionVelocity;
  const b2Manifold* manifold = contact->GetManifold();
  if (!trigger && manifold->pointCount > 0) {
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    b2Vec2 sum(0, 0);
    for (int i = 0; i < manifold->pointCount; ++i) sum += wm.points[i];
    e.point = (1.0f / static_cast<float>(manifold->pointCount)) * sum;
    e.normal = wm.normal;
  } else {
    e.point = 0.5f * (fa->GetBody()->GetPosition() + fb->GetBody()->GetPosition());
  }
  pending_.push_back(std::move(e));
}

// --- Delivery --------------------------------------------------------------------

void PhysicsWorld::DeliverTo(const PendingEvent& e, bool toA) {
  auto valid = [&] {
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    return a && b && a->proxy_ && b->proxy_ && a->proxy_->serial == e.serialA &&
           b->proxy_->serial == e.serialB;
  };
  if (!valid()) return;
  Collider* self = toA ? e.a.get() : e.b.get();
  Collider* other = toA ? e.b.get() : e.a.get();
  GameObject* go = self->gameObject();
  Collision collision;
  collision.collider = other;
  collision.gameObject = other->gameObject();
  collision.rigidbody = other->proxy_->body->rigidbody;
  const b2Vec2 rel = toA ? e.velocityA - e.velocityB : e.velocityB - e.velocityA;
  collision.relativeVelocity = FromPlane(rel);
  collision.point = FromPlane(e.point, go->transform().position().y);
  collision.normal = FromPlaneDirection(toA ? -e.normal : e.normal);
  // By index: a hook may add components; validity is checked before each call
  // because a hook may also take either collider out of the world or destroy it.
  for (size_t i = 0; valid() && i < go->components().size(); ++i) {
    Component* comp = go->components()[i].get();
    if (!comp->isActiveAndEnabled()) continue;
    switch (e.type) {
      case EventType::ContactBegin:
        comp->OnContactBegin(collision);
        break;
      case EventType::ContactEnd:
        comp->OnContactEnd(collision);
        break;
      case EventType::TriggerEnter:
        comp->OnTriggerEnter(*other);
        break;
      case EventType::TriggerExit:
        comp->OnTriggerExit(*other);
        break;
    }
  }
}

void PhysicsWorld::Dispatch() {
  // Hooks run outside the step, so they may create, move or destroy anything.
  if (silent_) {
    pending_.clear();
    return;
  }
  dispatching_.swap(pending_);
  for (size_t i = 0; i < dispatching_.size(); ++i) {
    DeliverTo(dispatching_[i], true);
    DeliverTo(dispatching_[i], false);
  }
  dispatching_.clear();
}

// --- Engine notifications --------------------------------------------------------

void PhysicsWorld::OnObjectDestroyed(GameObject& go) {
  for (auto& c : go.components()) OnComponentDestroyed(*c);
}

void PhysicsWorld::OnComponentDestroyed(Component& c) {
  if (auto* col = dynamic_cast<Collider*>(&c)) RemoveCollider(col);
  if (auto* rb = dynamic_cast<Rigidbody*>(&c)) RigidbodyChanged(rb, true);
}

void PhysicsWorld::OnActiveChanged(GameObject& go, bool active) {
  for (auto& c : go.components()) {
    if (auto* col = dynamic_cast<Collider*>(c.get())) {
      if (active) {
        AddCollider(col);
      } else {
        RemoveCollider(col);
      }
    }
    if (auto* rb = dynamic_cast<Rigidbody*>(c.get())) RigidbodyChanged(rb, !active);
  }
}

}  // namespace platform::detail

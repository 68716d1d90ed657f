#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"

namespace platform::detail {

namespace {

// A kinematic or follower body is a Box2D dynamic body this heavy: Box2D has
// no contacts between kinematic and static bodies, so it stays dynamic, and
// the mass keeps the dynamic bodies it meets from moving it noticeably. Its
// pose is set from its transform before every step anyway.
constexpr float kDrivenMass = 1.0e7f;
// A transform move longer than this within one step is a teleport, not motion
// (Box2D units; just under the most Box2D moves a body in one step).
constexpr float kTeleportDistance = 1.9f;
constexpr float kMinHalfExtent = 0.001f;  // Box2D needs a polygon with area
constexpr int kVelocityIterations = 4;    // an arcade road, not stacks of crates
constexpr int kPositionIterations = 2;

float WrapAngle(float a) {
  constexpr float kPi = 3.14159265358979f;
  while (a > kPi) a -= 2 * kPi;
  while (a < -kPi) a += 2 * kPi;
  return a;
}

float PlaneAngle(const Vec3& right) {
  return std::atan2(right.z, right.x);
}

// The same matrix as Transform::localToWorld (up to the sign of a zero), built
// without multiplying out the translation and scale matrices at every level:
// it runs for every parented collider every step.
Mat4 LocalMatrixOf(const Transform& t) {
  Mat4 m = glm::mat4_cast(t.localRotation());
  const Vec3 s = t.localScale();
  m[0] *= s.x;
  m[1] *= s.y;
  m[2] *= s.z;
  m[3] = Vec4(t.localPosition(), 1);
  return m;
}
Mat4 WorldMatrixOf(const Transform& t) {
  return t.parent() ? WorldMatrixOf(*t.parent()) * LocalMatrixOf(t) : LocalMatrixOf(t);
}

WorldPose PoseOfMatrix(const Mat4& m) {
  return {Vec3(m[3]), Vec3(m[0]),
          Vec3(glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2])))};
}
WorldPose WorldPoseOf(const Transform& t) {
  if (!t.parent()) {  // the common case, without building matrices
    const Vec3 s = t.localScale();
    return {t.localPosition(), t.localRotation() * Vec3(s.x, 0, 0), glm::abs(s)};
  }
  return PoseOfMatrix(WorldMatrixOf(t));
}

}  // namespace

// The parents' matrices, computed once per step however many colliders hang
// below them; the products are the same as WorldMatrixOf's, to the bit.
const Mat4& PhysicsWorld::ParentMatrix(const Transform& parent) {
  for (const auto& [t, m] : parentMatrices_)
    if (t == &parent) return m;
  const Mat4 m = parent.parent() ? ParentMatrix(*parent.parent()) * LocalMatrixOf(parent)
                                 : LocalMatrixOf(parent);
  parentMatrices_.emplace_back(&parent, m);
  return parentMatrices_.back().second;
}

WorldPose PhysicsWorld::StepPoseOf(const Transform& t) {
  if (!t.parent()) return WorldPoseOf(t);
  return PoseOfMatrix(ParentMatrix(*t.parent()) * LocalMatrixOf(t));
}

namespace {
bool IsDriven(BodyKind k) {
  return k == BodyKind::Kinematic || k == BodyKind::Follower;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
  // Never destroyed: colliders may leave the world from static destructors at exit.
  static PhysicsWorld* world = new PhysicsWorld();
  return *world;
}

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0, 0))) {
  world_->SetContactListener(this);
  world_->SetContactFilter(this);
  world_->SetAllowSleeping(false);
  b2BodyDef hub;
  hub.type = b2_kinematicBody;
  hub_ = world_->CreateBody(&hub);
  layerMatrix_.fill(0xffffffffu);
  layerNames_[0] = "Default";
  pending_.reserve(256);
  parentMatrices_.reserve(64);
}

// The engine may have been shut down and made anew since (tests): ask it.
bool PhysicsWorld::installed() const {
  const auto& modules = Engine::Get().modules();
  return std::find(modules.begin(), modules.end(), this) != modules.end();
}

void PhysicsWorld::Install() {
  if (!installed()) Engine::Get().AddModule(this);
}

void PhysicsWorld::Uninstall() {
  if (installed()) Engine::Get().RemoveModule(this);
}

// --- Membership ------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider* c) {
  if (!c || c->proxy_ || !c->IsAlive() || !c->enabled()) return;
  GameObject* go = c->gameObject();
  if (!go || go->isTemplate() || !go->IsAlive() || !go->activeInHierarchy()) return;
  auto proxy = std::make_unique<ColliderProxy>();
  proxy->collider = c;
  proxy->box = dynamic_cast<const BoxCollider*>(c);
  proxy->serial = nextSerial_++;
  proxy->layer = go->layer;
  proxy->isTrigger = c->isTrigger;
  BodyProxy* body = BodyFor(go);
  proxy->body = body;
  body->colliders.push_back(proxy.get());
  c->proxy_ = proxy.get();
  BuildFixture(proxy.get());
  colliders_.push_back(std::move(proxy));
  UpdateMass(body);
}

void PhysicsWorld::RemoveCollider(Collider* c) {
  if (!c || !c->proxy_) return;
  ColliderProxy* proxy = c->proxy_;
  BodyProxy* body = proxy->body;
  DestroyFixture(proxy);
  std::erase(body->colliders, proxy);
  c->proxy_ = nullptr;
  auto it = std::find_if(colliders_.begin(), colliders_.end(),
                         [&](const auto& p) { return p.get() == proxy; });
  if (it != colliders_.end()) {
    std::swap(*it, colliders_.back());
    colliders_.pop_back();
  }
  if (body->colliders.empty()) {
    DestroyBody(body);
  } else {
    UpdateMass(body);
  }
}

void PhysicsWorld::RigidbodyChanged(Rigidbody* rb, bool removed) {
  // A Rigidbody that leaves changes the bodies that moved with it; one that
  // comes changes the colliders on its object and below it. Traffic switches
  // them on and off all race long, so the others are left alone.
  if (removed) {
    for (auto& body : bodies_) {
      if (body->rigidbody != rb) continue;
      body->rigidbody = nullptr;
      body->needsReview = true;
    }
    return;
  }
  const Transform* top = rb->gameObject() ? &rb->gameObject()->transform() : nullptr;
  for (auto& body : bodies_)
    if (!top || body->owner->transform().IsChildOf(top)) body->needsReview = true;
}

BodyProxy* PhysicsWorld::BodyFor(GameObject* go) {
  if (auto it = bodyByObject_.find(go); it != bodyByObject_.end()) return it->second;
  auto body = std::make_unique<BodyProxy>();
  body->owner = go;
  const WorldPose pose = WorldPoseOf(go->transform());
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position = ToPlane(pose.position);
  def.angle = PlaneAngle(pose.right);
  def.allowSleep = false;
  def.gravityScale = 0;
  body->body = world_->CreateBody(&def);
  body->seenPosition = pose.position;
  body->seenRight = pose.right;
  body->seenScale = pose.scale;
  BodyProxy* raw = body.get();
  bodies_.push_back(std::move(body));
  bodyByObject_[go] = raw;
  ReviewBody(raw);
  return raw;
}

void PhysicsWorld::Tether(BodyProxy* body, bool tethered) {
  if (tethered == (body->tether != nullptr)) return;
  if (!tethered) {
    world_->DestroyJoint(body->tether);
    body->tether = nullptr;
    return;
  }
  b2FrictionJointDef def;
  def.Initialize(hub_, body->body, body->body->GetPosition());
  def.maxForce = 0;
  def.maxTorque = 0;
  body->tether = world_->CreateJoint(&def);
}

void PhysicsWorld::DestroyBody(BodyProxy* body) {
  Tether(body, false);
  ++suppress_;
  world_->DestroyBody(body->body);
  --suppress_;
  bodyByObject_.erase(body->owner);
  auto it =
      std::find_if(bodies_.begin(), bodies_.end(), [&](const auto& b) { return b.get() == body; });
  if (it != bodies_.end()) {
    std::swap(*it, bodies_.back());
    bodies_.pop_back();
  }
}

void PhysicsWorld::ReviewBody(BodyProxy* body) {
  GameObject* go = body->owner;
  Rigidbody* rb = go->GetComponent<Rigidbody>();
  if (rb && !rb->enabled()) rb = nullptr;
  BodyKind kind = BodyKind::Static;
  if (rb) {
    kind = rb->isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
  } else {
    for (Transform* t = go->transform().parent(); t; t = t->parent()) {
      Rigidbody* up = t->gameObject()->GetComponent<Rigidbody>();
      if (up && up->enabled()) {
        rb = up;
        kind = BodyKind::Follower;
        break;
      }
    }
  }
  body->parentSeen = go->transform().parent();
  body->needsReview = false;

  const bool rigidbodyChanged = rb != body->rigidbody;
  const BodyKind was = body->kind;
  body->rigidbody = rb;
  body->kind = kind;
  b2Body* b = body->body;
  const b2BodyType type = kind == BodyKind::Static ? b2_staticBody : b2_dynamicBody;
  if (b->GetType() != type) {
    ++suppress_;  // changing type ends Box2D's contacts; the game hears nothing of it
    b->SetType(type);
    --suppress_;
  }
  Tether(body, type == b2_dynamicBody);
  if (type == b2_dynamicBody) {
    b->SetSleepingAllowed(false);
    b->SetAwake(true);
    b->SetGravityScale(0);
    const bool fixed = IsDriven(kind) || (rb && rb->freezeRotation());
    if (b->IsFixedRotation() != fixed) b->SetFixedRotation(fixed);
    if (was != kind) {
      // A new body starts with the velocity its Rigidbody was given. One that
      // was driven by its transform until now starts at rest: its Rigidbody
      // holds the speed the transform moved at, not a velocity of its own.
      const bool takeVelocity = body->fresh && kind == BodyKind::Dynamic && rb;
      b->SetLinearVelocity(takeVelocity ? ToPlane(rb->velocity) : b2Vec2(0, 0));
      b->SetAngularVelocity(takeVelocity ? -rb->angularVelocity.y : 0);
      if (rb) {
        body->writtenVelocity = rb->velocity;
        body->writtenAngular = rb->angularVelocity;
      }
    }
  }
  body->massSet = -1;
  if (rb) body->constraintsSet = rb->constraints;
  UpdateMass(body);
  if (rigidbodyChanged) {
    for (ColliderProxy* c : body->colliders)
      if (c->fixture) c->fixture->Refilter();
  }
}

void PhysicsWorld::ShapeOf(const ColliderProxy* c, const Vec3& scale, Vec2* half, Vec2* offset) {
  Vec3 size(1, 1, 1), center(0, 0, 0);
  if (c->box) {
    size = c->box->size;
    center = c->box->center;
  }
  *half = {std::max(std::abs(size.x * scale.x) * 0.5f / kMetresPerUnit, kMinHalfExtent),
           std::max(std::abs(size.z * scale.z) * 0.5f / kMetresPerUnit, kMinHalfExtent)};
  *offset = {center.x * scale.x / kMetresPerUnit, center.z * scale.z / kMetresPerUnit};
}

void PhysicsWorld::BuildFixture(ColliderProxy* proxy) {
  BodyProxy* body = proxy->body;
  ShapeOf(proxy, body->seenScale, &proxy->halfExtents, &proxy->offset);
  proxy->isTrigger = proxy->collider->isTrigger;
  proxy->layer = body->owner->layer;
  b2PolygonShape shape;
  shape.SetAsBox(proxy->halfExtents.x, proxy->halfExtents.y,
                 b2Vec2(proxy->offset.x, proxy->offset.y), 0);
  b2FixtureDef def;
  def.shape = &shape;
  def.density = 1;
  def.friction = 0;  // arcade bodies slide along barriers and each other
  def.restitution = 0;
  def.isSensor = proxy->isTrigger;
  def.userData.pointer = reinterpret_cast<uintptr_t>(proxy);
  proxy->fixture = body->body->CreateFixture(&def);
}

void PhysicsWorld::DestroyFixture(ColliderProxy* proxy) {
  if (!proxy->fixture) return;
  ++suppress_;  // leaving the world reports no end or exit
  proxy->body->body->DestroyFixture(proxy->fixture);
  --suppress_;
  proxy->fixture = nullptr;
}

void PhysicsWorld::UpdateMass(BodyProxy* body) {
  b2Body* b = body->body;
  if (b->GetType() != b2_dynamicBody || body->colliders.empty()) return;
  float mass = kDrivenMass;
  if (body->kind == BodyKind::Dynamic && body->rigidbody) {
    mass = body->rigidbody->mass;
    if (!(mass > 0)) mass = 1.0e-4f;
  }
  b->ResetMassData();
  b2MassData md;
  b->GetMassData(&md);
  if (md.mass > 0) {
    const float k = mass / md.mass;
    md.I *= k;
  }
  md.mass = mass;
  b->SetMassData(&md);
  body->massSet =
      body->kind == BodyKind::Dynamic && body->rigidbody ? body->rigidbody->mass : kDrivenMass;
}

// --- The step --------------------------------------------------------------------

// Before each step, a body is brought to where the game put its transform:
// reviewed if its kind or parent changed, driven towards the target as its
// kind asks, and its colliders reshaped to the transform's scale.

void PhysicsWorld::SyncBody(BodyProxy* body, float h) {
  ReviewIfChanged(body);
  const WorldPose pose = StepPoseOf(body->owner->transform());
  const StepTarget target = TargetOf(body, pose);
  body->driveVelocity.SetZero();
  body->driveAngular = 0;
  switch (body->kind) {
    case BodyKind::Static:
      PlaceStatic(body, target, h);
      break;
    case BodyKind::Kinematic:
    case BodyKind::Follower:
      DriveKinematic(body, target, h);
      break;
    case BodyKind::Dynamic:
      DriveDynamic(body, target, h);
      break;
  }
  ReshapeColliders(body, pose.scale);
  body->seenPosition = pose.position;
  body->seenRight = pose.right;
  body->seenScale = pose.scale;
}

void PhysicsWorld::ReviewIfChanged(BodyProxy* body) {
  GameObject* go = body->owner;
  if (body->needsReview || go->transform().parent() != body->parentSeen ||
      (body->kind == BodyKind::Kinematic) !=
          (body->rigidbody && body->kind != BodyKind::Follower && body->rigidbody->isKinematic)) {
    ReviewBody(body);
  }
}

PhysicsWorld::StepTarget PhysicsWorld::TargetOf(BodyProxy* body, const WorldPose& pose) {
  StepTarget t;
  t.fresh = body->fresh;
  body->fresh = false;
  t.moved = !t.fresh && (pose.position != body->seenPosition || pose.right != body->seenRight);
  t.position = ToPlane(pose.position);
  if (pose.right != body->angleRight) {  // atan2 only when the heading changed
    body->angleRight = pose.right;
    body->angle = PlaneAngle(pose.right);
  }
  t.angle = body->angle;
  t.seen = ToPlane(body->seenPosition);
  return t;
}

// How fast the game moved the transform since the last step: none for a
// first step or for a jump too long for one step.
b2Vec2 PhysicsWorld::GameMotion(const StepTarget& t, float h) {
  if (t.moved) {
    const b2Vec2 d = t.position - t.seen;
    if (d.Length() <= kTeleportDistance) return (1.0f / h) * d;
  }
  return b2Vec2(0, 0);
}

// A static body jumps to its pose; what it moved by still counts as its
// velocity for the contacts it makes.
void PhysicsWorld::PlaceStatic(BodyProxy* body, const StepTarget& t, float h) {
  b2Body* b = body->body;
  body->motionVelocity = GameMotion(t, h);
  if (b->GetPosition() != t.position || b->GetAngle() != t.angle)
    b->SetTransform(t.position, t.angle);
}

void PhysicsWorld::DriveKinematic(BodyProxy* body, const StepTarget& t, float h) {
  b2Body* b = body->body;
  body->motionVelocity = GameMotion(t, h);
  // Swept to the transform's pose during the step, like a dynamic body:
  // Box2D then pushes what is in the way at the right speed, and widens
  // the broad-phase boxes ahead of the motion instead of rebuilding them
  // every step. A jump too long for one step is a teleport.
  const b2Vec2 d = t.position - b->GetPosition();
  if (t.fresh || d.Length() > kTeleportDistance) {
    b->SetTransform(t.position, t.angle);
    b->SetLinearVelocity(b2Vec2(0, 0));
    b->SetAngularVelocity(0);
  } else {
    body->driveVelocity = (1.0f / h) * d;
    body->driveAngular = WrapAngle(t.angle - b->GetAngle()) / h;
    b->SetLinearVelocity(body->driveVelocity);
    b->SetAngularVelocity(body->driveAngular);
  }
}

void PhysicsWorld::DriveDynamic(BodyProxy* body, const StepTarget& t, float h) {
  Rigidbody* rb = body->rigidbody;
  b2Body* b = body->body;
  if (rb->mass != body->massSet) UpdateMass(body);
  if (rb->constraints != body->constraintsSet) {
    body->constraintsSet = rb->constraints;
    if (b->IsFixedRotation() != rb->freezeRotation()) b->SetFixedRotation(rb->freezeRotation());
  }
  // The game's velocity where it wrote one since the last step, else the world's.
  b2Vec2 v = b->GetLinearVelocity();
  float w = b->GetAngularVelocity();
  if (rb->velocity != body->writtenVelocity) v = ToPlane(rb->velocity);
  if (rb->angularVelocity != body->writtenAngular) w = -rb->angularVelocity.y;
  const auto c = rb->constraints;
  if (HasConstraint(c, RigidbodyConstraints::FreezePositionX)) v.x = 0;
  if (HasConstraint(c, RigidbodyConstraints::FreezePositionZ)) v.y = 0;
  if (rb->freezeRotation()) w = 0;
  if (t.fresh) b->SetTransform(t.position, t.angle);
  if (t.moved) {
    // The game moved the body: sweep it there during the step, so that what
    // stands in the way stops it, instead of jumping into it.
    const b2Vec2 d = t.position - b->GetPosition();
    if (d.Length() <= kTeleportDistance) {
      body->driveVelocity = (1.0f / h) * d;
      body->driveAngular = WrapAngle(t.angle - b->GetAngle()) / h;
    } else {
      b->SetTransform(t.position, t.angle);
    }
  }
  b->SetLinearVelocity(v + body->driveVelocity);
  b->SetAngularVelocity(w + body->driveAngular);
  body->motionVelocity = v + body->driveVelocity;
  body->stepStart = b->GetPosition();
}

// Colliders follow the object's layer, trigger flag and scale.
void PhysicsWorld::ReshapeColliders(BodyProxy* body, const Vec3& scale) {
  GameObject* go = body->owner;
  b2Body* b = body->body;
  bool reshaped = false;
  for (size_t i = 0; i < body->colliders.size(); ++i) {
    ColliderProxy* c = body->colliders[i];
    if (c->collider->isTrigger != c->isTrigger) {
      // A new kind of collider: its overlaps start again as the new kind.
      DestroyFixture(c);
      body->seenScale = scale;
      BuildFixture(c);
      reshaped = true;
      continue;
    }
    if (go->layer != c->layer) {
      c->layer = go->layer;
      c->fixture->Refilter();
    }
    Vec2 half, offset;
    ShapeOf(c, scale, &half, &offset);
    if (half != c->halfExtents || offset != c->offset) {
      // Reshaped in place: the fixture and its contacts live on.
      c->halfExtents = half;
      c->offset = offset;
      static_cast<b2PolygonShape*>(c->fixture->GetShape())
          ->SetAsBox(half.x, half.y, b2Vec2(offset.x, offset.y), 0);
      reshaped = true;
    }
  }
  if (reshaped) {
    b->SetTransform(b->GetPosition(), b->GetAngle());  // refreshes the broad-phase boxes
    UpdateMass(body);
  }
}

void PhysicsWorld::WriteBack(BodyProxy* body, float h) {
  Rigidbody* rb = body->rigidbody;
  if (!rb) return;
  b2Body* b = body->body;
  if (body->kind == BodyKind::Kinematic) {
    rb->velocity = FromPlane(body->motionVelocity);
    rb->angularVelocity = Vec3(0, -body->driveAngular, 0);
    body->writtenVelocity = rb->velocity;
    body->writtenAngular = rb->angularVelocity;
    return;
  }
  if (body->kind != BodyKind::Dynamic) return;

  b2Vec2 p = b->GetPosition();
  const auto c = rb->constraints;
  const bool freezeX = HasConstraint(c, RigidbodyConstraints::FreezePositionX);
  const bool freezeZ = HasConstraint(c, RigidbodyConstraints::FreezePositionZ);
  if (freezeX) p.x = body->stepStart.x + body->driveVelocity.x * h;
  if (freezeZ) p.y = body->stepStart.y + body->driveVelocity.y * h;
  if (freezeX || freezeZ) b->SetTransform(p, b->GetAngle());

  // What the solver did to the velocity, less the part that only cancelled the
  // game's own move (a wall stops a driven body; it does not bounce it back).
  b2Vec2 delta = b->GetLinearVelocity() - body->motionVelocity;
  const b2Vec2 u = body->driveVelocity;
  const float dl = delta.Length();
  if (dl > 0 && u.LengthSquared() > 0) {
    const b2Vec2 dir = (1.0f / dl) * delta;
    const float blocked = -b2Dot(u, dir);
    if (blocked > 0) delta -= std::min(dl, blocked) * dir;
  }
  b2Vec2 v = body->motionVelocity - u + delta;
  float w = b->GetAngularVelocity() - body->driveAngular;
  if (freezeX) v.x = 0;
  if (freezeZ) v.y = 0;
  if (rb->freezeRotation()) w = 0;
  b->SetLinearVelocity(v);
  b->SetAngularVelocity(w);

  Transform& t = body->owner->transform();
  const float turned = WrapAngle(b->GetAngle() - PlaneAngle(body->seenRight));
  t.SetPosition(FromPlane(p, body->seenPosition.y));
  if (turned != 0) t.SetRotation(glm::angleAxis(-turned, Vec3(0, 1, 0)) * t.rotation());
  const WorldPose pose = WorldPoseOf(t);
  body->seenPosition = pose.position;
  body->seenRight = pose.right;

  rb->velocity = FromPlane(v);
  rb->angularVelocity = Vec3(0, -w, 0);
  body->writtenVelocity = rb->velocity;
  body->writtenAngular = rb->angularVelocity;
}

void PhysicsWorld::OnWorldStep(float step) {
  if (step <= 0) return;
  stepping_ = true;
  if (refilterAll_) {
    for (auto& c : colliders_)
      if (c->fixture) c->fixture->Refilter();
    refilterAll_ = false;
  }
  bool anyDynamic = false;
  parentMatrices_.clear();
  for (size_t i = 0; i < bodies_.size(); ++i) {
    SyncBody(bodies_[i].get(), step);
    anyDynamic = anyDynamic || bodies_[i]->kind == BodyKind::Dynamic;
  }
  // With no simulated body every contact is disabled (PreSolve) and the
  // tethers exert no force, so the solver's iterations could change nothing:
  // the step then only sweeps the driven bodies and finds their overlaps.
  if (anyDynamic) {
    world_->Step(step, kVelocityIterations, kPositionIterations);
  } else {
    world_->Step(step, 0, 0);
  }
  for (size_t i = 0; i < bodies_.size(); ++i) WriteBack(bodies_[i].get(), step);
  stepping_ = false;
  Dispatch();
}

std::vector<GameObject*> PhysicsWorld::BodyOwners() const {
  std::vector<GameObject*> owners;
  owners.reserve(bodies_.size());
  for (const auto& body : bodies_) owners.push_back(body->owner);
  return owners;
}

void PhysicsWorld::StepSilently(float step) {
  silent_ = true;
  OnWorldStep(step);
  silent_ = false;
}

void PhysicsWorld::SyncPoses() {
  if (stepping_) return;
  for (auto& body : bodies_) {
    const WorldPose pose = WorldPoseOf(body->owner->transform());
    const b2Vec2 p = ToPlane(pose.position);
    const float a = PlaneAngle(pose.right);
    if (body->body->GetPosition() != p || body->body->GetAngle() != a)
      body->body->SetTransform(p, a);
  }
}

}  // namespace platform::detail

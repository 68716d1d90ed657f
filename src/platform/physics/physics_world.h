#pragma once
// Inside the physics module: the Box2D world, one body per object that holds
// colliders, one fixture per collider, and the events recorded during a step.
// Game code includes physics.h, never this.

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/physics.h"

namespace platform::detail {

enum class BodyKind {
  Static,     // no Rigidbody: a Box2D static body, moved only when its transform is
  Dynamic,    // own Rigidbody, not kinematic: simulated, pose written back
  Kinematic,  // own kinematic Rigidbody: follows its transform
  Follower,   // below another object's Rigidbody: follows its transform
};

struct BodyProxy;

struct ColliderProxy {
  Collider* collider = nullptr;
  const BoxCollider* box = nullptr;  // the collider's shape, when it is a box
  BodyProxy* body = nullptr;
  b2Fixture* fixture = nullptr;
  std::uint64_t serial = 0;  // tells a re-added collider from the one an event was about
  // The inputs the fixture was built from; a difference rebuilds or refilters it.
  Vec2 halfExtents{0, 0};
  Vec2 offset{0, 0};
  bool isTrigger = false;
  int layer = 0;
};

struct BodyProxy {
  GameObject* owner = nullptr;
  b2Body* body = nullptr;
  b2Joint* tether = nullptr;  // to the hub, see PhysicsWorld::hub_
  BodyKind kind = BodyKind::Static;
  Rigidbody* rigidbody = nullptr;  // own (Dynamic, Kinematic) or an ancestor's (Follower)
  std::vector<ColliderProxy*> colliders;
  bool needsReview = true;  // body kind and Rigidbody to be worked out again
  Transform* parentSeen = nullptr;
  // World pose as the transform gave it at the last sync (or as written back).
  Vec3 seenPosition{0, 0, 0};
  Vec3 seenRight{1, 0, 0};
  Vec3 seenScale{1, 1, 1};
  // PlaneAngle(angleRight), kept so that an unturned body needs no atan2.
  Vec3 angleRight{1, 0, 0};
  float angle = 0;
  bool fresh = true;  // not stepped yet: its first pose is where it starts, not a move
  // What the transform did since the last step, per second (game-driven motion).
  b2Vec2 driveVelocity{0, 0};
  float driveAngular = 0;
  // Velocity this body moved at during the step, for contact reports.
  b2Vec2 motionVelocity{0, 0};
  // Dynamic bodies: the values last written to the Rigidbody's fields, so that
  // a value the game wrote since is noticed.
  Vec3 writtenVelocity{0, 0, 0};
  Vec3 writtenAngular{0, 0, 0};
  float massSet = -1;
  RigidbodyConstraints constraintsSet = RigidbodyConstraints::None;
  b2Vec2 stepStart{0, 0};
};

// World position, x axis (scaled) and scale of a transform; the same inputs
// always give the same bits, so a pose can be compared with the last one seen.
struct WorldPose {
  Vec3 position, right, scale;
};

enum class EventType : std::uint8_t { ContactBegin, ContactEnd, TriggerEnter, TriggerExit };

struct PendingEvent {
  EventType type;
  Ref<Collider> a, b;
  std::uint64_t serialA = 0, serialB = 0;
  b2Vec2 point{0, 0};
  b2Vec2 normal{0, 0};  // from a towards b
  b2Vec2 velocityA{0, 0}, velocityB{0, 0};
};

class PhysicsWorld final : public EngineModule, b2ContactListener, b2ContactFilter {
 public:
  static PhysicsWorld& Get();

  void Install();
  void Uninstall();
  bool installed() const;

  // Idempotent; a collider only enters while it is enabled on an active live object.
  void AddCollider(Collider* c);
  void RemoveCollider(Collider* c);
  void RigidbodyChanged(Rigidbody* rb, bool removed);

  void SetLayerCollision(int a, int b, bool collide);
  bool GetLayerCollision(int a, int b) const;
  std::string& LayerName(int layer) { return layerNames_[layer]; }

  bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask,
               RaycastHit* hit);
  void SyncPoses();
  int colliderCount() const { return static_cast<int>(colliders_.size()); }

  // Benchmarks: the objects whose transforms the world reads at each step, and
  // a step that delivers none of its events, so that the world can be stepped
  // with no game code at all.
  std::vector<GameObject*> BodyOwners() const;
  void StepSilently(float step);

  // EngineModule
  void OnWorldStep(float step) override;
  void OnObjectDestroyed(GameObject& go) override;
  void OnComponentDestroyed(Component& c) override;
  void OnActiveChanged(GameObject& go, bool activeInHierarchy) override;

 private:
  PhysicsWorld();
  // b2ContactListener: these only record; nothing of the game runs inside a step.
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
  // b2ContactFilter
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  void Record(b2Contact* contact, bool begin);
  BodyProxy* BodyFor(GameObject* go);
  void DestroyBody(BodyProxy* body);
  void ReviewBody(BodyProxy* body);
  void BuildFixture(ColliderProxy* proxy);
  static void ShapeOf(const ColliderProxy* c, const Vec3& scale, Vec2* half, Vec2* offset);
  void Tether(BodyProxy* body, bool tethered);
  void DestroyFixture(ColliderProxy* proxy);
  void UpdateMass(BodyProxy* body);
  void SyncBody(BodyProxy* body, float step);
  // SyncBody's steps, in its order. Each runs for every body at every step,
  // and is called from SyncBody alone: kept inline there, so that the split
  // costs the step nothing.
  struct StepTarget {
    b2Vec2 position{0, 0};  // the transform's pose on the plane
    float angle = 0;
    b2Vec2 seen{0, 0};   // where the transform was at the last step
    bool fresh = false;  // the body's first step
    bool moved = false;  // the game moved the transform since the last step
  };
  [[gnu::always_inline]] inline void ReviewIfChanged(BodyProxy* body);
  [[gnu::always_inline]] static inline StepTarget TargetOf(BodyProxy* body, const WorldPose& pose);
  [[gnu::always_inline]] static inline b2Vec2 GameMotion(const StepTarget& t, float step);
  [[gnu::always_inline]] static inline void PlaceStatic(BodyProxy* body, const StepTarget& t,
                                                        float step);
  [[gnu::always_inline]] static inline void DriveKinematic(BodyProxy* body, const StepTarget& t,
                                                           float step);
  [[gnu::always_inline]] inline void DriveDynamic(BodyProxy* body, const StepTarget& t, float step);
  [[gnu::always_inline]] inline void ReshapeColliders(BodyProxy* body, const Vec3& scale);
  const Mat4& ParentMatrix(const Transform& parent);
  WorldPose StepPoseOf(const Transform& t);
  void WriteBack(BodyProxy* body, float step);
  void Dispatch();
  void DeliverTo(const PendingEvent& e, bool toA);

  std::unique_ptr<b2World> world_;
  // Every moving body is joined to this one by a joint that exerts no force.
  // Box2D solves (and times) each island separately; as one island the step
  // costs far less, and nothing moves differently.
  b2Body* hub_ = nullptr;
  int suppress_ = 0;  // while above 0, Box2D's end callbacks are ours, not the game's
  std::uint64_t nextSerial_ = 1;
  std::vector<std::unique_ptr<ColliderProxy>> colliders_;
  std::vector<std::unique_ptr<BodyProxy>> bodies_;
  std::unordered_map<GameObject*, BodyProxy*> bodyByObject_;
  std::vector<PendingEvent> pending_;
  std::vector<std::pair<const Transform*, Mat4>> parentMatrices_;  // this step's, see ParentMatrix
  std::vector<PendingEvent> dispatching_;
  std::array<std::uint32_t, kLayerCount> layerMatrix_;
  std::array<std::string, kLayerCount> layerNames_;
  bool refilterAll_ = false;
  bool stepping_ = false;
  bool silent_ = false;
};

// World (x, z) in metres <-> Box2D (x, y) in its own units. Box2D moves a body
// at most 2 units a step; at 2 m a unit that is 200 m/s at 50 steps a second,
// above any vehicle's top speed, and our sizes stay in its best range.
inline constexpr float kMetresPerUnit = 2.0f;
inline b2Vec2 ToPlane(const Vec3& v) {
  return {v.x / kMetresPerUnit, v.z / kMetresPerUnit};
}
inline Vec3 FromPlane(const b2Vec2& v, float y = 0) {
  return {v.x * kMetresPerUnit, y, v.y * kMetresPerUnit};
}
inline ColliderProxy* ProxyOf(const b2Fixture* f) {
  return reinterpret_cast<ColliderProxy*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// Directions are not scaled.
inline Vec3 FromPlaneDirection(const b2Vec2& v) {
  return {v.x, 0, v.y};
}

}  // namespace platform::detail

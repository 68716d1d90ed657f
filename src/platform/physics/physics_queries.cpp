// The collision matrix and ray casts.

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/physics/physics_world.h"

namespace platform::detail {

// --- Layers and rays -------------------------------------------------------------

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  // Both rows are written so that the order of the two layers never matters: for 2 and 10, row 2
  // changes bit 10 and row 10 changes bit 2.
  if (collide) {
    layerMatrix_[a] |= 1u << b;
    layerMatrix_[b] |= 1u << a;
  } else {
    layerMatrix_[a] &= ~(1u << b);
    layerMatrix_[b] &= ~(1u << a);
  }
  // Box2D keeps its filter decision for existing contacts, so the next world step refilters every
  // fixture before it moves anything.
  refilterAll_ = true;
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const {
  // An object's layer reaches this unchecked from ShouldCollide; one outside the matrix collides
  // with everything.
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return true;
  return (layerMatrix_[a] >> b) & 1u;
}

namespace {
class NearestRay final : public b2RayCastCallback {
 public:
  // Unsigned, so that kAllLayers (-1) becomes 32 set bits and shifts bring in zeros.
  explicit NearestRay(int mask) : mask_(static_cast<unsigned>(mask)) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    if (f->IsSensor()) return -1;  // triggers are never hit
    const ColliderProxy* p = ProxyOf(f);
    const int layer = p->layer;
    // Returning -1 makes Box2D ignore the fixture and leave the ray's length alone. A layer
    // outside 0..31 is skipped even with kAllLayers.
    if (layer < 0 || layer >= kLayerCount || !((mask_ >> layer) & 1u)) return -1;
    best = p;
    bestPoint = point;
    bestNormal = normal;
    bestFraction = fraction;
    return fraction;  // clip: only nearer hits from now on
  }
  const ColliderProxy* best = nullptr;
  b2Vec2 bestPoint{0, 0}, bestNormal{0, 0};
  float bestFraction = 1;

 private:
  unsigned mask_;
};
}  // namespace

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                           int layerMask, RaycastHit* hit) {
  const float length = glm::length(direction);
  // Written as !(x > 0) so that a NaN length is refused too.
  if (!(length > 0) || !(maxDistance > 0) || std::isnan(maxDistance)) return false;
  const Vec3 unit = direction / length;
  // Not normalised again: its length is the level share of the ray, which keeps Box2D's fraction
  // valid for the full 3D distance. Direction (3, 4, 0) gives planar (0.6, 0); with maxDistance 10
  // the ray covers 6 m in the plane, and a hit 3 m out has fraction 0.5, so distance 5.
  const b2Vec2 planar(unit.x, unit.z);
  if (planar.Length() < 1.0e-6f) return false;  // straight up or down: nothing in the plane
  // The cap keeps the end point finite when maxDistance is infinite.
  const float distance = std::min(maxDistance, 1.0e6f);
  SyncPoses();
  const b2Vec2 p1 = ToPlane(origin);
  const b2Vec2 p2 = p1 + (distance / kMetresPerUnit) * planar;
  NearestRay callback(layerMask);
  world_->RayCast(&callback, p1, p2);
  // On a miss *hit keeps its old contents.
  if (!callback.best) return false;
  if (hit) {
    hit->collider = callback.best->collider;
    hit->distance = callback.bestFraction * distance;
    hit->point = origin + unit * hit->distance;
    hit->normal = FromPlaneDirection(callback.bestNormal);
  }
  return true;
}

}  // namespace platform::detail

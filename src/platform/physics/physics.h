#pragma once
// The physics world (Box2D in the road plane: world x, z -> Box2D x, y; yaw
// about y -> Box2D angle). The program and every test that needs physics call
// Physics::Install() once; without it nothing steps and nothing is reported,
// although ray casts still work against the colliders present.
//
// Each fixed step: physics step hooks; then the world takes the transforms of
// every collider, steps, writes dynamic bodies back to their transforms and
// delivers the contact and trigger hooks (collider.h).

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace platform {

inline constexpr int kLayerCount = 32;
inline constexpr int kAllLayers = -1;  // a mask that sees every layer
// A mask of one layer (0..31), e.g. LayerBit(2) | LayerBit(10).
constexpr int LayerBit(int layer) {
  return static_cast<int>(1u << static_cast<unsigned>(layer));
}

struct RaycastHit {
  Ref<Collider> collider;  // reads null once the collider is gone
  Vec3 point{0, 0, 0};     // where the ray met the collider (y along the ray)
  Vec3 normal{0, 0, 0};    // the collider's outward normal there (y = 0)
  float distance = 0;      // from the ray's origin, along the ray
  GameObject* gameObject() const;
  Transform* transform() const;
  Rigidbody* rigidbody() const;
};

class Physics {
 public:
  // Adds the physics world to the engine (idempotent).
  static void Install();
  static void Uninstall();
  static bool installed();

  // The collision matrix: whether colliders on layers a and b interact at all
  // (contacts, triggers). Every pair interacts by default.
  static void SetLayerCollision(int layerA, int layerB, bool collide);
  static bool GetLayerCollision(int layerA, int layerB);
  // Optional names ("Default" is layer 0). NameToLayer gives -1 for an unknown name.
  static void SetLayerName(int layer, std::string name);
  static const std::string& LayerName(int layer);
  static int NameToLayer(std::string_view name);
  static int GetMask(std::initializer_list<std::string_view> layerNames);

  // The nearest solid collider on a layer of layerMask met by the ray from
  // origin along direction within maxDistance (direction need not be unit
  // length; its height part only sets the point's y). Triggers are never hit,
  // nor colliders the origin lies inside. Colliders moved since the last step
  // are seen where they are now.
  static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                      int layerMask = kAllLayers, RaycastHit* hit = nullptr);
  static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit* hit, float maxDistance,
                      int layerMask = kAllLayers) {
    return Raycast(origin, direction, maxDistance, layerMask, hit);
  }

  // Pushes every collider's transform into the world now (ray casts do it themselves).
  static void SyncTransforms();
  // Colliders in the world (tests and diagnostics).
  static int colliderCount();
};

}  // namespace platform

/*
 * Forwards the static physics calls to the one PhysicsWorld that Get() returns, so all callers
 * share its layers, names and colliders. Layer setters check their numbers here first, because the
 * world indexes its collision matrix without a check. A RaycastHit stores only the collider and
 * looks up its object, transform and Rigidbody at each call, so the answers follow later changes.
 */
#include "platform/physics/physics.h"

#include "platform/log/log.h"
#include "platform/physics/physics_world.h"

namespace platform {

namespace {
bool ValidLayer(int layer, const char* what) {
  if (layer >= 0 && layer < kLayerCount) return true;
  LogError(std::string(what) + ": layer " + std::to_string(layer) + " is outside 0.." +
           std::to_string(kLayerCount - 1));
  return false;
}
// LayerName returns a reference, so the answer for a bad layer needs a string that outlives the
// call.
const std::string kNoName;
}  // namespace

void Physics::Install() {
  detail::PhysicsWorld::Get().Install();
}
void Physics::Uninstall() {
  detail::PhysicsWorld::Get().Uninstall();
}
bool Physics::installed() {
  return detail::PhysicsWorld::Get().installed();
}

void Physics::SetLayerCollision(int layerA, int layerB, bool collide) {
  // The check stops at the first bad layer, so one call logs at most one error and changes
  // nothing.
  if (!ValidLayer(layerA, "SetLayerCollision") || !ValidLayer(layerB, "SetLayerCollision")) return;
  detail::PhysicsWorld::Get().SetLayerCollision(layerA, layerB, collide);
}

bool Physics::GetLayerCollision(int layerA, int layerB) {
  return detail::PhysicsWorld::Get().GetLayerCollision(layerA, layerB);
}

void Physics::SetLayerName(int layer, std::string name) {
  if (!ValidLayer(layer, "SetLayerName")) return;
  detail::PhysicsWorld::Get().LayerName(layer) = std::move(name);
}

const std::string& Physics::LayerName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return kNoName;
  return detail::PhysicsWorld::Get().LayerName(layer);
}

int Physics::NameToLayer(std::string_view name) {
  // Layers without a name hold an empty string, so an empty name would otherwise match the first
  // of them.
  if (name.empty()) return -1;
  // When two layers share a name, the lowest number wins.
  for (int i = 0; i < kLayerCount; ++i)
    if (detail::PhysicsWorld::Get().LayerName(i) == name) return i;
  return -1;
}

int Physics::GetMask(std::initializer_list<std::string_view> layerNames) {
  int mask = 0;
  // Unknown names are skipped silently. Names on layers 2 and 10 give 4 | 1024 = 1028; if none is
  // known the mask is 0, which no ray can hit.
  for (auto name : layerNames)
    if (int layer = NameToLayer(name); layer >= 0) mask |= LayerBit(layer);
  return mask;
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask,
                      RaycastHit* hit) {
  return detail::PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, hit);
}

void Physics::SyncTransforms() {
  detail::PhysicsWorld::Get().SyncPoses();
}
int Physics::colliderCount() {
  return detail::PhysicsWorld::Get().colliderCount();
}

GameObject* RaycastHit::gameObject() const {
  Collider* c = collider.get();
  return c ? c->gameObject() : nullptr;
}
Transform* RaycastHit::transform() const {
  GameObject* go = gameObject();
  return go ? &go->transform() : nullptr;
}
Rigidbody* RaycastHit::rigidbody() const {
  Collider* c = collider.get();
  return c ? c->attachedRigidbody() : nullptr;
}

}  // namespace platform

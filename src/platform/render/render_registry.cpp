/*
 * Turns the registry's join-order lists into the orders a frame needs. Each cached result
 * remembers the list version it was made from and is sorted again when that differs. The cached
 * versions start at the largest value, so the first call sorts.
 */
#include "platform/render/render_registry.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"

namespace platform::detail {

namespace {

// Sorts components by their objects' creation order, then by their place on
// the object. Costs one walk of the live objects, so it runs only when the
// membership changed.
template <class T>
void SortInSceneOrder(std::vector<T*>& items) {
  if (items.size() < 2) return;
  std::unordered_map<const GameObject*, std::size_t> owners;
  // Several items on one object share one entry, so the walk below can stop once every owner is
  // found.
  for (T* item : items) owners.emplace(item->gameObject(), 0);
  std::size_t index = 0, found = 0;
  for (const GameObject* go : Engine::Get().objects()) {
    auto it = owners.find(go);
    if (it == owners.end()) continue;
    // Numbers count owners, not all objects: if the first and third objects own items, they get 0
    // and 1.
    it->second = index++;
    if (++found == owners.size()) break;
  }
  const auto place = [](const T* item) {
    const auto& components = item->gameObject()->components();
    for (std::size_t i = 0; i < components.size(); ++i)
      if (components[i].get() == item) return i;
    return components.size();
  };
  std::stable_sort(items.begin(), items.end(), [&](const T* a, const T* b) {
    const std::size_t oa = owners[a->gameObject()], ob = owners[b->gameObject()];
    if (oa != ob) return oa < ob;
    return place(a) < place(b);
  });
}

}  // namespace

RenderRegistry& RenderRegistry::Get() {
  static RenderRegistry registry;
  return registry;
}

const std::vector<Camera*>& RenderRegistry::CamerasInSceneOrder() {
  if (camerasVersion_ != cameras.version()) {
    // Sorted as a copy, because the slots hold positions in the list itself.
    sceneCameras_ = cameras.items();
    SortInSceneOrder(sceneCameras_);
    camerasVersion_ = cameras.version();
  }
  return sceneCameras_;
}

const std::vector<Camera*>& RenderRegistry::CamerasByDepth() {
  // Starts afresh from scene order, so cameras whose depths become equal return to it instead of
  // keeping last frame's order.
  depthCameras_ = CamerasInSceneOrder();
  std::stable_sort(depthCameras_.begin(), depthCameras_.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return depthCameras_;
}

Environment* RenderRegistry::FirstEnvironment() {
  if (environmentsVersion_ != environments.version()) {
    std::vector<Environment*> all = environments.items();
    SortInSceneOrder(all);
    // Null is cached too, so a scene without an environment does not search again until one joins.
    environment_ = all.empty() ? nullptr : all.front();
    environmentsVersion_ = environments.version();
  }
  return environment_;
}

}  // namespace platform::detail

/*
 * Merging takes two passes: the first appends each eligible mesh, moved into world space, to its
 * group's mesh, and the second creates one object per group to draw the result. The new objects
 * get no transform of their own here, because their vertices already hold world positions.
 */
#include "platform/render/static_batch.h"

#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace platform {

int StaticBatch::Combine(GameObject* root) {
  if (!root) return 0;
  // Material, stretch of road, layer (cameras choose layers).
  using Key = std::tuple<Material*, int, int>;
  std::map<Key, std::pair<std::shared_ptr<Material>, std::shared_ptr<Mesh>>> groups;
  int merged = 0;
  for (MeshRenderer* mr : root->GetComponentsInChildren<MeshRenderer>()) {
    if (!mr->isStatic || mr->batched || !mr->enabled() || !mr->mesh || !mr->material) continue;
    if (!mr->mesh->EnsureArrays() || !mr->mesh->IsValid() || mr->mesh->vertices.empty()) continue;
    const Mat4 world = mr->transform()->localToWorld();
    const Vec3 centre = Vec3(world * Vec4(mr->mesh->bounds().center(), 1));
    // The mesh's centre alone picks the stretch, so a long mesh can reach past it. Flooring keeps
    // stretches equal across zero: z 30 gives 0 and z -30 gives -1, where a plain cast would put
    // both in 0.
    const Key key{mr->material.get(), static_cast<int>(std::floor(centre.z / kChunkLength)),
                  mr->gameObject()->layer};
    auto& group = groups[key];
    if (!group.second) group = {mr->material, std::make_shared<Mesh>()};
    group.second->Append(*mr->mesh, world);
    // Makes a later Combine over the same root skip this renderer instead of merging it twice.
    mr->batched = true;
    ++merged;
  }
  for (auto& [key, group] : groups) {
    GameObject* go = GameObject::Create("StaticBatch");
    go->layer = std::get<2>(key);
    go->AddComponent<MeshRenderer>(group.second, group.first);
  }
  return merged;
}

}  // namespace platform

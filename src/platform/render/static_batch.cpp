#include "platform/render/static_batch.h"

#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace platform {

int StaticBatch::Combine(GameObject* root) {
  if (!root) return 0;
  // Material, stretch of road, layer (cameras choose layers).
  using Key = std::tuple<Material*, int, int>;
  struct Part {
    std::shared_ptr<Mesh> mesh;
    Mat4 world;
  };
  struct Group {
    std::shared_ptr<Material> material;
    std::vector<Part> parts;
  };
  std::map<Key, Group> groups;
  int merged = 0;
  for (MeshRenderer* mr : root->GetComponentsInChildren<MeshRenderer>()) {
    if (!mr->isStatic || mr->batched || !mr->enabled() || !mr->mesh || !mr->material) continue;
    if (!mr->mesh->EnsureArrays() || !mr->mesh->IsValid() || mr->mesh->vertices.empty()) continue;
    const Mat4 world = mr->transform()->localToWorld();
    const Vec3 centre = Vec3(world * Vec4(mr->mesh->bounds().center(), 1));
    const Key key{mr->material.get(), static_cast<int>(std::floor(centre.z / kChunkLength)),
                  mr->gameObject()->layer};
    Group& group = groups[key];
    if (!group.material) group.material = mr->material;
    group.parts.push_back({mr->mesh, world});
    mr->batched = true;
    ++merged;
  }
  for (auto& [key, group] : groups) {
    // Merged again from the same parts when a new GL context needs it, so the
    // merged arrays (a MiB behind the title) go once the GPU holds them.
    auto mesh = Mesh::Rebuildable([parts = std::move(group.parts)]() -> std::shared_ptr<Mesh> {
      auto merged = std::make_shared<Mesh>();
      for (const Part& part : parts) {
        if (!part.mesh->EnsureArrays()) return nullptr;
        merged->Append(*part.mesh, part.world);
      }
      return merged;
    });
    GameObject* go = GameObject::Create("StaticBatch");
    go->layer = std::get<2>(key);
    go->AddComponent<MeshRenderer>(std::move(mesh), group.material);
  }
  return merged;
}

}  // namespace platform

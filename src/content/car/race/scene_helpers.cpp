/*
 * Gives the race builders one way to attach a mesh and one shared material per shader kind.
 */
#include "content/car/race/scene_helpers.h"

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace content::car_race {

void AddMesh(platform::GameObject* go, std::shared_ptr<platform::Mesh> mesh,
             std::shared_ptr<platform::Material> material) {
  // Dereferences the mesh, so a null one, such as BuildSegmentGlow returns outside the City, has
  // to be caught by the caller.
  if (!mesh->rebuildable()) mesh->MarkChanged();
  kit::AddMesh(go, std::move(mesh), std::move(material));
}

// Made on the first call and then shared: changing it changes every object that uses it.
std::shared_ptr<platform::Material> LitMaterial() {
  static auto m = std::make_shared<platform::Material>(platform::ShaderKind::Lit);
  return m;
}

std::shared_ptr<platform::Material> GlowMaterial() {
  static auto m = std::make_shared<platform::Material>(platform::ShaderKind::Unlit);
  return m;
}

std::shared_ptr<platform::Material> BlendMaterial() {
  static auto m = std::make_shared<platform::Material>(platform::ShaderKind::Transparent);
  return m;
}

}  // namespace content::car_race

#include "content/car/race/scene_helpers.h"

#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace content::car_race {

platform::GameObject* Child(const std::string& name, platform::GameObject* parent,
                            const platform::Vec3& position, const platform::Vec3& eulerDegrees) {
  platform::GameObject* go =
      platform::GameObject::Create(name, parent ? &parent->transform() : nullptr);
  go->transform().SetLocalPosition(position);
  go->transform().SetLocalEulerAngles(eulerDegrees);
  return go;
}

void AddMesh(platform::GameObject* go, std::shared_ptr<platform::Mesh> mesh,
             std::shared_ptr<platform::Material> material) {
  mesh->MarkChanged();
  go->AddComponent<platform::MeshRenderer>(std::move(mesh), std::move(material));
}

platform::BoxCollider* AddBox(platform::GameObject* go, const platform::Vec3& size,
                              const platform::Vec3& center, bool isTrigger) {
  auto* box = go->AddComponent<platform::BoxCollider>();
  box->size = size;
  box->center = center;
  box->isTrigger = isTrigger;
  return box;
}

std::shared_ptr<platform::Material> LitMaterial() {
  static auto m = std::make_shared<platform::Material>(platform::ShaderKind::Lit);
  return m;
}

std::shared_ptr<platform::Material> GlowMaterial() {
  static auto m = std::make_shared<platform::Material>(platform::ShaderKind::Unlit);
  return m;
}

}  // namespace content::car_race

/*
 * Builds game objects in one call each: Child makes and poses an object, AddBox gives it a
 * collider, and Volume joins the two.
 */
#include "content/kit/object_helpers.h"

#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

namespace content::kit {

using platform::GameObject;

GameObject* Child(const std::string& name, GameObject* parent, const platform::Vec3& position,
                  const platform::Vec3& eulerDegrees) {
  // Without a parent a null transform is passed, so the pose set below counts from the scene
  // itself.
  GameObject* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
  go->transform().SetLocalPosition(position);
  go->transform().SetLocalEulerAngles(eulerDegrees);
  return go;
}

void AddMesh(GameObject* go, std::shared_ptr<platform::Mesh> mesh,
             std::shared_ptr<platform::Material> material) {
  go->AddComponent<platform::MeshRenderer>(std::move(mesh), std::move(material));
}

platform::BoxCollider* AddBox(GameObject* go, const platform::Vec3& size,
                              const platform::Vec3& center, bool isTrigger) {
  auto* box = go->AddComponent<platform::BoxCollider>();
  box->size = size;
  box->center = center;
  box->isTrigger = isTrigger;
  return box;
}

GameObject* Volume(const std::string& name, GameObject* parent, const platform::Vec3& at,
                   const platform::Vec3& size, int layer, bool isTrigger) {
  GameObject* go = Child(name, parent, at);
  go->layer = layer;
  // Raising the centre by half the height puts the bottom face at the object's origin: with size.y
  // = 4 the centre is at 2 and the box spans 0 to 4.
  AddBox(go, size, {0, size.y * 0.5f, 0}, isTrigger);
  return go;
}

}  // namespace content::kit

#pragma once
// Templates: a detached object hierarchy that instantiation copies whole, with
// every component and its field values. Template objects get no hooks.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/resources/resources.h"

namespace platform {

class Prefab : public Resource {
 public:
  // The builder fills the root; objects it creates with GameObject::Create
  // (under the root) belong to the template.
  Prefab(std::string name, const std::function<void(GameObject& root)>& builder);
  ~Prefab() override;

  GameObject* root() const { return root_; }
  const std::string& name() const { return name_; }

  // Internal: GameObject::Create hands objects made inside a builder to the template.
  GameObject* AdoptTemplateObject(std::unique_ptr<GameObject> go);

 private:
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  GameObject* root_ = nullptr;
};

// Copies a template or a live object into the active scene (or under parent).
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

}  // namespace platform

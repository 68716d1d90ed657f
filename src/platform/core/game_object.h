#pragma once
// Game objects: a name, a tag, a layer, an active flag, a transform and a list
// of components. They are owned by the engine (or by a template) and destroyed
// at the end of the frame by Destroy().

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace platform {

class Scene;
class GameObject;
class RoutineScheduler;
namespace detail {
struct ObjectCopier;
class EngineInternals;
void MoveToScene(GameObject* root, Scene* scene);
}  // namespace detail

class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  // Creates an object in the scene being built, or else the active scene.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  bool isTemplate() const { return isTemplate_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    c->hookMask_ = HookMaskOf<T>();
    if constexpr (std::is_copy_constructible_v<T>) {
      c->cloner_ = [](const Component& from) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(from));
      };
    }
    Attach(std::move(c));
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroying_)
        if (auto* t = detail::ComponentCast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroying_)
        if (auto* t = detail::ComponentCast<T>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first, this object included; inactive descendants only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* child : transform_.children())
      if (auto* t = child->gameObject()->template GetComponentInChildren<T>(includeInactive))
        return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (auto* c = t->gameObject()->template GetComponent<T>()) return c;
    return nullptr;
  }
  template <class T>
  T* GetOrAddComponent() {
    if (auto* t = GetComponent<T>()) return t;
    return AddComponent<T>();
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Finds a descendant by path ("Body/Flame"); null when there is none.
  GameObject* FindChild(std::string_view path) const;

 private:
  friend class Engine;
  friend class detail::EngineInternals;
  friend class Prefab;
  friend class Transform;
  friend void detail::MoveToScene(GameObject* root, Scene* scene);
  friend struct detail::ObjectCopier;
  friend class RoutineScheduler;
  void Attach(std::unique_ptr<Component> c);
  // Recomputes the cached hierarchy activity below this object and runs the
  // enable/disable hooks of what changed, parents first.
  void UpdateHierarchyActive();
  // A child belongs to its parent's scene.
  void ParentChanged();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto* child : transform_.children())
      child->gameObject()->CollectInChildren(out, includeInactive);
  }

  Transform transform_{this};
  std::vector<std::unique_ptr<Component>> components_;
  Scene* scene_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool isTemplate_ = false;
  bool destroying_ = false;
  bool hasRoutines_ = false;  // a routine was ever started here (stopping can skip the rest)
};

// Deferred: the object (and its children) or component goes at the end of the frame.
void Destroy(GameObject* go);
void Destroy(Component* c);
// At once: hooks run and the object leaves every look-up now.
void DestroyNow(GameObject* go);
// Keeps a root object (and its children) alive across scene loads.
void KeepAlive(GameObject* go);

}  // namespace platform

/*
 * Builds template hierarchies and copies object trees. A Prefab installs itself as the sink for
 * new objects while its builder runs, and owns what it adopts until it is destroyed. The
 * Instantiate overloads lead to CopyObject, which copies the tree first, then redirects the
 * captured references, then applies any placement, all inside one deferral of creation work.
 */
#include "platform/resources/prefab.h"

#include <unordered_map>

#include "platform/core/engine.h"
#include "platform/core/engine_internal.h"

namespace platform {

namespace detail {

// Copies object trees. Refs copied into the new components are collected while
// copying and then pointed at the copies of their targets, so that a template's
// internal references lead inside the new instance.
struct ObjectCopier {
  // Original to copy, for game objects and components alike; CopyObject reads it once the whole
  // tree exists.
  std::unordered_map<const Object*, Object*> map;

  GameObject* CopyTree(const GameObject& src, Transform* parent) {
    auto fresh = std::make_unique<GameObject>(src.name);
    fresh->scene_ = parent ? parent->gameObject()->scene_ : SceneForNewObjects();
    GameObject* go = EngineInternals::Adopt(std::move(fresh));
    go->tag = src.tag;
    go->layer = src.layer;
    go->activeSelf_ = src.activeSelf_;
    // Starts from the object's own flag, which is the whole answer while it has no parent.
    go->activeInHierarchy_ = src.activeSelf_;
    go->transform_.SetLocalPosition(src.transform_.localPosition());
    go->transform_.SetLocalRotation(src.transform_.localRotation());
    go->transform_.SetLocalScale(src.transform_.localScale());
    if (parent) go->transform_.SetParent(parent, false);
    map[&src] = go;
    for (auto& c : src.components_) {
      if (c->destroying_ || !c->IsAlive()) continue;
      auto copy = c->Clone();
      if (!copy) continue;
      // Recorded before the move below, which leaves copy null.
      map[c.get()] = copy.get();
      go->Attach(std::move(copy));
    }
    for (auto* child : src.transform_.children())
      if (child->gameObject()->IsAlive()) CopyTree(*child->gameObject(), &go->transform_);
    return go;
  }
};

GameObject* CopyObject(const GameObject& src, Transform* parent, const Vec3* position,
                       const Quat* rotation) {
  // The deferral stays open until references and placement are settled, so creation work held back
  // by it does not meet a half-linked copy.
  BeginDeferCreated();
  std::vector<RefBase*> captured;
  SetActiveRefCapture(&captured);
  ObjectCopier copier;
  GameObject* root = copier.CopyTree(src, parent);
  SetActiveRefCapture(nullptr);
  for (RefBase* ref : captured) {
    // A reference to an object outside the copied tree has no entry and keeps its target. If A and
    // its child B are copied, A's reference to B moves to the new B, while one to an unrelated C
    // still leads to C.
    auto it = copier.map.find(ref->RawTarget());
    if (it != copier.map.end()) ref->Assign(it->second);
  }
  if (position) root->transform().SetPosition(*position);
  if (rotation) root->transform().SetRotation(*rotation);
  EndDeferCreated();
  return root;
}
}  // namespace detail

Prefab::Prefab(std::string name, const std::function<void(GameObject& root)>& builder)
    : name_(std::move(name)) {
  // Objects the builder creates come to this template while it runs.
  struct Building final : detail::TemplateSink {
    explicit Building(Prefab& p) : prefab(p) {}
    Prefab& prefab;
    GameObject* AdoptTemplateObject(std::unique_ptr<GameObject> go) override {
      return prefab.AdoptTemplateObject(std::move(go));
    }
  } sink(*this);
  // The former sink is kept and put back afterwards, so a prefab built inside another's builder
  // does not cut off the outer one.
  detail::TemplateSink* previous = detail::SetBuildingTemplate(&sink);
  auto root = std::make_unique<GameObject>(name_);
  root_ = AdoptTemplateObject(std::move(root));
  if (builder) builder(*root_);
  detail::SetBuildingTemplate(previous);
}

Prefab::~Prefab() {
  // Unlink everything first, so that the objects can go in any order.
  for (auto& go : objects_) {
    go->transform_.parent_ = nullptr;
    go->transform_.children_.clear();
  }
  objects_.clear();
}

// The returned pointer stays valid as objects_ grows, since the vector moves only the owning
// pointers. The template mark also makes StartRoutine refuse components on these objects.
GameObject* Prefab::AdoptTemplateObject(std::unique_ptr<GameObject> go) {
  go->isTemplate_ = true;
  GameObject* raw = go.get();
  objects_.push_back(std::move(go));
  return raw;
}

// With no position or rotation given, the root keeps the local transform copied from the template.
GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  return detail::CopyObject(*prefab.root(), parent, nullptr, nullptr);
}

GameObject* Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation,
                        Transform* parent) {
  return detail::CopyObject(*prefab.root(), parent, &position, &rotation);
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
  return detail::CopyObject(original, parent, nullptr, nullptr);
}

}  // namespace platform

/*
 * Creates game objects, keeps their cached activity and scene in step with the hierarchy, and
 * passes destruction on to the engine. A new object goes either to the template being built or to
 * the engine, and is parented only after that owner has it. Activity and scene changes then travel
 * down through the transforms' child lists, while templates raise no engine hooks.
 */
#include "platform/core/game_object.h"

#include "platform/core/engine.h"
#include "platform/core/engine_internal.h"

namespace platform {

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() {
  // Children are owned by the engine (or template) too; only unlink here.
  MarkDead();
  // Both directions are cut, so neither the parent's list nor a surviving child keeps a pointer to
  // this freed transform.
  if (transform_.parent_) std::erase(transform_.parent_->children_, &transform_);
  for (auto* c : transform_.children_) c->parent_ = nullptr;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  auto go = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = nullptr;
  // A live parent overrides the template being built: its child becomes a live object in the
  // parent's scene.
  if (auto* sink = detail::BuildingTemplate();
      sink && (!parent || parent->gameObject()->isTemplate_)) {
    raw = sink->AdoptTemplateObject(std::move(go));
  } else {
    Scene* scene = parent ? parent->gameObject()->scene_ : detail::SceneForNewObjects();
    go->scene_ = scene;
    raw = detail::EngineInternals::Adopt(std::move(go));
  }
  if (parent) raw->transform_.SetParent(parent, false);
  return raw;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  UpdateHierarchyActive();
}

void GameObject::UpdateHierarchyActive() {
  const bool parentActive =
      transform_.parent_ ? transform_.parent_->owner_->activeInHierarchy_ : true;
  const bool now = activeSelf_ && parentActive;
  // Children depend on this object only through the cached value, so an unchanged value ends the
  // walk. Activating a child under an inactive parent stops here: true && false is still false.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Past the check above the old value must be the opposite of the new one, hence !now.
  if (!isTemplate_ && IsAlive()) detail::EngineInternals::ActiveChanged(this, !now);
  // Copy: hooks may reparent or create children while we walk.
  const auto children = transform_.children_;
  for (auto* c : children) c->owner_->UpdateHierarchyActive();
}

void GameObject::ParentChanged() {
  // The scene moves first, so hooks run by the activity update already see the new one.
  if (!isTemplate_ && transform_.parent_ && transform_.parent_->owner_->scene_ != scene_)
    detail::MoveToScene(this, transform_.parent_->owner_->scene_);
  UpdateHierarchyActive();
}

namespace detail {
void MoveToScene(GameObject* root, Scene* scene) {
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    go->scene_ = scene;
    for (auto* c : go->transform().children()) stack.push_back(c->gameObject());
  }
}
}  // namespace detail

void GameObject::Attach(std::unique_ptr<Component> c) {
  c->gameObject_ = this;
  Component* raw = c.get();
  // Stored before the engine hears of it, so lookups on this object already find the component.
  components_.push_back(std::move(c));
  if (!isTemplate_) detail::EngineInternals::ComponentAttached(raw);
}

GameObject* GameObject::FindChild(std::string_view path) const {
  Transform* t = transform_.Find(path);
  return t ? t->gameObject() : nullptr;
}

void Destroy(GameObject* go) {
  if (go) detail::EngineInternals::QueueDestroy(go);
}
void Destroy(Component* c) {
  if (c) detail::EngineInternals::QueueDestroy(c);
}
void DestroyNow(GameObject* go) {
  if (go) detail::EngineInternals::DestroyNow(go);
}

// KeepAlive() is defined with the scenes (platform/scene/scene.cpp).

}  // namespace platform

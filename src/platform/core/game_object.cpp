#include "platform/core/game_object.h"

#include "platform/core/engine.h"
#include "platform/resources/prefab_build.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_internal.h"

namespace platform {

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() {
  // Children are owned by the engine (or template) too; only unlink here.
  MarkDead();
  if (transform_.parent_) std::erase(transform_.parent_->children_, &transform_);
  for (auto* c : transform_.children_) c->parent_ = nullptr;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  auto go = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = nullptr;
  if (auto* prefab = detail::BuildingPrefab(); prefab && (!parent || parent->gameObject()->isTemplate_)) {
    raw = detail::AdoptIntoPrefab(*prefab, std::move(go));
  } else {
    Scene* scene = parent ? parent->gameObject()->scene_ : detail::SceneForNewObjects();
    go->scene_ = scene;
    raw = Engine::Get().Adopt(std::move(go));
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
  const bool parentActive = transform_.parent_ ? transform_.parent_->owner_->activeInHierarchy_ : true;
  const bool now = activeSelf_ && parentActive;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (!isTemplate_ && IsAlive()) Engine::Get().ActiveChanged(this, !now);
  // Copy: hooks may reparent or create children while we walk.
  const auto children = transform_.children_;
  for (auto* c : children) c->owner_->UpdateHierarchyActive();
}

void GameObject::ParentChanged() {
  if (!isTemplate_ && transform_.parent_ && transform_.parent_->owner_->scene_ != scene_)
    detail::MoveToScene(this, transform_.parent_->owner_->scene_);
  UpdateHierarchyActive();
}

namespace detail {
void SetObjectScene(GameObject* go, Scene* scene) { go->scene_ = scene; }
}  // namespace detail

void GameObject::Attach(std::unique_ptr<Component> c) {
  c->gameObject_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  if (!isTemplate_) Engine::Get().ComponentAttached(raw);
}

GameObject* GameObject::FindChild(std::string_view path) const {
  Transform* t = transform_.Find(path);
  return t ? t->gameObject() : nullptr;
}

void Destroy(GameObject* go) {
  if (go) Engine::Get().QueueDestroy(go);
}
void Destroy(Component* c) {
  if (c) Engine::Get().QueueDestroy(c);
}
void DestroyNow(GameObject* go) {
  if (go) Engine::Get().DestroyNow(go);
}

void KeepAlive(GameObject* go) {
  if (!go || go->isTemplate()) return;
  Transform* root = go->transform().root();
  detail::MoveToScene(root->gameObject(), SceneManager::persistentScene());
}

}  // namespace platform

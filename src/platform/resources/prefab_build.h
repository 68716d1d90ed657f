#pragma once
// Inside the engine: the template whose builder is running, if any.

#include <memory>

namespace platform {
class GameObject;
class Prefab;
namespace detail {
Prefab* BuildingPrefab();
GameObject* AdoptIntoPrefab(Prefab& prefab, std::unique_ptr<GameObject> go);
}  // namespace detail
}  // namespace platform

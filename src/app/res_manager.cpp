/*
 * Runs the loader once per path and serves later requests from the map until that entry is
 * unloaded.
 */
#include "app/res_manager.h"

namespace app {

ResManager::ResManager(Loader loader) : loader_(std::move(loader)) {
  if (!loader_) loader_ = [](const std::string& path) { return platform::Resources::Load(path); };
  Instance = this;
}

ResManager::~ResManager() {
  // A later instance may have taken over the pointer; destroying the older one must leave it
  // alone.
  if (Instance == this) Instance = nullptr;
}

std::shared_ptr<platform::Resource> ResManager::LoadPrefab(const std::string& prefabName) {
  if (prefabName.empty()) return nullptr;
  auto it = loadedPrefabDict.find(prefabName);
  if (it == loadedPrefabDict.end())
    it = loadedPrefabDict.emplace(prefabName, PrefabToLoad{loader_(prefabName), prefabName}).first;
  return it->second.Prefab;
}

void ResManager::UnLoadPrefab(const std::string& prefabName) {
  // Drops the cache's share only: holders keep their resource, and the next request loads again.
  loadedPrefabDict.erase(prefabName);
}
void ResManager::UnLoadAll() {
  loadedPrefabDict.clear();
}

}  // namespace app

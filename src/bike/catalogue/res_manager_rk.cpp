/*
 * Keeps loaded resources in one map shared by the process, so that LoadPrefab asks the engine once
 * per name until the entry is dropped.
 */
#include "bike/catalogue/res_manager_rk.h"

namespace bike {

ResManagerRk& ResManagerRk::Instance() {
  static ResManagerRk instance;
  return instance;
}

void ResManagerRk::Reset() {
  // Only the map is emptied; the static object lives on, so references from Instance() stay valid.
  Instance().loadedPrefabDict.clear();
}

std::shared_ptr<platform::Resource> ResManagerRk::LoadPrefab(const std::string& name) {
  if (name.empty()) return nullptr;
  auto it = loadedPrefabDict.find(name);
  // A failed load is stored as a null Prefab, so the same name is not tried again until its entry
  // is dropped.
  if (it == loadedPrefabDict.end())
    it = loadedPrefabDict.emplace(name, PrefabLoad{platform::Resources::Load(name), name}).first;
  return it->second.Prefab;
}

void ResManagerRk::UnLoadPrefab(const std::string& name) {
  auto it = loadedPrefabDict.find(name);
  if (it == loadedPrefabDict.end()) return;
  it->second.Prefab.reset();
  loadedPrefabDict.erase(it);
}

void ResManagerRk::UnLoadAll() {
  loadedPrefabDict.clear();
  platform::Resources::UnloadUnusedAssets();
}

}  // namespace bike

#pragma once
// The resource cache: every asset loaded by path is kept for the run, so a
// second request for the same path costs one look-up. A path that loads
// nothing is cached too (as null); an empty path is never cached.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/resources/resources.h"

namespace app {

class ResManager {
 public:
  struct PrefabToLoad {
    std::shared_ptr<platform::Resource> Prefab;
    std::string PrefabName;
  };
  using Loader = std::function<std::shared_ptr<platform::Resource>(const std::string&)>;

  // The live instance: set by the constructor, replaced by a later one.
  static inline ResManager* Instance = nullptr;

  explicit ResManager(Loader loader = nullptr);
  ~ResManager();
  ResManager(const ResManager&) = delete;
  ResManager& operator=(const ResManager&) = delete;

  std::shared_ptr<platform::Resource> LoadPrefab(const std::string& prefabName);
  template <class T>
  std::shared_ptr<T> Load(const std::string& prefabName) {
    return std::dynamic_pointer_cast<T>(LoadPrefab(prefabName));
  }
  void UnLoadPrefab(const std::string& prefabName);
  void UnLoadAll();

  std::map<std::string, PrefabToLoad> loadedPrefabDict;

 private:
  Loader loader_;
};

}  // namespace app

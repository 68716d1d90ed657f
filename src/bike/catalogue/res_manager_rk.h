#pragma once
// The bike variant's model cache: one entry per resource name ever asked for,
// including names that load nothing, so a second request costs a look-up.

#include <map>
#include <memory>
#include <string>

#include "platform/resources/resources.h"

namespace bike {

struct PrefabLoad {
  std::shared_ptr<platform::Resource> Prefab;  // null when the name loads nothing
  std::string PrefabName;
};

class ResManagerRk {
 public:
  static ResManagerRk& Instance();
  // Forgets this instance: the next Instance() makes it anew.
  static void Reset();

  // Null for an empty name (and nothing recorded).
  std::shared_ptr<platform::Resource> LoadPrefab(const std::string& name);
  // The same, as an asset of type T: null when the recorded asset is of another type.
  template <class T>
  std::shared_ptr<T> Load(const std::string& path) {
    return std::dynamic_pointer_cast<T>(LoadPrefab(path));
  }
  // Forgets one entry; the engine frees the asset once nobody else holds it.
  void UnLoadPrefab(const std::string& name);
  // Forgets every entry and has the engine release what nobody holds.
  void UnLoadAll();

  std::map<std::string, PrefabLoad> loadedPrefabDict;

 private:
  ResManagerRk() = default;
};

}  // namespace bike

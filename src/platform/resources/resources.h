#pragma once
// Resources by path ("AiCars/CarAI3", "Audio/NearMiss"). Content registers a
// factory per path; the first typed load creates the resource and later loads
// share it. A missing path, or one of another type, loads as null.

#include <functional>
#include <memory>
#include <string>

namespace platform {

class Resource {
 public:
  virtual ~Resource() = default;
};

class Resources {
 public:
  using Factory = std::function<std::shared_ptr<Resource>()>;

  static void Register(const std::string& path, Factory factory);
  static void Unregister(const std::string& path);
  static void ClearRegistry();
  static bool Has(const std::string& path);

  static std::shared_ptr<Resource> Load(const std::string& path);
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return std::dynamic_pointer_cast<T>(Load(path));
  }
  // Drops every loaded resource that nobody else holds; a later load makes it anew.
  static int UnloadUnusedAssets();
  static int loadedCount();
  // How many times a factory has run (tests check caching with it).
  static int factoryCalls();
};

}  // namespace platform

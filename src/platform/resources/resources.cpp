/*
 * Keeps two process-wide maps by path, one of factories and one of the resources they made. Load
 * answers from the second and falls back to the first, sharing ownership with its callers, so
 * dropping a cached entry never destroys a resource still held elsewhere.
 */
#include "platform/resources/resources.h"

#include <map>

namespace platform {

namespace {
struct State {
  std::map<std::string, Resources::Factory> factories;
  std::map<std::string, std::shared_ptr<Resource>> loaded;
  int factoryCalls = 0;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

void Resources::Register(const std::string& path, Factory factory) {
  S().factories[path] = std::move(factory);
  // Without this, Load would go on returning what the replaced factory made.
  S().loaded.erase(path);
}
void Resources::Unregister(const std::string& path) {
  S().factories.erase(path);
  S().loaded.erase(path);
}
void Resources::ClearRegistry() {
  S().factories.clear();
  S().loaded.clear();
}
bool Resources::Has(const std::string& path) {
  return S().factories.count(path) > 0;
}

std::shared_ptr<Resource> Resources::Load(const std::string& path) {
  auto& s = S();
  if (auto it = s.loaded.find(path); it != s.loaded.end()) return it->second;
  auto f = s.factories.find(path);
  if (f == s.factories.end() || !f->second) return nullptr;
  ++s.factoryCalls;
  auto resource = f->second();
  // A null result is not cached, so the next Load runs the factory again.
  if (resource) s.loaded[path] = resource;
  return resource;
}

int Resources::UnloadUnusedAssets() {
  int dropped = 0;
  for (auto it = S().loaded.begin(); it != S().loaded.end();) {
    // A count of 1 means the cache is the only owner.
    if (it->second.use_count() == 1) {
      it = S().loaded.erase(it);
      ++dropped;
    } else {
      ++it;
    }
  }
  return dropped;
}

int Resources::loadedCount() {
  return static_cast<int>(S().loaded.size());
}
int Resources::factoryCalls() {
  return S().factoryCalls;
}

}  // namespace platform

#include "platform/render/environment.h"

#include "platform/core/engine.h"

namespace platform {

const EnvironmentSettings& Environment::Current() {
  static const EnvironmentSettings defaults;
  for (Environment* e : FindObjectsOfType<Environment>())
    if (e->enabled()) return e->settings;
  return defaults;
}

}  // namespace platform

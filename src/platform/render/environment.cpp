/*
 * Keeps enabled Environment components listed in the render registry and hands out the first one's
 * settings by reference, or one shared set of defaults when there is none.
 */
#include "platform/render/environment.h"

namespace platform {

Environment::~Environment() {
  detail::RenderRegistry::Get().environments.Remove(slot_);
}
void Environment::OnEnabled() {
  detail::RenderRegistry::Get().environments.Add(this, slot_);
}
void Environment::OnDisabled() {
  detail::RenderRegistry::Get().environments.Remove(slot_);
}

const EnvironmentSettings& Environment::Current() {
  static const EnvironmentSettings defaults;
  const Environment* e = detail::RenderRegistry::Get().FirstEnvironment();
  return e ? e->settings : defaults;
}

}  // namespace platform

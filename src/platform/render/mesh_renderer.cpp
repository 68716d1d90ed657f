/*
 * Keeps the registry's renderer list in step with this component; Remove ignores an empty slot, so
 * destruction after disabling is fine.
 */
#include "platform/render/mesh_renderer.h"

namespace platform {

MeshRenderer::~MeshRenderer() {
  detail::RenderRegistry::Get().renderers.Remove(slot_);
}
void MeshRenderer::OnEnabled() {
  detail::RenderRegistry::Get().renderers.Add(this, slot_);
}
void MeshRenderer::OnDisabled() {
  detail::RenderRegistry::Get().renderers.Remove(slot_);
}

}  // namespace platform

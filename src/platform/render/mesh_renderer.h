#pragma once
// Draws a mesh with a material at its object's transform. Objects whose
// renderers are marked static can be merged into a few draw calls by
// StaticBatch (static_batch.h) once the scene is built.

#include <memory>

#include "platform/core/component.h"
#include "platform/render/render_registry.h"

namespace platform {

class Mesh;
class Material;

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat)
      : mesh(std::move(m)), material(std::move(mat)) {}
  ~MeshRenderer() override;

  std::shared_ptr<Mesh> mesh;
  // Shared: template copies hold the same material.
  std::shared_ptr<Material> material;
  // Never moves after the scene is built; a candidate for batching.
  bool isStatic = false;
  // Set on renderers whose mesh went into a batch: the batch draws them.
  bool batched = false;

  // The renderer draws what is enabled on an active object.
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  detail::RenderSlot slot_;
};

}  // namespace platform

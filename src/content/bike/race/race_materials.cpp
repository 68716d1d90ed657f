/*
 * Supplies the materials of the race objects. Three functions each create one material on first
 * use and share it from then on, so changing its colour would show on everything drawn with it.
 */
#include "content/bike/race/race_materials.h"

namespace content::bike_race {

using platform::Material;
using platform::ShaderKind;

std::shared_ptr<Material> LitVertexMaterial() {
  static const auto material = std::make_shared<Material>(ShaderKind::Lit);
  return material;
}

std::shared_ptr<Material> GlowMaterial() {
  static const auto material = std::make_shared<Material>(ShaderKind::Unlit);
  return material;
}

std::shared_ptr<Material> ShadowMaterial() {
  static const auto material = [] {
    auto m = std::make_shared<Material>(ShaderKind::Transparent);
    m->SetColor(platform::Color{0, 0, 0, 0.35f});
    return m;
  }();
  return material;
}

// Makes a new material on each call, so repainting one bike leaves the others alone.
std::shared_ptr<Material> PaintMaterial(const platform::Color& paint) {
  auto m = std::make_shared<Material>(ShaderKind::Lit);
  m->SetColor("_DiffuseColor", paint);
  return m;
}

}  // namespace content::bike_race

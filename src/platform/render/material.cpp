#include "platform/render/material.h"

#include "platform/render/texture.h"

namespace platform {

Color Material::GetColor(const std::string& name) const {
  auto it = colors_.find(name);
  return it != colors_.end() ? it->second : Color{};
}

float Material::GetFloat(const std::string& name, float fallback) const {
  auto it = floats_.find(name);
  return it != floats_.end() ? it->second : fallback;
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
  auto it = textures_.find(name);
  return it != textures_.end() ? it->second : nullptr;
}

}  // namespace platform

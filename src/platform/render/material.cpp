#include "platform/render/material.h"

#include "platform/render/frame_signature.h"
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

void Material::AddTo(FrameHash& hash) const {
  hash.Add(this);
  hash.Add(shader);
  hash.Add(renderQueue);
  hash.Add(textureOffset);
  hash.Add(textureScale);
  for (const auto& [name, c] : colors_) {
    hash.Add(name.data(), name.size());
    hash.Add(c);
  }
  for (const auto& [name, f] : floats_) {
    hash.Add(name.data(), name.size());
    hash.Add(f);
  }
  for (const auto& [name, t] : textures_) {
    hash.Add(name.data(), name.size());
    hash.Add(t.get());
  }
}

}  // namespace platform

/*
 * Looks up a material's named properties and derives from them what a draw and the frame
 * fingerprint need. The setters clear a flag, and the next drawState() call then runs
 * ResolveDrawState, so a run of sets costs one resolve.
 */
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

void Material::ResolveDrawState() const {
  const Color c = GetColor("_Color");
  const Color d = GetColor("_DiffuseColor");
  // White leaves a product unchanged, so an unset property has no effect; red 0.5 in both gives
  // 0.25.
  drawState_.tint = {c.r * d.r, c.g * d.g, c.b * d.b, c.a * d.a};
  // A raw pointer is enough: textures_ owns the texture, and replacing it clears the flag.
  drawState_.mainTexture = GetTexture("_MainTex").get();
  drawStateValid_ = true;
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

#pragma once
// Materials: a shader kind and named properties. Colours multiply into the
// vertex colours: "_Color" is the main tint and "_DiffuseColor" a second one
// (paint), both white unless set. A material is shared by every renderer that
// holds it, so a colour set on it shows on all of them.

#include <map>
#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/resources/resources.h"

namespace platform {

class Texture;
class FrameHash;

enum class ShaderKind {
  Lit,          // sun, ambient and fog
  Unlit,        // colour and texture only, still fogged (lane paint, lights)
  Transparent,  // unlit, alpha blended, drawn after opaque objects
};

class Material : public Resource {
 public:
  explicit Material(ShaderKind kind = ShaderKind::Lit) : shader(kind) {}
  // A copy of another material (its own properties from then on).
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  ShaderKind shader;
  // Draw order among transparent objects of one camera (higher later).
  int renderQueue = 0;

  void SetColor(const std::string& name, const Color& c) {
    colors_[name] = c;
    drawStateValid_ = false;
  }
  // White when the property is unset.
  Color GetColor(const std::string& name) const;
  bool HasColor(const std::string& name) const { return colors_.count(name) != 0; }
  void SetFloat(const std::string& name, float v) {
    floats_[name] = v;
    drawStateValid_ = false;
  }
  float GetFloat(const std::string& name, float fallback = 0) const;
  bool HasFloat(const std::string& name) const { return floats_.count(name) != 0; }
  // The main texture is "_MainTex".
  void SetTexture(const std::string& name, std::shared_ptr<Texture> t) {
    textures_[name] = std::move(t);
    drawStateValid_ = false;
  }
  std::shared_ptr<Texture> GetTexture(const std::string& name) const;

  Color color() const { return GetColor("_Color"); }
  void SetColor(const Color& c) { SetColor("_Color", c); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

  // Added to the uvs of the main texture (scrolling road, sky); then scaled.
  Vec2 textureOffset{0, 0};
  Vec2 textureScale{1, 1};

  // Everything that shows in the picture, for the renderer's frame fingerprint.
  void AddTo(FrameHash& hash) const;

  // What a draw reads from the named properties, looked up again only after
  // one of them was set (draws happen thousands of times a frame, changes
  // rarely).
  struct DrawState {
    Color tint;  // "_Color" times "_DiffuseColor"
    const Texture* mainTexture = nullptr;
  };
  const DrawState& drawState() const {
    if (!drawStateValid_) ResolveDrawState();
    return drawState_;
  }

 private:
  void ResolveDrawState() const;
  mutable DrawState drawState_;
  mutable bool drawStateValid_ = false;
  std::map<std::string, Color> colors_;
  std::map<std::string, float> floats_;
  std::map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace platform

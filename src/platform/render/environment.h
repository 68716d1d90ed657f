#pragma once
// The look of a scene: one sun, ambient light, distance fog, a sky gradient
// and optional falling rain or snow. The renderer uses the first active
// Environment component, or these defaults when the scene has none.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/render_registry.h"

namespace platform {

enum class Precipitation { None, Rain, Snow };

struct EnvironmentSettings {
  Vec3 sunDirection{-0.35f, -0.8f, 0.45f};  // the way the light travels
  Color sunColor = Color::Rgb(255, 244, 224);
  float sunIntensity = 1.0f;
  Color ambientColor = Color::Rgb(120, 132, 150);
  bool fog = true;
  Color fogColor = Color::Rgb(190, 206, 222);
  float fogStart = 120;
  float fogEnd = 600;
  Color skyTop = Color::Rgb(66, 122, 196);
  Color skyHorizon = Color::Rgb(196, 214, 232);
  Precipitation precipitation = Precipitation::None;
  float precipitationDensity = 1;  // 0..1
};

class Environment : public Component {
 public:
  Environment() = default;
  Environment(const Environment&) = default;
  ~Environment() override;

  EnvironmentSettings settings;
  // The active scene's settings, or the defaults.
  static const EnvironmentSettings& Current();

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  detail::RenderSlot slot_;
};

}  // namespace platform

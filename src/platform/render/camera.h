#pragma once
// A camera draws the scene from its object's transform into its viewport.
// Cameras draw in ascending depth (the race view, then a mirror on top); a
// camera draws only while it is enabled and its object active. Harmless
// headless: it is plain data until a renderer exists.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/render_registry.h"

namespace platform {

enum class CameraClear {
  SkyAndDepth,  // the environment's sky gradient
  ColorAndDepth,
  DepthOnly,
  Nothing,
};

class Camera : public Component {
 public:
  Camera() = default;
  Camera(const Camera&) = default;
  ~Camera() override;

  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000;
  // Normalised viewport (x, y from the bottom left, width, height), 0..1.
  Vec4 viewport{0, 0, 1, 1};
  CameraClear clear = CameraClear::SkyAndDepth;
  Color clearColor = Color::Rgb(49, 77, 121);
  float depth = 0;
  // Layers drawn: bit n for GameObject::layer n.
  unsigned cullingMask = ~0u;

  // The full-screen colour effect: 1 normal colours, 0 grey. Applied while
  // colorEffectEnabled; both are the effect's own state on this camera.
  bool colorEffectEnabled = false;
  float saturation = 1;

  // Aspect of the viewport on a screen of the given size.
  float Aspect(int screenWidth, int screenHeight) const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix(float aspect) const;
  // A world point to screen pixels (origin top left); z is the view depth,
  // negative behind the camera.
  Vec3 WorldToScreenPoint(const Vec3& world, int screenWidth, int screenHeight) const;

  // The first enabled camera of the active objects tagged "MainCamera", or
  // else the lowest-depth active camera; null when there is none.
  static Camera* main();

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  detail::RenderSlot slot_;
};

}  // namespace platform

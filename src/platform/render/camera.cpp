/*
 * Derives view and projection matrices and screen positions from a camera's public fields, and
 * keeps the camera in the render registry from OnEnabled until OnDisabled or destruction.
 * WorldToScreenPoint builds on the other three calculations, so their clamps shape its results
 * too.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/game_object.h"

namespace platform {

// The one-pixel floors keep the ratio finite: a 0 x 0 window gives 1.
float Camera::Aspect(int screenWidth, int screenHeight) const {
  const float w = std::max(1.0f, viewport.z * screenWidth);
  const float h = std::max(1.0f, viewport.w * screenHeight);
  return w / h;
}

Mat4 Camera::ViewMatrix() const {
  const Transform* t = transform();
  const Vec3 eye = t->position();
  // The world is left-handed (x right, y up, z forward): a right-handed view
  // would show +x on the left of the screen.
  return glm::lookAtLH(eye, eye + t->forward(), t->up());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
  const float fov = std::clamp(fieldOfView, 1.0f, 179.0f) * kDegToRad;
  const float nearPlane = std::max(nearClip, 1e-4f);
  // Far stays beyond near, since equal planes would divide by zero in the projection.
  const float farPlane = std::max(farClip, nearPlane * 1.001f);
  return glm::perspectiveLH_NO(fov, std::max(aspect, 1e-4f), nearPlane, farPlane);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world, int screenWidth, int screenHeight) const {
  const Vec4 view = ViewMatrix() * Vec4(world, 1);
  const Vec4 clip = ProjectionMatrix(Aspect(screenWidth, screenHeight)) * view;
  // In this projection clip.w is the view depth, zero for a point level with the eye. Behind the
  // camera it is negative and mirrors x and y, so callers need the sign of the returned z.
  const float w = std::fabs(clip.w) > 1e-6f ? clip.w : 1e-6f;
  const Vec2 ndc{clip.x / w, clip.y / w};
  const float px = (viewport.x + (ndc.x * 0.5f + 0.5f) * viewport.z) * screenWidth;
  const float pyUp = (viewport.y + (ndc.y * 0.5f + 0.5f) * viewport.w) * screenHeight;
  return {px, screenHeight - pyUp, view.z};
}

Camera::~Camera() {
  detail::RenderRegistry::Get().cameras.Remove(slot_);
}
void Camera::OnEnabled() {
  detail::RenderRegistry::Get().cameras.Add(this, slot_);
}
void Camera::OnDisabled() {
  detail::RenderRegistry::Get().cameras.Remove(slot_);
}

Camera* Camera::main() {
  Camera* lowest = nullptr;
  for (Camera* c : detail::RenderRegistry::Get().CamerasInSceneOrder()) {
    if (c->CompareTag("MainCamera")) return c;
    // Strictly less, so the earlier camera in scene order wins equal depths.
    if (!lowest || c->depth < lowest->depth) lowest = c;
  }
  return lowest;
}

}  // namespace platform

#pragma once
// Rain streaks or snow flakes around the camera: one small mesh rebuilt each
// frame, drawn with the transparent objects. The drops wrap around a box that
// follows the camera, so the weather never runs out.

#include "platform/render/environment.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace platform {

class WeatherParticles {
 public:
  WeatherParticles();
  // Rebuilds the drops for a camera at eye whose right axis is cameraRight
  // (streaks and flakes turn to face it).
  void Update(const EnvironmentSettings& env, const Vec3& eye, const Vec3& cameraRight);
  Mesh& mesh() { return mesh_; }
  const Material& material() const { return material_; }

 private:
  Mesh mesh_;
  Material material_{ShaderKind::Transparent};
};

}  // namespace platform

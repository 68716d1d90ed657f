#pragma once
// The few materials the race content shares. Colour lives in the vertices, so
// one lit and one unlit material serve almost every mesh; sharing them keeps
// template copies cheap.

#include <memory>

#include "platform/core/math.h"
#include "platform/render/material.h"

namespace content::bike_race {

std::shared_ptr<platform::Material> LitVertexMaterial();
// Lamps, flames, sparks and the pickup glow: not darkened by the light.
std::shared_ptr<platform::Material> GlowMaterial();
// The soft dark blob under the bike.
std::shared_ptr<platform::Material> ShadowMaterial();
// A vehicle's own paint: lit, its "_DiffuseColor" tinting white vertices.
std::shared_ptr<platform::Material> PaintMaterial(const platform::Color& paint);

}  // namespace content::bike_race

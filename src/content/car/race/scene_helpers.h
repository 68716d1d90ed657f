#pragma once
// The car race builders make their objects with the kit's shorthands, and
// share two materials.

#include <memory>

#include "content/kit/object_helpers.h"

namespace platform {
class Material;
class Mesh;
}  // namespace platform

namespace content::car_race {

using kit::AddBox;
using kit::Child;
using kit::Volume;

// The kit's AddMesh, with the mesh marked changed: the car's shared meshes are
// filled after they are made, and the renderer uploads them again. A
// rebuildable mesh is whole when made, and is left as it is.
void AddMesh(platform::GameObject* go, std::shared_ptr<platform::Mesh> mesh,
             std::shared_ptr<platform::Material> material);

// Shared materials: lit vertex colours, and unlit glow (lights, flames, neon).
std::shared_ptr<platform::Material> LitMaterial();
std::shared_ptr<platform::Material> GlowMaterial();
// Unlit and alpha blended by its vertex colours (light on the road).
std::shared_ptr<platform::Material> BlendMaterial();

}  // namespace content::car_race

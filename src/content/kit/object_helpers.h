#pragma once
// Small shorthands the scene builders of both variants share for making objects.

#include <memory>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace platform {
class BoxCollider;
class Material;
class Mesh;
}  // namespace platform

namespace content::kit {

// A child at a local pose (Euler angles in degrees); a root when parent is null.
platform::GameObject* Child(const std::string& name, platform::GameObject* parent,
                            const platform::Vec3& position = {0, 0, 0},
                            const platform::Vec3& eulerDegrees = {0, 0, 0});
void AddMesh(platform::GameObject* go, std::shared_ptr<platform::Mesh> mesh,
             std::shared_ptr<platform::Material> material);
platform::BoxCollider* AddBox(platform::GameObject* go, const platform::Vec3& size,
                              const platform::Vec3& center, bool isTrigger);
// A box volume on a physics layer, standing on its origin (a trigger unless
// told otherwise).
platform::GameObject* Volume(const std::string& name, platform::GameObject* parent,
                             const platform::Vec3& at, const platform::Vec3& size, int layer,
                             bool isTrigger = true);

}  // namespace content::kit

#pragma once
// Low-poly mesh primitives with flat faces and vertex colours, and a builder
// that merges placed, painted parts into one mesh (one draw call per model).
// Every primitive is centred on the origin unless its comment says otherwise.

#include <memory>

#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace content {

using platform::Color;
using platform::Mesh;
using platform::Vec2;
using platform::Vec3;

Mesh Box(const Vec3& size, const Color& color = {});
// A box whose twelve edges are cut at 45 degrees by bevel (clamped to fit).
Mesh BevelledBox(const Vec3& size, float bevel, const Color& color = {});
// Upright along y; sides flat-shaded so few sides read as facets.
Mesh Cylinder(float radius, float height, int sides, const Color& color = {});
// A ramp: full height at the back (-z), down to nothing at the front (+z).
Mesh Wedge(const Vec3& size, const Color& color = {});
// A flat rectangle in the xz plane facing up, split into a grid; uvs run 0..1
// over it (times uvRepeat).
Mesh Plane(const Vec2& size, int segmentsX = 1, int segmentsZ = 1, const Color& color = {},
           const Vec2& uvRepeat = {1, 1});

// Adds a flat quad or triangle, wound so that its front faces along normal.
void AddQuad(Mesh& mesh, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
             const Vec3& normal, const Color& color);
void AddTriangle(Mesh& mesh, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& normal,
                 const Color& color);

class MeshBuilder {
 public:
  // Places a part (Euler angles in degrees, the engine's order) and keeps its
  // own vertex colours.
  MeshBuilder& Add(const Mesh& part, const Vec3& position = {0, 0, 0},
                   const Vec3& eulerDegrees = {0, 0, 0}, const Vec3& scale = {1, 1, 1});
  // The same, painting the whole part one colour.
  MeshBuilder& AddPainted(const Mesh& part, const Color& paint, const Vec3& position = {0, 0, 0},
                          const Vec3& eulerDegrees = {0, 0, 0}, const Vec3& scale = {1, 1, 1});
  const Mesh& mesh() const { return mesh_; }
  std::shared_ptr<Mesh> Build() const { return std::make_shared<Mesh>(mesh_); }

 private:
  Mesh mesh_;
};

}  // namespace content

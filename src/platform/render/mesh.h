#pragma once
// Triangle meshes kept on the CPU; the renderer uploads them when their
// version changes. Vertex colours carry most of the game's look (low-poly,
// flat-coloured parts), so a mesh without a texture is the common case.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/resources/resources.h"

namespace platform {

struct Bounds {
  Vec3 min{0, 0, 0};
  Vec3 max{0, 0, 0};
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
};

class Mesh : public Resource {
 public:
  // Per-vertex arrays; normals, colours and uvs may be empty (then up, white
  // and zero), otherwise they have one entry per vertex.
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  std::vector<Color> colors;
  std::vector<Vec2> uvs;
  std::vector<std::uint32_t> indices;  // triangles

  // Call after changing the arrays: bumps the version and recomputes bounds.
  void MarkChanged();
  // Flat normals are what the builders make; this smooths shared vertices.
  void RecalculateNormals();
  // Appends another mesh, moved by a matrix; a colour, when given, replaces its
  // vertex colours (parts painted at merge time).
  void Append(const Mesh& other, const Mat4& transform = Mat4(1.0f), const Color* tint = nullptr);
  // True when every array has the right length and every index is in range.
  bool IsValid() const;

  const Bounds& bounds() const { return bounds_; }
  int triangleCount() const { return static_cast<int>(indices.size() / 3); }
  std::uint64_t version() const { return version_; }

  // Opaque slots for the renderer's GPU objects.
  std::uint32_t gpuVertexArray = 0, gpuVertexBuffer = 0, gpuIndexBuffer = 0;
  std::uint64_t gpuVersion = 0;
  std::int32_t gpuIndexCount = 0;  // as uploaded; arrays changed without MarkChanged are not read
  ~Mesh() override;                // hands its GPU objects back to the renderer

 private:
  Bounds bounds_;
  std::size_t boundsVertexCount_ = 0;  // the vertices bounds_ was measured over
  std::uint64_t version_ = 1;
};

}  // namespace platform

#pragma once
// Triangle meshes kept on the CPU; the renderer uploads them when their
// version changes. Vertex colours carry most of the game's look (low-poly,
// flat-coloured parts), so a mesh without a texture is the common case.

#include <cstdint>
#include <functional>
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
  Mesh();
  // A copy has the arrays, not the GPU objects: it uploads its own.
  Mesh(const Mesh& other);
  Mesh(Mesh&& other) noexcept;
  Mesh& operator=(const Mesh&) = delete;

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

  // A mesh its owner can build again lets go of its arrays once the GPU holds
  // them (the road and scenery are megabytes of the race): the renderer
  // draws what it uploaded, and calls the builder to fill the arrays again
  // when a new GL context needs them. The builder must give the same mesh;
  // changing the arrays (MarkChanged, Append) makes them the owner's alone.
  void BuildAgainWith(std::function<std::shared_ptr<Mesh>()> build);
  // The builder's mesh (null if it gives none), set to be built again by it.
  static std::shared_ptr<Mesh> Rebuildable(std::function<std::shared_ptr<Mesh>()> build);
  // Fills the arrays again if they were let go; false if they cannot be, or
  // the builder gave a different mesh (then they stay empty).
  bool EnsureArrays();
  // Called by the renderer once the GPU holds the arrays.
  void ReleaseArraysIfRebuildable();
  bool holdsArrays() const { return !released_; }
  bool rebuildable() const { return static_cast<bool>(buildAgain_); }

  const Bounds& bounds() const { return bounds_; }
  int triangleCount() const {
    return released_ ? releasedIndexCount_ / 3 : static_cast<int>(indices.size() / 3);
  }
  std::uint64_t version() const { return version_; }

  // Opaque slots for the renderer's GPU objects.
  std::uint32_t gpuVertexArray = 0, gpuVertexBuffer = 0, gpuIndexBuffer = 0;
  std::uint64_t gpuVersion = 0;
  std::int32_t gpuIndexCount = 0;  // as uploaded; arrays changed without MarkChanged are not read
  std::size_t gpuBytes = 0;        // what the upload handed the GL driver
  // Bytes of the arrays held here now.
  std::size_t cpuBytes() const;
  ~Mesh() override;  // hands its GPU objects back to the renderer

 private:
  Bounds bounds_;
  std::size_t boundsVertexCount_ = 0;  // the vertices bounds_ was measured over
  std::uint64_t version_ = 1;
  std::function<std::shared_ptr<Mesh>()> buildAgain_;
  bool released_ = false;
  int releasedIndexCount_ = 0;
  std::uint64_t releasedDigest_ = 0;  // of the arrays let go, to check the next build
};

}  // namespace platform

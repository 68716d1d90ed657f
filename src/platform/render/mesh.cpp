/*
 * Keeps a mesh's arrays, bounds and version in step while it is built, merged, let go and filled
 * again. An edit ends in MarkChanged, or in Append's cheaper equivalent, and the new version tells
 * the renderer to upload. A mesh with a builder can drop its arrays after upload, keeping a digest
 * and an index count; EnsureArrays later runs the builder and accepts its result if the digest
 * matches.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>

#include "platform/core/digest.h"
#include "platform/core/live_set.h"
#include "platform/render/gpu_release.h"

namespace platform {

Mesh::Mesh() {
  detail::LiveSet<Mesh>::Add(this);
}

Mesh::Mesh(const Mesh& other)
    : Resource(other),
      vertices(other.vertices),
      normals(other.normals),
      colors(other.colors),
      uvs(other.uvs),
      indices(other.indices),
      bounds_(other.bounds_),
      boundsVertexCount_(other.boundsVertexCount_),
      version_(other.version_),
      buildAgain_(other.buildAgain_),
      released_(other.released_),
      releasedIndexCount_(other.releasedIndexCount_),
      releasedDigest_(other.releasedDigest_) {
  detail::LiveSet<Mesh>::Add(this);
}

// The GPU slots are not taken over: this mesh starts with none and uploads its own, while the
// source keeps its objects and releases them in its destructor.
Mesh::Mesh(Mesh&& other) noexcept
    : Resource(other),
      vertices(std::move(other.vertices)),
      normals(std::move(other.normals)),
      colors(std::move(other.colors)),
      uvs(std::move(other.uvs)),
      indices(std::move(other.indices)),
      bounds_(other.bounds_),
      boundsVertexCount_(other.boundsVertexCount_),
      version_(other.version_),
      buildAgain_(std::move(other.buildAgain_)),
      released_(other.released_),
      releasedIndexCount_(other.releasedIndexCount_),
      releasedDigest_(other.releasedDigest_) {
  detail::LiveSet<Mesh>::Add(this);
  other.MarkChanged();  // emptied: its own upload, if any, is stale
}

Mesh::~Mesh() {
  detail::LiveSet<Mesh>::Remove(this);
  if (gpuVertexArray || gpuVertexBuffer || gpuIndexBuffer)
    gpu::ReleaseMesh(gpuVertexArray, gpuVertexBuffer, gpuIndexBuffer, gpuVersion);
}

// Counts capacity, not size, because reserved but unused storage is held too.
std::size_t Mesh::cpuBytes() const {
  return vertices.capacity() * sizeof(Vec3) + normals.capacity() * sizeof(Vec3) +
         colors.capacity() * sizeof(Color) + uvs.capacity() * sizeof(Vec2) +
         indices.capacity() * sizeof(std::uint32_t);
}

void Mesh::MarkChanged() {
  ++version_;
  // The arrays are the owner's now: not to be built again.
  released_ = false;
  buildAgain_ = nullptr;
  boundsVertexCount_ = vertices.size();
  if (vertices.empty()) {
    bounds_ = {};
    return;
  }
  // Starting from a vertex instead of zero keeps the origin out: x values from 5 to 9 give 5 to 9,
  // not 0 to 9.
  bounds_.min = bounds_.max = vertices.front();
  for (const Vec3& v : vertices) {
    bounds_.min = glm::min(bounds_.min, v);
    bounds_.max = glm::max(bounds_.max, v);
  }
}

void Mesh::BuildAgainWith(std::function<std::shared_ptr<Mesh>()> build) {
  buildAgain_ = std::move(build);
}

std::shared_ptr<Mesh> Mesh::Rebuildable(std::function<std::shared_ptr<Mesh>()> build) {
  std::shared_ptr<Mesh> mesh = build();
  // The builder is stored after the call that fills the mesh, since MarkChanged or Append inside
  // it would clear it again.
  if (mesh) mesh->BuildAgainWith(std::move(build));
  return mesh;
}

namespace {
std::uint64_t DigestOf(const Mesh& m) {
  std::uint64_t h = kDigestStart;
  DigestItems(h, m.vertices);
  DigestItems(h, m.normals);
  DigestItems(h, m.colors);
  DigestItems(h, m.uvs);
  DigestItems(h, m.indices);
  return h;
}
}  // namespace

void Mesh::ReleaseArraysIfRebuildable() {
  // A second release would replace the digest and the index count with those of empty arrays.
  if (!buildAgain_ || released_) return;
  // Must come before the swaps below, while there is still something to digest.
  releasedDigest_ = DigestOf(*this);
  releasedIndexCount_ = static_cast<int>(indices.size());
  // Swapped with empty ones, so the storage itself goes.
  std::vector<Vec3>().swap(vertices);
  std::vector<Vec3>().swap(normals);
  std::vector<Color>().swap(colors);
  std::vector<Vec2>().swap(uvs);
  std::vector<std::uint32_t>().swap(indices);
  released_ = true;
}

bool Mesh::EnsureArrays() {
  if (!released_) return true;
  std::shared_ptr<Mesh> again = buildAgain_ ? buildAgain_() : nullptr;
  // The GPU index count, bounds and version all describe the old arrays, so a different mesh is
  // refused.
  if (!again || DigestOf(*again) != releasedDigest_) return false;
  vertices = std::move(again->vertices);
  normals = std::move(again->normals);
  colors = std::move(again->colors);
  uvs = std::move(again->uvs);
  indices = std::move(again->indices);
  // Version and bounds stay as they are, because the contents equal those let go.
  released_ = false;
  return true;
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vec3(0));
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // A triangle with an index out of range is skipped rather than read past the end.
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
    // Unnormalised: larger faces weigh more in the shared vertex's normal.
    const Vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (Vec3& n : normals) {
    const float len = glm::length(n);
    // A vertex with no face, or whose face normals cancel out, has a sum near zero; it gets up
    // instead of a division by zero.
    n = len > 1e-12f ? n / len : Vec3(0, 1, 0);
  }
  MarkChanged();
}

void Mesh::Append(const Mesh& other, const Mat4& transform, const Color* tint) {
  // Taken before any vertex is added: it is both the padding length for the old part and the
  // offset for the new indices.
  const auto base = static_cast<std::uint32_t>(vertices.size());
  const std::size_t n = other.vertices.size();
  // An optional array present on either side is kept on the result; the side
  // that lacks it is padded with the neutral value.
  const bool wantNormals = !normals.empty() || !other.normals.empty();
  const bool wantColors = !colors.empty() || !other.colors.empty() || tint != nullptr;
  const bool wantUvs = !uvs.empty() || !other.uvs.empty();
  if (wantNormals) normals.resize(base, Vec3(0, 1, 0));
  if (wantColors) colors.resize(base, Color{});
  if (wantUvs) uvs.resize(base, Vec2(0));

  // The inverse transpose keeps normals perpendicular under uneven scale: with x scaled by 2, (1,
  // 1, 0) becomes (0.5, 1, 0) before it is normalised.
  const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(transform));
  for (std::size_t i = 0; i < n; ++i) {
    vertices.push_back(Vec3(transform * Vec4(other.vertices[i], 1)));
    if (wantNormals) {
      const Vec3 on = i < other.normals.size() ? other.normals[i] : Vec3(0, 1, 0);
      const Vec3 tn = normalMatrix * on;
      const float len = glm::length(tn);
      normals.push_back(len > 1e-12f ? tn / len : Vec3(0, 1, 0));
    }
    if (tint) {
      colors.push_back(*tint);
    } else if (wantColors) {
      colors.push_back(i < other.colors.size() ? other.colors[i] : Color{});
    }
    if (wantUvs) uvs.push_back(i < other.uvs.size() ? other.uvs[i] : Vec2(0));
  }
  for (std::uint32_t idx : other.indices) indices.push_back(base + idx);
  // A mirroring transform turns triangles inside out; swap their winding back.
  if (glm::determinant(glm::mat3(transform)) < 0) {
    // Starts at the first appended index: with 12 old and 6 new ones, the pairs 13/14 and 16/17
    // are swapped and the old triangles keep their winding.
    for (std::size_t i = indices.size() - other.indices.size(); i + 2 < indices.size(); i += 3)
      std::swap(indices[i + 1], indices[i + 2]);
  }
  // A builder appends hundreds of parts: the bounds grow by the new vertices
  // instead of being measured again over the whole mesh each time.
  if (base == 0 || base != boundsVertexCount_) {
    // With no earlier vertices the bounds are the zero default and would pull in the origin; with
    // a differing count they were measured over other vertices. Both cases need a full measure.
    MarkChanged();
    return;
  }
  // From here on this does by hand what MarkChanged does, but walks just the new vertices.
  ++version_;
  buildAgain_ = nullptr;
  for (std::size_t i = base; i < vertices.size(); ++i) {
    bounds_.min = glm::min(bounds_.min, vertices[i]);
    bounds_.max = glm::max(bounds_.max, vertices[i]);
  }
  boundsVertexCount_ = vertices.size();
}

// An empty optional array passes, and so does a wholly empty mesh; with no vertices, any index
// fails.
bool Mesh::IsValid() const {
  const std::size_t n = vertices.size();
  if ((!normals.empty() && normals.size() != n) || (!colors.empty() && colors.size() != n) ||
      (!uvs.empty() && uvs.size() != n) || indices.size() % 3 != 0)
    return false;
  return std::all_of(indices.begin(), indices.end(), [n](std::uint32_t i) { return i < n; });
}

}  // namespace platform

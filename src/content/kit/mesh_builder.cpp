/*
 * Builds low-poly geometry by appending vertices, normals, colours, uvs and indices to a mesh. The
 * solid shapes send their faces through AddQuad or AddTriangle, which give each face vertices of
 * its own, so edges stay hard, and settle the winding from the normal passed in. The flat grid
 * writes its arrays itself and shares vertices between cells. A primitive calls MarkChanged once
 * its arrays are filled; the builder then merges such parts, each through its own transform, into
 * one mesh.
 */
#include "content/kit/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>

namespace content {

using platform::Mat4;

// The order of a, b and c is free, because two indices are swapped when their cross product points
// against the normal. The normal may have any length but zero, as it is normalised here.
// MarkChanged is left to the caller.
void AddTriangle(Mesh& mesh, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& normal,
                 const Color& color) {
  // Taken before the insert, so that the new indices start at the first new vertex: 4 when one
  // quad is already there.
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  const Vec3 n = glm::normalize(normal);
  mesh.vertices.insert(mesh.vertices.end(), {a, b, c});
  mesh.normals.insert(mesh.normals.end(), 3, n);
  mesh.colors.insert(mesh.colors.end(), 3, color);
  mesh.uvs.insert(mesh.uvs.end(), {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)});
  // Front faces are those whose cross product points along their normal.
  if (glm::dot(glm::cross(b - a, c - a), n) >= 0)
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
  else
    mesh.indices.insert(mesh.indices.end(), {base, base + 2, base + 1});
}

// The corners must follow the outline, in either direction, because the quad is split along a-c.
// Only triangle a, b, c is tested for winding and the second one follows it, so the four points
// should be flat and convex.
void AddQuad(Mesh& mesh, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
             const Vec3& normal, const Color& color) {
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  const Vec3 n = glm::normalize(normal);
  mesh.vertices.insert(mesh.vertices.end(), {a, b, c, d});
  mesh.normals.insert(mesh.normals.end(), 4, n);
  mesh.colors.insert(mesh.colors.end(), 4, color);
  mesh.uvs.insert(mesh.uvs.end(), {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)});
  if (glm::dot(glm::cross(b - a, c - a), n) >= 0)
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  else
    mesh.indices.insert(mesh.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

Mesh Box(const Vec3& size, const Color& color) {
  Mesh m;
  const Vec3 h = glm::abs(size) * 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {-1.0f, 1.0f}) {
      Vec3 n(0);
      n[axis] = sign;
      // The other two axes in cyclic order, which winds the corners correctly for the positive
      // face; AddQuad swaps the negative one. For axis 1, u is 2 and v is 0, and z cross x gives
      // +y.
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      Vec3 corners[4];
      const float su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
      for (int k = 0; k < 4; ++k) {
        corners[k][axis] = sign * h[axis];
        corners[k][u] = su[k] * h[u];
        corners[k][v] = sv[k] * h[v];
      }
      AddQuad(m, corners[0], corners[1], corners[2], corners[3], n, color);
    }
  }
  m.MarkChanged();
  return m;
}

Mesh BevelledBox(const Vec3& size, float bevel, const Color& color) {
  const Vec3 h = glm::abs(size) * 0.5f;
  // Capped at 95% of the smallest half size, so that inner stays above zero: a box 0.12 thick
  // allows 0.057, and a bevel of 0.04 leaves 0.02. A negative bevel or a box with no thickness
  // ends at 0 and becomes a plain Box.
  const float b = std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}) * 0.95f);
  if (b <= 0) return Box(size, color);
  Mesh m;
  const Vec3 inner = h - Vec3(b);
  // Six faces, shrunk by the bevel.
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {-1.0f, 1.0f}) {
      Vec3 n(0);
      n[axis] = sign;
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      Vec3 c[4];
      const float su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
      for (int k = 0; k < 4; ++k) {
        c[k][axis] = sign * h[axis];
        c[k][u] = su[k] * inner[u];
        c[k][v] = sv[k] * inner[v];
      }
      AddQuad(m, c[0], c[1], c[2], c[3], n, color);
    }
  }
  // Twelve edge strips: between the faces of axes a and b, running along c.
  for (int a = 0; a < 3; ++a) {
    // Pairing each axis with the next gives xy, yz and zx once each; four sign combinations per
    // pair make the twelve strips.
    const int bAxis = (a + 1) % 3, cAxis = (a + 2) % 3;
    for (float sa : {-1.0f, 1.0f}) {
      for (float sb : {-1.0f, 1.0f}) {
        Vec3 p[4];
        for (int k = 0; k < 4; ++k) {
          // Points 0 and 1 lie on the rim of face a, 2 and 3 on that of face b. Their ends along c
          // run -, +, +, -, which keeps the outline order AddQuad needs.
          const bool onA = k < 2;
          p[k][a] = sa * (onA ? h[a] : inner[a]);
          p[k][bAxis] = sb * (onA ? inner[bAxis] : h[bAxis]);
          p[k][cAxis] = (k == 0 || k == 3 ? -1.0f : 1.0f) * inner[cAxis];
        }
        Vec3 n(0);
        n[a] = sa;
        n[bAxis] = sb;
        AddQuad(m, p[0], p[1], p[2], p[3], n, color);
      }
    }
  }
  // Eight corner triangles.
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f})
      for (float sz : {-1.0f, 1.0f}) {
        const Vec3 s{sx, sy, sz};
        // Each point has the full size on one axis and the inner size on the other two. That is a
        // corner of one shrunken face, so the triangle closes the hole between three strips.
        Vec3 p0 = s * inner, p1 = s * inner, p2 = s * inner;
        p0.x = sx * h.x;
        p1.y = sy * h.y;
        p2.z = sz * h.z;
        AddTriangle(m, p0, p1, p2, s, color);
      }
  m.MarkChanged();
  return m;
}

// Each side adds a wall quad and one triangle per cap, 10 vertices in all. The radius must not be
// zero, or the wall normals would have no length.
Mesh Cylinder(float radius, float height, int sides, const Color& color) {
  Mesh m;
  sides = std::clamp(sides, 3, 256);
  const float hy = std::fabs(height) * 0.5f;
  const auto at = [&](int i, float y) {
    const float a = 2.0f * 3.14159265f * float(i) / float(sides);
    return Vec3(std::cos(a) * radius, y, std::sin(a) * radius);
  };
  for (int i = 0; i < sides; ++i) {
    const Vec3 a0 = at(i, -hy), a1 = at(i + 1, -hy), b0 = at(i, hy), b1 = at(i + 1, hy);
    // The middle of the bottom edge, with y dropped, points straight out from the axis, which
    // gives the wall a single flat normal.
    const Vec3 mid = (a0 + a1) * 0.5f;
    AddQuad(m, a0, a1, b1, b0, Vec3(mid.x, 0, mid.z), color);
    AddTriangle(m, Vec3(0, hy, 0), b0, b1, Vec3(0, 1, 0), color);
    AddTriangle(m, Vec3(0, -hy, 0), a0, a1, Vec3(0, -1, 0), color);
  }
  m.MarkChanged();
  return m;
}

Mesh Wedge(const Vec3& size, const Color& color) {
  Mesh m;
  const Vec3 h = glm::abs(size) * 0.5f;
  const Vec3 bl{-h.x, -h.y, -h.z}, br{h.x, -h.y, -h.z}, fl{-h.x, -h.y, h.z}, fr{h.x, -h.y, h.z};
  const Vec3 tl{-h.x, h.y, -h.z}, tr{h.x, h.y, -h.z};
  AddQuad(m, bl, br, fr, fl, {0, -1, 0}, color);  // bottom
  AddQuad(m, bl, br, tr, tl, {0, 0, -1}, color);  // back
  // Perpendicular to the ramp, and tilted up and forward: a 2 x 2 x 2 wedge gives (0, 4, 4).
  // AddQuad brings it to unit length.
  const Vec3 slope = glm::cross(fr - tl, tr - tl);
  AddQuad(m, tl, tr, fr, fl, slope.y >= 0 ? slope : -slope, color);
  AddTriangle(m, bl, tl, fl, {-1, 0, 0}, color);
  AddTriangle(m, br, tr, fr, {1, 0, 0}, color);
  m.MarkChanged();
  return m;
}

Mesh Plane(const Vec2& size, int segmentsX, int segmentsZ, const Color& color,
           const Vec2& uvRepeat) {
  Mesh m;
  // At least one segment keeps the divisions below valid; the upper limit holds the grid to 1025 x
  // 1025 vertices.
  segmentsX = std::clamp(segmentsX, 1, 1024);
  segmentsZ = std::clamp(segmentsZ, 1, 1024);
  const float w = std::fabs(size.x), d = std::fabs(size.y);
  for (int z = 0; z <= segmentsZ; ++z)
    for (int x = 0; x <= segmentsX; ++x) {
      const float u = float(x) / segmentsX, v = float(z) / segmentsZ;
      m.vertices.push_back({(u - 0.5f) * w, 0, (v - 0.5f) * d});
      m.normals.push_back({0, 1, 0});
      m.colors.push_back(color);
      m.uvs.push_back({u * uvRepeat.x, v * uvRepeat.y});
    }
  // A row has one vertex more than it has cells: 2 x 1 segments make 3 per row, 6 vertices and 12
  // indices.
  const int row = segmentsX + 1;
  for (int z = 0; z < segmentsZ; ++z)
    for (int x = 0; x < segmentsX; ++x) {
      const auto i = static_cast<std::uint32_t>(z * row + x);
      const auto r = static_cast<std::uint32_t>(row);
      // Wound so that cross(b - a, c - a) points up, like every other front face.
      m.indices.insert(m.indices.end(), {i, i + r, i + 1, i + 1, i + r, i + r + 1});
    }
  m.MarkChanged();
  return m;
}

namespace {
// The matrix applies right to left: a part is scaled about its own origin, then turned, then
// moved, so position is affected by neither scale nor rotation.
Mat4 Placement(const Vec3& position, const Vec3& euler, const Vec3& scale) {
  Mat4 t = glm::translate(Mat4(1.0f), position);
  t *= glm::mat4_cast(platform::EulerDegrees(euler.x, euler.y, euler.z));
  return glm::scale(t, scale);
}
}  // namespace

MeshBuilder& MeshBuilder::Add(const Mesh& part, const Vec3& position, const Vec3& eulerDegrees,
                              const Vec3& scale) {
  mesh_.Append(part, Placement(position, eulerDegrees, scale));
  return *this;
}

MeshBuilder& MeshBuilder::AddPainted(const Mesh& part, const Color& paint, const Vec3& position,
                                     const Vec3& eulerDegrees, const Vec3& scale) {
  mesh_.Append(part, Placement(position, eulerDegrees, scale), &paint);
  return *this;
}

}  // namespace content

/*
 * Turns a few measurements into the meshes for car bodies, wheels and steering wheels. Hull walks
 * neighbouring stations in pairs and sends each flat quad through Face, which works out the
 * outward normal from a point inside the body. Wheel stacks simple solids, and Ring lays out its
 * quads directly.
 */
#include "content/car/car_shapes.h"

#include <cmath>

namespace content::car_art {

namespace {

// Faces point away from the car's centre line at their own height.
void Face(Mesh& m, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& inside,
          const Color& color) {
  // The normal is taken at corner a. When a and d coincide, that product is zero, and corner b is
  // tried instead.
  Vec3 n = glm::cross(b - a, d - a);
  if (glm::length(n) < 1e-6f) n = glm::cross(c - b, a - b);
  if (glm::length(n) < 1e-6f) return;  // a degenerate sliver adds nothing
  n = glm::normalize(n);
  const Vec3 centre = (a + b + c + d) * 0.25f;
  // The normal is flipped when it points towards the inside, so callers need not order the corners
  // for its sake.
  if (glm::dot(n, centre - inside) < 0) n = -n;
  AddQuad(m, a, b, c, d, n, color);
}

}  // namespace

// Fewer than two stations span no segment and give an empty mesh.
Mesh Hull(const std::vector<Station>& s, const HullColors& colors,
          const std::vector<Color>& topColors) {
  Mesh m;
  if (s.size() < 2) return m;
  // Five stations need exactly four top colours. Any other count is ignored as a whole, and
  // colors.top is used throughout.
  const bool ownTops = topColors.size() + 1 == s.size();
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    const Station& p = s[i];
    const Station& q = s[i + 1];
    // This reference point lies on the centre line, at the mean height and mid-length of the
    // segment.
    const Vec3 inside{0, (p.bottom + p.top + q.bottom + q.top) * 0.25f, (p.z + q.z) * 0.5f};
    const Color top = ownTops ? topColors[i] : colors.top;
    // Upper face between the shoulders.
    Face(m, {-p.topHalfWidth, p.top, p.z}, {p.topHalfWidth, p.top, p.z},
         {q.topHalfWidth, q.top, q.z}, {-q.topHalfWidth, q.top, q.z}, inside, top);
    // Sides: sill up to the shoulder.
    for (float side : {-1.0f, 1.0f}) {
      Face(m, {side * p.halfWidth, p.bottom, p.z}, {side * q.halfWidth, q.bottom, q.z},
           {side * q.topHalfWidth, q.top, q.z}, {side * p.topHalfWidth, p.top, p.z}, inside,
           colors.sides);
    }
    Face(m, {-p.halfWidth, p.bottom, p.z}, {-q.halfWidth, q.bottom, q.z},
         {q.halfWidth, q.bottom, q.z}, {p.halfWidth, p.bottom, p.z}, inside, colors.under);
  }
  // A cap is flat, so its reference point is moved one unit into the car: forward from the back
  // station, backward from the front one.
  for (const Station* cap : {&s.front(), &s.back()}) {
    const Vec3 inside{0, (cap->bottom + cap->top) * 0.5f,
                      cap == &s.front() ? cap->z + 1 : cap->z - 1};
    Face(m, {-cap->halfWidth, cap->bottom, cap->z}, {cap->halfWidth, cap->bottom, cap->z},
         {cap->topHalfWidth, cap->top, cap->z}, {-cap->topHalfWidth, cap->top, cap->z}, inside,
         colors.ends);
  }
  m.MarkChanged();
  return m;
}

Mesh Wheel(float radius, float width, const Color& rim) {
  MeshBuilder b;
  // The turn of 90 degrees about z lays the cylinders along x. The widths grow from tyre to rim
  // (1.06), spokes (1.09) and hub (1.12), so each part stands out beyond the last and no end faces
  // coincide.
  b.Add(Cylinder(radius, width, 12, Color::Rgb(26, 26, 30)), {0, 0, 0}, {0, 0, 90});
  b.Add(Cylinder(radius * 0.62f, width * 1.06f, 10, rim), {0, 0, 0}, {0, 0, 90});
  b.Add(Cylinder(radius * 0.2f, width * 1.12f, 6, Color::Rgb(60, 62, 68)), {0, 0, 0}, {0, 0, 90});
  // Spokes make the wheel's turning visible.
  for (int k = 0; k < 5; ++k)
    b.Add(Box({width * 1.09f, radius * 1.1f, radius * 0.12f}, Color::Rgb(90, 92, 98)), {0, 0, 0},
          {static_cast<float>(k) * 36.0f, 0, 0});
  return b.mesh();
}

// Each segment is added twice with opposite normals, so the ring has a front and a back. Twelve
// sides give steps of 30 degrees, and zero sides an empty mesh.
Mesh Ring(float outer, float inner, int sides, const Color& color) {
  Mesh m;
  const float step = 6.2831853f / static_cast<float>(sides);
  for (int i = 0; i < sides; ++i) {
    const float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
    const Vec3 o0{outer * std::cos(a0), outer * std::sin(a0), 0};
    const Vec3 o1{outer * std::cos(a1), outer * std::sin(a1), 0};
    const Vec3 i0{inner * std::cos(a0), inner * std::sin(a0), 0};
    const Vec3 i1{inner * std::cos(a1), inner * std::sin(a1), 0};
    AddQuad(m, o0, o1, i1, i0, {0, 0, -1}, color);
    AddQuad(m, i0, i1, o1, o0, {0, 0, 1}, color);
  }
  m.MarkChanged();
  return m;
}

}  // namespace content::car_art

/*
 * Generates small flat-faced meshes by walking angles around a circle and emitting triangles or
 * quads with one normal per face. Side counts are clamped, so a tiny or huge request still gives a
 * closed, bounded shape. Wheel differs in that it combines two kit cylinders.
 */
#include "content/bike/race/art_shapes.h"

#include <algorithm>
#include <cmath>

namespace content::bike_race {

namespace {
constexpr float kPi = 3.14159265f;
}

Color Shade(const Color& c, float factor) {
  return {std::clamp(c.r * factor, 0.0f, 1.0f), std::clamp(c.g * factor, 0.0f, 1.0f),
          std::clamp(c.b * factor, 0.0f, 1.0f), c.a};
}

Mesh Frustum(float bottomRadius, float topRadius, float height, int sides, const Color& color) {
  Mesh m;
  sides = std::clamp(sides, 3, 64);
  const float hy = std::fabs(height) * 0.5f;
  const auto ring = [&](int i, float r, float y) {
    const float a = 2.0f * kPi * float(i) / float(sides);
    return Vec3(std::cos(a) * r, y, std::sin(a) * r);
  };
  // The side normal rises by the radius lost per unit of height: 0.1 to 0 over 0.8 gives 0.125.
  // The lower bound avoids dividing by zero for a flat shape.
  const float slope = (bottomRadius - topRadius) / std::max(2.0f * hy, 1e-4f);
  for (int i = 0; i < sides; ++i) {
    const float mid = 2.0f * kPi * (float(i) + 0.5f) / float(sides);
    const Vec3 n(std::cos(mid), slope, std::sin(mid));
    const Vec3 b0 = ring(i, bottomRadius, -hy), b1 = ring(i + 1, bottomRadius, -hy);
    const Vec3 t0 = ring(i, topRadius, hy), t1 = ring(i + 1, topRadius, hy);
    // A cone's upper corners coincide, so a quad would contain an empty triangle; the top cap is
    // left out for the same reason.
    if (topRadius <= 1e-4f)
      AddTriangle(m, b0, b1, t0, n, color);
    else
      AddQuad(m, b0, b1, t1, t0, n, color);
    AddTriangle(m, Vec3(0, -hy, 0), b1, b0, {0, -1, 0}, color);
    if (topRadius > 1e-4f) AddTriangle(m, Vec3(0, hy, 0), t0, t1, {0, 1, 0}, color);
  }
  return m;
}

Mesh Ball(float radius, int bands, int slices, const Color& color) {
  Mesh m;
  // At least two bands are needed so that the first and the last, which close the two poles, are
  // different bands.
  bands = std::clamp(bands, 2, 32);
  slices = std::clamp(slices, 3, 64);
  const auto at = [&](int band, int slice) {
    const float lat = kPi * float(band) / float(bands) - kPi * 0.5f;
    const float lon = 2.0f * kPi * float(slice) / float(slices);
    return Vec3(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)) *
           radius;
  };
  for (int b = 0; b < bands; ++b) {
    for (int s = 0; s < slices; ++s) {
      const Vec3 p00 = at(b, s), p01 = at(b, s + 1), p10 = at(b + 1, s), p11 = at(b + 1, s + 1);
      const Vec3 n = glm::normalize(p00 + p01 + p10 + p11);
      // Band 0 starts at the south pole, where p00 and p01 are the same point, so one triangle is
      // enough.
      if (b == 0)
        AddTriangle(m, p00, p11, p10, n, color);
      else if (b == bands - 1)
        AddTriangle(m, p00, p01, p10, n, color);
      else
        AddQuad(m, p00, p01, p11, p10, n, color);
    }
  }
  return m;
}

Mesh Wheel(float radius, float width, const Color& tyre, const Color& hub) {
  MeshBuilder b;
  b.Add(Cylinder(radius, width, 10, tyre), Vec3(0), Vec3(0, 0, 90));
  // The hub is 8% wider than the tyre and so stands out on both sides: at width 0.2 by 0.008 each.
  b.Add(Cylinder(radius * 0.55f, width * 1.08f, 8, hub), Vec3(0), Vec3(0, 0, 90));
  return b.mesh();
}

Mesh Star(float innerRadius, float outerRadius, int points, const Color& color) {
  Mesh m;
  points = std::clamp(points, 3, 32);
  // Points and notches alternate, so equal radii give a regular polygon with twice as many sides
  // as points.
  const int n = points * 2;
  for (int i = 0; i < n; ++i) {
    const auto at = [&](int k) {
      const float a = 2.0f * kPi * float(k) / float(n);
      const float r = (k % 2 == 0) ? outerRadius : innerRadius;
      return Vec3(std::cos(a) * r, std::sin(a) * r, 0);
    };
    AddTriangle(m, Vec3(0), at(i), at(i + 1), {0, 0, -1}, color);
  }
  return m;
}

}  // namespace content::bike_race

#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/render/ui_draw_list.h"
#include "platform/ui/selectable.h"

namespace platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Maps a point of the element's rectangle to the sprite's texture coordinates
// (own space is y up, texture v runs down).
struct UvMap {
  UiRect rect;
  Vec4 uv;
  Vec2 operator()(Vec2 p) const {
    const float fx = rect.width != 0 ? (p.x - rect.x) / rect.width : 0;
    const float fy = rect.height != 0 ? (p.y - rect.y) / rect.height : 0;
    return {uv.x + (uv.z - uv.x) * fx, uv.w + (uv.y - uv.w) * fy};
  }
};

struct Painter {
  UiPaint& paint;
  std::uint32_t rgba;
  const Texture* texture;

  // A rectangle of own space with its texture coordinates at min and max.
  void Rect(UiRect r, Vec2 uvMin, Vec2 uvMax) const {
    if (r.width <= 0 || r.height <= 0) return;
    const Vec2 c[4] = {paint.frame.ToScreen({r.x, r.y + r.height}),
                       paint.frame.ToScreen({r.x + r.width, r.y + r.height}),
                       paint.frame.ToScreen({r.x + r.width, r.y}),
                       paint.frame.ToScreen({r.x, r.y})};
    // uvMin is at the rectangle's bottom left, uvMax at its top right.
    const Vec2 uv[4] = {{uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}, uvMin};
    paint.list.AddQuad(c, uv, rgba, texture);
  }
  // A triangle of own space (drawn as a quad with a repeated corner).
  void Triangle(Vec2 a, Vec2 b, Vec2 c, const UvMap& map) const {
    const Vec2 s[4] = {paint.frame.ToScreen(a), paint.frame.ToScreen(b), paint.frame.ToScreen(c),
                       paint.frame.ToScreen(c)};
    const Vec2 uv[4] = {map(a), map(b), map(c), map(c)};
    paint.list.AddQuad(s, uv, rgba, texture);
  }
};

Vec2 UvAt(const Vec4& uv, float fx, float fy) {
  // fx, fy in 0..1 from the bottom left; v runs down in the texture.
  return {uv.x + (uv.z - uv.x) * fx, uv.w + (uv.y - uv.w) * fy};
}

UiRect FitAspect(UiRect r, const Sprite& s) {
  if (!s.texture) return r;
  const float sw = (s.uv.z - s.uv.x) * static_cast<float>(s.texture->width());
  const float sh = (s.uv.w - s.uv.y) * static_cast<float>(s.texture->height());
  if (sw <= 0 || sh <= 0 || r.width <= 0 || r.height <= 0) return r;
  const float aspect = sw / sh;
  if (r.width / r.height > aspect) {
    const float w = r.height * aspect;
    return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
  }
  const float h = r.width / aspect;
  return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

void PaintRounded(const Painter& p, UiRect r, float radius) {
  radius = std::min({radius, r.width * 0.5f, r.height * 0.5f});
  if (radius <= 0.5f) {
    p.Rect(r, {0, 0}, {1, 1});
    return;
  }
  // A fan from the centre over the outline: four quarter circles joined by
  // the straight edges.
  constexpr int kSteps = 6;
  std::vector<Vec2> outline;
  const Vec2 centers[4] = {{r.x + r.width - radius, r.y + r.height - radius},
                           {r.x + radius, r.y + r.height - radius},
                           {r.x + radius, r.y + radius},
                           {r.x + r.width - radius, r.y + radius}};
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= kSteps; ++i) {
      const float a = (static_cast<float>(corner) + static_cast<float>(i) / kSteps) * kPi * 0.5f;
      outline.push_back(centers[corner] + radius * Vec2(std::cos(a), std::sin(a)));
    }
  }
  const UvMap map{r, {0, 0, 1, 1}};
  const Vec2 mid = r.center();
  for (std::size_t i = 0; i < outline.size(); ++i)
    p.Triangle(mid, outline[i], outline[(i + 1) % outline.size()], map);
}

void PaintSliced(const Painter& p, UiRect r, const Sprite& s) {
  const float tw = s.texture ? static_cast<float>(s.texture->width()) : 1;
  const float th = s.texture ? static_cast<float>(s.texture->height()) : 1;
  const float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1;
  // Borders: in canvas units for the geometry, in uv for the texture.
  float l = s.border.x / ppu, t = s.border.y / ppu, rr = s.border.z / ppu, b = s.border.w / ppu;
  // A rectangle smaller than its borders shrinks them in proportion.
  if (l + rr > r.width && l + rr > 0) {
    const float k = r.width / (l + rr);
    l *= k;
    rr *= k;
  }
  if (t + b > r.height && t + b > 0) {
    const float k = r.height / (t + b);
    t *= k;
    b *= k;
  }
  const float xs[4] = {r.x, r.x + l, r.x + r.width - rr, r.x + r.width};
  const float ys[4] = {r.y, r.y + b, r.y + r.height - t, r.y + r.height};
  const float us[4] = {s.uv.x, s.uv.x + s.border.x / tw, s.uv.z - s.border.z / tw, s.uv.z};
  // v runs down: the bottom row uses the bottom of the sprite.
  const float vs[4] = {s.uv.w, s.uv.w - s.border.w / th, s.uv.y + s.border.y / th, s.uv.y};
  for (int yi = 0; yi < 3; ++yi)
    for (int xi = 0; xi < 3; ++xi)
      p.Rect({xs[xi], ys[yi], xs[xi + 1] - xs[xi], ys[yi + 1] - ys[yi]}, {us[xi], vs[yi]},
             {us[xi + 1], vs[yi + 1]});
}

// Where a ray from the rectangle's centre at angle a leaves it.
Vec2 RayToEdge(const UiRect& r, float a) {
  const Vec2 c = r.center();
  const Vec2 d(std::cos(a), std::sin(a));
  const float hw = r.width * 0.5f, hh = r.height * 0.5f;
  const float tx = std::abs(d.x) > 1e-6f ? hw / std::abs(d.x) : 1e30f;
  const float ty = std::abs(d.y) > 1e-6f ? hh / std::abs(d.y) : 1e30f;
  return c + d * std::min(tx, ty);
}

void PaintRadial(const Painter& p, UiRect r, float amount, int origin, bool clockwise,
                 const Vec4& uv) {
  // Origins: 0 bottom, 1 left, 2 top, 3 right.
  const float starts[4] = {-kPi / 2, kPi, kPi / 2, 0};
  const float start = starts[std::clamp(origin, 0, 3)];
  const float sweep = amount * 2 * kPi * (clockwise ? -1.0f : 1.0f);
  // Break the sweep at the rectangle's corners so that each triangle meets a
  // single edge.
  std::vector<float> angles = {0.0f, sweep};
  const Vec2 c = r.center();
  for (const Vec2 corner :
       {r.max(), Vec2(r.x, r.y + r.height), r.min(), Vec2(r.x + r.width, r.y)}) {
    float a = std::atan2(corner.y - c.y, corner.x - c.x) - start;
    // Measure the corner along the sweep's direction, in 0..2 pi.
    a = clockwise ? -a : a;
    a = std::fmod(std::fmod(a, 2 * kPi) + 2 * kPi, 2 * kPi);
    if (a < std::abs(sweep)) angles.push_back(clockwise ? -a : a);
  }
  std::sort(angles.begin(), angles.end(),
            [clockwise](float x, float y) { return clockwise ? x > y : x < y; });
  const UvMap map{r, uv};
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    if (angles[i] == angles[i + 1]) continue;
    p.Triangle(c, RayToEdge(r, start + angles[i]), RayToEdge(r, start + angles[i + 1]), map);
  }
}

}  // namespace

void Image::SetFillAmount(float amount) {
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Paint(UiPaint& paint) const {
  Color c = DrawColor();
  c.a *= paint.alpha;
  if (c.a <= 0) return;
  const Texture* tex = sprite ? sprite->texture.get() : nullptr;
  const Painter p{paint, PackColor(c), tex};
  UiRect r = paint.frame.rect;
  const Vec4 uv = sprite ? sprite->uv : Vec4(0, 0, 1, 1);
  if (sprite && preserveAspect && type != Type::Sliced) r = FitAspect(r, *sprite);

  switch (type) {
    case Type::Simple:
    case Type::Sliced: {
      if (!sprite) {
        // Plain panels: square unless rounded; buttons without art look like
        // buttons (rounded) unless told otherwise.
        float radius = cornerRadius;
        if (radius < 0)
          radius = gameObject()->GetComponent<Selectable>()
                       ? std::min(24.0f, 0.22f * std::min(r.width, r.height))
                       : 0.0f;
        PaintRounded(p, r, radius);
      } else if (type == Type::Sliced && sprite->border != Vec4(0)) {
        PaintSliced(p, r, *sprite);
      } else {
        p.Rect(r, UvAt(uv, 0, 0), UvAt(uv, 1, 1));
      }
      break;
    }
    case Type::Filled: {
      const float f = fillAmount_;
      if (f <= 0) break;
      if (fillMethod == FillMethod::Radial360) {
        if (f >= 1)
          p.Rect(r, UvAt(uv, 0, 0), UvAt(uv, 1, 1));
        else
          PaintRadial(p, r, f, fillOrigin, fillClockwise, uv);
      } else if (fillMethod == FillMethod::Horizontal) {
        const bool fromRight = fillOrigin == 1;
        const float w = r.width * f;
        const float x0 = fromRight ? r.x + r.width - w : r.x;
        const float u0 = fromRight ? 1 - f : 0, u1 = fromRight ? 1 : f;
        p.Rect({x0, r.y, w, r.height}, UvAt(uv, u0, 0), UvAt(uv, u1, 1));
      } else {
        const bool fromTop = fillOrigin == 1;
        const float h = r.height * f;
        const float y0 = fromTop ? r.y + r.height - h : r.y;
        const float v0 = fromTop ? 1 - f : 0, v1 = fromTop ? 1 : f;
        p.Rect({r.x, y0, r.width, h}, UvAt(uv, 0, v0), UvAt(uv, 1, v1));
      }
      break;
    }
  }
}

}  // namespace platform

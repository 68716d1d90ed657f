/*
 * Paints anti-aliased shapes and small icons into an RGBA byte buffer and hands the result over as
 * a texture or sprite. Most fills describe their outline as a signed distance, negative inside,
 * which Shade samples at pixel centres and turns into coverage; the gradient fill runs the same
 * loop itself because its colour changes per pixel. Both end in Blend, which composites onto the
 * shared pixels, so the order of calls decides what lies on top. The icons are built from these
 * fills in fractions of their size.
 */
#include "content/kit/painter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/texture.h"

namespace content {
namespace {

constexpr float kPi = 3.14159265f;

// Signed distance to a rounded box: the box shrunk by r on each side, then grown back by r. With
// half {10, 5} and r 2, the centre gives q = {-8, -3}, so 0 - 3 - 2 = -5, the distance to the
// nearest edge. A radius beyond the shorter half is clamped, which leaves fully round ends.
float RoundedBoxDistance(Vec2 p, Vec2 center, Vec2 half, float r) {
  r = std::clamp(r, 0.0f, std::min(half.x, half.y));
  const Vec2 q = glm::abs(p - center) - half + Vec2(r);
  return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 pa = p - a, ba = b - a;
  const float len2 = glm::dot(ba, ba);
  // Clamping t keeps the nearest point between the ends, which gives lines their round caps. A
  // segment of zero length takes t = 0 and measures from a, avoiding a division by zero.
  const float t = len2 > 0 ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(pa - ba * t);
}

float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

float TriangleDistance(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  const float d =
      std::min({SegmentDistance(p, a, b), SegmentDistance(p, b, c), SegmentDistance(p, c, a)});
  const float s1 = Cross(b - a, p - a), s2 = Cross(c - b, p - b), s3 = Cross(a - c, p - c);
  // The three cross products share a sign inside the triangle, positive or negative by winding, so
  // the corners may come in either order.
  const bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
  return inside ? -d : d;
}

Color Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

}  // namespace

// A size below 1 becomes 1, so the buffer holds at least one pixel and GetPixel's clamps have a
// valid range. The buffer's length is taken from width_ and height_, so those members must be
// declared before pixels_.
Painter::Painter(int width, int height, const Color& background)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<std::size_t>(width_) * height_ * 4, 0) {
  Clear(background);
}

// Coordinates outside the canvas read the nearest edge pixel.
Color Painter::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return Color::Rgb(p[0], p[1], p[2], p[3]);
}

// Overwrites all four channels, alpha included, instead of blending; adding 0.5 rounds to the
// nearest byte.
void Painter::Clear(const Color& c) {
  const auto byte = [](float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
  };
  for (std::size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = byte(c.r);
    pixels_[i + 1] = byte(c.g);
    pixels_[i + 2] = byte(c.b);
    pixels_[i + 3] = byte(c.a);
  }
}

// Source-over in straight (not premultiplied) alpha, as textures are stored.
void Painter::Blend(int x, int y, const Color& c, float coverage) {
  // Coverage scales the alpha alone, so an edge pixel keeps the shape's full colour. x and y are
  // not checked here: callers clip to the canvas first.
  const float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
  if (sa <= 0) return;
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  const float da = p[3] / 255.0f;
  const float oa = sa + da * (1 - sa);
  const float src[3] = {c.r, c.g, c.b};
  for (int k = 0; k < 3; ++k) {
    const float d = p[k] / 255.0f;
    // Dividing by the resulting alpha keeps the colour straight. Half-covered white over opaque
    // black gives oa = 1 and o = 0.5, stored as 128; over a fully transparent pixel the colour
    // stays white and only the alpha is halved.
    const float o = oa > 0 ? (src[k] * sa + d * da * (1 - sa)) / oa : 0;
    p[k] = static_cast<std::uint8_t>(std::clamp(o, 0.0f, 1.0f) * 255 + 0.5f);
  }
  p[3] = static_cast<std::uint8_t>(std::clamp(oa, 0.0f, 1.0f) * 255 + 0.5f);
}

// Fills whatever distance describes inside the given bounds, widened by a pixel for the soft edge
// and clipped to the canvas. Bounds wholly outside the canvas leave the loops empty.
template <class Distance>
void Painter::Shade(float x0, float y0, float x1, float y1, const Color& c, Distance distance) {
  const int ix0 = std::max(0, static_cast<int>(std::floor(x0 - 1)));
  const int iy0 = std::max(0, static_cast<int>(std::floor(y0 - 1)));
  const int ix1 = std::min(width_ - 1, static_cast<int>(std::ceil(x1 + 1)));
  const int iy1 = std::min(height_ - 1, static_cast<int>(std::ceil(y1 + 1)));
  for (int y = iy0; y <= iy1; ++y)
    for (int x = ix0; x <= ix1; ++x) {
      const float d = distance(Vec2(x + 0.5f, y + 0.5f));
      // Coverage falls from 1 at half a pixel inside the outline to 0 at half a pixel outside. A
      // rectangle edge on a whole coordinate therefore stays sharp: the centres on either side lie
      // at -0.5 and 0.5.
      const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (coverage > 0) Blend(x, y, c, coverage);
    }
}

void Painter::FillRect(float x, float y, float w, float h, const Color& c) {
  FillRoundedRect(x, y, w, h, 0, c);
}

void Painter::FillRoundedRect(float x, float y, float w, float h, float radius, const Color& c) {
  if (w <= 0 || h <= 0) return;
  const Vec2 center{x + w / 2, y + h / 2}, half{w / 2, h / 2};
  Shade(x, y, x + w, y + h, c, [&](Vec2 p) { return RoundedBoxDistance(p, center, half, radius); });
}

void Painter::FillGradient(float x, float y, float w, float h, const Color& from, const Color& to,
                           bool vertical, float radius) {
  if (w <= 0 || h <= 0) return;
  const Vec2 center{x + w / 2, y + h / 2}, half{w / 2, h / 2};
  const int ix0 = std::max(0, static_cast<int>(std::floor(x - 1)));
  const int iy0 = std::max(0, static_cast<int>(std::floor(y - 1)));
  const int ix1 = std::min(width_ - 1, static_cast<int>(std::ceil(x + w + 1)));
  const int iy1 = std::min(height_ - 1, static_cast<int>(std::ceil(y + h + 1)));
  for (int py = iy0; py <= iy1; ++py)
    for (int px = ix0; px <= ix1; ++px) {
      const Vec2 p{px + 0.5f, py + 0.5f};
      const float coverage =
          std::clamp(0.5f - RoundedBoxDistance(p, center, half, radius), 0.0f, 1.0f);
      if (coverage <= 0) continue;
      // Pixels in the soft margin can have centres beyond the box, so t is clamped to keep the end
      // colours from being extrapolated.
      const float t = std::clamp(vertical ? (p.y - y) / h : (p.x - x) / w, 0.0f, 1.0f);
      Blend(px, py, Lerp(from, to, t), coverage);
    }
}

void Painter::FillCircle(float cx, float cy, float r, const Color& c) {
  if (r <= 0) return;
  Shade(cx - r, cy - r, cx + r, cy + r, c,
        [&](Vec2 p) { return glm::length(p - Vec2(cx, cy)) - r; });
}

void Painter::FillRing(float cx, float cy, float outerRadius, float innerRadius, const Color& c,
                       float startDegrees, float sweepDegrees) {
  if (outerRadius <= 0 || sweepDegrees <= 0) return;
  innerRadius = std::clamp(innerRadius, 0.0f, outerRadius);
  const float sweep = std::min(sweepDegrees, 360.0f);
  Shade(cx - outerRadius, cy - outerRadius, cx + outerRadius, cy + outerRadius, c, [&](Vec2 p) {
    const Vec2 d = p - Vec2(cx, cy);
    const float r = glm::length(d);
    // Inside the ring both terms are negative, and the larger one is the nearer edge.
    float dist = std::max(r - outerRadius, innerRadius - r);
    if (sweep < 360.0f) {
      // Angle clockwise from the top, in screen coordinates (y down).
      float angle = std::atan2(d.x, -d.y) * 180.0f / kPi - startDegrees;
      // The double fmod brings negative angles into 0 to 360 too: -90 becomes 270.
      angle = std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
      if (angle > sweep) {
        // Outside the arc: distance to the nearer end, measured along the ring.
        const float past = std::min(angle - sweep, 360.0f - angle);
        // Turns degrees past the end into an arc length in pixels, so the cut ends are softened
        // like the rims. With a sweep of 180, an angle of 200 at radius 10 is 20 degrees past,
        // about 3.5 pixels, and stays unpainted.
        dist = std::max(dist, past * kPi / 180.0f * std::max(r, 1.0f));
      }
    }
    return dist;
  });
}

void Painter::FillTriangle(Vec2 a, Vec2 b, Vec2 c, const Color& color) {
  Shade(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::max({a.x, b.x, c.x}),
        std::max({a.y, b.y, c.y}), color, [&](Vec2 p) { return TriangleDistance(p, a, b, c); });
}

// The round caps reach half the thickness beyond both end points, so the bounds are widened by r.
void Painter::FillLine(Vec2 from, Vec2 to, float thickness, const Color& c) {
  const float r = thickness * 0.5f;
  Shade(std::min(from.x, to.x) - r, std::min(from.y, to.y) - r, std::max(from.x, to.x) + r,
        std::max(from.y, to.y) + r, c, [&](Vec2 p) { return SegmentDistance(p, from, to) - r; });
}

void Painter::IconArrow(float x, float y, float s, Direction d, const Color& c) {
  // A right-pointing arrow, turned to the direction asked.
  const auto turn = [&](Vec2 p) {
    // Turns about the centre of the unit square, then scales by s and moves to x, y. For Down, the
    // offset {0.4, 0} becomes {0, 0.4}, which points down because y grows downwards.
    const Vec2 q = p - Vec2(0.5f);
    switch (d) {
      case Direction::Right:
        break;
      case Direction::Left:
        return Vec2(x, y) + (Vec2(-q.x, q.y) + Vec2(0.5f)) * s;
      case Direction::Down:
        return Vec2(x, y) + (Vec2(-q.y, q.x) + Vec2(0.5f)) * s;
      case Direction::Up:
        return Vec2(x, y) + (Vec2(q.y, -q.x) + Vec2(0.5f)) * s;
    }
    return Vec2(x, y) + p * s;
  };
  FillTriangle(turn({0.45f, 0.12f}), turn({0.92f, 0.5f}), turn({0.45f, 0.88f}), c);
  const Vec2 a = turn({0.1f, 0.36f}), b = turn({0.5f, 0.64f});
  // Turning can swap the shaft's corners, and FillRect draws nothing for a negative size. For
  // Left, a.x lands at 0.9 and b.x at 0.5, hence the minimum and the absolute differences.
  FillRect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y), c);
}

void Painter::IconPause(float x, float y, float s, const Color& c) {
  FillRoundedRect(x + s * 0.22f, y + s * 0.15f, s * 0.2f, s * 0.7f, s * 0.04f, c);
  FillRoundedRect(x + s * 0.58f, y + s * 0.15f, s * 0.2f, s * 0.7f, s * 0.04f, c);
}

void Painter::IconCamera(float x, float y, float s, const Color& c) {
  FillRoundedRect(x + s * 0.08f, y + s * 0.3f, s * 0.84f, s * 0.55f, s * 0.08f, c);
  FillRoundedRect(x + s * 0.32f, y + s * 0.18f, s * 0.36f, s * 0.16f, s * 0.04f, c);
  const float cx = x + s * 0.5f, cy = y + s * 0.575f;
  // The lens is painted over the body in a darkened c; the gap between ring and disc shows the
  // body's colour.
  FillRing(cx, cy, s * 0.19f, s * 0.12f, Color{c.r * 0.4f, c.g * 0.4f, c.b * 0.4f, c.a});
  FillCircle(cx, cy, s * 0.08f, Color{c.r * 0.4f, c.g * 0.4f, c.b * 0.4f, c.a});
}

void Painter::IconLock(float x, float y, float s, const Color& c) {
  // Angles run clockwise from the top, so 270 with a sweep of 180 goes from the left over the top
  // to the right. The two legs below match the ring's width, 0.26 to 0.35 on the left, and the
  // body then covers their lower ends.
  FillRing(x + s * 0.5f, y + s * 0.4f, s * 0.24f, s * 0.15f, c, 270, 180);
  FillRect(x + s * 0.26f, y + s * 0.38f, s * 0.09f, s * 0.1f, c);
  FillRect(x + s * 0.65f, y + s * 0.38f, s * 0.09f, s * 0.1f, c);
  FillRoundedRect(x + s * 0.18f, y + s * 0.46f, s * 0.64f, s * 0.46f, s * 0.07f, c);
  const Color hole{c.r * 0.35f, c.g * 0.35f, c.b * 0.35f, c.a};
  FillCircle(x + s * 0.5f, y + s * 0.64f, s * 0.06f, hole);
  FillRect(x + s * 0.475f, y + s * 0.64f, s * 0.05f, s * 0.14f, hole);
}

void Painter::IconCoin(float x, float y, float s, const Color& rim, const Color& face) {
  const float cx = x + s * 0.5f, cy = y + s * 0.5f;
  FillCircle(cx, cy, s * 0.46f, rim);
  FillCircle(cx, cy, s * 0.36f, face);
  FillRoundedRect(cx - s * 0.06f, cy - s * 0.2f, s * 0.12f, s * 0.4f, s * 0.03f, rim);
}

void Painter::IconNitro(float x, float y, float s, const Color& c) {
  // A bottle with a flame mark on it.
  FillRoundedRect(x + s * 0.3f, y + s * 0.22f, s * 0.4f, s * 0.7f, s * 0.12f, c);
  FillRect(x + s * 0.42f, y + s * 0.08f, s * 0.16f, s * 0.16f, c);
  const Color mark{1, 1, 1, c.a};
  FillTriangle({x + s * 0.5f, y + s * 0.38f}, {x + s * 0.62f, y + s * 0.68f},
               {x + s * 0.38f, y + s * 0.68f}, mark);
  // The circle's radius equals half the triangle's base and is centred on it, so the two join into
  // a drop.
  FillCircle(x + s * 0.5f, y + s * 0.68f, s * 0.12f, mark);
}

std::shared_ptr<platform::Texture> Painter::ToTexture() const {
  return std::make_shared<platform::Texture>(width_, height_, pixels_);
}

std::shared_ptr<platform::Sprite> Painter::ToSprite() const {
  return std::make_shared<platform::Sprite>(ToTexture());
}

std::shared_ptr<platform::Sprite> Painter::Remakeable(
    const std::function<std::shared_ptr<platform::Sprite>()>& paint) {
  std::shared_ptr<platform::Sprite> sprite = paint();
  if (sprite && sprite->texture)
    sprite->texture->MakeAgainWith([paint] {
      std::shared_ptr<platform::Sprite> again = paint();
      return again ? again->texture : nullptr;
    });
  return sprite;
}

// Passes paint on to Texture::Later instead of calling it here, so the size has to be given up
// front; it should match what paint produces.
std::shared_ptr<platform::Sprite> Painter::RemakeableLater(
    int width, int height, const std::function<std::shared_ptr<platform::Sprite>()>& paint) {
  return std::make_shared<platform::Sprite>(
      platform::Texture::Later(width, height, platform::TextureFormat::Rgba8,
                               [paint]() -> std::shared_ptr<platform::Texture> {
                                 std::shared_ptr<platform::Sprite> sprite = paint();
                                 return sprite ? sprite->texture : nullptr;
                               }));
}

}  // namespace content

/*
 * Draws two pictures pixel by pixel from distances to simple shapes. Each distance is turned into
 * a coverage from 0 to 1 over about a pixel or more, which gives soft edges, and the coverages
 * then mix the colours and set the alpha.
 */
#include "ads/promotion_art.h"

#include <algorithm>
#include <cmath>

#include "platform/render/texture.h"

namespace ads::promotion {

namespace {

float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

// Distance from p to the segment a-b.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  const float dx = bx - ax, dy = by - ay;
  // Projects p onto the line and clamps to the ends. The ends must differ, or this divides by
  // zero.
  const float t = Clamp01(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy));
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

}  // namespace

std::shared_ptr<platform::Texture> PlaceholderPicture() {
  const int n = 120;
  auto t = std::make_shared<platform::Texture>(n, n);
  const float r = 22, half = n * 0.5f;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // A rounded square of dark glass with a light controller-like "+".
      const float qx = std::max(std::abs(x + 0.5f - half) - (half - r), 0.0f);
      // Only the part beyond the straight 38 pixels from the centre counts. At the middle of the
      // left side qx is 21.5 and qy 0, so edge is -0.5 and the pixel is fully inside; at the
      // corner both are 21.5, edge is about 8.4 and the pixel is clear.
      const float qy = std::max(std::abs(y + 0.5f - half) - (half - r), 0.0f);
      const float edge = std::hypot(qx, qy) - r;
      const float inside = Clamp01(0.5f - edge);
      const bool border = edge > -4;
      const float plus = std::min(SegmentDistance(x, y, half, 34, half, n - 34),
                                  SegmentDistance(x, y, 34, half, n - 34, half));
      const float mark = Clamp01(7.5f - plus);
      platform::Color c = border ? platform::Color{1.0f, 0.55f, 0.1f, 1}
                                 : platform::Color{0.08f, 0.1f, 0.16f, 0.85f};
      c.r += (0.95f - c.r) * mark;
      c.g += (0.95f - c.g) * mark;
      c.b += (0.95f - c.b) * mark;
      // The mark raises the alpha of the 0.85 glass to opaque, and `inside` then cuts everything
      // to the rounded outline.
      c.a = std::max(c.a, mark) * inside;
      t->SetPixel(x, y, c);
    }
  return t;
}

std::shared_ptr<platform::Texture> CloseButtonPicture() {
  const int w = 90, h = 92;
  auto t = std::make_shared<platform::Texture>(w, h);
  const float cx = w * 0.5f, cy = h * 0.5f, radius = 40;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      const float disc = Clamp01(radius - d + 0.5f);
      const float cross = std::min(SegmentDistance(x, y, cx - 16, cy - 16, cx + 16, cy + 16),
                                   SegmentDistance(x, y, cx - 16, cy + 16, cx + 16, cy - 16));
      const float mark = Clamp01(5.5f - cross);
      // Brightest at 37.5 from the centre, fading to nothing at 35 and 40, so the ring stays
      // within the disc.
      const float ring = Clamp01(1.0f - std::abs(d - (radius - 2.5f)) / 2.5f);
      const float light = std::max(mark, ring);
      platform::Color c{0.1f + 0.9f * light, 0.1f + 0.9f * light, 0.12f + 0.88f * light, disc};
      t->SetPixel(x, y, c);
    }
  return t;
}

}  // namespace ads::promotion

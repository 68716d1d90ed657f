#pragma once
// A 2D painter into an RGBA pixel buffer, for the game's sprites and icons:
// shapes are signed-distance tests with one pixel of anti-aliasing, blended
// over what is there. Coordinates are pixels, origin top left, y down.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace platform {
class Texture;
class Sprite;
}  // namespace platform

namespace content {

using platform::Color;
using platform::Vec2;

enum class Direction { Left, Right, Up, Down };

class Painter {
 public:
  Painter(int width, int height, const Color& background = {0, 0, 0, 0});

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  Color GetPixel(int x, int y) const;

  void Clear(const Color& c);
  void FillRect(float x, float y, float w, float h, const Color& c);
  void FillRoundedRect(float x, float y, float w, float h, float radius, const Color& c);
  // top to bottom (vertical) or left to right.
  void FillGradient(float x, float y, float w, float h, const Color& from, const Color& to,
                    bool vertical = true, float radius = 0);
  void FillCircle(float cx, float cy, float r, const Color& c);
  // A ring between two radii; with a sweep below 360 degrees only the arc from
  // startDegrees (0 at the top, clockwise) is painted, as a fill gauge shows.
  void FillRing(float cx, float cy, float outerRadius, float innerRadius, const Color& c,
                float startDegrees = 0, float sweepDegrees = 360);
  void FillTriangle(Vec2 a, Vec2 b, Vec2 c, const Color& color);
  void FillLine(Vec2 from, Vec2 to, float thickness, const Color& c);

  // Icons drawn to fill a square of side `size` at (x, y).
  void IconArrow(float x, float y, float size, Direction d, const Color& c);
  void IconPause(float x, float y, float size, const Color& c);
  void IconCamera(float x, float y, float size, const Color& c);
  void IconLock(float x, float y, float size, const Color& c);
  void IconCoin(float x, float y, float size, const Color& rim, const Color& face);
  void IconNitro(float x, float y, float size, const Color& c);

  std::shared_ptr<platform::Texture> ToTexture() const;
  std::shared_ptr<platform::Sprite> ToSprite() const;
  // The sprite `paint` gives, whose texture lets go of its pixels once the GPU
  // holds them and is painted again when a new GL context needs it: for the
  // screens' cached art, which is never painted over.
  static std::shared_ptr<platform::Sprite> Remakeable(
      const std::function<std::shared_ptr<platform::Sprite>()>& paint);
  // The same for art of a known size, painted only when first drawn or read.
  static std::shared_ptr<platform::Sprite> RemakeableLater(
      int width, int height, const std::function<std::shared_ptr<platform::Sprite>()>& paint);

 private:
  // Coverage from a signed distance (negative inside) at pixel centres.
  template <class Distance>
  void Shade(float x0, float y0, float x1, float y1, const Color& c, Distance distance);
  void Blend(int x, int y, const Color& c, float coverage);

  int width_, height_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace content

/*
 * Paints the pictures of the bike screens in code. An icon, where the kit has none of its own, is
 * a tree of distance functions that is built by kind and sampled pixel by pixel into an alpha-only
 * sprite; the bike badge samples the same functions but writes colour pixels. The ring, the disc
 * and the map pictures use the kit's painter directly. The functions outside the anonymous
 * namespaces hand out shared sprites from static caches, and give the kit a closure that paints
 * the picture rather than finished pixels. Such a closure must therefore hold all it needs by
 * value.
 */
#include "content/bike/ui/screen_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "content/bike/race/map_looks.h"
#include "content/kit/painter.h"
#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace content::bike_ui::art {

namespace {

using platform::Vec2;

// Shapes as signed distances in unit space (0..1 across the sprite), negative
// inside; the painter turns them into anti-aliased coverage.
using Shape = std::function<float(Vec2)>;

// Like the other builders here, it captures its arguments by value, because the returned function
// outlives the call that made it.
Shape Circle(Vec2 c, float r) {
  return [=](Vec2 p) { return glm::length(p - c) - r; };
}
// r runs along the middle of the band, with half the width on each side: radius 0.36 and width
// 0.09 cover 0.315 to 0.405.
Shape RingShape(Vec2 c, float r, float width) {
  return [=](Vec2 p) { return std::abs(glm::length(p - c) - r) - width * 0.5f; };
}
// half is measured from the centre to the sides, rounding included, so a radius doesn't make the
// box larger. With half {0.08, 0.28} and radius 0.04, a core of half {0.04, 0.24} is grown by
// 0.04. Keep the radius no larger than the smaller half, or the outline pulls in from the sides
// asked for.
Shape Box(Vec2 c, Vec2 half, float radius = 0) {
  return [=](Vec2 p) {
    Vec2 q = glm::abs(p - c) - half + Vec2(radius);
    // The first term is the distance to the core from outside and is zero within it; the second is
    // the negative depth within the core and is zero outside.
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  };
}
// The ends are round and reach half the width beyond a and b. The two points must differ, since
// the projection divides by the squared length between them.
Shape Segment(Vec2 a, Vec2 b, float width) {
  return [=](Vec2 p) {
    Vec2 pa = p - a, ba = b - a;
    // The nearest point along the line, as a share from a to b; the clamp stops it at the ends,
    // which is what makes the caps round.
    float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - width * 0.5f;
  };
}
// A convex polygon, corners in either winding.
Shape Poly(std::vector<Vec2> pts) {
  // Twice the signed area, negative when the corners run clockwise. The Play triangle, for one,
  // sums to -0.3 and is reversed, so that the normals below point outward.
  float area = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
    area += a.x * b.y - b.x * a.y;
  }
  if (area < 0) std::reverse(pts.begin(), pts.end());
  return [pts](Vec2 p) {
    // The largest distance past an edge's line decides, so a point is inside only when it is
    // behind every edge. Beyond a corner this is less than the distance to the corner itself, so
    // growing a polygon moves its edges out and keeps the corners pointed.
    float d = -1e9f;
    for (size_t i = 0; i < pts.size(); ++i) {
      Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
      // Neighbouring corners must differ, as an edge of no length has no direction to normalize.
      Vec2 e = glm::normalize(b - a);
      Vec2 n(e.y, -e.x);  // outward for counter-clockwise corners
      d = std::max(d, glm::dot(p - a, n));
    }
    return d;
  };
}
// The nearest shape wins. An empty list leaves the huge starting distance, which paints nothing.
Shape Union(std::vector<Shape> shapes) {
  return [shapes](Vec2 p) {
    float d = 1e9f;
    for (auto& s : shapes) d = std::min(d, s(p));
    return d;
  };
}
// Negating b turns it inside out, so the larger value is negative only where the point is in a and
// outside b.
Shape Minus(Shape a, Shape b) {
  return [a, b](Vec2 p) { return std::max(a(p), -b(p)); };
}
// Turns the sample point backwards about c, which turns the shape itself forwards: positive
// degrees are counter-clockwise with y up. The tag's 35 lifts its tip towards the top right, while
// the pedal's -6 leans the pad to the right.
Shape Rotated(Shape s, Vec2 c, float degrees) {
  const float r = -degrees * platform::kDegToRad, cs = std::cos(r), sn = std::sin(r);
  return [=](Vec2 p) {
    Vec2 d = p - c;
    return s(c + Vec2(d.x * cs - d.y * sn, d.x * sn + d.y * cs));
  };
}

// The shape grown by r: rounded corners on a polygon shrunk by as much.
Shape Grown(Shape s, float r) {
  return [=](Vec2 p) { return s(p) - r; };
}
// A thin line just inside the shape's edge, cut out: a pedal's rim.
Shape WithRim(Shape s, float inset, float width) {
  // The shifted distance is zero on a contour that lies inset within the edge, and the cut is
  // centred there. Inset 0.035 and width 0.025 remove the band from 0.0225 to 0.0475 inside the
  // edge.
  return Minus(s, [=](Vec2 p) {
    const float d = s(p) + inset;
    return std::abs(d) - width * 0.5f;
  });
}

// A pedal: its pad on an arm down to the pivot, as seen from the driver's
// seat, tilted a little the way a foot presses it.
Shape Pedal(Shape pad, float padBottom) {
  // The arm starts 0.02 above padBottom so that it overlaps the pad, and ends inside the pivot's
  // disc. A caller must pass the lower edge of its own pad, or the two come apart.
  const Shape arm = Segment({0.5f, padBottom + 0.02f}, {0.5f, 0.17f}, 0.09f);
  const Shape pivot = Minus(Circle({0.5f, 0.15f}, 0.075f), Circle({0.5f, 0.15f}, 0.03f));
  const Shape base = Box({0.5f, 0.07f}, {0.24f, 0.03f}, 0.015f);
  // The whole union turns about the pivot's centre, the base included, so the parts stay joined.
  return Rotated(Union({pad, arm, pivot, base}), {0.5f, 0.15f}, -6);
}

// White shapes: coverage alone, a quarter of the memory of colour pixels and
// sampled the same.
std::shared_ptr<platform::Sprite> Paint(const Shape& shape, int size = 128) {
  std::vector<std::uint8_t> cover(static_cast<size_t>(size) * size, 0);
  // The shape is sampled once for each pixel, at the pixel's centre. In a 128 pixel sprite the top
  // row reads y = 0.996 and the bottom row y = 0.004.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Sprites are stored top row first; shapes are drawn with y up.
      Vec2 p((x + 0.5f) / size, 1.0f - (y + 0.5f) / size);
      // Multiplying by size turns the distance into pixels, and the edge fades over one pixel:
      // half a pixel inside gives 1, on the edge 0.5, half a pixel outside 0. This counts on
      // shapes returning true distances near their edges; a scaled one would look blurred or
      // jagged.
      float c = std::clamp(0.5f - shape(p) * size, 0.0f, 1.0f);
      cover[static_cast<size_t>(y) * size + x] = static_cast<std::uint8_t>(c * 255);
    }
  auto sprite =
      std::make_shared<platform::Sprite>(platform::Texture::Alpha(size, size, std::move(cover)));
  sprite->pixelsPerUnit = 1;
  return sprite;
}

// Poly takes only convex outlines, so the star is put together from five triangles, one for each
// point, and the pentagon between them.
Shape Star(Vec2 c, float outer, float inner) {
  std::vector<Shape> parts;
  std::vector<Vec2> innerPts;
  for (int i = 0; i < 5; ++i) {
    // Tips stand every 72 degrees from straight up, with the inner corners 36 degrees to either
    // side. The corner after one tip is the corner before the next: 90 + 36 and 162 - 36 are both
    // 126.
    float a = (90 + i * 72) * platform::kDegToRad, b = (90 + 36 + i * 72) * platform::kDegToRad;
    innerPts.push_back(c + Vec2(std::cos(b), std::sin(b)) * inner);
    Vec2 tip = c + Vec2(std::cos(a), std::sin(a)) * outer;
    float l = (90 + i * 72 - 36) * platform::kDegToRad;
    Vec2 left = c + Vec2(std::cos(l), std::sin(l)) * inner;
    parts.push_back(Poly({tip, left, c + Vec2(std::cos(b), std::sin(b)) * inner}));
  }
  parts.push_back(Poly(innerPts));
  return Union(parts);
}

// Coordinates have y up, with 0.5, 0.5 in the middle. Icon asks KitIcon first, so the Pause,
// Camera, arrow, Lock and Coin cases here are used only if that returns null; changing them does
// not change what the kit draws.
Shape IconShape(IconKind kind) {
  const Vec2 c(0.5f, 0.5f);
  switch (kind) {
    case IconKind::Pause:
      return Union(
          {Box({0.36f, 0.5f}, {0.08f, 0.28f}, 0.04f), Box({0.64f, 0.5f}, {0.08f, 0.28f}, 0.04f)});
    case IconKind::Camera:
      return Union({Minus(Box({0.5f, 0.45f}, {0.36f, 0.24f}, 0.06f), Circle({0.5f, 0.45f}, 0.15f)),
                    Circle({0.5f, 0.45f}, 0.09f), Box({0.5f, 0.72f}, {0.12f, 0.06f}, 0.02f)});
    case IconKind::ArrowLeft:
      return Union({Poly({{0.18f, 0.5f}, {0.5f, 0.8f}, {0.5f, 0.2f}}),
                    Box({0.62f, 0.5f}, {0.2f, 0.1f}, 0.03f)});
    case IconKind::ArrowRight:
      return Union({Poly({{0.82f, 0.5f}, {0.5f, 0.8f}, {0.5f, 0.2f}}),
                    Box({0.38f, 0.5f}, {0.2f, 0.1f}, 0.03f)});
    case IconKind::Throttle: {
      // Tall and narrow, wider at the top: the gas pedal, with a rim and a
      // column of grip studs.
      Shape pad =
          WithRim(Grown(Poly({{0.4f, 0.4f}, {0.6f, 0.4f}, {0.64f, 0.86f}, {0.36f, 0.86f}}), 0.05f),
                  0.035f, 0.025f);
      // Minus copies its arguments, so pad can be replaced by a shape built from its former self.
      for (int i = 0; i < 4; ++i) pad = Minus(pad, Circle({0.5f, 0.47f + i * 0.11f}, 0.03f));
      // The polygon's lower side at 0.4 is grown by 0.05 to 0.35, so the arm, which starts at
      // 0.38, begins inside the pad.
      return Pedal(pad, 0.36f);
    }
    case IconKind::Brake: {
      // Wide and square: the brake pedal, with a rim and two rows of studs.
      Shape pad = WithRim(Box({0.5f, 0.6f}, {0.3f, 0.2f}, 0.07f), 0.035f, 0.025f);
      for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col)
          pad = Minus(pad, Circle({0.35f + col * 0.1f, 0.54f + row * 0.12f}, 0.028f));
      // The pad's lower edge is its centre less its half height, 0.6 - 0.2.
      return Pedal(pad, 0.4f);
    }
    case IconKind::Nitro: {
      // A nitrous bottle with its valve, a bolt cut out of it, and speed lines.
      const Shape bottle = Union({Box({0.4f, 0.44f}, {0.16f, 0.3f}, 0.12f),
                                  Box({0.4f, 0.79f}, {0.07f, 0.06f}, 0.02f),
                                  Box({0.4f, 0.88f}, {0.14f, 0.035f}, 0.02f)});
      // The two halves overlap between y 0.42 and 0.46. Where shapes merely touch, the distance is
      // zero and is painted at half coverage, which would leave a faint seam across the bolt.
      const Shape bolt = Union({Poly({{0.47f, 0.66f}, {0.32f, 0.42f}, {0.44f, 0.42f}}),
                                Poly({{0.36f, 0.46f}, {0.48f, 0.46f}, {0.33f, 0.2f}})});
      return Union({Minus(bottle, bolt), Segment({0.66f, 0.62f}, {0.9f, 0.62f}, 0.06f),
                    Segment({0.66f, 0.46f}, {0.86f, 0.46f}, 0.06f),
                    Segment({0.66f, 0.3f}, {0.82f, 0.3f}, 0.06f)});
    }
    case IconKind::Clock:
      return Union({RingShape(c, 0.36f, 0.09f), Segment(c, {0.5f, 0.76f}, 0.07f),
                    Segment(c, {0.7f, 0.5f}, 0.07f)});
    case IconKind::Wheel:
      return Union({RingShape(c, 0.4f, 0.1f), Circle(c, 0.1f), Segment(c, {0.12f, 0.56f}, 0.08f),
                    Segment(c, {0.88f, 0.56f}, 0.08f), Segment(c, {0.5f, 0.1f}, 0.08f)});
    case IconKind::Play:
      return Poly({{0.3f, 0.2f}, {0.3f, 0.8f}, {0.8f, 0.5f}});
    case IconKind::Coin:
      return Minus(Circle(c, 0.4f), RingShape(c, 0.28f, 0.05f));
    case IconKind::Trophy:
      // The thin box trims the cup's top from 0.82 down to 0.78, which gives it a flat rim between
      // the rounded corners.
      return Union(
          {Minus(Box({0.5f, 0.62f}, {0.22f, 0.2f}, 0.1f), Box({0.5f, 0.8f}, {0.3f, 0.02f})),
           RingShape({0.28f, 0.62f}, 0.1f, 0.05f), RingShape({0.72f, 0.62f}, 0.1f, 0.05f),
           Box({0.5f, 0.33f}, {0.05f, 0.1f}), Box({0.5f, 0.2f}, {0.18f, 0.05f}, 0.02f)});
    case IconKind::Medal:
      return Union({Circle({0.5f, 0.38f}, 0.24f),
                    Poly({{0.3f, 0.9f}, {0.42f, 0.9f}, {0.52f, 0.55f}, {0.4f, 0.55f}}),
                    Poly({{0.7f, 0.9f}, {0.58f, 0.9f}, {0.48f, 0.55f}, {0.6f, 0.55f}})});
    case IconKind::Share:
      return Union({Circle({0.72f, 0.76f}, 0.11f), Circle({0.28f, 0.5f}, 0.11f),
                    Circle({0.72f, 0.24f}, 0.11f), Segment({0.72f, 0.76f}, {0.28f, 0.5f}, 0.06f),
                    Segment({0.28f, 0.5f}, {0.72f, 0.24f}, 0.06f)});
    case IconKind::Star:
      return Star(c, 0.42f, 0.18f);
    case IconKind::Home:
      return Union({Poly({{0.5f, 0.85f}, {0.12f, 0.5f}, {0.88f, 0.5f}}),
                    Minus(Box({0.5f, 0.33f}, {0.26f, 0.2f}), Box({0.5f, 0.25f}, {0.07f, 0.12f}))});
    case IconKind::Restart:
      // The wedge opens a gap in the ring from just below the right side up to 45 degrees, and the
      // arrowhead is set at the gap.
      return Union(
          {Minus(RingShape(c, 0.3f, 0.09f), Poly({{0.5f, 0.5f}, {0.95f, 0.95f}, {0.95f, 0.45f}})),
           Poly({{0.62f, 0.88f}, {0.62f, 0.55f}, {0.9f, 0.72f}})});
    case IconKind::Gear: {
      std::vector<Shape> teeth{Circle(c, 0.3f)};
      // Each tooth is the top one turned about the centre in steps of 45 degrees. It spans 0.22 to
      // 0.42 from the centre, so its root is sunk in the disc of radius 0.3. The hole is cut after
      // the union, or the disc would fill it again.
      for (int i = 0; i < 8; ++i)
        teeth.push_back(Rotated(Box({0.5f, 0.82f}, {0.07f, 0.1f}, 0.02f), c, i * 45.0f));
      return Minus(Union(teeth), Circle(c, 0.12f));
    }
    case IconKind::Video:
      return Union({Minus(Box({0.44f, 0.5f}, {0.3f, 0.22f}, 0.06f),
                          Poly({{0.36f, 0.64f}, {0.36f, 0.36f}, {0.56f, 0.5f}})),
                    Poly({{0.74f, 0.5f}, {0.92f, 0.68f}, {0.92f, 0.32f}})});
    case IconKind::Lock:
      // The ring's lower part is cut away up to y 0.55, just under the body's top at 0.56, so the
      // legs of the shackle still meet the body.
      return Union(
          {Box({0.5f, 0.36f}, {0.26f, 0.2f}, 0.04f),
           Minus(RingShape({0.5f, 0.6f}, 0.16f, 0.07f), Box({0.5f, 0.45f}, {0.3f, 0.1f}))});
    case IconKind::Crown:
      return Union({Poly({{0.18f, 0.3f}, {0.82f, 0.3f}, {0.84f, 0.54f}, {0.16f, 0.54f}}),
                    Poly({{0.16f, 0.5f}, {0.38f, 0.5f}, {0.14f, 0.76f}}),
                    Poly({{0.36f, 0.5f}, {0.64f, 0.5f}, {0.5f, 0.82f}}),
                    Poly({{0.62f, 0.5f}, {0.84f, 0.5f}, {0.86f, 0.76f}}),
                    Circle({0.14f, 0.78f}, 0.055f), Circle({0.5f, 0.85f}, 0.055f),
                    Circle({0.86f, 0.78f}, 0.055f), Box({0.5f, 0.2f}, {0.32f, 0.05f}, 0.02f)});
    case IconKind::Gift: {
      // One gap serves both the box and the lid, which keeps the ribbon in line; the loops are
      // left uncut.
      const Shape ribbonGap = Box({0.5f, 0.45f}, {0.035f, 0.4f});
      return Union({Minus(Box({0.5f, 0.34f}, {0.28f, 0.2f}, 0.03f), ribbonGap),
                    Minus(Box({0.5f, 0.62f}, {0.34f, 0.07f}, 0.02f), ribbonGap),
                    RingShape({0.38f, 0.78f}, 0.08f, 0.05f),
                    RingShape({0.62f, 0.78f}, 0.08f, 0.05f)});
    }
    case IconKind::Paint:
      return Union({Box({0.4f, 0.36f}, {0.16f, 0.26f}, 0.05f),
                    Box({0.4f, 0.68f}, {0.1f, 0.05f}, 0.02f), Box({0.4f, 0.77f}, {0.035f, 0.04f}),
                    Circle({0.66f, 0.8f}, 0.035f), Circle({0.77f, 0.72f}, 0.035f),
                    Circle({0.76f, 0.87f}, 0.03f), Circle({0.87f, 0.8f}, 0.03f),
                    Circle({0.88f, 0.64f}, 0.025f)});
    case IconKind::Tag:
      return Rotated(
          Minus(Poly({{0.16f, 0.32f}, {0.6f, 0.32f}, {0.84f, 0.5f}, {0.6f, 0.68f}, {0.16f, 0.68f}}),
                Circle({0.62f, 0.5f}, 0.05f)),
          c, 35);
    case IconKind::Exit:
      return Union(
          {Minus(Box({0.34f, 0.5f}, {0.2f, 0.34f}, 0.02f), Box({0.34f, 0.5f}, {0.13f, 0.27f})),
           Segment({0.46f, 0.5f}, {0.76f, 0.5f}, 0.09f),
           Poly({{0.92f, 0.5f}, {0.72f, 0.68f}, {0.72f, 0.32f}})});
    case IconKind::Gamepad: {
      Shape pad = Union({Box({0.5f, 0.5f}, {0.38f, 0.17f}, 0.15f), Circle({0.24f, 0.38f}, 0.13f),
                         Circle({0.76f, 0.38f}, 0.13f)});
      // Two crossed bars make the direction pad, and the two small circles after them the buttons.
      pad = Minus(pad, Box({0.27f, 0.52f}, {0.09f, 0.03f}));
      pad = Minus(pad, Box({0.27f, 0.52f}, {0.03f, 0.09f}));
      pad = Minus(pad, Circle({0.7f, 0.57f}, 0.04f));
      return Minus(pad, Circle({0.78f, 0.47f}, 0.04f));
    }
    case IconKind::Grid:
      return Union(
          {Box({0.3f, 0.7f}, {0.15f, 0.15f}, 0.04f), Box({0.7f, 0.7f}, {0.15f, 0.15f}, 0.04f),
           Box({0.3f, 0.3f}, {0.15f, 0.15f}, 0.04f), Box({0.7f, 0.3f}, {0.15f, 0.15f}, 0.04f)});
    case IconKind::Road: {
      Shape road = Poly({{0.08f, 0.1f}, {0.92f, 0.1f}, {0.6f, 0.88f}, {0.4f, 0.88f}});
      road = Minus(road, Box({0.5f, 0.22f}, {0.035f, 0.08f}));
      road = Minus(road, Box({0.5f, 0.48f}, {0.027f, 0.07f}));
      return Minus(road, Box({0.5f, 0.7f}, {0.02f, 0.05f}));
    }
    case IconKind::Flag: {
      Shape flag = Box({0.56f, 0.68f}, {0.28f, 0.18f});
      // Squares whose row and column add up to an even number are cut out, starting at the bottom
      // left. Each is 0.14 by 0.18, so four by two of them fill the flag's 0.56 by 0.36 exactly;
      // change the sizes together.
      for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col)
          if ((row + col) % 2 == 0)
            flag = Minus(flag, Box({0.35f + col * 0.14f, 0.59f + row * 0.18f}, {0.07f, 0.09f}));
      return Union({flag, Segment({0.24f, 0.08f}, {0.24f, 0.9f}, 0.07f)});
    }
    case IconKind::Tick:
      return Union({Segment({0.2f, 0.52f}, {0.42f, 0.3f}, 0.13f),
                    Segment({0.42f, 0.3f}, {0.8f, 0.72f}, 0.13f)});
    case IconKind::Cross:
      return Union({Segment({0.26f, 0.26f}, {0.74f, 0.74f}, 0.13f),
                    Segment({0.26f, 0.74f}, {0.74f, 0.26f}, 0.13f)});
  }
  // Reached only by a value that no case handles: a plain disc.
  return Circle(c, 0.4f);
}

}  // namespace

namespace {
// The kit's own icons where it has them, so that every screen of the game
// shares one look; the race screens' other icons are painted here.
std::shared_ptr<platform::Sprite> KitIcon(IconKind kind) {
  constexpr float kSize = 128;
  const Color white{1, 1, 1, 1};
  Painter p(static_cast<int>(kSize), static_cast<int>(kSize));
  switch (kind) {
    case IconKind::Pause:
      p.IconPause(0, 0, kSize, white);
      break;
    case IconKind::Camera:
      p.IconCamera(0, 0, kSize, white);
      break;
    case IconKind::ArrowLeft:
      p.IconArrow(0, 0, kSize, Direction::Left, white);
      break;
    case IconKind::ArrowRight:
      p.IconArrow(0, 0, kSize, Direction::Right, white);
      break;
    case IconKind::Lock:
      p.IconLock(0, 0, kSize, white);
      break;
    // White rim on a lighter grey face: the image's tint makes it gold.
    case IconKind::Coin:
      p.IconCoin(0, 0, kSize, white, {0.82f, 0.82f, 0.82f, 1});
      break;
    // Null tells Icon to paint the shape from IconShape instead. A kind added to the kit needs its
    // own case above to be taken from there.
    default:
      return nullptr;
  }
  return p.ToSprite();
}
}  // namespace

// One sprite for each kind, held here until the program ends, so repeated calls share the same
// picture. The first call for a kind finds the null entry that the lookup has just inserted and
// fills it.
std::shared_ptr<platform::Sprite> Icon(IconKind kind) {
  static std::map<IconKind, std::shared_ptr<platform::Sprite>> cache;
  auto& s = cache[kind];
  if (!s)
    s = Painter::Remakeable([kind] {
      auto kit = KitIcon(kind);
      return kit ? kit : Paint(IconShape(kind));
    });
  return s;
}

// White, so that the image's colour tints it. The continue offer lays two of these on the same
// rectangle, a grey one below and a radially filled one above, and they line up because both are
// this one sprite. The radius of 122 leaves 6 pixels free at each side.
std::shared_ptr<platform::Sprite> Ring() {
  static auto s = Painter::Remakeable([] {
    Painter p(256, 256);
    p.FillRing(128, 128, 122, 102, {1, 1, 1, 1});
    return p.ToSprite();
  });
  return s;
}

// Like the ring, white for tinting and shared by its users, here with a margin of 5 pixels.
std::shared_ptr<platform::Sprite> Disc() {
  static auto s = Painter::Remakeable([] {
    Painter p(256, 256);
    p.FillCircle(128, 128, 123, {1, 1, 1, 1});
    return p.ToSprite();
  });
  return s;
}

namespace {
std::shared_ptr<platform::Sprite> PaintBikeBadge(int vehicleId) {
  static const std::array<platform::Color, 8> colours = {{{0.95f, 0.80f, 0.30f, 1},
                                                          {0.90f, 0.25f, 0.20f, 1},
                                                          {0.25f, 0.75f, 0.35f, 1},
                                                          {0.30f, 0.55f, 0.95f, 1},
                                                          {0.40f, 0.85f, 0.25f, 1},
                                                          {0.95f, 0.55f, 0.15f, 1},
                                                          {0.75f, 0.35f, 0.90f, 1},
                                                          {0.95f, 0.95f, 0.95f, 1}}};
  // Ids beyond the table start over: 8 takes the first colour again and 9 the second. The cast to
  // an unsigned type keeps the index in range for a negative id too, so -1 gives the last colour.
  const platform::Color paint = colours[static_cast<size_t>(vehicleId) % colours.size()];
  // The unit square is laid over 128 by 96 pixels, so shapes come out three quarters as tall as
  // they are wide: a radius of 0.15 is about 19 pixels across and 14 up.
  const int w = 128, h = 96;
  Shape wheels =
      Union({RingShape({0.22f, 0.3f}, 0.15f, 0.06f), RingShape({0.78f, 0.3f}, 0.15f, 0.06f)});
  Shape frame = Union({Poly({{0.3f, 0.36f}, {0.72f, 0.36f}, {0.64f, 0.6f}, {0.36f, 0.6f}}),
                       Segment({0.22f, 0.3f}, {0.38f, 0.52f}, 0.05f),
                       Segment({0.78f, 0.3f}, {0.7f, 0.68f}, 0.05f)});
  Shape rider = Union({Circle({0.5f, 0.9f}, 0.08f), Segment({0.48f, 0.62f}, {0.62f, 0.8f}, 0.12f)});
  std::vector<std::uint8_t> px(static_cast<size_t>(w) * h * 4, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Vec2 p((x + 0.5f) / w, 1.0f - (y + 0.5f) / h);
      auto cover = [&](const Shape& sh) { return std::clamp(0.5f - sh(p) * w, 0.0f, 1.0f); };
      float cw = cover(wheels), cf = cover(frame), cr = cover(rider);
      // Wheels and rider are dark, and the alpha is the strongest coverage of the three parts.
      // Where the frame covers the pixel at all, its paint replaces the dark colour, so the frame
      // lies in front.
      platform::Color c = {0.1f, 0.1f, 0.12f, std::max({cw, cf, cr})};
      if (cf > 0) c = {paint.r, paint.g, paint.b, std::max(cf, c.a)};
      size_t i = (static_cast<size_t>(y) * w + x) * 4;
      px[i] = static_cast<std::uint8_t>(c.r * 255);
      px[i + 1] = static_cast<std::uint8_t>(c.g * 255);
      px[i + 2] = static_cast<std::uint8_t>(c.b * 255);
      px[i + 3] = static_cast<std::uint8_t>(c.a * 255);
    }
  return std::make_shared<platform::Sprite>(
      std::make_shared<platform::Texture>(w, h, std::move(px)));
}
}  // namespace

// Cached by id rather than by colour, so ids 0 and 8 hold separate sprites that look alike.
std::shared_ptr<platform::Sprite> BikeBadge(int vehicleId) {
  static std::map<int, std::shared_ptr<platform::Sprite>> cache;
  auto& s = cache[vehicleId];
  if (!s) s = Painter::Remakeable([vehicleId] { return PaintBikeBadge(vehicleId); });
  return s;
}

namespace {

// Blends straight from a at t = 0 to b at t = 1, alpha included; t is not clamped.
platform::Color Mix(const platform::Color& a, const platform::Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// Painted in perspective: the horizon at 42 % of the height, the road's
// vanishing point in the middle of it, the road 90 % of the width at the bottom.
std::shared_ptr<platform::Sprite> PaintMapRoad(int mapId, int w, int h) {
  using bike_race::Scenery;
  const bike_race::MapLook& look = bike_race::LookOfMap(mapId);
  const platform::EnvironmentSettings& env = look.environment;
  // The painter's y runs down from the top, unlike the shapes above. In a picture 240 high the
  // horizon is at 100.8, with the sky above it and 139.2 pixels of ground below.
  const float horizon = h * 0.42f, cx = w * 0.5f;
  Painter p(w, h);
  p.FillGradient(0, 0, w, horizon + 1, env.skyTop, env.skyHorizon);
  // A low sun where the sky is clear.
  if (env.precipitation == platform::Precipitation::None)
    p.FillCircle(w * 0.78f, horizon * 0.42f, 16, Mix(env.sunColor, {1, 1, 1, 1}, 0.3f));

  // Far hills: a ragged line of peaks, snow-capped where the map has snow.
  for (int i = 0; i < 9; ++i) {
    // Nine peaks at steps of a seventh of the width start before the left edge and end past the
    // right one, so the range has no visible end. The unevenness comes from sines of the index and
    // the map id instead of random numbers, so painting the same map again gives the same hills.
    const float x = (i - 0.5f) * w / 7.0f + 10 * std::sin(i * 2.3f + mapId);
    // The sine is brought into 0..1, which puts the peaks between 18 and 40 pixels above the
    // horizon.
    const float top = horizon - 18 - 22 * (0.5f + 0.5f * std::sin(i * 1.7f + mapId * 0.9f));
    const float half = 34 + 10 * std::cos(i * 1.3f);
    p.FillTriangle({x - half, horizon + 1}, {x, top}, {x + half, horizon + 1}, look.far);
    // The cap takes the top 30 % of the height and the same share of the half width, so its sides
    // follow the hill's slopes.
    if (look.scenery == Scenery::Winter)
      p.FillTriangle({x - half * 0.3f, top + (horizon - top) * 0.3f}, {x, top},
                     {x + half * 0.3f, top + (horizon - top) * 0.3f}, look.farCap);
  }
  // Drawn after the hills, so it covers the pixel by which their feet reach below the horizon. The
  // mix with the fog colour fades out towards the viewer.
  p.FillGradient(0, horizon, w, h - horizon, Mix(look.ground, env.fogColor, 0.35f), look.ground);

  // Scenery either side of the road, smaller towards the horizon.
  for (int i = 0; i < 10; ++i) {
    // Runs through 0.1, 0.3, 0.5, 0.7 and 0.9, once for each side of the road.
    const float depth = (i % 5) / 5.0f + 0.1f;  // 0 near .. 1 far
    const float side = i < 5 ? -1.0f : 1.0f;
    const float y = horizon + (h - horizon) * (1 - depth) * 0.72f + 4;
    // Derived from y in the same way as the road's own width, so position and size shrink with the
    // perspective. In a picture 240 high, depth 0.1 gives a spread of about 0.68 and a size of 29,
    // and depth 0.9 gives 0.10 and 9.4.
    const float spread = (y - horizon) / (h - horizon);  // the road's half width here, 0..1
    // The road's half width at this height, plus a margin of 18 pixels that widens with nearness.
    // The road is painted later and covers whatever still leans over it.
    const float x = cx + side * (w * 0.45f * spread + 18 + 40 * spread);
    const float size = 6 + 34 * spread;
    // y is the ground line: cacti and trees are built upward from it, by subtracting, while a
    // dune's centre lies below it so that only a low hump shows.
    switch (look.scenery) {
      case Scenery::Desert:
        // Cacti: a trunk and two arms.
        p.FillRoundedRect(x - size * 0.12f, y - size, size * 0.24f, size, size * 0.1f,
                          look.foliage);
        p.FillRoundedRect(x - size * 0.4f, y - size * 0.7f, size * 0.16f, size * 0.4f, size * 0.07f,
                          look.foliage);
        p.FillRoundedRect(x + size * 0.24f, y - size * 0.85f, size * 0.16f, size * 0.4f,
                          size * 0.07f, look.foliage);
        break;
      case Scenery::Highway:
      case Scenery::Winter:
        // Trees: a trunk under a crown, pines in the snow.
        p.FillRect(x - size * 0.07f, y - size * 0.45f, size * 0.14f, size * 0.45f, look.trunk);
        if (look.scenery == Scenery::Winter) {
          p.FillTriangle({x - size * 0.4f, y - size * 0.35f}, {x, y - size * 1.4f},
                         {x + size * 0.4f, y - size * 0.35f}, look.foliage);
          p.FillTriangle({x - size * 0.22f, y - size * 0.95f}, {x, y - size * 1.4f},
                         {x + size * 0.22f, y - size * 0.95f}, look.farCap);
        } else {
          p.FillCircle(x, y - size * 0.8f, size * 0.42f, look.foliage);
        }
        break;
      case Scenery::Dunes:
        // Low dunes and a rock now and then.
        p.FillCircle(x, y + size * 0.3f, size * 0.9f, look.groundPatch);
        if (i % 3 == 0) p.FillCircle(x, y - size * 0.1f, size * 0.3f, look.rock);
        break;
    }
  }

  // The road: shoulders, tarmac, edge lines, dashed lanes, barriers.
  auto at = [&](float share, float y) {  // share -1..1 across the road
    // 0 at the horizon and 1 at the bottom, where shares of -1 and 1 land 45 % of the width from
    // the middle: at x 24 and 456 in a picture 480 wide.
    const float t = (y - horizon) / (h - horizon);
    return cx + share * w * 0.45f * t;
  };
  const float bottom = static_cast<float>(h);
  // The road's layers are triangles that meet at the vanishing point, each painted over the one
  // before. The tarmac's share of 1 leaves 0.12 of the shoulder showing on either side, so the
  // order matters.
  p.FillTriangle({cx, horizon}, {at(-1.12f, bottom), bottom}, {at(1.12f, bottom), bottom},
                 look.shoulder);
  p.FillTriangle({cx, horizon}, {at(-1, bottom), bottom}, {at(1, bottom), bottom}, look.asphalt);
  for (float side : {-0.96f, 0.96f})
    p.FillLine({cx, horizon}, {at(side, bottom), bottom}, 3, look.edgePaint);
  for (float lane : {-0.5f, 0.0f, 0.5f})
    for (int dash = 0; dash < 7; ++dash) {
      // Dashes evenly spaced along the road, so closer together near the horizon.
      const float d0 = 1.0f / (1 + dash * 0.9f), d1 = 1.0f / (1 + dash * 0.9f + 0.45f);
      const float y0 = horizon + (h - horizon) * d0, y1 = horizon + (h - horizon) * d1;
      p.FillLine({at(lane, y0), y0}, {at(lane, y1), y1}, 1 + 3 * d0, look.lanePaint);
    }
  // Both ends are lifted, by 2 pixels at the horizon and 26 at the bottom, so the line reads as a
  // rail standing above the ground.
  for (float side : {-1.18f, 1.18f})
    p.FillLine({cx, horizon - 2}, {at(side, bottom), bottom - 26}, 5, look.barrierMain);

  // Weather over everything.
  if (env.precipitation == platform::Precipitation::Rain)
    for (int i = 0; i < 70; ++i) {
      // Fixed multipliers scatter the drops without random numbers. 53 and 97 share no factor with
      // the widths and heights that MapRoad asks for, so no two of the 70 drops start in the same
      // column or row.
      const float x = static_cast<float>((i * 53) % w), y = static_cast<float>((i * 97) % h);
      p.FillLine({x, y}, {x - 3, y + 14}, 1, {0.85f, 0.88f, 0.95f, 0.45f});
    }
  if (env.precipitation == platform::Precipitation::Snow)
    for (int i = 0; i < 60; ++i)
      p.FillCircle(static_cast<float>((i * 53) % w), static_cast<float>((i * 97) % h), 1.6f,
                   {1, 1, 1, 0.85f});
  return p.ToSprite();
}

}  // namespace

// Shared while a screen shows it, and painted when first shown: a race has no
// use for the eight pictures of the map cards and the loading screen (over
// 3 MiB with their copies in the GL driver), nor the garage for most of them.
std::shared_ptr<platform::Sprite> MapRoad(int mapId, bool wide) {
  // Holds weak references, so a picture is freed when its last user lets go; the map keeps only an
  // expired entry, which the next call replaces. A caller must keep the returned pointer for as
  // long as it needs the picture.
  static std::map<std::pair<int, bool>, std::weak_ptr<platform::Sprite>> shown;
  std::shared_ptr<platform::Sprite> s = shown[{mapId, wide}].lock();
  if (!s) {
    // The wide and the tall format are separate pictures, not crops of one: the horizon and the
    // road scale with the size, while the hills' heights and line widths are in pixels and stay
    // the same.
    const int w = wide ? 480 : 320, h = wide ? 240 : 280;
    s = Painter::RemakeableLater(w, h, [mapId, w, h] { return PaintMapRoad(mapId, w, h); });
    shown[{mapId, wide}] = s;
  }
  return s;
}

}  // namespace content::bike_ui::art

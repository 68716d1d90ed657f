/*
 * Paints a map's picture from its race look: sky and ground first, then one of four sceneries,
 * then the road over both. Later shapes cover earlier ones, so the order of the calls is what puts
 * things in front, and y grows downward from the top edge. The sceneries share the horizon height
 * and take most colours from the look, whose a, b and c mean something different in each. Finished
 * sprites are shared through a cache of weak pointers.
 */
#include "content/car/map_looks.h"

#include <cmath>
#include <map>

#include "content/car/race/race_looks.h"
#include "content/kit/painter.h"

namespace content::car_scene {

namespace {

using car_race::RaceLook;
using car_race::Scenery;
using platform::Color;

// Blends from a at t = 0 to b at t = 1. The result is opaque whatever the inputs' alpha, and t is
// not clamped.
Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

Color Alpha(const Color& c, float a) {
  return {c.r, c.g, c.b, a};
}

void City(Painter& p, const RaceLook& look, float horizon) {
  const int w = p.width();
  for (int i = 0; i < 14; ++i) {
    // Multiplying by 7 modulo 5 shuffles the heights without randomness: 60, 122, 184, 91, 153,
    // then again from 60.
    const float bx = -10 + 38.0f * i, bh = 60 + 31.0f * ((i * 7) % 5);
    const bool near = i < 4 || i > 9;
    const float top = horizon - bh - (near ? 40 : 0);
    const float width = near ? 40 : 30;
    p.FillRect(bx, top, width, horizon - top,
               near ? look.a : Mix(look.a, look.environment.skyHorizon, 0.3f));
    // One row fewer than would fit keeps the windows clear of the ground: a block 100 high gets 7
    // - 1 = 6 rows.
    for (int r = 0; r < static_cast<int>((horizon - top) / 13) - 1; ++r)
      for (int c = 0; c < 2; ++c)
        if ((i * 3 + r * 5 + c) % 4 != 0)
          p.FillRect(bx + 6 + 16.0f * c, top + 6 + 13.0f * r, 9, 6, look.b);
    if (i % 4 == 1) p.FillRect(bx + 3, top + 20, width - 6, 5, look.c);  // neon
  }
  // Street lamps over the road, and their light on it.
  for (int i = 0; i < 3; ++i) {
    const float x = w * 0.5f - 60 - 70.0f * i, base = horizon + 18 + 30.0f * i;
    p.FillRect(x, base - 50 - 10.0f * i, 3, 50 + 10.0f * i, Color::Rgb(70, 72, 80));
    p.FillCircle(x + 12, base - 50 - 10.0f * i, 4, Color::Rgb(255, 200, 110));
  }
}

void Coast(Painter& p, const RaceLook& look, float horizon) {
  const int w = p.width(), h = p.height();
  // The sea to the left of the road, the beach and the palms to the right.
  p.FillTriangle({0, horizon}, {w * 0.5f, horizon}, {0, h * 0.8f}, look.a);
  p.FillRect(0, horizon, w * 0.5f, 3, Mix(look.a, Color::Rgb(255, 255, 255), 0.5f));
  const Color sun = Color::Rgb(255, 250, 225);
  p.FillCircle(w * 0.78f, horizon - 100, 22, sun);
  for (int i = 0; i < 4; ++i) {
    const float x = w * 0.66f + 44.0f * i, foot = horizon + 12 + 20.0f * i, tall = 60 + 16.0f * i;
    p.FillLine({x, foot}, {x + 10, foot - tall}, 4 + i, look.c);
    for (int leaf = 0; leaf < 5; ++leaf) {
      // The tips of all five leaves end about 14 to 20 pixels below the crown, so the palm droops.
      const float a = -2.6f + 0.55f * leaf;
      p.FillLine({x + 10, foot - tall},
                 {x + 10 + std::cos(a) * (22 + 4 * i), foot - tall + std::sin(a) * -10 + 10}, 4,
                 look.b);
    }
  }
}

void Forest(Painter& p, const RaceLook& look, float horizon) {
  const int w = p.width();
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 16; ++i) {
      // The front row is shifted by half the spacing of 34, so its trees stand in the gaps of the
      // back row.
      const float x = -10 + 34.0f * i + 17.0f * row;
      if (x > w * 0.36f && x < w * 0.64f && row == 1) continue;  // the road's gap
      const float tall = (row ? 90 : 60) + 12.0f * ((i * 5) % 3), foot = horizon + (row ? 14 : 0);
      const Color c = row ? look.a : Mix(look.a, look.environment.fogColor, 0.45f);
      p.FillTriangle({x - 16, foot}, {x, foot - tall}, {x + 16, foot}, c);
      p.FillRect(x - 2, foot, 4, 6, look.b);
    }
  // Mist over the trees and rain across the picture.
  p.FillGradient(0, horizon - 80, w, 100, Alpha(look.environment.fogColor, 0),
                 Alpha(look.environment.fogColor, 0.6f));
  for (int i = 0; i < 90; ++i) {
    // Fixed steps wrapped by fmod scatter the drops, yet give the same picture at each repaint.
    const float x = std::fmod(i * 61.0f, static_cast<float>(w)), y = std::fmod(i * 37.0f, 250.0f);
    p.FillLine({x, y}, {x - 3, y + 12}, 1, Color{0.85f, 0.88f, 0.9f, 0.5f});
  }
}

void Canyon(Painter& p, const RaceLook& look, float horizon) {
  const int w = p.width();
  const Color sun = look.environment.sunColor;
  p.FillCircle(w * 0.7f, horizon - 14, 30, Alpha(sun, 0.95f));
  // Each entry is left edge, width and height above the horizon.
  const float mesas[][3] = {{-20, 150, 90}, {120, 110, 60}, {330, 120, 70}, {420, 130, 104}};
  for (const auto& m : mesas) {
    p.FillRect(m[0], horizon - m[2], m[1], m[2], look.a);
    p.FillRect(m[0] - 4, horizon - m[2] * 0.55f, m[1] + 8, 8, look.b);
  }
  for (int i = 0; i < 7; ++i)
    p.FillCircle(20 + 78.0f * i, horizon + 16 + 9.0f * (i % 3), 6 + (i % 2) * 3, look.c);
}

}  // namespace

Painter PaintMapPicture(int mapId) {
  const RaceLook& look = car_race::LookOfRaceMap(mapId);
  const int w = kMapPictureWidth, h = kMapPictureHeight;
  Painter p(w, h);
  const float horizon = h * 0.52f;
  p.FillGradient(0, 0, w, horizon, look.environment.skyTop, look.environment.skyHorizon);
  p.FillRect(0, horizon, w, h - horizon, look.ground);
  switch (look.scenery) {
    case Scenery::City:
      City(p, look, horizon);
      break;
    case Scenery::Coast:
      Coast(p, look, horizon);
      break;
    case Scenery::Forest:
      Forest(p, look, horizon);
      break;
    case Scenery::Canyon:
      Canyon(p, look, horizon);
      break;
  }
  // The road running into the distance in the map's own asphalt and paint.
  p.FillTriangle({w * 0.14f, h}, {w * 0.5f - 5, horizon}, {w * 0.86f, h}, look.asphalt);
  // Second half of the road: with the triangle above it forms a trapezoid 10 pixels wide at the
  // horizon.
  p.FillTriangle({w * 0.5f + 5, horizon}, {w * 0.5f - 5, horizon}, {w * 0.86f, h}, look.asphalt);
  // Its edge lines, which also set it off from dark ground.
  p.FillLine({w * 0.16f, h}, {w * 0.5f - 4, horizon}, 3, look.line);
  p.FillLine({w * 0.84f, h}, {w * 0.5f + 4, horizon}, 3, look.line);
  for (int i = 0; i < 6; ++i) {
    // Squaring t crowds the dashes towards the horizon: the first covers 0.6% to 2.3% of the
    // ground's height, the last 77% to 90%.
    const float t0 = 0.08f + 0.16f * i, t1 = t0 + 0.07f;
    const float y0 = horizon + (h - horizon) * t0 * t0, y1 = horizon + (h - horizon) * t1 * t1;
    p.FillLine({w * 0.5f, y0}, {w * 0.5f, y1}, 1 + 6 * t1, look.centreLine);
  }
  return p;
}

// Shared while any screen shows it, painted again after; its pixels go once
// the GPU has them.
std::shared_ptr<platform::Sprite> MapPicture(int mapId) {
  static std::map<int, std::weak_ptr<platform::Sprite>> shown;
  // A map not seen before gets an empty entry here, which locks to null just as an expired one
  // does.
  std::shared_ptr<platform::Sprite> sprite = shown[mapId].lock();
  if (!sprite) {
    sprite = Painter::Remakeable([mapId] { return PaintMapPicture(mapId).ToSprite(); });
    // Only a weak pointer is stored, so the cache does not keep the sprite alive; the caller must
    // hold the returned one.
    shown[mapId] = sprite;
  }
  return sprite;
}

}  // namespace content::car_scene

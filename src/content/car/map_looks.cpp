/*
 * Keeps four fixed map looks and paints loading pictures from them. Make fills one look per map
 * id, and MapLookOf builds the table on first use and hands out references into it.
 * PaintMapPicture takes its palette and scenery kind from that table and draws back to front: sky,
 * ground, scenery, then the road over them. MapPicture sits in front of the painter and reuses a
 * picture for as long as somebody still holds it.
 */
#include "content/car/map_looks.h"

#include <cmath>
#include <map>

#include "content/kit/painter.h"

namespace content::car_scene {

namespace {

using platform::Color;

// Environment fields that a case leaves out keep their EnvironmentSettings defaults: the snow map
// sets no sunDirection, and the canyon and harbour set no fog distances. Scenery has no default in
// MapLook, so a new case must set it.
MapLook Make(int id) {
  MapLook m;
  auto& e = m.environment;
  switch (id) {
    case 1:  // a red canyon under a hard noon sun
      e.sunDirection = {-0.2f, -0.9f, 0.3f};
      e.sunColor = Color::Rgb(255, 238, 210);
      e.ambientColor = Color::Rgb(150, 120, 104);
      e.skyTop = Color::Rgb(60, 130, 210);
      e.skyHorizon = Color::Rgb(236, 206, 170);
      e.fogColor = Color::Rgb(226, 196, 160);
      m.ground = Color::Rgb(176, 96, 58);
      m.verge = Color::Rgb(196, 128, 80);
      m.accent = Color::Rgb(140, 70, 44);
      m.scenery = Scenery::Canyon;
      break;
    case 2:  // a city at night
      e.sunDirection = {0.3f, -0.7f, 0.6f};
      e.sunColor = Color::Rgb(150, 160, 220);
      e.sunIntensity = 0.55f;
      e.ambientColor = Color::Rgb(70, 60, 110);
      e.skyTop = Color::Rgb(12, 10, 34);
      e.skyHorizon = Color::Rgb(90, 40, 120);
      e.fogColor = Color::Rgb(54, 30, 80);
      e.fogStart = 80;
      e.fogEnd = 380;
      m.ground = Color::Rgb(40, 40, 52);
      m.verge = Color::Rgb(60, 58, 72);
      m.accent = Color::Rgb(255, 60, 200);
      m.scenery = Scenery::City;
      break;
    case 3:  // a mountain pass in falling snow
      e.sunColor = Color::Rgb(230, 238, 255);
      e.ambientColor = Color::Rgb(170, 180, 200);
      e.skyTop = Color::Rgb(120, 146, 180);
      e.skyHorizon = Color::Rgb(220, 228, 238);
      e.fogColor = Color::Rgb(214, 222, 234);
      e.fogStart = 60;
      e.fogEnd = 320;
      e.precipitation = platform::Precipitation::Snow;
      e.precipitationDensity = 0.6f;
      m.ground = Color::Rgb(236, 240, 246);
      m.verge = Color::Rgb(210, 218, 228);
      m.accent = Color::Rgb(40, 80, 60);
      m.scenery = Scenery::Snow;
      break;
    default:  // a harbour road at dusk
      e.sunDirection = {0.5f, -0.45f, 0.75f};
      e.sunColor = Color::Rgb(255, 190, 130);
      e.ambientColor = Color::Rgb(130, 110, 130);
      e.skyTop = Color::Rgb(54, 70, 140);
      e.skyHorizon = Color::Rgb(250, 160, 100);
      e.fogColor = Color::Rgb(236, 160, 120);
      m.ground = Color::Rgb(70, 110, 70);
      m.verge = Color::Rgb(90, 130, 80);
      m.accent = Color::Rgb(40, 90, 150);
      m.scenery = Scenery::Harbour;
      break;
  }
  return m;
}

}  // namespace

const MapLook& MapLookOf(int mapId) {
  // Built once, on the first call, and never changed, so the references handed out stay valid
  // until the program ends.
  static const MapLook looks[4] = {Make(0), Make(1), Make(2), Make(3)};
  return looks[mapId >= 0 && mapId < 4 ? mapId : 0];
}

namespace {
// Later shapes cover earlier ones, so the order of the calls decides what is seen.
std::shared_ptr<platform::Sprite> PaintMapPicture(int mapId) {
  const MapLook& look = MapLookOf(mapId);
  const int w = 512, h = 288;
  Painter p(w, h);
  const float horizon = h * 0.52f;
  p.FillGradient(0, 0, w, horizon, look.environment.skyTop, look.environment.skyHorizon);
  p.FillRect(0, horizon, w, h - horizon, look.ground);
  switch (look.scenery) {
    case Scenery::Harbour:
      p.FillCircle(w * 0.7f, horizon - 18, 30, Color::Rgb(255, 214, 140));
      // Drawn after the sun, whose lower edge is 12 pixels below the horizon, so the sea hides
      // that part and the sun seems to be setting.
      p.FillRect(0, horizon - 4, w, 26, look.accent);  // the sea
      for (int i = 0; i < 4; ++i)                      // cranes
        p.FillRect(30 + 40.0f * i, horizon - 60 + 6.0f * i, 6, 60 - 6.0f * i,
                   Color::Rgb(60, 50, 70));
      break;
    case Scenery::Canyon:
      p.FillTriangle({0, horizon}, {120, horizon - 90}, {230, horizon}, look.accent);
      p.FillTriangle({300, horizon}, {420, horizon - 110}, {512, horizon}, look.accent);
      p.FillCircle(w * 0.2f, 50, 22, Color::Rgb(255, 250, 220));
      break;
    case Scenery::City:
      for (int i = 0; i < 12; ++i) {
        // Stepping by 7 modulo 5 gives five neighbours different heights without random numbers:
        // towers 0, 1 and 3 are 50, 124 and 87 high.
        const float bx = 10 + 42.0f * i, bh = 50 + 37.0f * ((i * 7) % 5);
        p.FillRect(bx, horizon - bh, 34, bh, Color::Rgb(30, 24, 54));
        // Whole rows only: a tower 50 high gets 3, the last ending 11 pixels above its foot. Every
        // third window takes the accent colour.
        for (int r = 0; r < static_cast<int>(bh / 14); ++r)
          p.FillRect(bx + 6, horizon - bh + 6 + 14.0f * r, 22, 5,
                     (i + r) % 3 ? Color::Rgb(255, 210, 120) : look.accent);
      }
      break;
    case Scenery::Snow:
      p.FillTriangle({-40, horizon}, {140, horizon - 120}, {320, horizon},
                     Color::Rgb(150, 166, 190));
      p.FillTriangle({90, horizon - 96}, {140, horizon - 120}, {190, horizon - 96},
                     Color::Rgb(250, 252, 255));
      p.FillTriangle({240, horizon}, {400, horizon - 100}, {560, horizon},
                     Color::Rgb(130, 146, 172));
      // The flakes are scattered by remainders, not random numbers, so a repainted picture is
      // identical. Flake 6 lands at 582 - 512 = 70 across and 318 - 288 = 30 down.
      for (int i = 0; i < 80; ++i)
        p.FillCircle(std::fmod(i * 97.0f, w), std::fmod(i * 53.0f, h), 2, Color{1, 1, 1, 0.8f});
      break;
  }
  // The road running into the distance, with its centre dashes.
  p.FillTriangle({w * 0.12f, h}, {w * 0.5f - 6, horizon}, {w * 0.88f, h}, Color::Rgb(56, 58, 64));
  // The second half of the road: both triangles together make a strip 12 pixels wide at the
  // horizon and about 389 at the bottom edge.
  p.FillTriangle({w * 0.5f + 6, horizon}, {w * 0.5f - 6, horizon}, {w * 0.88f, h},
                 Color::Rgb(56, 58, 64));
  // Squaring t bunches the dashes near the horizon and stretches them towards the viewer: the
  // first is about 2 pixels long, the last about 18.
  for (int i = 0; i < 6; ++i) {
    const float t0 = 0.08f + 0.16f * i, t1 = t0 + 0.07f;
    const float y0 = horizon + (h - horizon) * t0 * t0, y1 = horizon + (h - horizon) * t1 * t1;
    p.FillLine({w * 0.5f, y0}, {w * 0.5f, y1}, 1 + 6 * t1, Color::Rgb(240, 240, 230));
  }
  return p.ToSprite();
}
}  // namespace

// Shared while any screen shows it, painted again after; its pixels go once
// the GPU has them.
std::shared_ptr<platform::Sprite> MapPicture(int mapId) {
  // Weak pointers let a picture go with its last user. No lock guards the map, so calls must come
  // from one thread.
  static std::map<int, std::weak_ptr<platform::Sprite>> shown;
  std::shared_ptr<platform::Sprite> sprite = shown[mapId].lock();
  if (!sprite) {
    sprite = Painter::Remakeable([mapId] { return PaintMapPicture(mapId); });
    shown[mapId] = sprite;
  }
  return sprite;
}

}  // namespace content::car_scene

#include "content/car/race/race_looks.h"

#include <array>

#include "platform/i18n/translate.h"

namespace content::car_race {

namespace {

Color Rgb(int r, int g, int b) {
  return Color::Rgb(r, g, b);
}

// Night in the city: towers with lit windows, sodium lamps, a dark blue sky.
RaceLook CityNight() {
  RaceLook l;
  l.name = "Play0";
  // TRANSLATORS: a map's name on its card and the loading screen
  l.title = platform::TrNoop("Neon Night");
  l.scenery = Scenery::City;
  l.lamps = true;
  auto& e = l.environment;
  e.sunDirection = {0.3f, -0.6f, 0.7f};
  e.sunColor = Rgb(150, 160, 210);
  e.sunIntensity = 0.35f;
  e.ambientColor = Rgb(70, 64, 96);
  e.fogColor = Rgb(36, 34, 62);
  e.fogStart = 90;
  e.fogEnd = 420;
  e.skyTop = Rgb(8, 10, 28);
  e.skyHorizon = Rgb(58, 44, 80);
  l.asphalt = Rgb(36, 36, 42);
  l.shoulder = Rgb(48, 48, 54);
  l.line = Rgb(230, 226, 200);
  l.centreLine = Rgb(255, 190, 60);
  l.ground = Rgb(34, 36, 40);
  l.barrierRail = Rgb(150, 150, 160);
  l.barrierPost = Rgb(90, 90, 100);
  l.a = Rgb(46, 50, 66);     // towers
  l.b = Rgb(255, 214, 120);  // lit windows
  l.c = Rgb(240, 80, 170);   // neon
  return l;
}

// A bright coast at noon: the sea on the left, sand and palms on the right.
RaceLook CoastNoon() {
  RaceLook l;
  l.name = "Play1";
  // TRANSLATORS: a map's name on its card and the loading screen
  l.title = platform::TrNoop("Palm Coast");
  l.lockType = 0;
  l.price = 6000;
  l.scenery = Scenery::Coast;
  auto& e = l.environment;
  e.sunDirection = {-0.2f, -0.9f, 0.3f};
  e.sunColor = Rgb(255, 250, 236);
  e.sunIntensity = 1.15f;
  e.ambientColor = Rgb(140, 160, 180);
  e.fogColor = Rgb(200, 228, 246);
  e.fogStart = 200;
  e.fogEnd = 700;
  e.skyTop = Rgb(30, 120, 230);
  e.skyHorizon = Rgb(190, 226, 250);
  l.asphalt = Rgb(70, 72, 78);
  l.shoulder = Rgb(190, 172, 136);
  l.line = Rgb(250, 250, 250);
  l.centreLine = Rgb(250, 250, 250);
  l.ground = Rgb(196, 176, 128);
  l.barrierRail = Rgb(236, 236, 240);
  l.barrierPost = Rgb(200, 60, 50);
  l.a = Rgb(20, 120, 190);  // sea
  l.b = Rgb(60, 150, 60);   // palm leaves
  l.c = Rgb(150, 110, 70);  // palm trunks
  return l;
}

// A pine forest in thick fog and drizzle under a grey morning sky.
RaceLook ForestFog() {
  RaceLook l;
  l.name = "Play2";
  // TRANSLATORS: a map's name on its card and the loading screen
  l.title = platform::TrNoop("Misty Pines");
  l.lockType = 1;
  l.price = 3;
  l.scenery = Scenery::Forest;
  auto& e = l.environment;
  e.sunDirection = {-0.5f, -0.7f, 0.4f};
  e.sunColor = Rgb(200, 210, 214);
  e.sunIntensity = 0.6f;
  e.ambientColor = Rgb(120, 130, 130);
  e.fogColor = Rgb(168, 180, 180);
  e.fogStart = 30;
  e.fogEnd = 230;
  e.skyTop = Rgb(130, 142, 146);
  e.skyHorizon = Rgb(172, 182, 182);
  e.precipitation = platform::Precipitation::Rain;
  e.precipitationDensity = 0.35f;
  l.asphalt = Rgb(50, 54, 56);
  l.shoulder = Rgb(70, 76, 70);
  l.line = Rgb(220, 222, 214);
  l.centreLine = Rgb(220, 222, 214);
  l.ground = Rgb(52, 86, 52);
  l.barrierRail = Rgb(160, 150, 120);
  l.barrierPost = Rgb(110, 84, 56);
  l.a = Rgb(28, 70, 44);     // pines
  l.b = Rgb(86, 64, 44);     // trunks
  l.c = Rgb(120, 124, 118);  // rocks
  return l;
}

// A red canyon at sunset: mesas and rock pillars, a purple and orange sky.
RaceLook CanyonSunset() {
  RaceLook l;
  l.name = "Play3";
  // TRANSLATORS: a map's name on its card and the loading screen
  l.title = platform::TrNoop("Canyon Sunset");
  l.lockType = 2;
  l.price = 1.99;
  l.scenery = Scenery::Canyon;
  auto& e = l.environment;
  e.sunDirection = {0.75f, -0.25f, 0.6f};
  e.sunColor = Rgb(255, 160, 90);
  e.sunIntensity = 1.0f;
  e.ambientColor = Rgb(130, 80, 90);
  e.fogColor = Rgb(236, 130, 90);
  e.fogStart = 140;
  e.fogEnd = 620;
  e.skyTop = Rgb(70, 40, 110);
  e.skyHorizon = Rgb(250, 150, 90);
  l.asphalt = Rgb(60, 52, 54);
  l.shoulder = Rgb(150, 80, 56);
  l.line = Rgb(240, 230, 210);
  l.centreLine = Rgb(250, 200, 60);
  l.ground = Rgb(176, 88, 56);
  l.barrierRail = Rgb(180, 170, 160);
  l.barrierPost = Rgb(100, 70, 60);
  l.a = Rgb(168, 70, 44);   // mesas
  l.b = Rgb(206, 120, 70);  // bands
  l.c = Rgb(80, 110, 60);   // scrub
  return l;
}

}  // namespace

const RaceLook& LookOfRaceMap(int mapId) {
  static const std::array<RaceLook, kMapCount> looks = {CityNight(), CoastNoon(), ForestFog(),
                                                        CanyonSunset()};
  if (mapId < 0 || mapId >= kMapCount) mapId = 0;
  return looks[static_cast<std::size_t>(mapId)];
}

}  // namespace content::car_race

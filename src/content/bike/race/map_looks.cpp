/*
 * Builds the light, fog, weather and colour settings of the race maps and returns them by map id.
 * One function per map fills a MapLook; LookOfMap gathers the four results in a table on its first
 * call and afterwards returns references into it. RegisterBikeRaceContent asks for the names, so
 * the table exists at the latest when the scenes are registered.
 */
#include "content/bike/race/map_looks.h"

#include <array>

namespace content::bike_race {

namespace {

Color Rgb(int r, int g, int b) {
  return Color::Rgb(r, g, b);
}

MapLook DesertRoad() {
  MapLook l;
  l.name = "Desert Road";
  l.scenery = Scenery::Desert;
  l.barrier = Barrier::SteelRail;
  auto& e = l.environment;
  // The vector points the way the light travels: negative y shines down, and positive z runs with
  // the race, so the sun stands behind the rider, about 48 degrees up.
  e.sunDirection = {-0.45f, -0.75f, 0.5f};
  e.sunColor = Rgb(255, 238, 205);
  e.sunIntensity = 1.1f;
  e.ambientColor = Rgb(150, 128, 108);
  e.fogColor = Rgb(234, 212, 178);
  e.fogStart = 160;
  e.fogEnd = 560;
  e.skyTop = Rgb(62, 132, 212);
  // The horizon takes the fog's colour so that what fades in the distance blends into the sky
  // behind it. The line must stay below the one that sets fogColor, or it would copy the default
  // colour.
  e.skyHorizon = e.fogColor;
  l.asphalt = Rgb(78, 76, 80);
  l.asphaltPatch = Rgb(88, 85, 88);
  l.lanePaint = Rgb(238, 236, 226);
  l.edgePaint = Rgb(240, 196, 60);
  l.shoulder = Rgb(190, 152, 104);
  l.ground = Rgb(216, 176, 118);
  l.groundPatch = Rgb(200, 152, 96);
  l.barrierMain = Rgb(184, 186, 192);
  l.barrierTrim = Rgb(112, 100, 90);
  l.foliage = Rgb(88, 128, 64);
  l.trunk = Rgb(112, 84, 58);
  l.rock = Rgb(170, 96, 62);
  l.accent = Rgb(40, 110, 70);
  l.far = Rgb(196, 128, 96);
  l.farCap = Rgb(214, 160, 120);
  return l;
}

MapLook RainyHighway() {
  MapLook l;
  l.name = "Rainy Highway";
  l.scenery = Scenery::Highway;
  l.barrier = Barrier::Concrete;
  auto& e = l.environment;
  e.sunDirection = {-0.2f, -0.9f, 0.35f};
  e.sunColor = Rgb(190, 200, 216);
  e.sunIntensity = 0.6f;
  e.ambientColor = Rgb(96, 106, 120);
  e.fogColor = Rgb(122, 132, 144);
  // The closest fog of the four maps: it runs from 60 to 460, against 160 to 560 on Desert Road.
  e.fogStart = 60;
  e.fogEnd = 460;
  e.skyTop = Rgb(64, 72, 86);
  e.skyHorizon = e.fogColor;
  // Weather is set only by the maps that have it; Desert Road and Gobi Dusk leave both
  // precipitation fields at the defaults of EnvironmentSettings.
  e.precipitation = platform::Precipitation::Rain;
  e.precipitationDensity = 0.9f;
  l.asphalt = Rgb(46, 48, 54);
  l.asphaltPatch = Rgb(58, 60, 66);
  l.lanePaint = Rgb(214, 218, 222);
  l.edgePaint = Rgb(220, 220, 220);
  l.shoulder = Rgb(72, 78, 74);
  l.ground = Rgb(58, 90, 56);
  l.groundPatch = Rgb(72, 102, 64);
  l.barrierMain = Rgb(152, 152, 150);
  l.barrierTrim = Rgb(190, 160, 40);
  l.foliage = Rgb(40, 78, 48);
  l.trunk = Rgb(76, 60, 48);
  l.rock = Rgb(104, 108, 110);
  l.accent = Rgb(24, 110, 70);
  l.far = Rgb(88, 100, 108);
  l.farCap = Rgb(104, 114, 122);
  return l;
}

MapLook GobiDusk() {
  MapLook l;
  l.name = "Gobi Dusk";
  l.scenery = Scenery::Dunes;
  l.barrier = Barrier::SteelRail;
  auto& e = l.environment;
  // A low sun ahead of the rider, so the dunes stand against it.
  e.sunDirection = {0.55f, -0.28f, -0.78f};
  e.sunColor = Rgb(255, 156, 96);
  e.sunIntensity = 0.95f;
  e.ambientColor = Rgb(112, 82, 112);
  e.fogColor = Rgb(210, 124, 110);
  e.fogStart = 100;
  e.fogEnd = 520;
  e.skyTop = Rgb(44, 40, 98);
  e.skyHorizon = e.fogColor;
  l.asphalt = Rgb(70, 62, 72);
  l.asphaltPatch = Rgb(80, 70, 80);
  l.lanePaint = Rgb(232, 216, 200);
  l.edgePaint = Rgb(240, 170, 70);
  l.shoulder = Rgb(150, 104, 84);
  l.ground = Rgb(174, 116, 80);
  l.groundPatch = Rgb(154, 98, 72);
  l.barrierMain = Rgb(166, 146, 146);
  l.barrierTrim = Rgb(90, 70, 76);
  l.foliage = Rgb(120, 112, 60);
  l.trunk = Rgb(92, 70, 64);
  l.rock = Rgb(120, 76, 70);
  l.accent = Rgb(200, 60, 50);
  l.far = Rgb(150, 86, 96);
  l.farCap = Rgb(186, 108, 104);
  return l;
}

MapLook SunnyWinter() {
  MapLook l;
  l.name = "Sunny Winter";
  l.scenery = Scenery::Winter;
  l.barrier = Barrier::SteelRail;
  auto& e = l.environment;
  e.sunDirection = {-0.3f, -0.7f, 0.6f};
  e.sunColor = Rgb(255, 250, 240);
  e.sunIntensity = 1.05f;
  e.ambientColor = Rgb(158, 172, 200);
  e.fogColor = Rgb(214, 228, 242);
  e.fogStart = 130;
  e.fogEnd = 540;
  e.skyTop = Rgb(78, 148, 230);
  e.skyHorizon = e.fogColor;
  e.precipitation = platform::Precipitation::Snow;
  // Less than half the density of the rain on Rainy Highway, 0.35 against 0.9.
  e.precipitationDensity = 0.35f;
  l.asphalt = Rgb(86, 90, 100);
  l.asphaltPatch = Rgb(98, 102, 112);
  l.lanePaint = Rgb(246, 246, 250);
  l.edgePaint = Rgb(250, 250, 252);
  l.shoulder = Rgb(222, 230, 240);
  l.ground = Rgb(236, 242, 250);
  l.groundPatch = Rgb(220, 230, 242);
  l.barrierMain = Rgb(172, 178, 188);
  l.barrierTrim = Rgb(200, 50, 50);
  l.foliage = Rgb(34, 80, 62);
  l.trunk = Rgb(92, 66, 50);
  l.rock = Rgb(120, 126, 138);
  l.accent = Rgb(170, 50, 44);
  l.far = Rgb(170, 186, 210);
  // Nearly as white as the ground, so the caps stand out from the far colour much more than on the
  // other maps.
  l.farCap = Rgb(244, 248, 252);
  return l;
}

}  // namespace

const MapLook& LookOfMap(int mapId) {
  // The position in this list is what ties a look to its map id, so swapping two entries would
  // swap the looks of two maps.
  static const std::array<MapLook, kMapCount> looks = {DesertRoad(), RainyHighway(), GobiDusk(),
                                                       SunnyWinter()};
  // Done while the id is still signed: -1 and 4 both become 0 here, and would otherwise index
  // outside the array.
  if (mapId < 0 || mapId >= kMapCount) mapId = 0;
  return looks[static_cast<std::size_t>(mapId)];
}

}  // namespace content::bike_race

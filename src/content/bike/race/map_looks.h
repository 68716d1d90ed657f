#pragma once
// The look of each race map: light, sky and weather, and the colours of the
// road and its surroundings. Map ids are the catalogue's (0 "Desert Road",
// 1 "Rainy Highway", 2 "Gobi Dusk", 3 "Sunny Winter").

#include <string>

#include "platform/core/math.h"
#include "platform/render/environment.h"

namespace content::bike_race {

using platform::Color;

inline constexpr int kMapCount = 4;

enum class Scenery { Desert, Highway, Dunes, Winter };

// What lines the road: a steel rail on posts or a concrete barrier.
enum class Barrier { SteelRail, Concrete };

struct MapLook {
  std::string name;
  Scenery scenery = Scenery::Desert;
  Barrier barrier = Barrier::SteelRail;
  platform::EnvironmentSettings environment;
  Color asphalt, asphaltPatch, lanePaint, edgePaint;
  Color shoulder, ground, groundPatch;
  Color barrierMain, barrierTrim;
  // Scenery palette: foliage, wood or trunk, rock, and an accent (signs, roofs).
  Color foliage, trunk, rock, accent;
  // Far hills or mountains, already leaning towards the fog colour.
  Color far, farCap;
};

// Map ids outside 0..3 give map 0's look.
const MapLook& LookOfMap(int mapId);

}  // namespace content::bike_race

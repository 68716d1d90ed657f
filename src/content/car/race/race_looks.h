#pragma once
// The look of each car race map: time of day, weather and what lines the
// road. Map ids 0..3.

#include <string>

#include "platform/core/math.h"
#include "platform/render/environment.h"

namespace content::car_race {

using platform::Color;

inline constexpr int kMapCount = 4;

enum class Scenery { City, Coast, Forest, Canyon };

struct RaceLook {
  std::string name;  // the scene's name: "Play" + map id
  Scenery scenery = Scenery::City;
  platform::EnvironmentSettings environment;
  Color asphalt, shoulder, line, centreLine, ground;
  Color barrierRail, barrierPost;
  Color a, b, c;       // the scenery's palette
  bool lamps = false;  // street lamps light the road
};

// Ids outside 0..3 give map 0's look.
const RaceLook& LookOfRaceMap(int mapId);

}  // namespace content::car_race

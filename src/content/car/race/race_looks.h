#pragma once
// Each car map's one record: the name a player reads, how it is unlocked,
// and the look its race, its card and its loading picture are all made
// from (time of day, weather, what lines the road). Map ids 0..3.

#include <string>

#include "platform/core/math.h"
#include "platform/render/environment.h"

namespace content::car_race {

using platform::Color;

inline constexpr int kMapCount = 4;

enum class Scenery { City, Coast, Forest, Canyon };

struct RaceLook {
  std::string name;   // the scene's name: "Play" + map id
  std::string title;  // the map's name on its card and the loading screen
  int lockType = 0;   // 0 coins, 1 adverts, 2 the store
  double price = 0;   // coins, adverts or money; 0 is free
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

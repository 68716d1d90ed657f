#pragma once
// How each of the four maps looks: sky, light, ground, scenery and weather,
// and the picture the loading screen shows for it.

#include <memory>

#include "platform/core/math.h"
#include "platform/render/environment.h"

namespace platform {
class Sprite;
}

namespace content::car_scene {

enum class Scenery { Harbour, Canyon, City, Snow };

struct MapLook {
  platform::EnvironmentSettings environment;
  platform::Color ground, verge, accent;
  Scenery scenery;
};

const MapLook& MapLookOf(int mapId);  // ids outside 0..3 give map 0
// A 512x288 picture of the map for the loading screen.
std::shared_ptr<platform::Sprite> MapPicture(int mapId);

}  // namespace content::car_scene

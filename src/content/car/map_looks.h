#pragma once
// The picture of each of the four maps, for its card on the map page and the
// loading screen: painted from the map's own record (content/car/race/
// race_looks.h), the look its race is built from, so that the card shows
// the sky, the light and the roadside the race drives through.

#include <memory>

namespace platform {
class Sprite;
}

namespace content {
class Painter;
}

namespace content::car_scene {

inline constexpr int kMapPictureWidth = 512, kMapPictureHeight = 288;

// The picture's pixels (ids outside 0..3 give map 0's).
Painter PaintMapPicture(int mapId);
// The same as a sprite, shared while a screen shows it.
std::shared_ptr<platform::Sprite> MapPicture(int mapId);

}  // namespace content::car_scene

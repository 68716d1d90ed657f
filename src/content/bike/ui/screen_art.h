#pragma once
// The sprites of the bike screens, painted once into white-on-clear pixel
// buffers and tinted by the images that show them.

#include <memory>

namespace platform {
class Sprite;
}

namespace content::bike_ui::art {

enum class IconKind {
  Pause,
  Camera,
  ArrowLeft,
  ArrowRight,
  Throttle,
  Brake,
  Nitro,
  Clock,
  Wheel,
  Play,
  Coin,
  Trophy,
  Medal,
  Share,
  Star,
  Home,
  Restart,
  Gear,
  Video,
  Lock,
  // Each menu action its own picture: a crown for the VIP club, a wrapped
  // box for the gift, a spray can for the paint shop, a price tag for the
  // offers, a door for leaving, a pad for a new game, a grid of tiles for
  // more games, an open road for the free ride, a chequered flag for the mode.
  Crown,
  Gift,
  Paint,
  Tag,
  Exit,
  Gamepad,
  Grid,
  Road,
  Flag,
  // The message popup's answer: done, or refused.
  Tick,
  Cross
};
// Every kind, for tests and tools that look at them all.
inline constexpr int kIconKindCount = static_cast<int>(IconKind::Cross) + 1;

std::shared_ptr<platform::Sprite> Icon(IconKind kind);
// A ring for radial gauges and a filled disc, both at 256x256.
std::shared_ptr<platform::Sprite> Ring();
std::shared_ptr<platform::Sprite> Disc();
// The offered vehicle's badge: a motorbike side view in that vehicle's colour.
std::shared_ptr<platform::Sprite> BikeBadge(int vehicleId);
// A map's card picture: its road seen from the saddle, running off to the
// horizon between its barriers, with that map's sky, hills, scenery and weather.
// A card's (8:7) or, wide, the loading screen's (2:1).
std::shared_ptr<platform::Sprite> MapRoad(int mapId, bool wide = false);

}  // namespace content::bike_ui::art

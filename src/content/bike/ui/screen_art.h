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
  Lock
};

std::shared_ptr<platform::Sprite> Icon(IconKind kind);
// A ring for radial gauges and a filled disc, both at 256x256.
std::shared_ptr<platform::Sprite> Ring();
std::shared_ptr<platform::Sprite> Disc();
// The offered vehicle's badge: a motorbike side view in that vehicle's colour.
std::shared_ptr<platform::Sprite> BikeBadge(int vehicleId);

}  // namespace content::bike_ui::art

#pragma once
// How the settings read the player's race vehicle without depending on the
// race code: the race installs a probe when it builds the player's vehicle
// and the effective steering sensitivity asks it. Outside a race (the settings
// screen opened from the garage) the probe answers nothing.

#include <functional>
#include <optional>

namespace bike {

struct PlayerVehicleMotion {
  float maxSpeedXs = 0;  // 1 / top speed of the vehicle's current speed level
  float speed = 0;       // km/h
};

using PlayerVehicleProbe = std::function<std::optional<PlayerVehicleMotion>()>;

// Replaces the probe; an empty function removes it.
void SetPlayerVehicleProbe(PlayerVehicleProbe probe);
// The player's race vehicle, or nothing when there is none.
std::optional<PlayerVehicleMotion> ProbePlayerVehicle();

}  // namespace bike

#include "bike/catalogue/player_vehicle_probe.h"

#include <utility>

namespace bike {

namespace {
PlayerVehicleProbe& Slot() {
  static PlayerVehicleProbe probe;
  return probe;
}
}  // namespace

void SetPlayerVehicleProbe(PlayerVehicleProbe probe) {
  Slot() = std::move(probe);
}

std::optional<PlayerVehicleMotion> ProbePlayerVehicle() {
  const PlayerVehicleProbe& probe = Slot();
  if (!probe) return std::nullopt;
  return probe();
}

}  // namespace bike

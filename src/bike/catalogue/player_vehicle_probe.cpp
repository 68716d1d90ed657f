/*
 * Keeps one probe for the whole process. Installing replaces the previous one, and each query
 * calls it afresh, so the motion is never a stored reading.
 */
#include "bike/catalogue/player_vehicle_probe.h"

#include <utility>

#include "platform/core/hook.h"

namespace bike {

namespace {
platform::Hook<std::optional<PlayerVehicleMotion>()>& Slot() {
  static platform::Hook<std::optional<PlayerVehicleMotion>()> probe;
  return probe;
}
}  // namespace

void SetPlayerVehicleProbe(PlayerVehicleProbe probe) {
  Slot() = std::move(probe);
}

std::optional<PlayerVehicleMotion> ProbePlayerVehicle() {
  return Slot()();
}

}  // namespace bike

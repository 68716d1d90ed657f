#pragma once
// The bike variant's fixed game data: eight motorbikes with five upgrade
// levels of four statistics, and four maps. Every per-level entry is a triple:
// [0] the currency of the upgrade price (0 = coins), [1] the coin price of
// upgrading to that level, [2] the statistic's value at that level.

#include <array>
#include <cstdint>

namespace bike {

struct GameDataRk {
  static constexpr int kCarCount = 8;
  static constexpr int kMapCount = 4;
  static constexpr int levelCount = 5;

  // In vehicle-id order.
  static const std::array<const char*, kCarCount> carName;
  // [0] the currency of the vehicle price (0 for all), [1] its real-money price.
  static const float carPrice[kCarCount][2];
  // km/h. The last level of vehicles 3 to 7 is not faster than the one before.
  static const float carMaxSpeed[kCarCount][levelCount][3];
  static const float carAcc[kCarCount][levelCount][3];
  static const std::int32_t carBrake[kCarCount][levelCount][3];
  // Seconds of boost available per race.
  static const float carNos[kCarCount][levelCount][3];
  // In map-id order.
  static const std::array<const char*, kMapCount> mapName;
};

}  // namespace bike

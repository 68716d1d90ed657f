#pragma once
// One motorbike: its fixed tables, copied from GameDataRk, and the progress
// stored for it (lock, upgrade levels, adverts watched, colour and colour locks).
// Each stored field has its own key: the prefix below followed by the id.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bike/catalogue/enums_rk.h"
#include "platform/core/math.h"

namespace bike {

class CarRk {
 public:
  static constexpr char BOOL_LOCKED[] = "BOOL_LOCKED";
  static constexpr char INT_SPEEDLEVEL[] = "INT_SPEEDLEVEL";
  static constexpr char INT_BRAKELEVEL[] = "INT_BRAKELEVEL";
  static constexpr char INT_FUELLEVEL[] = "INT_FUELLEVEL";
  static constexpr char INT_ACCLEVEL[] = "INT_ACCLEVEL";
  static constexpr char COLOR_CAR[] = "COLOR_CAR";
  // Followed by the id and then the colour index, with no separator.
  static constexpr char BOOL_COLORLOCKEDS[] = "BOOL_COLORLOCKEDS";
  static constexpr char INT_AD_NUM[] = "INT_AD_NUM";
  static constexpr int kColorCount = 11;
  static constexpr platform::Color kDefaultColor = {0.5f, 0.5f, 0.5f, 1};

  // The key of one stored field of this vehicle ("BOOL_LOCKED" + "3").
  std::string Key(const char* prefix) const;
  std::string ColorLockedKey(int index) const;

  // Loads the stored fields; missing keys give their defaults.
  void Init();

  // Setters store the field and write its key. Lock, speed level, advert count
  // and colour are flushed at once; brake, fuel and acceleration levels are not.
  bool Locked() const { return locked; }
  void SetLocked(bool value);
  int SpeedLevel() const { return speedLevel; }
  void SetSpeedLevel(int value);
  int BrakeLevel() const { return brakeLevel; }
  void SetBrakeLevel(int value);
  int FuelLevel() const { return fuelLevel; }
  void SetFuelLevel(int value);
  int AccLevel() const { return accLevel; }
  void SetAccLevel(int value);
  int AdNum() const { return adNum; }
  void SetAdNum(int value);
  platform::Color Color() const { return color; }
  void SetColor(const platform::Color& value);

  void ColorUnlock(int index);
  bool GetColorLocked(int index) const;

  // Statistics at the current levels.
  float CurrentMaxSpeed() const;
  float CurrentAcc() const;
  std::int32_t CurrentBrake() const;
  float CurrentFuel() const;
  // The next level's value, coin price and price currency. At the last level
  // these read the last level again.
  float NextMaxSpeed() const;
  float NextAcc() const;
  std::int32_t NextBrake() const;
  float NextFuel() const;
  float NextSpeedPrice() const;
  float NextAccPrice() const;
  std::int32_t NextBrakePrice() const;
  float NextFuelPrice() const;
  float NextSpeedCoinOrDiamond() const;
  float NextAccCoinsOrPrice() const;
  std::int32_t NextBrakeCoinsOrDiamond() const;
  float NextFuelCoinsOrDiamond() const;
  // The currency of the vehicle's own price.
  float CoinsOrDia() const { return price[0]; }

  std::array<float, 2> price = {0, 0};
  std::vector<std::array<float, 3>> carMaxSpeedList;
  std::vector<std::array<float, 3>> carAccList;
  std::vector<std::array<std::int32_t, 3>> carBrakeList;
  std::vector<std::array<float, 3>> carNosList;
  std::int32_t id = 0;
  CarLevelRk rate = CarLevelRk::C;
  std::int32_t levelCount = 0;
  bool locked = true;
  std::int32_t fuelLevel = 0;
  std::int32_t speedLevel = 0;
  std::int32_t brakeLevel = 0;
  std::int32_t accLevel = 0;
  bool isFrist = false;
  platform::Color color = kDefaultColor;
  std::array<bool, kColorCount> colorLockeds = {true, true, true, true, true, true,
                                                true, true, true, true, true};
  std::string carName;
  bool isPlayOnce = false;  // one race on this locked vehicle; memory only
  std::int32_t adNum = 0;

 private:
  // A level used as a table index: inside the rows this vehicle has.
  int Row(int level) const;
  int NextRow(int level) const { return Row(level + 1); }
};

}  // namespace bike

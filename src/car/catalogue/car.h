#pragma once
// One car of the catalogue: its sheet data and the player's progress on it,
// each progress field written to its preference key the moment it changes.

#include <string>
#include <vector>

#include "car/catalogue/enums.h"
#include "car/catalogue/game_data_get.h"
#include "platform/core/math.h"

namespace car {

class Car {
 public:
  // Preference key prefixes; the car id follows in decimal digits.
  static constexpr const char* kLocked = "C.active";
  static constexpr const char* kAdNum = "CAR_AD_NUM";
  static constexpr const char* kSpeedLevel = "INT_SPEEDLEVEL";
  static constexpr const char* kBrakeLevel = "INT_BRAKELEVEL";
  static constexpr const char* kFuelLevel = "INT_FUELLEVEL";
  static constexpr const char* kAccLevel = "INT_ACCLEVEL";
  static constexpr const char* kColor = "CarOK";

  explicit Car(int id);

  int id;
  int level = 0;  // number of sheet rows
  std::string CarnName;
  UnLockType unLockType = UnLockType::Coin;
  float price = 0;
  bool locked = true;
  int adNum = 0;
  int speedLevel = 0, brakeLevel = 0, fuelLevel = 0, accLevel = 0;
  platform::Color color{1, 1, 1, 1};

  // Progress, read; every write below stores its key at once.
  bool Locked() const { return locked; }
  int AdNum() const { return adNum; }
  int SpeedLevel() const { return speedLevel; }
  int BrakeLevel() const { return brakeLevel; }
  int FuelLevel() const { return fuelLevel; }
  int AccLevel() const { return accLevel; }
  void SetLocked(bool value);
  void SetAdNum(int value);
  void SetSpeedLevel(int value);
  void SetBrakeLevel(int value);
  void SetFuelLevel(int value);
  void SetAccLevel(int value);

  UnLockType UnLockType_() const { return unLockType; }
  // For an Ads car, the adverts still to watch.
  float Price() const;

  // The highest level a step can reach is the last sheet row: a step past it
  // would cost coins and change nothing.
  int TopLevel() const { return level > 0 ? level - 1 : 0; }
  bool SpeedMax() const { return speedLevel >= TopLevel(); }
  bool BrakeMax() const { return brakeLevel >= TopLevel(); }
  bool FuelMax() const { return fuelLevel >= TopLevel(); }
  bool AccMax() const { return accLevel >= TopLevel(); }

  int NextSpeedPrice() const;
  int NextBrakePrice() const;
  int NextFuelPrice() const;
  int NextAccCoins() const;  // the price (named crosswise to the others)
  int NextSpeedCoinOrDiamond() const;
  int NextBrakeCoinsOrDiamond() const;
  int NextFuelCoinsOrDiamond() const;
  int NextAccCoinsOrPrice() const;  // the currency

  float CurrentMaxSpeed() const;
  float NextMaxSpeed() const;
  float MaxSpeed() const;
  float CurrentBrake() const;
  float NextBrake() const;
  float MaxBrake() const;
  float CurrentFuel() const;
  float NextFuel() const;
  float MaxFuel() const;
  float CurrentAcc() const;
  float NextAcc() const;
  float MaxAcc() const;

 private:
  std::string Key(const char* prefix) const { return prefix + std::to_string(id); }
};

class CarManager {
 public:
  static inline CarManager* Instance = nullptr;
  explicit CarManager(int num);
  ~CarManager();
  CarManager(const CarManager&) = delete;
  CarManager& operator=(const CarManager&) = delete;

  void Init(int num);
  Car* GetNextCar();
  Car* GetPreCar();
  void UnLockedAllCar();
  int UnLockedCarNum() const;

  std::vector<Car> cars;
  Car* currentCar = nullptr;
  platform::Color currentColor{1, 1, 1, 1};
};

// The body paint of car model `id` as the scene configured it (white when the
// start-up holds no such model).
platform::Color ModelBodyColor(int id);

}  // namespace car

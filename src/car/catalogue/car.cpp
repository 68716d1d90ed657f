/*
 * Combines each car's sheet data with the player's stored progress, and keeps the list of cars
 * with the selected one. A Car reads both sources in its constructor; afterwards its setters write
 * changes through to the preferences, while prices and performance values are looked up in the
 * sheets on each call. CarManager owns the cars in a vector, and currentCar points into it, so the
 * list must not be resized or rebuilt while such pointers are in use.
 */
#include "car/catalogue/car.h"

#include <algorithm>
#include <memory>

#include "car/catalogue/stored_value.h"
#include "platform/log/log.h"
#include "racing/persisted_field.h"

namespace car {

GameDataGet& CatalogueData() {
  // The catalogue needs its sheets; a test or tool that builds a car without
  // the start-up gets them on first use.
  static std::unique_ptr<GameDataGet> own;
  // The return below relies on GameDataGet's constructor having set Instance. The static pointer
  // keeps this copy alive after the call.
  if (!GameDataGet::Instance) own = std::make_unique<GameDataGet>();
  return *GameDataGet::Instance;
}

namespace {
GameDataGet& Data() {
  return CatalogueData();
}

// Upgrade levels beyond this are damage, not progress.
constexpr int kMaxStoredLevel = 100;
constexpr int kMaxStoredAdverts = 1000;

}  // namespace

Car::Car(int carId) : id(carId) {
  const CarData data = Data().GetCarInfoCoinOrDiaAndPrice(id);
  CarnName = data.carName;
  price = data.price;
  // The sheet's number is checked before the cast, so an unknown type such as -1 never becomes an
  // enum value. Such a car counts as a Coin car at the unobtainable price.
  if (data.unLockType >= 0 && data.unLockType <= static_cast<int>(UnLockType::Money)) {
    unLockType = static_cast<UnLockType>(data.unLockType);
  } else {
    platform::LogWarning("The car sheet gives car " + std::to_string(id) + " the unlock type " +
                         std::to_string(data.unLockType) + "; it cannot be bought");
    unLockType = UnLockType::Coin;
    price = GameDataGet::kUnobtainablePrice;
  }
  // This is a count of rows, not the highest level: five rows mean levels 0 to 4, which is why
  // TopLevel() subtracts one.
  level = static_cast<int>(Data().GetCarInfos(id).size());
  adNum = ReadStoredInt(Key(kAdNum), 0, 0, kMaxStoredAdverts);
  locked = ReadStoredBool(Key(kLocked), true);
  speedLevel = ReadStoredInt(Key(kSpeedLevel), 0, 0, kMaxStoredLevel);
  brakeLevel = ReadStoredInt(Key(kBrakeLevel), 0, 0, kMaxStoredLevel);
  fuelLevel = ReadStoredInt(Key(kFuelLevel), 0, 0, kMaxStoredLevel);
  accLevel = ReadStoredInt(Key(kAccLevel), 0, 0, kMaxStoredLevel);
  // The model's own paint is the fallback colour for a car with no stored one.
  color = ReadStoredColor(Key(kColor), ModelBodyColor(id));
}

void Car::SetLocked(bool value) {
  racing::WriteThrough(locked, Key(kLocked), value);
}
void Car::SetAdNum(int value) {
  racing::WriteThrough(adNum, Key(kAdNum), value);
}
void Car::SetSpeedLevel(int value) {
  racing::WriteThrough(speedLevel, Key(kSpeedLevel), value);
}
void Car::SetBrakeLevel(int value) {
  racing::WriteThrough(brakeLevel, Key(kBrakeLevel), value);
}
void Car::SetFuelLevel(int value) {
  racing::WriteThrough(fuelLevel, Key(kFuelLevel), value);
}
void Car::SetAccLevel(int value) {
  racing::WriteThrough(accLevel, Key(kAccLevel), value);
}

// An Ads car's sheet price is a number of adverts: a price of 3 with 1 watched leaves 2, and with
// 5 watched the result stops at 0 instead of going negative.
float Car::Price() const {
  if (unLockType == UnLockType::Ads) return std::max(0.0f, price - static_cast<float>(adNum));
  return price;
}

// The next-step getters read the row after the current level, so check the matching Max method
// first. With five rows, a car at level 4 is at its top and this would ask for row 5.
int Car::NextSpeedPrice() const {
  return Data().GetCarInfoSpeed(id, speedLevel + 1).price;
}
int Car::NextBrakePrice() const {
  return Data().GetCarInfoBrake(id, brakeLevel + 1).price;
}
int Car::NextFuelPrice() const {
  return Data().GetCarInfoNos(id, fuelLevel + 1).price;
}
int Car::NextAccCoins() const {
  return Data().GetCarInfoAcc(id, accLevel + 1).price;
}
int Car::NextSpeedCoinOrDiamond() const {
  return Data().GetCarInfoSpeed(id, speedLevel + 1).coinDiamond;
}
int Car::NextBrakeCoinsOrDiamond() const {
  return Data().GetCarInfoBrake(id, brakeLevel + 1).coinDiamond;
}
int Car::NextFuelCoinsOrDiamond() const {
  return Data().GetCarInfoNos(id, fuelLevel + 1).coinDiamond;
}
int Car::NextAccCoinsOrPrice() const {
  return Data().GetCarInfoAcc(id, accLevel + 1).coinDiamond;
}

// Nothing is cached, so a changed speed level shows in the very next call.
float Car::CurrentMaxSpeed() const {
  return Data().GetCarInfoSpeed(id, speedLevel).theValue;
}
float Car::NextMaxSpeed() const {
  return Data().GetCarInfoSpeed(id, speedLevel + 1).theValue;
}
float Car::MaxSpeed() const {
  return Data().GetCarInfoSpeed(id, level).theValue;
}
float Car::CurrentBrake() const {
  return Data().GetCarInfoBrake(id, brakeLevel).theValue;
}
float Car::NextBrake() const {
  return Data().GetCarInfoBrake(id, brakeLevel + 1).theValue;
}
float Car::MaxBrake() const {
  return Data().GetCarInfoBrake(id, level).theValue;
}
float Car::CurrentFuel() const {
  return Data().GetCarInfoNos(id, fuelLevel).theValue;
}
float Car::NextFuel() const {
  return Data().GetCarInfoNos(id, fuelLevel + 1).theValue;
}
float Car::MaxFuel() const {
  return Data().GetCarInfoNos(id, level).theValue;
}
float Car::CurrentAcc() const {
  return Data().GetCarInfoAcc(id, accLevel).theValue;
}
float Car::NextAcc() const {
  return Data().GetCarInfoAcc(id, accLevel + 1).theValue;
}
float Car::MaxAcc() const {
  return Data().GetCarInfoAcc(id, level).theValue;
}

CarManager::CarManager(int num) {
  Instance = this;
  Init(num);
}

CarManager::~CarManager() {
  // Only the registered manager clears the pointer, so destroying an older one does not unregister
  // its successor.
  if (Instance == this) Instance = nullptr;
}

void CarManager::Init(int num) {
  cars.clear();
  // The old pointer referred to a car that clear() has just destroyed.
  currentCar = nullptr;
  // A negative count converted to the vector's unsigned size would become huge and make reserve
  // throw, so it is raised to 0.
  cars.reserve(std::max(0, num));
  // Each car's id equals its index, and the next and previous steps depend on that.
  for (int i = 0; i < num; ++i) cars.emplace_back(i);
  if (cars.empty()) return;
  currentCar = &cars.front();
  currentCar->SetLocked(false);  // the first car is always owned
  // Taken from the first car only; stepping to another car leaves currentColor as it is.
  currentColor = currentCar->color;
}

Car* CarManager::GetNextCar() {
  if (cars.empty()) return nullptr;
  if (!currentCar) return currentCar = &cars.front();
  // Wraps past the end: with four cars, id 3 gives (3 + 1) % 4 = 0.
  const std::size_t next = (static_cast<std::size_t>(currentCar->id) + 1) % cars.size();
  return currentCar = &cars[next];
}

Car* CarManager::GetPreCar() {
  if (cars.empty()) return nullptr;
  if (!currentCar) return currentCar = &cars.front();
  const std::size_t n = cars.size();
  // Adding n before subtracting keeps the unsigned sum from wrapping below zero: with four cars,
  // id 0 gives (0 + 4 - 1) % 4 = 3.
  const std::size_t prev = (static_cast<std::size_t>(currentCar->id) + n - 1) % n;
  return currentCar = &cars[prev];
}

void CarManager::UnLockedAllCar() {
  for (auto& c : cars) c.SetLocked(false);
}

int CarManager::UnLockedCarNum() const {
  return static_cast<int>(
      std::count_if(cars.begin(), cars.end(), [](const Car& c) { return !c.locked; }));
}

}  // namespace car

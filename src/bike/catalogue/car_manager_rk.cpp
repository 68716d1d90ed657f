/*
 * Fills the vehicle catalogue from the GameDataRk tables and each vehicle's stored progress, and
 * steps the current vehicle through it. Instance builds everything on first use, and Reset drops
 * it so that the next call reads the store again. The current vehicle is a pointer into cars, so
 * it and other pointers or references taken from the catalogue die with a Reset or another Init2.
 */
#include "bike/catalogue/car_manager_rk.h"

#include <memory>

#include "bike/catalogue/game_data_rk.h"

namespace bike {

const std::vector<std::string> CarManagerRk::carNames = {
    "CarOK0",  "CarOK1",  "CarOK2",  "CarOK3",  "CarOK4",  "CarOK5",  "CarOK6",
    "CarOK7",  "CarOK8",  "CarOK9",  "CarOK10", "CarOK11", "CarOK12", "CarOK13",
    "CarOK14", "CarOK15", "CarOK16", "CarOK17", "CarOK18", "CarOK19", "CarOK20",
    "CarOK21", "CarOK22", "CarOK23", "CarOK24", "CarOK25", "CarOK26", "CarOK27",
    "CarOK28", "CarOK29", "CarOK30", "CarOK31", "CarOK32", "CarOK33", "CarOK34",
    "CarOK35", "CarOK36", "CarOK37", "CarOK38", "CarOK39", "CarOK40"};

namespace {
// Shared by Instance and Reset, and created on first use.
std::unique_ptr<CarManagerRk>& Slot() {
  static std::unique_ptr<CarManagerRk> instance;
  return instance;
}
}  // namespace

CarManagerRk& CarManagerRk::Instance() {
  auto& instance = Slot();
  if (!instance) {
    // The constructor is private, so std::make_unique could not call it.
    instance.reset(new CarManagerRk());
    instance->Init2();
  }
  return *instance;
}

void CarManagerRk::Reset() {
  Slot().reset();
}

void CarManagerRk::Init2() {
  cars.clear();
  cars.reserve(GameDataRk::carName.size());
  for (int i = 0; i < static_cast<int>(GameDataRk::carName.size()); ++i) {
    CarRk car;
    // The id must be set before Init, which builds the storage keys from it.
    car.id = i;
    car.Init();
    // Also writes the unlocked state to the store, whatever was there before.
    if (car.id == 0) car.SetLocked(false);  // vehicle 0 is always owned
    car.carName = GameDataRk::carName[static_cast<size_t>(i)];
    car.price = {GameDataRk::carPrice[i][0], GameDataRk::carPrice[i][1]};
    for (int j = 0; j < GameDataRk::levelCount; ++j) {
      const auto& speed = GameDataRk::carMaxSpeed[i][j];
      const auto& acc = GameDataRk::carAcc[i][j];
      const auto& brake = GameDataRk::carBrake[i][j];
      const auto& nos = GameDataRk::carNos[i][j];
      car.carMaxSpeedList.push_back({speed[0], speed[1], speed[2]});
      car.carAccList.push_back({acc[0], acc[1], acc[2]});
      car.carBrakeList.push_back({brake[0], brake[1], brake[2]});
      car.carNosList.push_back({nos[0], nos[1], nos[2]});
    }
    car.levelCount = GameDataRk::levelCount;
    cars.push_back(std::move(car));
  }
  // Taken after the last push_back, once the records have their final addresses. The tables must
  // hold at least one vehicle.
  currentCar = &cars[0];
}

CarRk* CarManagerRk::CurrentCar() {
  if (!currentCar) currentCar = &cars[0];
  return currentCar;
}

// Compares addresses, not ids: a pointer to a copy of a record, or null, gives -1.
int CarManagerRk::CurrentIndex() const {
  for (size_t i = 0; i < cars.size(); ++i)
    if (&cars[i] == currentCar) return static_cast<int>(i);
  return -1;
}

CarRk* CarManagerRk::GetNextCar() {
  const int index = CurrentIndex();
  const int count = static_cast<int>(cars.size());
  // With 5 vehicles, index 4 steps to 5 % 5 = 0.
  currentCar = &cars[static_cast<size_t>(index < 0 ? 0 : (index + 1) % count)];
  return currentCar;
}

CarRk* CarManagerRk::GetPreCar() {
  const int index = CurrentIndex();
  const int count = static_cast<int>(cars.size());
  // Adding count first keeps the dividend from going negative: with 5 vehicles, index 0 steps to 4
  // % 5 = 4.
  currentCar = &cars[static_cast<size_t>(index < 0 ? 0 : (index + count - 1) % count)];
  return currentCar;
}

void CarManagerRk::UnLockAllCars() {
  for (auto& car : cars) car.SetLocked(false);
}

void CarManagerRk::UnLockCar(int carId) {
  if (carId < 0 || carId >= static_cast<int>(cars.size())) return;
  cars[static_cast<size_t>(carId)].SetLocked(false);
}

}  // namespace bike

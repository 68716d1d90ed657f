#pragma once
// The vehicle catalogue: every motorbike in id order and the current one.
// Built once, before the map catalogue; the current vehicle is not stored, so
// every start begins with vehicle 0.

#include <string>
#include <vector>

#include "bike/catalogue/car_rk.h"

namespace bike {

class CarManagerRk {
 public:
  // Builds the catalogue from the tables and the stored progress on first call.
  static CarManagerRk& Instance();
  // Forgets this instance: the next Instance() makes it anew.
  static void Reset();

  void Init2();

  // Never null: falls back to vehicle 0.
  CarRk* CurrentCar();
  void SetCurrentCar(CarRk* car) { currentCar = car; }

  // One step forward or back, wrapping round; vehicle 0 when none is current.
  CarRk* GetNextCar();
  CarRk* GetPreCar();

  void UnLockAllCars();
  // Ids outside the catalogue are ignored.
  void UnLockCar(int carId);

  std::vector<CarRk> cars;  // filled once; records never move afterwards
  CarRk* currentCar = nullptr;
  // Model names kept from the catalogue's history; nothing reads them.
  static const std::vector<std::string> carNames;

 private:
  CarManagerRk() = default;
  int CurrentIndex() const;
};

}  // namespace bike

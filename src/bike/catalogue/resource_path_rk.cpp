/*
 * Builds vehicle resource names by joining a fixed path and a number.
 */
#include "bike/catalogue/resource_path_rk.h"

namespace bike {

std::string ResourcePathRk::PlayerVehicle(GameTypeRk family, int carId) {
  // Families other than spee share PlayerCar_Pref: id 3 gives "Cars/CarOK3".
  const char* path = family == GameTypeRk::spee ? Playerspee_Pref : PlayerCar_Pref;
  return path + std::to_string(carId);
}

std::string ResourcePathRk::AiCar(int model) {
  return AiCar_Pref + std::to_string(model);
}

}  // namespace bike

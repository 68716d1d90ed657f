#include "bike/race/point_rk.h"

#include <cmath>

#include "bike/race/car_controller_line_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "platform/core/game_object.h"

namespace bike {

void PointRk::OnStart() {
  playerCar = PlayerCarsInPlayRk::Instance().playerCar;
  rotate = transform()->localEulerAngles();
  // Read before the vehicle's first movement step: the template's scale.
  rx = (playerCar && playerCar->maxSpeed != 0) ? std::fabs(endZ) / playerCar->maxSpeed : 0.0f;
}

void PointRk::OnFrame() {
  if (!playerCar) return;
  rotate.z = startZ + rx * playerCar->speed;
  transform()->SetLocalEulerAngles(rotate);
}

}  // namespace bike

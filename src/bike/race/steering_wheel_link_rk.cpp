/*
 * Turns the on-screen wheel's angle into the vehicle's steerInput each frame, letting handleWheel
 * update the angle first.
 */
#include "bike/race/steering_wheel_link_rk.h"

#include <cmath>

#include "bike/catalogue/game_mgr_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/player_cars_in_play_rk.h"

namespace bike {

float SteeringWheelOutput(float wheelAngle, float maxSteerAngle) {
  // A zero maximum gives no steering instead of a division by zero. Otherwise 90 of 200 degrees
  // gives 0.45, and 1 degree gives 0.5 hundredths, which rounds to 0.
  if (maxSteerAngle == 0) return 0;
  // nearbyint rounds halves to even under the default rounding mode.
  return static_cast<float>(std::nearbyint(static_cast<double>(wheelAngle) * 100 / maxSteerAngle) /
                            100);
}

void SteeringWheelLinkRk::OnStart() {
  // The setting is read once, at start, not every frame.
  control = GameMgrRk::Instance().game.Control();
  playerCar = PlayerCarsInPlayRk::Instance().playerCar;
}

void SteeringWheelLinkRk::OnFrame() {
  if (control != ControlRk::SteeringWheel) return;
  if (handleWheel) handleWheel(*this);
  if (playerCar) playerCar->steerInput = SteeringWheelOutput(wheelAngle, maxSteerAngle);
}

}  // namespace bike

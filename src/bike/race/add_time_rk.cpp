/*
 * Switches the player's isAddTime flag and the on-screen notice as the player's vehicle enters and
 * leaves the pickup. The pickup is switched off and not destroyed, because AddTimeInPlayRk waits
 * for it to be inactive and then places it again.
 */
#include "bike/race/add_time_rk.h"

#include "bike/catalogue/resource_path_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "bike/race/race_screens.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace bike {

void AddTimeRk::OnStart() {
  playerCar = PlayerCarsInPlayRk::Instance().playerCar;
}

void AddTimeRk::OnTriggerEnter(platform::Collider& other) {
  if (other.CompareTag(TagRk::Player)) {
    RaceScreens::ShowAddTime();
    if (playerCar) playerCar->isAddTime = true;
  } else if (other.CompareTag(TagRk::HideAddTime)) {
    gameObject()->SetActive(false);
  }
}

void AddTimeRk::OnTriggerExit(platform::Collider& other) {
  if (!other.CompareTag(TagRk::Player)) return;
  RaceScreens::HideAddTime();
  if (playerCar) playerCar->isAddTime = false;
}

void AddTimeRk::OnFrame() {
  if (!playerCar) return;
  // With kHideBehind at 50, a pickup at z 100 stays until the player is past z 150.
  if (playerCar->transform()->position().z - transform()->position().z > kHideBehind)
    gameObject()->SetActive(false);
}

}  // namespace bike

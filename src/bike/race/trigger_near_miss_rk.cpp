#include "bike/race/trigger_near_miss_rk.h"

#include "bike/catalogue/game_mgr_rk.h"
#include "bike/catalogue/resource_path_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "bike/race/race_screens.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace bike {

void TriggerNearMissRk::OnStart() {
  gameMode_ = GameMgrRk::Instance().game.gameMode;
  playerCar = PlayerCarsInPlayRk::Instance().playerCar;
  // Riding on the body, the volume goes away with it when a crash hides it.
  if (playerCar && playerCar->car) {
    transform()->SetParent(&playerCar->car->transform(), false);
    transform()->SetLocalPosition({0, 0, 0});
  }
}

void TriggerNearMissRk::OnTriggerExit(platform::Collider& other) {
  if (!other.CompareTag(TagRk::AI) || gameMode_ == GameModeRk::No) return;
  CarControllerLineRk* car = playerCar.get();
  if (!car) return;
  car->overtakeCount += 1;
  // Exactly level counts as the left.
  if (other.transform()->position().x > transform()->position().x)
    RaceScreens::ShowRightScore(CarControllerLineRk::OverTakeScore);
  else
    RaceScreens::ShowLeftScore(CarControllerLineRk::OverTakeScore);
  car->AddScore();
  RaceScreens::PlayNearMissSound();
}

}  // namespace bike

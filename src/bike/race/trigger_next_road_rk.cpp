/*
 * Passes the player's entry into the trigger on to the road, unless the vehicle is destroyed.
 */
#include "bike/race/trigger_next_road_rk.h"

#include "bike/catalogue/resource_path_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "bike/race/road_manager_rk.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace bike {

void TriggerNextRoadRk::OnTriggerEnter(platform::Collider& other) {
  if (!other.CompareTag(TagRk::Player)) return;
  CarControllerLineRk* car = PlayerCarsInPlayRk::Instance().playerCar.get();
  if (car && car->isDestroyed) return;
  // This must come before MakeNextRoad, which may switch this same trigger back on when it moves
  // its segment; the reverse order would leave it off.
  gameObject()->SetActive(false);
  if (RoadManagerRk* road = RoadManagerRk::Instance.get()) road->MakeNextRoad();
}

}  // namespace bike

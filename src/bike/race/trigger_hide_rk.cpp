/*
 * Takes AI-tagged vehicles that enter the trigger out of the race's list, then destroys them.
 */
#include "bike/race/trigger_hide_rk.h"

#include "bike/catalogue/resource_path_rk.h"
#include "bike/race/ai_car_controller_line_rk.h"
#include "bike/race/ai_cars_in_play_rk.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace bike {

void TriggerHideRk::OnStart() {
  aiCarsInPlay = AiCarsInPlayRk::Shared();
}

void TriggerHideRk::OnTriggerEnter(platform::Collider& other) {
  if (!other.CompareTag(TagRk::AI)) return;
  platform::GameObject* go = other.gameObject();
  // Asks again in case there was no shared spawner yet at start.
  if (!aiCarsInPlay) aiCarsInPlay = AiCarsInPlayRk::Shared();
  // Removal comes before Destroy, so the list does not keep a vehicle that is going away.
  if (auto* car = go->GetComponent<AiCarControllerLineRk>()) aiCarsInPlay->Remove(car);
  platform::Destroy(go);
}

}  // namespace bike

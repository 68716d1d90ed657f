/*
 * Drives one traffic vehicle by moving its transform each frame, and works its lamps. The speed
 * depends on canMove, which AiCarsInPlayRk::CheckCanMoveOnce sets for all traffic at once. Contact
 * with the player starts the indicator routines, which then run beside OnFrame. Missing lamps or a
 * missing player are tolerated; the vehicle drives on.
 */
#include "bike/race/ai_car_controller_line_rk.h"

#include <cmath>

#include "bike/catalogue/resource_path_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "bike/race/race_scene_contract.h"
#include "bike/race/road_manager_rk.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/time.h"

namespace bike {

namespace {
// The player is this close (along the road) when the brake light shows.
constexpr float kBrakeLightDistance = 10;
constexpr double kBlinkSeconds = 0.5;
}  // namespace

void AiCarControllerLineRk::OnStart() {
  speed = startUpSpeed;
  platform::GameObject* self = gameObject();
  rigid = self->GetComponent<platform::Rigidbody>();
  redLight = self->FindChild(race_contract::kStopsLight);
  leftYellowLight = self->FindChild(race_contract::kTurnLeftLight);
  rightYellowLight = self->FindChild(race_contract::kTurnRightLight);
  // The lamps start dark whatever the template holds, which matches redLightShown_ below.
  for (auto* light : {redLight.get(), leftYellowLight.get(), rightYellowLight.get()})
    if (light) light->SetActive(false);
  redLightShown_ = false;
  playerCar = PlayerCarsInPlayRk::Instance().playerCar;
}

void AiCarControllerLineRk::OnFrame() {
  const CarControllerLineRk* player = playerCar.get();
  const float z = transform()->position().z;
  // While traffic is held, only vehicles going the player's way and ahead of the player slow down.
  // The others keep the speed they had, so oncoming traffic is not affected.
  if (canMove) {
    speed = startUpSpeed;
  } else if (direction && player) {
    const bool towardsPlusZ = RoadManagerRk::Instance ? RoadManagerRk::Instance->direction : true;
    const float playerZ = player->transform()->position().z;
    if (towardsPlusZ ? z > playerZ : z < playerZ) speed = holdSpeed;
  }

  platform::Transform* t = transform();
  // The step is along the vehicle's own forward axis, so an oncoming vehicle, spawned half a turn
  // round, needs no negative speed.
  t->SetPosition(t->position() +
                 t->rotation() *
                     platform::Vec3(0, 0, speed * kKmhToMs * platform::Time::deltaTime()));

  const bool close =
      player && std::fabs(player->transform()->position().z - z) <= kBrakeLightDistance;
  // The lamp is touched only when the state changes: at 12 units it is dark, at 8 it is switched
  // on once.
  if (close != redLightShown_) {
    redLightShown_ = close;
    if (redLight) redLight->SetActive(close);
  }
}

void AiCarControllerLineRk::OnContactBegin(const platform::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag(TagRk::Player)) return;
  if (redLight) redLight->SetActive(true);
  // Kept in step with the lamp so that OnFrame can switch it off once the player is more than 10
  // away.
  redLightShown_ = true;
  // One blink per indicator for the vehicle's life: a second touch must not
  // start a second, out-of-step blink on the same lamp.
  if (blinking_) return;
  blinking_ = true;
  OpenLeftYellowLight();
  OpenRightYellowLight();
}

void AiCarControllerLineRk::OpenLeftYellowLight() {
  if (leftYellowLight) StartRoutine(Blink(leftYellowLight));
}

void AiCarControllerLineRk::OpenRightYellowLight() {
  if (rightYellowLight) StartRoutine(Blink(rightYellowLight));
}

platform::Routine AiCarControllerLineRk::Blink(platform::Ref<platform::GameObject> light) {
  while (light) {
    light->SetActive(true);
    co_await platform::WaitSeconds(kBlinkSeconds);
    // The lamp may be destroyed during the wait, so it is checked again before use.
    if (!light) break;
    light->SetActive(false);
    co_await platform::WaitSeconds(kBlinkSeconds);
  }
}

}  // namespace bike

// The player's vehicle: contacts with traffic and walls, the crash and the revive.
#include <cmath>

#include "bike/catalogue/resource_path_rk.h"
#include "bike/race/ai_car_controller_line_rk.h"
#include "bike/race/car_controller_line_anim_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/trigger_car_spark_rk.h"
#include "bike/race/vehicle_sound_rk.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"

namespace bike {

void CarControllerLineRk::OnContactBegin(const platform::Collision& collision) {
  platform::GameObject* other = collision.gameObject;
  if (!other) return;
  if (other->CompareTag(TagRk::Wall)) {
    HitWall();
  } else if (other->CompareTag(TagRk::AI)) {
    HitTraffic(collision);
  }
}

void CarControllerLineRk::OnContactEnd(const platform::Collision& collision) {
  if (collision.gameObject && collision.gameObject->CompareTag(TagRk::Wall))
    if (VehicleSoundRk* s = sound()) s->StopMoca();
}

void CarControllerLineRk::HitWall() {
  // A revive after a wall puts the vehicle back in the middle of the road.
  const platform::Vec3 p = transform()->position();
  destroyPosition = {(LaneX(1) + LaneX(2)) * 0.5f, p.y, p.z};
  isDestroyed = true;
  ++crashCount_;
  if (VehicleSoundRk* s = sound()) s->PlayCrash();
  DisableCar();
}

void CarControllerLineRk::HitTraffic(const platform::Collision& collision) {
  const auto* other = collision.gameObject->GetComponent<AiCarControllerLineRk>();
  const float otherSpeed = other ? other->speed : 0.0f;
  if (!isDestroyed && std::fabs(speed - otherSpeed) > 1 && gameMode != GameModeRk::No &&
      gameModeTimerRunTime > 0) {
    destroyPosition = transform()->position();
    isDestroyed = true;
    ++crashCount_;
    if (VehicleSoundRk* s = sound()) s->PlayCrash();
    DisableCar();
    return;
  }
  // A brush, not a crash: the next frame lifts the speed back to the floor.
  speed -= 54;
  const bool first = platform::Random::Range(0, 2) == 0;
  if (VehicleSoundRk* s = sound()) {
    if (first)
      s->PlayCarHorn0ClipAudio();
    else
      s->PlayCarHorn1ClipAudio();
  }
}

void CarControllerLineRk::DisableCar() {
  // The timer's end disables the vehicle without a crash; a revive then puts
  // it back where it stopped, not at the origin of the scene.
  if (!isDestroyed) destroyPosition = transform()->position();
  if (VehicleSoundRk* s = sound()) {
    s->StopMoca();
    s->StopEngine();
  }
  distance = std::fabs(transform()->position().z - startPos.z);
  if (car) car->SetActive(false);
  if (auto* box = gameObject()->GetComponent<platform::BoxCollider>()) box->SetEnabled(false);
  if (VehicleSoundRk* s = sound()) s->SetEnabled(false);
  if (gameType == GameTypeRk::Car && carAnim) carAnim->SetEnabled(false);
  for (auto* spark : gameObject()->GetComponentsInChildren<TriggerCarSparkRk>(true))
    spark->HideSpark();
}

void CarControllerLineRk::Revive() {
  speed = startSpeed;
  transform()->SetPosition(destroyPosition);
  if (car) car->SetActive(true);
  if (auto* box = gameObject()->GetComponent<platform::BoxCollider>()) box->SetEnabled(true);
  if (VehicleSoundRk* s = sound()) s->SetEnabled(true);
  SetEnabled(true);
  if (gameType == GameTypeRk::Car && carAnim) carAnim->SetEnabled(true);
  if (gameMode == GameModeRk::Timer) gameModeTimerRunTime += 30;
  isDestroyed = false;
}

}  // namespace bike

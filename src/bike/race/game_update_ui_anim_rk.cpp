/*
 * Places a self-riding vehicle and starts the traffic routines, then restores the time scale once
 * the vehicle's camera move is complete.
 */
#include "bike/race/game_update_ui_anim_rk.h"

#include "bike/race/ai_cars_in_play_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "platform/time/time.h"

namespace bike {

void GameUpdateUiAnimRk::OnCreated() {
  PlayerCarsInPlayRk::NewInstance().Init(true);
  AiCarsInPlayRk& traffic = AiCarsInPlayRk::NewInstance();
  traffic.Init();
  StartRoutine(traffic.SpawnAiCarsForStartUpAnim());
  StartRoutine(traffic.CheckCanMove());
  playerCar = PlayerCarsInPlayRk::Instance().playerCar;
}

void GameUpdateUiAnimRk::OnFrame() {
  // The flag latches, so time is reset once and later time scale changes stand.
  if (isCompleteMoveCamera || !playerCar || !playerCar->isCompleteMoveCamera) return;
  platform::Time::SetTimeScale(1);
  isCompleteMoveCamera = true;
}

}  // namespace bike

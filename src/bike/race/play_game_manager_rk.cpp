#include "bike/race/play_game_manager_rk.h"

#include "bike/race/add_time_in_play_rk.h"
#include "bike/race/ai_cars_in_play_rk.h"
#include "bike/race/game_update_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "platform/time/time.h"

namespace bike {

PlayGameManagerRk& PlayGameManagerRk::Instance() {
  static PlayGameManagerRk* instance = new PlayGameManagerRk();  // lives for the process
  return *instance;
}

void PlayGameManagerRk::Init() {
  // Traffic first: the vehicle reads the road layout it draws when it starts.
  AiCarsInPlayRk::NewInstance().Init();
  PlayerCarsInPlayRk::NewInstance().Init(false);
  AddTimeInPlayRk::NewInstance().Init();
}

void PlayGameManagerRk::StartGame() {
  isGameStarted = true;
  platform::Time::SetTimeScale(1);
  if (GameUpdateRk* update = GameUpdateRk::Instance.get()) update->StartGame();
}

}  // namespace bike

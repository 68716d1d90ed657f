#include "bike/race/game_update_rk.h"

#include "bike/catalogue/game_context_rk.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/catalogue/player_manager_rk.h"
#include "bike/race/add_time_in_play_rk.h"
#include "bike/race/ai_cars_in_play_rk.h"
#include "bike/race/play_game_manager_rk.h"
#include "bike/race/race_layers.h"
#include "bike/race/race_start_stand_in_rk.h"
#include "bike/race/road_manager_rk.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace bike {

void GameUpdateRk::OnCreated() {
  Instance = this;
  GameContextRk::Instance();
  ConfigureRaceLayers();
  // The set-up reads the lane markers and the start point: a scene that built
  // its road after this object still gets a road that is ready.
  if (!RoadManagerRk::Instance)
    if (auto* road = platform::FindObjectOfType<RoadManagerRk>(true)) road->OnCreated();
  playGameManager = &PlayGameManagerRk::Instance();
  playGameManager->Init();
  gameObject()->GetOrAddComponent<RaceStartStandInRk>();
}

void GameUpdateRk::StartGame() {
  // A second "GO" in the same race would double the traffic.
  if (started_) return;
  started_ = true;
  PlayerRk& player = PlayerManagerRk::Instance().player;
  if (!player.IsPlayed()) player.SetIsPlayed(true);
  StartRoutine(AiCarsInPlayRk::Instance().SpawnAiCars());
  StartRoutine(AiCarsInPlayRk::Instance().CheckCanMove());
  if (GameMgrRk::Instance().game.gameMode == GameModeRk::Timer)
    StartRoutine(AddTimeInPlayRk::Instance().SpawnAddTimes());
}

}  // namespace bike

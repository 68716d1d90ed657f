#include "bike/race/race_start_stand_in_rk.h"

#include "bike/catalogue/game_mgr_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/play_game_manager_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "bike/race/race_screens.h"

namespace bike {

void RaceStartStandInRk::OnFrame() {
  if (fired_) return;
  // The HUD's countdown starts the race when the scene has a HUD.
  if (RaceScreens::HasPlayPanel()) {
    SetEnabled(false);
    return;
  }
  const CarControllerLineRk* car = PlayerCarsInPlayRk::Instance().playerCar.get();
  if (!car || !car->isCompleteMoveCamera) return;
  fired_ = true;
  // What the HUD's showing would do: the race is the current screen.
  GameMgrRk::SetGameState(GameState::PLAY_PANEL);
  PlayGameManagerRk::Instance().StartGame();
  SetEnabled(false);
}

}  // namespace bike

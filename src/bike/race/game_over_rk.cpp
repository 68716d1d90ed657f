#include "bike/race/game_over_rk.h"

#include "bike/catalogue/game_mgr_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "bike/race/race_screens.h"

namespace bike {

void GameOverRk::OnStart() {
  gameMode = GameMgrRk::Instance().game.gameMode;
  playerCar = PlayerCarsInPlayRk::Instance().playerCar;
}

void GameOverRk::ShowBroken() {
  ++brokenShown_;
  RaceScreens::HidePlayPanel();
  RaceScreens::ShowBrokenPanel();
}

void GameOverRk::OnFrame() {
  CarControllerLineRk* car = playerCar.get();
  // The screens leave PLAY_PANEL when they open, so each rule fires once;
  // a revive shows the HUD again and re-arms it.
  if (!car || GameMgrRk::GameState() != GameState::PLAY_PANEL) return;
  switch (gameMode) {
    case GameModeRk::One:
    case GameModeRk::Two:
      if (car->isDestroyed) ShowBroken();
      break;
    case GameModeRk::Timer:
      // The empty timer wins over a crash in the same frame.
      if (car->gameModeTimerRunTime <= 0) {
        ++continueShown_;
        car->DisableCar();
        RaceScreens::HidePlayPanel();
        RaceScreens::ShowContinuePanel();
      } else if (car->isDestroyed) {
        ShowBroken();
      }
      break;
    case GameModeRk::No:
      // Traffic never ends this mode, but a wall still wrecks the vehicle;
      // the crash screen then gives the player a way on, as in the others.
      if (car->isDestroyed) ShowBroken();
      break;
  }
}

}  // namespace bike

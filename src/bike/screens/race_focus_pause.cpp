/*
 * Connects the focus-loss guard to the HUD, so that a running race is paused through
 * PlayPanel::ShowPause.
 */
#include "bike/screens/race_focus_pause.h"

#include "bike/catalogue/game_mgr_rk.h"
#include "bike/screens/play_panel.h"
#include "platform/core/game_object.h"
#include "platform/time/time.h"
#include "racing/focus_pause.h"

namespace bike {

void AddRaceFocusPause(platform::GameObject* host) {
  auto* guard = host->AddComponent<racing::FocusPause>();
  guard->racing = [] {
    // The countdown holds the time scale at 0, so the guard does not see it as racing.
    return GameMgrRk::GameState() == GameState::PLAY_PANEL && PlayPanel::Instance &&
           PlayPanel::Instance->isShown() && platform::Time::timeScale() > 0;
  };
  guard->pause = [] {
    if (PlayPanel::Instance) PlayPanel::Instance->ShowPause();
  };
}

}  // namespace bike

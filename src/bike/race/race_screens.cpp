#include "bike/race/race_screens.h"

#include <utility>

#include "bike/catalogue/game_mgr_rk.h"
#include "bike/screens/play_panel.h"

namespace bike {

namespace {

RaceScreenCalls& Listener() {
  static RaceScreenCalls calls;
  return calls;
}

template <class... Args>
void Tell(const std::function<void(Args...)>& f, Args... args) {
  if (f) f(args...);
}

// Without the results screens in the scene the rule's call still has to leave
// the race state, as opening them would, so that it fires once.
void LeaveRace() { GameMgrRk::SetGameState(GameState::OVER_PANEL); }

}  // namespace

void SetRaceScreenListener(RaceScreenCalls calls) { Listener() = std::move(calls); }

bool RaceScreens::HasPlayPanel() { return static_cast<bool>(PlayPanel::Instance); }

void RaceScreens::HidePlayPanel() {
  Tell(Listener().hidePlayPanel);
  if (PlayPanel* hud = PlayPanel::Instance.get()) hud->HidePanel();
}

void RaceScreens::ShowRightScore(int score) { Tell(Listener().showRightScore, score); }
void RaceScreens::ShowLeftScore(int score) { Tell(Listener().showLeftScore, score); }
void RaceScreens::ShowAddTime() { Tell(Listener().showAddTime); }
void RaceScreens::HideAddTime() { Tell(Listener().hideAddTime); }
void RaceScreens::PlayNearMissSound() { Tell(Listener().nearMissSound); }

void RaceScreens::ShowBrokenPanel() {
  Tell(Listener().showBrokenPanel);
  LeaveRace();
}

void RaceScreens::ShowContinuePanel() {
  Tell(Listener().showContinuePanel);
  LeaveRace();
}

}  // namespace bike

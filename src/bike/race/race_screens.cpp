/*
 * Passes race events first to an optional listener, then to the panel or sound hook that handles
 * them, so a race can run without either. Panels are looked up through their static instances at
 * each call, which lets them come and go with the scene. The two end-of-race calls set the game
 * state here when no results panel exists.
 */
#include "bike/race/race_screens.h"

#include <utility>

#include "bike/catalogue/game_mgr_rk.h"
#include "bike/screens/over_panel.h"
#include "bike/screens/play_panel.h"

namespace bike {

namespace {

RaceScreenCalls& Listener() {
  static RaceScreenCalls calls;
  return calls;
}

std::function<void()>& NearMissSound() {
  static std::function<void()> sound;
  return sound;
}

template <class... Args>
void Tell(const std::function<void(Args...)>& f, Args... args) {
  // Calling an empty std::function throws, so unset entries are skipped.
  if (f) f(args...);
}

// Without the results screens in the scene the rule's call still has to leave
// the race state, as opening them would, so that it fires once.
void LeaveRace() {
  GameMgrRk::SetGameState(GameState::OVER_PANEL);
}

}  // namespace

// Replaces the whole set: an entry left empty in the new value is no longer reported.
void SetRaceScreenListener(RaceScreenCalls calls) {
  Listener() = std::move(calls);
}
void SetNearMissSound(std::function<void()> sound) {
  NearMissSound() = std::move(sound);
}

bool RaceScreens::HasPlayPanel() {
  return static_cast<bool>(PlayPanel::Instance);
}

void RaceScreens::HidePlayPanel() {
  Tell(Listener().hidePlayPanel);
  if (PlayPanel* hud = PlayPanel::Instance.get()) hud->HidePanel();
}

void RaceScreens::ShowRightScore(int score) {
  Tell(Listener().showRightScore, score);
  if (PlayPanel* hud = PlayPanel::Instance.get()) hud->ShowRightScore(score);
}

void RaceScreens::ShowLeftScore(int score) {
  Tell(Listener().showLeftScore, score);
  if (PlayPanel* hud = PlayPanel::Instance.get()) hud->ShowLeftScore(score);
}

void RaceScreens::ShowAddTime() {
  Tell(Listener().showAddTime);
  if (PlayPanel* hud = PlayPanel::Instance.get()) hud->ShowAddTime();
}

void RaceScreens::HideAddTime() {
  Tell(Listener().hideAddTime);
  if (PlayPanel* hud = PlayPanel::Instance.get()) hud->HideAddTime();
}

void RaceScreens::PlayNearMissSound() {
  Tell(Listener().nearMissSound);
  // The first call fetches the stored function, the second runs it.
  if (NearMissSound()) NearMissSound()();
}

void RaceScreens::ShowBrokenPanel() {
  Tell(Listener().showBrokenPanel);
  if (OverPanel* over = OverPanel::Instance.get())
    over->ShowBrokenPanel();
  else
    LeaveRace();
}

void RaceScreens::ShowContinuePanel() {
  Tell(Listener().showContinuePanel);
  if (OverPanel* over = OverPanel::Instance.get())
    over->ShowContinuePanel();
  else
    LeaveRace();
}

}  // namespace bike

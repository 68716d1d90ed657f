// The race declares what it asks of its screens (race/race_screens.h); the
// screens answer it here.
#include "bike/race/race_screens.h"

#include <memory>
#include <utility>

#include "bike/catalogue/game_mgr_rk.h"
#include "bike/screens/over_panel.h"
#include "bike/screens/play_panel.h"
#include "platform/core/hook.h"

namespace bike {

namespace {

// The listener owns its calls, so that the engine's shutdown, which empties
// every hook, lets them go.
platform::Hook<const RaceScreenCalls*()>& Listener() {
  static platform::Hook<const RaceScreenCalls*()> listener;
  return listener;
}

platform::Hook<void()>& NearMissSound() {
  static platform::Hook<void()> sound;
  return sound;
}

template <class... Args>
void Tell(std::function<void(Args...)> RaceScreenCalls::*call, Args... args) {
  const RaceScreenCalls* calls = Listener()();
  if (calls && calls->*call) (calls->*call)(args...);
}

// Without the results screens in the scene the rule's call still has to leave
// the race state, as opening them would, so that it fires once.
void LeaveRace() {
  GameMgrRk::SetGameState(GameState::OVER_PANEL);
}

}  // namespace

void SetRaceScreenListener(RaceScreenCalls calls) {
  auto held = std::make_shared<const RaceScreenCalls>(std::move(calls));
  Listener() = [held] { return held.get(); };
}
void SetNearMissSound(std::function<void()> sound) {
  NearMissSound() = std::move(sound);
}

bool RaceScreens::HasPlayPanel() {
  return static_cast<bool>(PlayPanel::Instance);
}

void RaceScreens::HidePlayPanel() {
  Tell(&RaceScreenCalls::hidePlayPanel);
  if (PlayPanel* hud = PlayPanel::Instance.get()) hud->HidePanel();
}

void RaceScreens::ShowRightScore(int score) {
  Tell(&RaceScreenCalls::showRightScore, score);
  if (PlayPanel* hud = PlayPanel::Instance.get()) hud->ShowRightScore(score);
}

void RaceScreens::ShowLeftScore(int score) {
  Tell(&RaceScreenCalls::showLeftScore, score);
  if (PlayPanel* hud = PlayPanel::Instance.get()) hud->ShowLeftScore(score);
}

void RaceScreens::ShowAddTime() {
  Tell(&RaceScreenCalls::showAddTime);
  if (PlayPanel* hud = PlayPanel::Instance.get()) hud->ShowAddTime();
}

void RaceScreens::HideAddTime() {
  Tell(&RaceScreenCalls::hideAddTime);
  if (PlayPanel* hud = PlayPanel::Instance.get()) hud->HideAddTime();
}

void RaceScreens::PlayNearMissSound() {
  Tell(&RaceScreenCalls::nearMissSound);
  NearMissSound()();
}

void RaceScreens::ShowBrokenPanel() {
  Tell(&RaceScreenCalls::showBrokenPanel);
  if (OverPanel* over = OverPanel::Instance.get())
    over->ShowBrokenPanel();
  else
    LeaveRace();
}

void RaceScreens::ShowContinuePanel() {
  Tell(&RaceScreenCalls::showContinuePanel);
  if (OverPanel* over = OverPanel::Instance.get())
    over->ShowContinuePanel();
  else
    LeaveRace();
}

}  // namespace bike

/*
 * Plays the bike screens without a player by clicking buttons by name. While an OverPanel exists
 * OnFrame hands the frame to RaceEnd, otherwise to Menus, so the two never act in the same frame.
 * Menu presses share one reading timer in PressAfterReading, while RaceEnd times the continue
 * offer on its own clock. Once RaceEnd has seen the results, stopped_ stays set and later frames
 * do nothing.
 */
#include "bike/screens/screens_autopilot.h"

#include "ads/consent_ui.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/catalogue/map_manager_rk.h"
#include "bike/race/race_program.h"
#include "bike/screens/cars_panel.h"
#include "bike/screens/over_panel.h"
#include "platform/log/log.h"
#include "platform/time/time.h"
#include "platform/ui/event_system.h"
#include "racing/replay/replay_session.h"

namespace bike {

void ScreensAutopilot::OnFrame() {
  // A replay plays the recorded race: the autopilot keeps its hands off.
  if (racing::replay::Session::Get().playing()) return;
  if (!AutopilotEnabled() || stopped_) return;
  if (OverPanel::Instance)
    RaceEnd();
  else
    Menus();
}

// Returns true only when the click landed. False means "not yet", and the caller simply asks again
// on the next frame. With readSeconds at 1, a state first seen at 10.0 is pressed from 11.0 and
// the next press waits until 12.0.
bool ScreensAutopilot::PressAfterReading(const std::string& name) {
  const double now = platform::Time::realtimeSinceStartup();
  const GameState state = GameMgrRk::GameState();
  // The negative start value makes the first call start the clock even when the state equals the
  // initial NONE.
  if (state != seenState_ || stateSeenAt_ < 0) {
    seenState_ = state;
    stateSeenAt_ = now;
  }
  if (now - stateSeenAt_ < readSeconds) return false;
  // A click that finds nothing leaves the clock alone, so it is retried next frame without another
  // wait.
  if (!platform::EventSystem::Get().ClickByName(name)) return false;
  platform::LogInfo("autopilot: " + name);
  // The next screen gets its own moment, even when the state stays.
  stateSeenAt_ = now;
  return true;
}

void ScreensAutopilot::Menus() {
  const GameState state = GameMgrRk::GameState();
  // Outside the mode screen the press is forgotten, so a later visit picks the mode again before
  // riding.
  if (state != GameState::MODE_PANEL) modePressed_ = false;
  // Asked for advert consent, it answers as a careful player: not personalised.
  if (const ads::ConsentUI* consent = ads::ConsentUI::consentUI.get();
      consent && consent->consentObj && consent->consentObj->activeInHierarchy()) {
    PressAfterReading("btnConsentNo");
    return;
  }
  switch (state) {
    case GameState::FIRST_PANEL:
      PressAfterReading("btnPlay");
      break;
    case GameState::Subscribe_Panel:
    case GameState::SuperGift_Panel:
    case GameState::ShopCar_Panel:
      PressAfterReading("btnClose");
      break;
    case GameState::CARS_PANEL: {
      const CarsPanel* garage = CarsPanel::Instance.get();
      if (!garage) break;
      // A locked bike cannot be ridden: step on to one that can (vehicle 0 always can).
      if (!garage->CanRide() && bikeSteps_ < 8) {
        // Only landed presses count, and the count is not reset: after eight steps the ride button
        // below is pressed whatever the bike.
        if (PressAfterReading("btnPreCar")) ++bikeSteps_;
        break;
      }
      PressAfterReading(garage->IsActive("btnNext") ? "btnNext" : "btnPlayOnce");
      break;
    }
    case GameState::MAP_PANEL:
      PressAfterReading("btnMap" + std::to_string(MapManagerRk::Instance().CurrentMap()->id));
      break;
    case GameState::MODE_PANEL: {
      // The mode chosen before the start (--mode) is pressed, then RIDE.
      if (modePressed_) {
        PressAfterReading("btnPlay");
        break;
      }
      const std::string mode =
          "btnType" + std::to_string(static_cast<int>(GameMgrRk::Instance().game.gameMode));
      if (PressAfterReading(mode)) modePressed_ = true;
      break;
    }
    default:
      break;
  }
}

void ScreensAutopilot::RaceEnd() {
  OverPanel& over = *OverPanel::Instance;
  if (over.stage() == OverPanel::Stage::Results) {
    stopped_ = true;
    platform::LogInfo("autopilot: results reached, stopping");
    return;
  }
  // Comparing offer counts keeps one offer from being answered twice: with answeredOffer_ at 1, a
  // count of 1 is left alone and 2 is answered. Clearing the clock gives the next offer its full
  // reading time.
  if (over.stage() != OverPanel::Stage::Continue || answeredOffer_ == over.offersShown()) {
    offerSeenAt_ = -1;
    return;
  }
  const double now = platform::Time::realtimeSinceStartup();
  if (offerSeenAt_ < 0) offerSeenAt_ = now;
  if (now - offerSeenAt_ < readSeconds) return;

  // With one revive allowed, 0 < 1 presses btnFree first, then 1 < 1 fails and btnCancel follows.
  // The counters move only if the click lands.
  const bool revive = revivesTaken_ < kRevivesPerRace;
  if (platform::EventSystem::Get().ClickByName(revive ? "btnFree" : "btnCancel")) {
    answeredOffer_ = over.offersShown();
    if (revive)
      ++revivesTaken_;
    else
      ++declines_;
    platform::LogInfo(revive ? "autopilot: continue by rewarded advert" : "autopilot: decline");
  }
}

}  // namespace bike

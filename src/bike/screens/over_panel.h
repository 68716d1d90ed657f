#pragma once
// The end of a race: the crash screen, 2 s later the continue offer (a
// four-second real-time ring with a ticking clock that a rewarded advert
// redeems) and otherwise the results, where the race becomes coins.

#include "bike/screens/base_panel.h"
#include "bike/screens/race_coins.h"
#include "platform/routine/routine.h"

namespace bike {

class CarControllerLineRk;

class OverPanel : public BasePanel<OverPanel> {
 public:
  // Every path that leaves the continue offer stops its ring by this id.
  static constexpr const char* kContinueTweenId = "ShowContinue";
  static constexpr float kBrokenSeconds = 2.0f;
  static constexpr float kContinueSeconds = 4.0f;

  GameModeRk gameMode = GameModeRk::One;
  platform::Ref<CarControllerLineRk> playerCar;

  void OnCreated() override;
  void OnStart() override;
  void OnBtnClick(platform::GameObject* obj) override;
  // The results' figures carry the language's units and decimal signs.
  void Relabel() override;

  // Called by the end rule after a crash.
  void ShowBrokenPanel();
  // Called by the end rule when the timer runs out: the offer at once.
  void ShowContinuePanel();
  void ShowBroken();
  void ShowContinue();
  void ShowOverResult();
  void RewardRevive();
  void ShowNoRevive();

  // Where the race stands in the end flow (reports, the autopilot).
  enum class Stage { None, Broken, Continue, Results };
  Stage stage() const { return stage_; }
  // Results shown this race scene (coins and high score stored with them).
  int resultsShownCount() const { return resultsShown_; }
  int offersShown() const { return offersShown_; }
  bool isTicking() const { return ticking_; }

 private:
  void StartTicking();
  void StopTicking();
  platform::Routine ContinueAfterBroken();
  void SetOfferButtonsInteractable(bool on);
  void ShowFigures();
  RaceTotals shownRace_;
  bool shownVip_ = false;
  bool shownGift_ = false;
  Stage stage_ = Stage::None;
  int resultsShown_ = 0;
  int offersShown_ = 0;
  bool ticking_ = false;
  platform::RoutineHandle brokenWait_;
};

}  // namespace bike

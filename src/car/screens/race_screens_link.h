#pragma once
// The race's calls on its screens, handed to the car screens of the scene:
// the race information screen, the race controls, the pause menu with its
// countdown and the results. It also gives those screens the race's own
// parts they ask for (the control scheme, the camera view, the controls'
// root), and takes the results' continue back to the race.

#include "car/race/race_screens.h"
#include "platform/core/component.h"

namespace car {

class RaceScreensLink : public platform::Component, public RaceScreens {
 public:
  static inline platform::Ref<RaceScreensLink> Instance;

  void OnCreated() override;
  void OnEnabled() override;
  void OnStart() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  // The pause button's two steps: the game stops, then (after any
  // interstitial) the menu opens with the race's figures.
  static void PauseRace();
  static void ShowPauseMenu();

  void UpdateScore(float score) override;
  void UpdateHighSpeed(float seconds) override;
  void ShowOrHideHighSpeed(bool show) override;
  void ShowOrHideOverTake(bool show, int count) override;
  void ShowOverTakeScore(bool isRight, const std::string& text) override;
  void UpdateDistance(float km) override;
  void UpdateCurrentSpeed(float kmh) override;
  void UpdateErrorRoad(float seconds) override;
  void UpdateGear(int gear) override;
  void SetComboFill(float fill) override;
  void SetTimeText(int seconds) override;
  void ShowTimeDisplay(bool show) override;
  void SetTimeAttention(bool on) override;
  void ShowInfoPanel() override;
  void UpdateImgFull(float fuel) override;
  void Pause() override;
  void Resume() override;
  void ShowPause() override;
  void SetDefController() override;
  void CreateFristTs(TStype type) override;
  void CreateReminder() override;
  void ShowCountdown(std::function<void()> done) override;
  void ShowResults(const RaceOver& args) override;
  void HideResults() override;

 private:
  void Connect();
};

}  // namespace car

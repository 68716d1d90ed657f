#pragma once
// The race HUD: the 3-2-1-GO countdown that starts the race, the held pedal
// and steering buttons, speed, gear, distance, score, nitro and timer read-outs,
// the high-speed and wrong-way badges, the near-miss pop-ups with the combo
// ring, and the pause, camera and vehicle-offer buttons.

#include <cstdint>
#include <string>
#include <vector>

#include "bike/screens/base_panel.h"
#include "platform/routine/routine.h"

namespace bike {

class CarControllerLineRk;
class GamesRk;

class PlayPanel : public BasePanel<PlayPanel> {
 public:
  platform::Ref<CarControllerLineRk> playerCar;
  platform::Ref<platform::Text> txtSpeed, txtGear, txtDistance;
  // The badge objects "imgErrorRoad", "imgHighSpeed", "imgAddTimeBg", "imgOverTake".
  platform::Ref<platform::GameObject> errorRoadRunTime, highSpeedRunTime, addTime, overTake;
  platform::Ref<platform::Text> txtErrorRoadTime, txtHighSpeed, txtGameModeTimerLeftTime, txtScore;
  platform::Ref<platform::Image> imgComboTime;
  platform::Ref<platform::Image> imgFuel1, imgFuel2, imgFuel3;
  GamesRk* game = nullptr;
  GameModeRk gameMode = GameModeRk::One;
  float maxFuelSpeedUpAccTimeC = 0;
  bool isPlayed321 = false;
  std::int32_t doId = 0;

  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;
  void ShowPanel() override;
  void OnBtnClick(platform::GameObject* obj) override;

  // Near-miss pop-ups on the side of the near miss, then the combo label.
  void ShowLeftScore(int score);
  void ShowRightScore(int score);
  void ShowAddTime();
  void HideAddTime();
  void ShowHighSpeedRunTime();
  void HideHighSpeedRunTime();
  void ShowErrorRoadRunTime();
  void HideErrorRoadRunTime();
  void ShowComboTime();
  void ShowScore(platform::GameObject* scoreTran, int score);
  void ShowPause();
  platform::Routine Play321();
  void Anim321Scale(platform::GameObject* tran);
  void BtnDownUp(platform::GameObject* go, float value);
  void OnDownBtn(platform::GameObject* go);
  void OnUpBtn(platform::GameObject* go);
  void AddEventBtn(platform::Button* btn);
  void ShowTest();

  // The read-outs' formatting, shared with the results screen.

 private:
  void ChooseGroups();
  void HoldAddTime();
  void UpdateReadouts();
  static void SetShown(platform::GameObject* go, bool shown);

  // Near-miss pop-ups still on screen, per side: a new one takes the next
  // slot under them instead of landing on top.
  std::vector<platform::Ref<platform::GameObject>> pops_[2];
  // The "+ TIME" badge stays up a moment after the pickup has passed, so it
  // can be read: when it was last shown (real time) and whether a hide waits.
  double addTimeShownAt_ = 0;
  bool addTimeHidePending_ = false;
};

}  // namespace bike

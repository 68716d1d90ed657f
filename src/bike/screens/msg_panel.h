#pragma once
// The message popup: short texts queued and played one after another in the
// centre, and up to three at once in the race lane. Its animations run on real
// time, so they play while the race is frozen.

#include <array>
#include <deque>
#include <string>

#include "bike/screens/base_panel.h"

namespace bike {

class MsgPanel : public BasePanel<MsgPanel> {
 public:
  static constexpr int kPlaySlots = 3;

  GameState preState = GameState::NONE;
  std::deque<std::string> msgList;
  bool isShowMsg = false;
  std::deque<std::string> msgPlayList;
  std::array<bool, kPlaySlots> msgIsShowList{};

  void OnCreated() override;
  void OnFrame() override;

  using ScreenPanelBase::ShowPanel;
  // Queues a centre message. Never changes the screen state.
  void ShowPanel(const std::string& msg);
  void ShowMsg();
  // Queues a race-lane message.
  void ShowPlayPanel(const std::string& msg);
  void ShowPlayMsg();
  void HidePlayMsg();

  // Posting without a popup in the scene (a headless rule test, a scene
  // without screens) drops the message quietly.
  static void Post(const std::string& msg);
  static void PostPlay(const std::string& msg);

 private:
  void PlayCentreAnimation();
  void PlayLaneAnimation(int slot);
  void CentreMessageDone();
  void LaneMessageDone(int slot);
  // Where the layout put "txtMsg"; it slides in to here.
  platform::Vec3 textHome_{0, 0, 0};
  bool hasTextHome_ = false;
};

}  // namespace bike

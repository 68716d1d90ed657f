#pragma once
// The race's pause menu with its settings page, and the resume countdown.
// Pausing freezes the game and silences every sound source but the button
// sound; resuming runs a two-second countdown on real time first. The race
// connects what only it can do: the controls' root, the control scheme and
// the camera view (onController, onCamera).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "car/screens/panel_base.h"
#include "platform/core/hook.h"
#include "platform/i18n/translate.h"

namespace platform {
class Dropdown;
class Image;
class Sprite;
}  // namespace platform

namespace car {

// Four pictures, half a second each on real time, then the action.
class PauseAni : public platform::Component {
 public:
  platform::Ref<platform::Image> img;
  std::vector<std::shared_ptr<platform::Sprite>> daosu;  // 0..3; 3 shows first
  // Drawn in type instead of (or over) the pictures, by the same index: a
  // word from the catalogue, in the player's language; a number as written.
  platform::Ref<platform::Text> caption;
  std::vector<platform::TextKey> captions;
  float t = 0;
  int num = 0;
  std::function<void()> action;

  void Show(std::function<void()> a);
  void OnFrame() override;

 private:
  void Picture(int index);
};

class PauseViewPresenter : public PanelBase<PauseViewPresenter> {
 public:
  // The race's own parts: the scheme (0 tilt, 1 buttons, 2 wheel) and the view.
  static inline platform::Hook<void(int controlType)> onController;
  static inline platform::Hook<void(int cameraIndex)> onCamera;

  platform::Ref<platform::Button> btnResume, btnQuit, btnShowSet, btnRestart, btnMirrors, btnSound,
      btnCloseSet;
  // The settings' links to the controls and display pages.
  platform::Ref<platform::Button> btnSetControls, btnSetDisplay;
  platform::Ref<platform::Text> txtScore, txtDistance, txtMiss, txtHightSpeed;
  platform::Ref<platform::GameObject> imgPause, imgSet, imgonmirrors, imgoffmirrors, imgonsound,
      imgoffsound;
  platform::Ref<platform::Dropdown> dropCamera, dropControl;
  platform::Ref<PauseAni> pauseAni;
  platform::Ref<platform::GameObject> raceControls;  // the race's buttons, hidden while paused
  // The first-race tutorial and the four one-time tips (inactive templates),
  // by tip kind: high speed, overtake, overtake combo, wrong side.
  platform::Ref<platform::GameObject> Reminder, tsHighSpeed, tsOverTake, tsOverTakeCombo,
      tsErrorRoad;

  void OnCreated() override;
  void Pause();
  void Resume();
  void ShowPanel();
  void UpdatePauseInfo(int score, float dis, int miss, float high);
  void Relabel() override;
  void ResumeGame();
  void HidePanel() { ResumeGame(); }
  void OnBtnQuitClick();
  void OnBtnRestartClick();
  void DropControlChange(int i);
  void DropCameraChange(int i);
  void SetDefController();
  void CreateReminder();
  void CreateFristTs(int ts);
  bool paused() const { return paused_; }

  int Layer() const override { return 10; }
  std::vector<std::string> FocusOrder() const override;
  void Back() override;
  std::string StateName() const override { return "PAUSE"; }

 private:
  void OpenPage(const char* page, const char* from);
  std::string pageOpenedFrom_;  // the link that opened a page, focused after
  void ShowToggles();
  void EnableSources(bool restartLoops);
  void ShowPauseInfo();
  bool paused_ = false;
  // The race's figures last handed over, written again at a change of language.
  struct Figures {
    int score = 0;
    float distance = 0;
    int miss = 0;
    float highSpeed = 0;
  };
  std::optional<Figures> figures_;
};

}  // namespace car

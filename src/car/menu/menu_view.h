#pragma once
// The car variant's start menu (scene "Start") and its dialog for quitting
// and for more games. Play goes to the garage behind the loading overlay;
// exit and more pass through the gateway (an interstitial may come first)
// before the dialog opens.

#include <memory>

#include "car/screens/panel_base.h"
#include "platform/routine/routine.h"

namespace platform {
struct AsyncOperation;
}

namespace car {

class ShareViewPresenter : public PanelBase<ShareViewPresenter> {
 public:
  static constexpr const char* kQuit = "QUIT";
  static constexpr const char* kMore = "MORE";
  // What each use of the dialog is for, under its title.
  static constexpr const char* kQuitBody = "Quit the game? Your cars and coins are saved.";
  static constexpr const char* kMoreBody = "More of our racing games are in the store.";

  platform::Ref<platform::Button> btnYes, btnNo, btnClose;
  platform::Ref<platform::Text> txtTitle, txtBody;

  void OnCreated() override;
  void ShowPanel();
  void ShowPanelAndMore();
  void HidePanel();

  int Layer() const override { return 20; }
  std::vector<std::string> FocusOrder() const override { return {"btnNo", "btnClose"}; }
  void Back() override { HidePanel(); }
  std::string StateName() const override { return "QUIT"; }
};

class MenuViewPresenter : public PanelBase<MenuViewPresenter> {
 public:
  static constexpr float kLeaveWait = 2;  // seconds behind the overlay before the garage

  platform::Ref<platform::Button> btnMore, btnPlay, btnExit;
  platform::Ref<platform::Button> btnSign;                  // opens the sign-in board ("btnDaily")
  platform::Ref<platform::Button> btnControls, btnDisplay;  // the desktop's settings pages
  platform::Ref<platform::GameObject> go;                   // the loading overlay

  void OnCreated() override;
  void OnStart() override;

  void Play();
  void More();
  void Exit();
  void OpenSettingsPage(const char* page);
  bool leaving() const { return leaving_; }

  std::vector<std::string> FocusOrder() const override { return {"btnPlay", "btnDaily"}; }
  void Back() override { Exit(); }
  std::string StateName() const override { return leaving_ ? "LOADING" : "MENU"; }

 private:
  platform::Routine Leave();
  std::shared_ptr<platform::AsyncOperation> operation_;
  bool leaving_ = false;
};

}  // namespace car

#pragma once
// The car variant's start menu (scene "Start") and its dialog for quitting
// and for more games. Play goes to the garage behind the loading overlay;
// exit and more pass through the gateway (an interstitial may come first)
// before the dialog opens.

#include <memory>
#include <vector>

#include "car/screens/panel_base.h"
#include "platform/i18n/translate.h"
#include "platform/routine/routine.h"
#include "platform/time/frame_pace.h"

namespace platform {
struct AsyncOperation;
}

namespace car {

class ShareViewPresenter : public PanelBase<ShareViewPresenter> {
 public:
  static constexpr const char* kQuit = platform::TrNoop("QUIT");
  // TRANSLATORS: the title of the window that points to the maker's other games
  static constexpr const char* kMore = platform::TrNoop("MORE");
  // What each use of the dialog is for, under its title.
  static constexpr const char* kQuitBody =
      platform::TrNoop("Quit the game? Your cars and coins are saved.");
  static constexpr const char* kMoreBody =
      platform::TrNoop("More of our racing games are in the store.");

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

class CarContainerRotate;

class MenuViewPresenter : public PanelBase<MenuViewPresenter> {
 public:
  static constexpr float kLeaveWait = 2;  // seconds behind the overlay before the garage
  // The showroom turns 18 degrees a second: seven pictures a second still
  // show it turning (under three degrees a picture) for an eighth of the
  // work of drawing it at the full rate. Its 3D view keeps the player's
  // scale: a smaller one would save a fifth of a picture's work, and keep a
  // picture and a program of its own in the driver for the rest of the run.
  // After half a minute with nobody there the stands come to rest and the
  // window stops drawing; a touch sets them turning again.
  static constexpr platform::FramePace::Calm kShowroomPace{7, 1.0f};
  static constexpr double kRestAfterSeconds = 30;
  static constexpr double kComeToRestSeconds = 2;

  platform::Ref<platform::Button> btnMore, btnPlay, btnExit;
  platform::Ref<platform::Button> btnSign;                  // opens the sign-in board ("btnDaily")
  platform::Ref<platform::Button> btnControls, btnDisplay;  // the desktop's settings pages
  platform::Ref<platform::GameObject> go;                   // the loading overlay

  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;
  void Relabel() override { ShowProfile(); }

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
  void PaceShowroom();
  void ShowProfile();
  std::shared_ptr<platform::AsyncOperation> operation_;
  bool leaving_ = false;
  struct Stand {
    platform::Ref<CarContainerRotate> turn;
    float speed = 0;  // its own, while someone is there
  };
  std::vector<Stand> stands_;
};

}  // namespace car

/*
 * Passes presses on the driving buttons to the input system and the live race. The held buttons
 * share one handler, BtnAlways, called with true on press and false on release, which picks the
 * action from the name of the pressed object. The horn, camera and pause buttons are plain clicks.
 * Where there is no input system or live race, a driving press has no effect.
 */
#include "car/screens/game_view.h"

#include "app/gateway/game_manager.h"
#include "car/catalogue/enums.h"
#include "car/race/game_controller.h"
#include "car/race/game_play.h"
#include "car/race/input_system.h"
#include "car/screens/race_screens_link.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace car {

void GameViewPresenter::OnCreated() {
  PanelBase::OnCreated();
  for (platform::Button* b :
       {btnSteerLeft.get(), btnSteerRight.get(), btnFull.get(), btnBrakeW.get(), btnThrottleW.get(),
        btnBrakeG.get(), btnThrottleG.get(), btnThrottleA.get(), btnBrakeA.get()}) {
    if (!b) continue;
    platform::GameObject* go = b->gameObject();
    // The listener passes the object, not the button, because BtnAlways decides by name; renaming
    // one of these objects in the scene would cut its control off.
    b->onPress.AddListener([this, go] { BtnAlways(go, true); });
    b->onRelease.AddListener([this, go] { BtnAlways(go, false); });
  }
  RegisterBtn(btnHorn.get(), RegisterNull([this] { OnBtnHornClick(); }));
  RegisterBtn(btnCamera.get(), RegisterNull([this] { OnBtnCameraClick(); }));
  RegisterBtn(btnPause.get(), RegisterNull([this] { OnBtnPauseClick(); }));
}

void GameViewPresenter::BtnAlways(platform::GameObject* go, bool b) {
  if (!go) return;
  const std::string& name = go->name;
  InputSystem* input = InputSystem::Instance.get();
  if (name == "btnSteerLeft") {
    if (input) input->left = b;
  } else if (name == "btnSteerRight") {
    if (input) input->right = b;
  } else if (name == "btnBrakeW" || name == "btnBrakeG" || name == "btnBrakeA1" ||
             name == "btnBrakeA2") {
    if (input) input->Brake(b);
  } else if (name == "btnThrottleG" || name == "btnThrottleW" || name == "btnThrottleA") {
    if (input) input->speerInput = b ? 1.0f : 0.0f;
  } else if (name == "btnFull") {
    if (GameController* race = LiveRace()) {
      race->useFull = b;
      race->CarFull(b);
    }
  }
}

void GameViewPresenter::OnBtnHornClick() {
  if (GameController* race = LiveRace()) race->CarHorn();
}

void GameViewPresenter::OnBtnCameraClick() {
  Sound(MusicName::ButtonClick);
  if (GameController* race = LiveRace()) race->SetCameraParent();
}

void GameViewPresenter::OnBtnPauseClick() {
  // The order matters: the controls go and the race is paused before the gateway is asked, so the
  // car does not drive on while something else is on screen.
  if (uiRoot) uiRoot->SetActive(false);
  Sound(MusicName::ButtonClick);
  RaceScreensLink::PauseRace();
  // The gateway may put an interstitial first; the menu opens after it.
  app::GameManager::GamePause([] { RaceScreensLink::ShowPauseMenu(); });
}

void GameViewPresenter::UpdateImgFull(float f) {
  // A value of 10 gives a fill of 1, and 5 gives 0.5.
  if (imgFull) imgFull->SetFillAmount(f * 0.1f);
}

void GameViewPresenter::ShowPanel() {
  if (uiRoot) uiRoot->SetActive(true);
}

void GameViewPresenter::HidePanel() {
  if (uiRoot) uiRoot->SetActive(false);
}

}  // namespace car

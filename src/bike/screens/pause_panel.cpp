/*
 * Handles the pause screen's buttons by name. PlayPanel::ShowPause freezes the race by setting the
 * car's isPaused flag and a time scale of 0, and puts up a banner. Resume undoes all three and
 * brings the HUD back, while quit and restart restore the time scale, hide the banner and load a
 * scene.
 */
#include "bike/screens/pause_panel.h"

#include "ads/ads_manager.h"
#include "app/build_settings.h"
#include "app/gateway/game_manager.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "bike/screens/play_panel.h"
#include "bike/screens/screen_links.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"

namespace bike {

namespace {
constexpr int kGarageScene = 1;

void ReloadCurrentScene() {
  if (platform::Scene* scene = platform::SceneManager::GetActiveScene())
    platform::SceneManager::LoadScene(scene->name());
}
}  // namespace

void PausePanel::OnCreated() {
  BasePanel::OnCreated();
  gameState = GameState::PAUSE_PANEL;
  // Stays hidden until PlayPanel::ShowPause shows it.
  HidePanel();
}

void PausePanel::OnBtnClick(platform::GameObject* obj) {
  ScreenPanelBase::OnBtnClick(obj);
  const std::string& name = obj->name;
  if (name == "btnResume") {
    ads::AdsManager::HideBanner();
    if (auto& car = PlayerCarsInPlayRk::Instance().playerCar) car->isPaused = false;
    HidePanel();
    platform::Time::SetTimeScale(1);
    if (PlayPanel::Instance) PlayPanel::Instance->ShowPanel();
  } else if (name == "btnQuit") {
    ads::AdsManager::HideBanner();
    platform::Time::SetTimeScale(1);
    HidePanel();
    ScreenLinks::Run(ScreenLinks::showLoadWaitPanel);
    platform::SceneManager::LoadSceneAsync(kGarageScene);
  } else if (name == "btnRestart") {
    ads::AdsManager::HideBanner();
    platform::Time::SetTimeScale(1);
    ReloadCurrentScene();
  } else if (name == "btnNext") {
    // Neither this branch nor the settings one touches the time scale or isPaused, so neither
    // unfreezes the race here.
    ScreenLinks::Run(ScreenLinks::showModePanel);
  } else if (name == "btnSet") {
    ScreenLinks::Run(ScreenLinks::showSetPanel);
  } else if (name == "btnAd") {
    app::GameManager::OpenDownload(app::build::kPromotedGame1);
  }
}

}  // namespace bike

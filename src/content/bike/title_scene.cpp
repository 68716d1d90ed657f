#include "content/bike/title_scene.h"

#include "ads/consent_admob.h"
#include "ads/consent_ui.h"
#include "ads/rk_ads.h"
#include "bike/audio/audio_manager_rk.h"
#include "bike/catalogue/game_context_rk.h"
#include "bike/screens/screen_keys.h"
#include "bike/screens/screens_autopilot.h"
#include "content/bike/ui/controls_ui.h"
#include "content/bike/ui/layout_helpers.h"
#include "content/bike/ui/menu_ui.h"
#include "content/bike/ui/race_ui.h"
#include "content/test_scene.h"
#include "platform/core/game_object.h"

namespace content {

void BuildBikeTitleScene() {
  auto* context = platform::GameObject::Create("GameContextInit");
  context->AddComponent<bike::GameContextInitRk>();
  platform::GameObject::Create("AudioManager")->AddComponent<bike::AudioManagerRk>();
  ads::RkAds::AddTo();  // the promotion row and full-screen promotion

  TestSceneOptions backdrop;
  backdrop.hud = false;
  backdrop.trafficCount = 6;
  BuildTestScene(backdrop);

  bike_ui::DeferCreated defer;
  platform::GameObject* canvas = bike_ui::BuildCanvas("TitleCanvas", 0);
  bike_ui::BuildFirstPanel(canvas);
  bike_ui::BuildExitPanel(canvas);
  bike_ui::BuildSetPanel(canvas);  // settings from the title, as in the garage
  bike_ui::BuildControlsPanel(canvas);
  bike_ui::BuildDisplayPanel(canvas);
  bike_ui::BuildMsgPanel(canvas);
  bike_ui::BuildLoadWaitPanel(canvas);
  canvas->AddComponent<bike::ScreenKeys>();
  canvas->AddComponent<bike::ScreensAutopilot>();

  // Players in the consent area are asked once, over the title, before
  // anything else can be pressed.
  platform::GameObject* consentCanvas = bike_ui::BuildCanvas("ConsentCanvas", 50);
  ads::BuildConsentDialog(consentCanvas);
  platform::GameObject::Create("ConsentAdmob")->AddComponent<ads::ConsentAdmob>();
}

}  // namespace content

#include "content/bike/title_scene.h"

#include "ads/rk_ads.h"
#include "bike/audio/audio_manager_rk.h"
#include "bike/catalogue/game_context_rk.h"
#include "bike/menu/title_menu.h"
#include "content/bike/ui/layout_helpers.h"
#include "content/bike/ui/race_ui.h"
#include "content/bike/ui/screen_art.h"
#include "content/test_scene.h"
#include "platform/core/game_object.h"

namespace content {

namespace {
using namespace bike_ui;
using art::IconKind;
using platform::Vec2;

// A row: a caption, the value with a smaller hint under it, and arrows either side.
void ChoiceRow(platform::GameObject* parent, const char* caption, const char* valueName,
               const char* prevName, const char* nextName, float y) {
  Label(parent, std::string("cap") + valueName, {{0.5f, 0.5f}, {0, y + 44}, {420, 30}}, caption, 20,
        palette::kTextSoft);
  Panel(parent, std::string("img") + valueName, {{0.5f, 0.5f}, {0, y}, {420, 62}},
        palette::kGlassLight, 16);
  Label(parent, valueName, {{0.5f, 0.5f}, {0, y}, {300, 56}}, "", 32);
  IconButton(parent, prevName, {{0.5f, 0.5f}, {-250, y}, {66, 62}}, art::Icon(IconKind::ArrowLeft),
             palette::kGlass);
  IconButton(parent, nextName, {{0.5f, 0.5f}, {250, y}, {66, 62}}, art::Icon(IconKind::ArrowRight),
             palette::kGlass);
}
}  // namespace

void BuildBikeTitleScene() {
  auto* context = platform::GameObject::Create("GameContextInit");
  context->AddComponent<bike::GameContextInitRk>();
  platform::GameObject::Create("AudioManager")->AddComponent<bike::AudioManagerRk>();
  ads::RkAds::AddTo();  // the promotion row and full-screen promotion

  TestSceneOptions backdrop;
  backdrop.hud = false;
  backdrop.trafficCount = 6;
  BuildTestScene(backdrop);

  platform::GameObject* canvas = BuildCanvas("TitleCanvas", 0);
  platform::GameObject* menu = Group(canvas, "TitlePanel");
  menu->AddComponent<bike::TitleMenu>();

  Label(menu, "txtTitle", {{0.5f, 1}, {0, -70}, {900, 110}}, "REDLINE", 96, palette::kAccent);
  Label(menu, "txtSubtitle", {{0.5f, 1}, {0, -140}, {900, 40}}, "HIGHWAY TRAFFIC RIDER", 24,
        palette::kTextSoft);

  Panel(menu, "imgCoins", {{1, 1}, {-130, -44}, {220, 56}}, palette::kGlass, 28);
  IconButton(menu, "imgCoinIcon", {{1, 1}, {-205, -44}, {44, 44}}, art::Icon(IconKind::Coin),
             {0, 0, 0, 0});
  Label(menu, "txtCoins", {{1, 1}, {-115, -44}, {140, 48}}, "0", 30, palette::kCoin);

  platform::GameObject* card = Rect(menu, "Choices", {{0.5f, 0.5f}, {0, 10}, {640, 420}});
  Panel(card, "imgCard", {{0.5f, 0.5f}, {0, 0}, {620, 400}}, palette::kGlass, 24);
  ChoiceRow(card, "MOTORBIKE", "txtBike", "btnBikePrev", "btnBikeNext", 110);
  ChoiceRow(card, "MAP", "txtMap", "btnMapPrev", "btnMapNext", -10);
  ChoiceRow(card, "MODE", "txtMode", "btnModePrev", "btnModeNext", -130);
  Label(card, "txtModeHint", {{0.5f, 0.5f}, {0, -180}, {560, 28}}, "", 18, palette::kTextSoft,
        platform::TextAnchor::MiddleCenter, false);

  ButtonBox(menu, "btnPlay", {{0.5f, 0}, {0, 80}, {320, 84}}, "RIDE", palette::kGo, 40);
  Label(menu, "txtBest", {{0.5f, 0}, {0, 136}, {400, 26}}, "", 20, palette::kTextSoft);
  ButtonBox(menu, "btnQuit", {{0, 0}, {100, 50}, {150, 56}}, "QUIT", palette::kGlassLight, 24);
}

}  // namespace content

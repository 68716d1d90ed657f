#include "bike/screens/screen_keys.h"

#include <string>
#include <vector>

#include "ads/consent_ui.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/catalogue/map_manager_rk.h"
#include "bike/screens/cars_panel.h"
#include "bike/screens/menu_panels.h"
#include "bike/screens/offer_panels.h"
#include "bike/screens/over_panel.h"
#include "bike/screens/pause_panel.h"
#include "bike/screens/play_panel.h"
#include "bike/screens/set_panel.h"
#include "platform/app/application.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "racing/drive_keys.h"

namespace bike {

namespace {
bool Click(const char* name) {
  return platform::EventSystem::Get().ClickByName(name);
}
// Whether the advert consent dialog is up.
bool ConsentAsking() {
  const ads::ConsentUI* dialog = ads::ConsentUI::consentUI.get();
  return dialog && dialog->consentObj && dialog->consentObj->activeInHierarchy();
}
}  // namespace

void ScreenKeys::Back() {
  // The consent dialog is answered by its own buttons (its close button, once
  // offered, closes it).
  if (ConsentAsking()) {
    Click("btnConsentClose");
    return;
  }
  switch (GameMgrRk::GameState()) {
    case GameState::PLAY_PANEL:
      Click("btnPause");
      break;
    case GameState::PAUSE_PANEL:
      Click("btnResume");
      break;
    case GameState::OVER_PANEL:
      if (OverPanel::Instance && OverPanel::Instance->stage() == OverPanel::Stage::Continue)
        Click("btnCancel");
      break;
    case GameState::FIRST_PANEL:
      if (FirstPanel::Instance) FirstPanel::Instance->AskToQuit();
      break;
    case GameState::EXIT_PANEL:
      Click("btnNo");
      break;
    case GameState::CARS_PANEL:
    case GameState::MAP_PANEL:
    case GameState::PAINT_PANEL:
      Click("btnBack");
      break;
    case GameState::MODE_PANEL:
      // The top bar in the garage; the screen's own close button in a race.
      if (!Click("btnBack")) Click("btnClose");
      break;
    case GameState::SET_PANEL:
    case GameState::ShopCar_Panel:
    case GameState::Subscribe_Panel:
    case GameState::SuperGift_Panel:
    case GameState::Rate_Panel:
      Click("btnClose");
      break;
    default:
      break;
  }
}

void ScreenKeys::OnFrame() {
  if (GameMgrRk::GameState() == GameState::PLAY_PANEL) {
    if (racing::ReadDriveKeys().pausePressed) Click("btnPause");
    // The one place the camera key is answered (the race's driver leaves it
    // alone): one press, one switch.
    if (racing::ReadDriveKeys().cameraPressed) Click("btnCamera");
  }
  FocusDefault();
}

namespace {
// The screen of a state and the buttons a player most likely wants there, in
// order of preference (the first one shown and interactable wins).
struct FocusWish {
  ScreenPanelBase* panel = nullptr;
  std::vector<std::string> wanted;
};

FocusWish WishFor(GameState state) {
  switch (state) {
    case GameState::PAUSE_PANEL:
      return {PausePanel::Instance.get(), {"btnResume"}};
    case GameState::OVER_PANEL:
      if (!OverPanel::Instance) return {};
      if (OverPanel::Instance->stage() == OverPanel::Stage::Continue)
        return {OverPanel::Instance.get(), {"btnFree"}};
      if (OverPanel::Instance->stage() == OverPanel::Stage::Results)
        return {OverPanel::Instance.get(), {"btnRestart"}};
      return {};
    case GameState::FIRST_PANEL:
      return {FirstPanel::Instance.get(), {"btnPlay"}};
    case GameState::EXIT_PANEL:
      return {ExitPanel::Instance.get(), {"btnNo"}};
    case GameState::CARS_PANEL:
      return {CarsPanel::Instance.get(),
              {"btnNext", "btnPlayOnce", "btnBuyCarMoney", "btnWatchAdGet"}};
    case GameState::MAP_PANEL: {
      const int current = MapManagerRk::Instance().CurrentMap()->id;
      return {MapPanel::Instance.get(), {"btnMap" + std::to_string(current), "btnNext"}};
    }
    case GameState::MODE_PANEL:
      return {ModePanel::Instance.get(), {"btnPlay"}};
    case GameState::PAINT_PANEL:
      return {PaintPanel::Instance.get(), {"btnColor2", "btnApplyColor"}};
    case GameState::SET_PANEL:
      return {SetPanel::Instance.get(), {"btnClose"}};
    case GameState::ShopCar_Panel:
      return {ShopCarPanel::Instance.get(), {"btnBuy", "btnWatch", "btnClose"}};
    case GameState::Subscribe_Panel:
      return {SubscribePanel::Instance.get(), {"btnBuy", "btnClose"}};
    case GameState::SuperGift_Panel:
      return {SuperGiftPanel::Instance.get(), {"btnBuy", "btnClose"}};
    case GameState::Rate_Panel:
      return {RatePanelRk::Instance.get(), {"btnRate"}};
    default:
      return {};
  }
}
}  // namespace

void ScreenKeys::FocusDefault() {
  platform::EventSystem& events = platform::EventSystem::Get();
  if (ConsentAsking()) {
    // The consent dialog covers everything until it is answered.
    auto* focused = events.focused();
    if (!focused || !focused->gameObject()->transform().IsChildOf(
                        &ads::ConsentUI::consentUI->consentObj->transform()))
      if (auto* go = platform::FindUiObject(*ads::ConsentUI::consentUI->consentObj, "btnConsentYes",
                                            false))
        if (auto* b = go->GetComponent<platform::Button>()) events.SetFocus(b);
    focusState_ = GameState::NONE;
    return;
  }
  const GameState state = GameMgrRk::GameState();
  const bool newScreen = state != focusState_;
  focusState_ = state;
  const FocusWish wish = WishFor(state);
  ScreenPanelBase* panel = wish.panel;
  if (!panel || wish.wanted.empty() || !panel->panelObj) return;
  // A focus the player moved stays while the screen does (the top bar's back
  // button included), as long as it can still be pressed.
  if (auto* focused = events.focused(); !newScreen && focused && focused->IsInteractable() &&
                                        focused->gameObject()->activeInHierarchy())
    return;
  for (const std::string& name : wish.wanted) {
    platform::Button* b = panel->Btn(name);
    if (b && b->IsInteractable() && b->gameObject()->activeInHierarchy()) {
      events.SetFocus(b);
      return;
    }
  }
}

}  // namespace bike

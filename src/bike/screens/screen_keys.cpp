#include "bike/screens/screen_keys.h"

#include "bike/catalogue/game_mgr_rk.h"
#include "bike/screens/over_panel.h"
#include "bike/screens/pause_panel.h"
#include "bike/screens/play_panel.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "racing/drive_keys.h"

namespace bike {

namespace {
bool Click(const char* name) {
  return platform::EventSystem::Get().ClickByName(name);
}
}  // namespace

void ScreenKeys::OnCreated() {
  platform::Ref<ScreenKeys> self = this;
  backListener_ = platform::EventSystem::Get().onBack.AddListener([self] {
    if (self && self->isActiveAndEnabled()) self->Back();
  });
}

void ScreenKeys::OnDestroyed() {
  platform::EventSystem::Get().onBack.RemoveListener(backListener_);
}

void ScreenKeys::Back() {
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
    default:
      break;
  }
}

void ScreenKeys::OnFrame() {
  using platform::Input;
  using platform::Key;
  using platform::PadButton;
  if (GameMgrRk::GameState() == GameState::PLAY_PANEL) {
    if (Input::GetKeyDown(Key::P) || Input::GetPadButtonDown(PadButton::Start)) Click("btnPause");
    // The one place the camera key is answered (the race's driver leaves it
    // alone): one press, one switch.
    if (racing::ReadDriveKeys().cameraPressed) Click("btnCamera");
  }
  FocusDefault();
}

void ScreenKeys::FocusDefault() {
  const char* wanted = nullptr;
  ScreenPanelBase* panel = nullptr;
  switch (GameMgrRk::GameState()) {
    case GameState::PAUSE_PANEL:
      panel = PausePanel::Instance.get();
      wanted = "btnResume";
      break;
    case GameState::OVER_PANEL:
      panel = OverPanel::Instance.get();
      if (panel && OverPanel::Instance->stage() == OverPanel::Stage::Continue) wanted = "btnFree";
      if (panel && OverPanel::Instance->stage() == OverPanel::Stage::Results) wanted = "btnRestart";
      break;
    default:
      break;
  }
  platform::EventSystem& events = platform::EventSystem::Get();
  if (!panel || !wanted) return;
  if (auto* focused = events.focused(); focused && focused->IsInteractable()) {
    // Keep a focus the player moved, as long as it is on this screen.
    if (panel->panelObj &&
        focused->gameObject()->transform().IsChildOf(&panel->panelObj->transform()))
      return;
  }
  if (platform::Button* b = panel->Btn(wanted); b && b->IsInteractable()) events.SetFocus(b);
}

}  // namespace bike

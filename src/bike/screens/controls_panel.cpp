#include "bike/screens/controls_panel.h"

#include "bike/screens/set_panel.h"
#include "platform/ui/event_system.h"

namespace bike {

void ControlsPanel::OnCreated() {
  BasePanel::OnCreated();
  // It stands in for the settings: Back (Escape) presses its own close button,
  // which cancels a capture first.
  gameState = GameState::SET_PANEL;
  relabel_ = std::make_unique<platform::LanguageListener>([this] {
    if (isShown()) Refresh();
  });
  HidePanel();
}

void ControlsPanel::OpenFromSettings() {
  if (!Instance) return;
  if (SetPanel::Instance) SetPanel::Instance->HidePanel();
  Instance->ShowPanel();
}

void ControlsPanel::ShowPanel() {
  ScreenPanelBase::ShowPanel();
  model_.Cancel();
  Refresh();
}

void ControlsPanel::Refresh() {
  for (const auto& [caption, text] : model_.Captions()) SetText(caption, text);
  SetText("txtControlsHint", model_.hint());
}

void ControlsPanel::OnBtnClick(platform::GameObject* obj) {
  ScreenPanelBase::OnBtnClick(obj);
  if (obj->name == "btnClose") {
    if (capturing()) {
      model_.Cancel();
      Refresh();
      return;
    }
    HidePanel();
    if (SetPanel::Instance) SetPanel::Instance->ShowPanel();
    return;
  }
  // Enter and the arrows are keys to bind while a box waits, not a way round
  // the screen.
  if (model_.Press(obj->name) == racing::ControlsScreenModel::Pressed::Capture)
    platform::EventSystem::Get().SetFocus(nullptr);
  Refresh();
}

void ControlsPanel::OnFrame() {
  if (!capturing() || !isShown()) return;
  platform::EventSystem::Get().SetFocus(nullptr);
  if (model_.Poll()) Refresh();
}

}  // namespace bike

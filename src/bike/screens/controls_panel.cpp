#include "bike/screens/controls_panel.h"

#include <string>

#include "bike/screens/set_panel.h"
#include "platform/input/input.h"
#include "platform/time/time.h"
#include "platform/ui/event_system.h"

namespace bike {

namespace {
using racing::Bindings;
using racing::RaceAction;

std::string KeyBox(RaceAction a, int slot) {
  return "btnKey" + std::string(Bindings::ActionName(a)) + std::to_string(slot);
}
std::string PadBox(RaceAction a) {
  return "btnPad" + std::string(Bindings::ActionName(a));
}
std::string Caption(const std::string& box) {
  return box + "Caption";
}

std::string PadCaption(const racing::ActionBinding& b) {
  std::string s;
  for (platform::PadButton p : b.buttons)
    if (p != platform::PadButton::Count) s += (s.empty() ? "" : " ") + Bindings::ButtonName(p);
  if (b.axis.sign != 0) s += (s.empty() ? "" : " ") + Bindings::AxisName(b.axis);
  return s.empty() ? "-" : s;
}
}  // namespace

void ControlsPanel::OnCreated() {
  BasePanel::OnCreated();
  // It stands in for the settings: Back (Escape) presses its own close button,
  // which cancels a capture first.
  gameState = GameState::SET_PANEL;
  HidePanel();
}

void ControlsPanel::OpenFromSettings() {
  if (!Instance) return;
  if (SetPanel::Instance) SetPanel::Instance->HidePanel();
  Instance->ShowPanel();
}

void ControlsPanel::ShowPanel() {
  ScreenPanelBase::ShowPanel();
  EndCapture("");
  Refresh();
}

void ControlsPanel::Refresh() {
  const Bindings& b = Bindings::Current();
  for (RaceAction a : kActions) {
    for (int slot = 0; slot < racing::kSlots; ++slot)
      SetText(Caption(KeyBox(a, slot)), Bindings::KeyName(b.Of(a).keys[slot]));
    SetText(Caption(PadBox(a)), PadCaption(b.Of(a)));
  }
}

void ControlsPanel::StartCapture(RaceAction a, int slot, bool pad) {
  captureAction_ = a;
  captureSlot_ = slot;
  capturePad_ = pad;
  captureFrame_ = platform::Time::frameCount();
  SetText(pad ? Caption(PadBox(a)) : Caption(KeyBox(a, slot)), "...");
  SetText("txtControlsHint", std::string(pad ? "PRESS A PAD BUTTON FOR " : "PRESS A KEY FOR ") +
                                 Bindings::ActionName(a) + "  -  ESC CANCELS");
  // Enter and the arrows are keys to bind now, not a way round the screen.
  platform::EventSystem::Get().SetFocus(nullptr);
}

void ControlsPanel::EndCapture(const std::string& hint) {
  captureAction_ = RaceAction::Count;
  SetText("txtControlsHint", hint.empty() ? "CLICK A BOX, THEN PRESS THE KEY" : hint);
  Refresh();
}

void ControlsPanel::OnBtnClick(platform::GameObject* obj) {
  ScreenPanelBase::OnBtnClick(obj);
  const std::string& name = obj->name;
  if (name == "btnClose") {
    if (capturing()) {
      EndCapture("");
      return;
    }
    HidePanel();
    if (SetPanel::Instance) SetPanel::Instance->ShowPanel();
    return;
  }
  if (capturing()) EndCapture("");
  if (name == "btnReset") {
    Bindings::Current().ResetToDefaults();
    EndCapture("BACK TO THE DEFAULT CONTROLS");
    return;
  }
  for (RaceAction a : kActions) {
    for (int slot = 0; slot < racing::kSlots; ++slot)
      if (name == KeyBox(a, slot)) return StartCapture(a, slot, false);
    if (name == PadBox(a)) return StartCapture(a, 0, true);
  }
}

void ControlsPanel::OnFrame() {
  if (!capturing() || !isShown() || platform::Time::frameCount() == captureFrame_) return;
  platform::EventSystem::Get().SetFocus(nullptr);
  Bindings& b = Bindings::Current();
  const RaceAction a = captureAction_;
  RaceAction gaveUp = RaceAction::Count;
  if (capturePad_) {
    const platform::PadButton button = Bindings::PadButtonDownThisFrame();
    // Pad B is Back: it cancels, as Escape does.
    if (button == platform::PadButton::Count || button == platform::PadButton::B) return;
    gaveUp = b.SetButton(a, captureSlot_, button);
  } else {
    const platform::Key key = Bindings::KeyDownThisFrame();
    if (key == platform::Key::Unknown || key == platform::Key::Escape) return;
    gaveUp = b.SetKey(a, captureSlot_, key);
  }
  EndCapture(gaveUp == RaceAction::Count || gaveUp == a
                 ? std::string(Bindings::ActionName(a)) + " BOUND"
                 : std::string(Bindings::ActionName(a)) + " SWAPPED WITH " +
                       Bindings::ActionName(gaveUp));
}

}  // namespace bike

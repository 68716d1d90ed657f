/*
 * Keeps the keyboard and gamepad focus on a usable button of the top screen, checking every frame,
 * and sends the back key to that screen.
 */
#include "car/screens/screen_keys.h"

#include "car/screens/panel_base.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"

namespace car {

namespace {
// True for root itself as well as for its descendants.
bool Under(const platform::Transform* t, const platform::GameObject* root) {
  for (; t; t = t->parent())
    if (t->gameObject() == root) return true;
  return false;
}
}  // namespace

void ScreenKeys::Back() {
  if (ScreenBase* top = ScreenBase::Top()) top->Back();
}

bool ScreenKeys::FocusDefault() {
  ScreenBase* top = ScreenBase::Top();
  if (!top) return false;
  for (const std::string& name : top->FocusOrder()) {
    platform::Button* b = platform::FindUiByName<platform::Button>(*top->gameObject(), name, false);
    if (b && b->IsInteractable()) {
      platform::EventSystem::Get().SetFocus(b);
      return true;
    }
  }
  return false;
}

void ScreenKeys::OnFrame() {
  ScreenBase* top = ScreenBase::Top();
  const std::string state = top ? top->StateName() : "";
  platform::Selectable* focused = platform::EventSystem::Get().focused();
  const bool lost = !focused || !focused->IsInteractable() ||
                    (top && !Under(focused->transform(), top->gameObject()));
  if (top != focusedFor_ || state != focusedState_ || lost) {
    // The screen and state are remembered only once a button took the focus, so a screen whose
    // buttons are not ready is tried again next frame. With no screen there is nothing to wait
    // for.
    if (FocusDefault() || !top) {
      focusedFor_ = top;
      focusedState_ = state;
    }
  }
}

}  // namespace car

/*
 * Derives an element's state from its flags, press count and focus, and writes the matching colour
 * to a graphic's tint. The state is not stored but worked out on each call, so whatever changes
 * its inputs needs only a later ApplyTint to show.
 */
#include "platform/ui/selectable.h"

#include "platform/core/game_object.h"
#include "platform/ui/event_system.h"

namespace platform {

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  ApplyTint();
}

Selectable::State Selectable::state() const {
  // The order sets the priority: disabled hides a press, and a press hides hover or focus.
  if (!IsInteractable()) return State::Disabled;
  if (pressCount_ > 0) return State::Pressed;
  if (hovered_ || (isFocused() && EventSystem::Get().showFocus())) return State::Highlighted;
  return State::Normal;
}

bool Selectable::isFocused() const {
  return EventSystem::Get().focused() == this;
}

Graphic* Selectable::graphic() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return gameObject() ? gameObject()->GetComponent<Graphic>() : nullptr;
}

void Selectable::ApplyTint() {
  Graphic* g = graphic();
  if (!g) return;
  switch (state()) {
    case State::Normal:
      g->tint = colors.normal;
      break;
    case State::Highlighted:
      g->tint = colors.highlighted;
      break;
    case State::Pressed:
      g->tint = colors.pressed;
      break;
    case State::Disabled:
      g->tint = colors.disabled;
      break;
  }
}

void Selectable::OnPointerDown(const PointerEvent&) {
  ++pressCount_;
  ApplyTint();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  // A release without a counted press must not take the count below 0, or the next press would not
  // show.
  if (pressCount_ > 0) --pressCount_;
  ApplyTint();
}

void Selectable::OnCreated() {
  ApplyTint();
}
// Picks up changes that do not tint by themselves, such as hover and focus.
void Selectable::OnFrame() {
  ApplyTint();
}

void Selectable::OnDisabled() {
  hovered_ = false;
  ApplyTint();
}

}  // namespace platform

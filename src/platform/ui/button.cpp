#include "platform/ui/button.h"

namespace platform {

void Button::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  if (!IsInteractable()) return;
  ++deliveredPresses_;
  onPress.Invoke();
}

void Button::OnPointerUp(const PointerEvent& e) {
  Selectable::OnPointerUp(e);
  if (deliveredPresses_ == 0) return;
  --deliveredPresses_;
  onRelease.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnSubmit() {
  // The keys play the whole tap, in the order a finger would.
  if (!IsInteractable()) return;
  onPress.Invoke();
  onRelease.Invoke();
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace platform

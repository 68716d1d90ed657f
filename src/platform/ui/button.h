#pragma once
// Buttons: press (pointer down), release (pointer up) and click (released over
// the button) events. A button that is not interactable takes no press and no
// click; a press it did take is always followed by its release, even if the
// button is switched off or hidden while held, so that nothing stays held.

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace platform {

class Button : public Selectable {
 public:
  Button() = default;
  Button(const Button& o) : Selectable(o) {}
  Button& operator=(const Button&) = delete;

  UiEvent<> onClick;
  UiEvent<> onPress;
  UiEvent<> onRelease;

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerClick(const PointerEvent& e) override;
  void OnSubmit() override;

 private:
  int deliveredPresses_ = 0;
};

}  // namespace platform

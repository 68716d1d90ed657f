#pragma once
// Selectables: the interactive elements (button, slider, dropdown). They tint
// their graphic by state, can be switched off with interactable, and take part
// in keyboard and gamepad navigation.

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer.h"

namespace platform {

struct ColorBlock {
  Color normal{1, 1, 1, 1};
  Color highlighted{0.93f, 0.93f, 0.93f, 1};
  Color pressed{0.75f, 0.75f, 0.75f, 1};
  Color disabled{0.6f, 0.6f, 0.6f, 0.6f};
};

class Selectable : public Component, public PointerTarget {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };

  Selectable() = default;
  // A copy is not held or hovered, whatever the original was.
  Selectable(const Selectable& o)
      : Component(o),
        PointerTarget(o),
        targetGraphic(o.targetGraphic),
        colors(o.colors),
        navigable(o.navigable),
        interactable_(o.interactable_) {}
  Selectable& operator=(const Selectable&) = delete;

  // The graphic tinted by state: the one on this object unless set.
  Ref<Graphic> targetGraphic;
  ColorBlock colors;
  // Whether keyboard and pad focus can land here (race pedals opt out).
  bool navigable = true;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

  State state() const;
  bool isPressed() const { return pressCount_ > 0; }
  bool isHovered() const { return hovered_; }
  bool isFocused() const;

  // Keyboard and gamepad: confirm on the focused element (Enter, Space, pad A).
  virtual void OnSubmit() {}
  // A direction while focused; true when the element used it itself (a slider
  // moving its value) instead of letting focus move on.
  virtual bool OnMove(MoveDirection) { return false; }

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerEnter(const PointerEvent&) override { hovered_ = true; }
  void OnPointerExit(const PointerEvent&) override { hovered_ = false; }

  void OnCreated() override;
  void OnFrame() override;
  void OnDisabled() override;

  // Re-applies the state tint to the target graphic.
  void ApplyTint();

 protected:
  Graphic* graphic() const;

 private:
  bool interactable_ = true;
  int pressCount_ = 0;  // pointers holding it down (multitouch)
  bool hovered_ = false;
};

}  // namespace platform

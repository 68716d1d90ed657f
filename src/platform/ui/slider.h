#pragma once
// Sliders: a value between minValue and maxValue set by pressing or dragging
// along the slider (left to right), or by left and right while focused. The
// fill and the handle follow the value.

#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace platform {

class Slider : public Selectable {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  // Anchored from the left edge to the value (anchorMax.x = normalized value).
  Ref<RectTransform> fillRect;
  // Anchored at the value (anchorMin.x = anchorMax.x = normalized value).
  Ref<RectTransform> handleRect;
  // What one press of left or right moves, as a share of the range.
  float keyStep = 0.1f;

  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamps (and rounds with wholeNumbers); notifies when the value changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  bool WantsDrag() const override { return true; }
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  bool OnMove(MoveDirection d) override;
  void OnCreated() override;

  // Places the fill and the handle for the current value.
  void UpdateVisuals();

 private:
  void SetFromPointer(Vec2 screen);
  void Set(float v, bool notify);
  float value_ = 0;
};

}  // namespace platform

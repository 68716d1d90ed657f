/*
 * Keeps one value within its range and mirrors it in the anchors of the fill and the handle.
 * Pointer, keyboard and direct calls all end in Set, which limits the value, moves the visuals and
 * then notifies.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"

namespace platform {

float Slider::normalizedValue() const {
  // An empty range would divide by 0.
  if (maxValue == minValue) return 0;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
  SetValue(minValue + (maxValue - minValue) * n);
}
void Slider::SetValue(float v) {
  Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
  Set(v, false);
}

void Slider::Set(float v, bool notify) {
  // Sorted because std::clamp needs its low bound first, and minValue may be the larger one.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  const bool changed = v != value_;
  value_ = v;
  // Comes before the notification, so listeners find the fill and handle already in place.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  if (RectTransform* f = fillRect.get()) {
    f->anchorMin.x = 0;
    f->anchorMax.x = n;
  }
  if (RectTransform* h = handleRect.get()) h->anchorMin.x = h->anchorMax.x = n;
}

void Slider::SetFromPointer(Vec2 screen) {
  auto* rt = gameObject()->GetComponent<RectTransform>();
  if (!rt) return;
  const UiFrame frame = rt->ScreenFrame();
  const auto local = frame.ToLocal(screen);
  if (!local || frame.rect.width <= 0) return;
  // Local x is measured from the pivot: with a width of 200 and a centred pivot the left edge is
  // -100, so x = 50 gives 150 / 200 = 0.75.
  SetNormalizedValue(std::clamp((local->x - frame.rect.x) / frame.rect.width, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

bool Slider::OnMove(MoveDirection d) {
  if (d != MoveDirection::Left && d != MoveDirection::Right) return false;
  if (!IsInteractable()) return false;
  float step = (maxValue - minValue) * keyStep;
  // Without the minimum of 1, a range of 0 to 3 with keyStep 0.1 would round 0.3 to 0 and never
  // move.
  if (wholeNumbers) step = std::max(1.0f, std::round(step));
  SetValue(value_ + (d == MoveDirection::Right ? step : -step));
  return true;
}

void Slider::OnCreated() {
  Selectable::OnCreated();
  // Brings the starting value into the range and places the visuals without calling listeners.
  SetValueWithoutNotify(value_);
}

}  // namespace platform

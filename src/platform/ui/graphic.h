#pragma once
// Graphics: the UI elements that draw something and that the pointer can hit.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/rect_transform.h"

namespace platform {

struct UiDrawList;

// What a graphic needs to draw itself this frame.
struct UiPaint {
  UiDrawList& list;
  const UiFrame& frame;
  float alpha = 1;  // multiplies every colour (reserved for group fades)
};

class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  // Whether the pointer can hit this graphic (texts and decorations usually not).
  bool raycastTarget = true;

  // Multiplied into color when drawn; set by a button's state (hover, press,
  // disabled) so that tweens of color are not fought over.
  Color tint{1, 1, 1, 1};

  Color DrawColor() const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
  }
  void SetAlpha(float a) { color.a = a; }

  virtual void Paint(UiPaint& paint) const = 0;
  // Whether a point in the element's own space hits it (its rectangle by default).
  virtual bool HitTest(const UiFrame& frame, Vec2 localPoint) const {
    return frame.rect.Contains(localPoint);
  }
};

}  // namespace platform

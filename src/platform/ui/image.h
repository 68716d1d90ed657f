#pragma once
// Images: a sprite (or a plain colour) stretched, nine-sliced or partly filled
// over the element's rectangle.

#include <memory>

#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace platform {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the
  // bottom, 1 from the top. Radial360: 0 starts at the bottom, 1 left, 2 top,
  // 3 right.
  using FillOrigin = int;

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  // Without a sprite, corners are rounded by this radius in canvas units (0
  // square; below 0 rounded on buttons and other selectables only), so that
  // plain panels and buttons look finished.
  float cornerRadius = -1;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);

  void Paint(UiPaint& paint) const override;

 private:
  float fillAmount_ = 1;
};

}  // namespace platform

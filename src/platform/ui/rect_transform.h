#pragma once
// Rect transforms: where a UI element sits inside its parent's rectangle.
//
// Units are canvas units (the canvas maps them to pixels, see canvas.h), y up.
// The element's pivot sits at the anchor reference point plus anchoredPosition,
// and anchoredPosition is the object's Transform local position (x, y): a tween
// of the local position moves the element, and the Transform's local scale and
// z rotation scale and turn it about its pivot, children included.
//
// An object under a canvas without a RectTransform fills its parent's rectangle
// (a plain grouping object), offset by its local position.

#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

class Canvas;

// An axis-aligned rectangle: min corner and size.
struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
};

// 2D affine map from an element's own space to screen pixels (origin top left,
// y down).
struct UiFrame {
  glm::mat3 toScreen{1.0f};
  UiRect rect;  // in the element's own space: origin at its pivot
  Vec2 ToScreen(Vec2 local) const {
    const glm::vec3 p = toScreen * glm::vec3(local, 1.0f);
    return {p.x, p.y};
  }
  // Null when the map cannot be inverted (a scale of 0).
  std::optional<Vec2> ToLocal(Vec2 screen) const;
  // The rectangle's corners on screen, clockwise from the top left.
  void Corners(Vec2 out[4]) const;
  // The screen-space bounding box of the rectangle.
  UiRect ScreenBounds() const;
};

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};

  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);

  // Convenience set-ups for layouts.
  // A fixed-size element anchored at one point of its parent (0..1 each axis).
  void Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f});
  // Fills the parent, inset by the given margins (left, bottom, right, top).
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  // The element's rectangle in its own space, for the current screen size.
  UiRect rect() const;
  // Where the element is on the screen now (Application's screen size); the
  // identity frame when the element is under no canvas.
  UiFrame ScreenFrame() const;
  // The element's rectangle on screen, axis-aligned bounds.
  UiRect ScreenRect() const { return ScreenFrame().ScreenBounds(); }
  // A screen point in the element's own space (null for a zero scale).
  std::optional<Vec2> ScreenToLocal(Vec2 screen) const { return ScreenFrame().ToLocal(screen); }

  // The nearest canvas above (or on) this object, or null.
  Canvas* canvas() const;
};

// The layout of one object inside its parent's frame. Used by the canvas walk
// and by look-ups of a single element. A screen directly under a top-level
// canvas is laid out in the canvas's frame for that screen's UI scale.
UiFrame ChildFrame(const UiFrame& parent, const GameObject& child);
// The frame a child grown by ratio is laid out in: the same rectangle on
// screen, in units ratio times as large, so that the child keeps its anchor
// point and its offset and size grow about it.
UiFrame GrownFrame(const UiFrame& parent, float ratio);
// The same as it rests: without the object's own scale and rotation, and
// without the screen's UI scale (the canvas measures layouts with it).
UiFrame RestChildFrame(const UiFrame& parent, const GameObject& child);
// The frame of any object under a canvas for a screen size; nullopt when the
// object is under no canvas.
std::optional<UiFrame> ComputeFrame(const GameObject& go, int screenWidth, int screenHeight);

}  // namespace platform

#pragma once
// Pointer events: what a press, a release, a click or a drag tells the element
// under the pointer. Any component can take them by also deriving from
// PointerTarget; the event system sends them to the nearest target at or above
// the graphic that was hit.

#include "platform/core/math.h"

namespace platform {

class GameObject;

// A keyboard or gamepad direction.
enum class MoveDirection { Left, Right, Up, Down };

struct PointerEvent {
  // -1 the mouse, touch ids as the device gives them, and ids from
  // EventSystem::kFirstNamedPointer up for the named presses of tests,
  // scripts and the autopilot.
  int pointerId = -1;
  Vec2 position{0, 0};            // screen pixels, origin top left
  Vec2 delta{0, 0};               // since the previous event of this pointer
  Vec2 pressPosition{0, 0};       // where the press began
  GameObject* pressed = nullptr;  // the object that received the press
};

class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  // Sent to the object that received the press, wherever the pointer is now.
  virtual void OnPointerUp(const PointerEvent&) {}
  // Released over the same object that received the press.
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  // Drags begin once a held pointer has moved a few pixels, and only on a
  // target that wants them.
  virtual bool WantsDrag() const { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

// A component that handles drags (a spin control, a steering wheel).
class DragHandler : public PointerTarget {
 public:
  bool WantsDrag() const override { return true; }
};

}  // namespace platform

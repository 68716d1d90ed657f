#pragma once
// The event system: turns pointer, keyboard and gamepad input into UI events.
//
// Pointers: the mouse and every touch are separate pointers, so that one finger
// can hold the throttle while another steers. A press goes to the topmost
// raycast target under the pointer (the canvas with the higher sort order
// first, then the later drawn element), handed to the nearest PointerTarget at
// or above it; its release goes to the same target, and a release over that
// target is also a click.
//
// Keyboard and gamepad: arrows, the d-pad or the left stick move the focus to
// the nearest interactable selectable in that direction (only elements that a
// pointer could reach, so a popup keeps the focus to itself); Enter, Space or
// pad A click the focused element; Escape or pad B send "back". The focused
// element is outlined while the keyboard or pad is in use.
//
// Named presses (tests, --script, the autopilot) go through the same pointer
// path at the centre of the named element, so they meet the same covering
// popups, interactable flags and event order as a player's finger.
//
// It runs as an engine module at the start of each frame, before any frame
// hook, and needs no window. The window must not also feed the mouse events
// that the system makes up from touches, or every tap would press twice.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/hook.h"
#include "platform/core/object.h"
#include "platform/ui/pointer.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace platform {

class Canvas;
class Graphic;
class Text;

// What is under a screen point.
struct UiHit {
  Graphic* graphic = nullptr;   // the topmost raycast target
  Component* target = nullptr;  // the PointerTarget that takes it (null: none)
  PointerTarget* handler() const;
};

struct TextReport {
  std::string path;  // names from the canvas down, joined with '/'
  std::string name;
  std::string text;
};

class EventSystem : public EngineModule {
 public:
  static EventSystem& Get();

  // "Back" (Escape, pad B, the Android back button as the window maps it).
  UiEvent<> onBack;

  // Every press, release and click an element is given (by a pointer, the
  // keys' submit, a script or the autopilot), told by the element's name, and
  // every "back": what a recording of the player's choices needs. Named
  // presses tell their own name once, not their pointer's events.
  enum class Action { Press, Release, Click, Back };
  static inline Hook<void(Action, const std::string&)> actionTaken;

  // --- hit testing -------------------------------------------------------------
  UiHit HitTest(Vec2 screen) const;
  // The same, with the screen size given (Application's otherwise).
  UiHit HitTest(Vec2 screen, int screenWidth, int screenHeight) const;

  // --- focus -------------------------------------------------------------------
  Selectable* focused() const { return focused_.get(); }
  void SetFocus(Selectable* s);
  // Whether the focus outline is shown (the keyboard or pad was used last).
  bool showFocus() const { return showFocus_; }
  void Navigate(MoveDirection d);
  void Submit();
  void Back() {
    actionTaken(Action::Back, std::string());
    onBack.Invoke();
  }

  // --- named presses -----------------------------------------------------------
  // Find the first active object with that name under root (depth first) and
  // press, release or click it at its centre. False, with a log line, when the
  // name is not found, inactive, not interactable, or covered by something else.
  bool PressByName(GameObject& root, std::string_view name);
  bool ReleaseByName(GameObject& root, std::string_view name);
  bool ClickByName(GameObject& root, std::string_view name);
  // The same on every active root canvas.
  bool PressByName(std::string_view name);
  bool ReleaseByName(std::string_view name);
  bool ClickByName(std::string_view name);
  // Releases every named press still held.
  void ReleaseAllNamed();

  // Drags a pointer from one screen point to another in the given number of
  // moves (for drag controls in tests and scripts).
  void DragScreen(Vec2 from, Vec2 to, int steps = 5);

  // --- reports -----------------------------------------------------------------
  // Every active, enabled text under an active root canvas, in drawing order.
  std::vector<TextReport> ActiveTexts() const;

  // --- engine module -----------------------------------------------------------
  void OnFrameBegin() override;

  // The pixel distance a held pointer moves before a drag begins.
  float dragThreshold = 8;
  // Arrows, pad and confirm keys drive the focus; a race that steers with the
  // arrows switches this off while it runs ("back" keeps working).
  bool navigationEnabled = true;
  // The player's own pointers and keys reach the screens; a replay turns
  // them off while it plays the recorded presses (named presses still work).
  bool liveInput = true;
  // Ids of the named presses (far above any touch id a device gives).
  static constexpr int kFirstNamedPointer = 1'000'000'000;

  // Makes sure the module is registered with the engine (canvases call it).
  void EnsureRegistered();
  // Forgets every pointer and the focus and turns navigation back on (scene
  // tests that start over).
  void Reset();

  // Pointer entry points, used by the input pass and the named presses.
  void PointerDown(int pointerId, Vec2 screen);
  void PointerMove(int pointerId, Vec2 screen);
  void PointerUp(int pointerId, Vec2 screen);

 private:
  struct Pointer {
    int id = 0;
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    Ref<Component> pressed;     // the target that received the press
    Ref<Component> dragTarget;  // takes the drag once the pointer has moved enough
    bool dragStarted = false;
  };
  EventSystem() = default;
  Pointer* Find(int id);
  void ReadPointers();
  void ReadNavigation();
  void UpdateHover();
  void DropDeadPresses();
  bool Named(GameObject* root, std::string_view name, int action);
  PointerEvent MakeEvent(const Pointer& p, Vec2 delta) const;
  void ReleaseTarget(Pointer& p);
  std::vector<Selectable*> NavigationCandidates() const;

  std::vector<Pointer> pointers_;
  Ref<Selectable> focused_;
  bool showFocus_ = false;
  Ref<Component> hovered_;
  bool mouseSeen_ = false;  // a mouse has moved or pressed since the start (or Reset)
  std::vector<std::pair<std::string, int>> namedPointers_;
  int nextNamedPointer_ = kFirstNamedPointer;
  float navRepeatTimer_ = 0;
  int lastNavDir_ = -1;
  bool registered_ = false;
};

// First object with that name under root, depth first, root included;
// inactive objects too when asked.
GameObject* FindUiObject(GameObject& root, std::string_view name, bool includeInactive = true);

// First component of type T on an object with that name under root.
template <class T>
T* FindUiByName(GameObject& root, std::string_view name, bool includeInactive = true) {
  if (!includeInactive && !root.activeInHierarchy()) return nullptr;
  if (root.name == name)
    if (T* t = root.GetComponent<T>()) return t;
  for (Transform* child : root.transform().children())
    if (T* t = FindUiByName<T>(*child->gameObject(), name, includeInactive)) return t;
  return nullptr;
}

}  // namespace platform

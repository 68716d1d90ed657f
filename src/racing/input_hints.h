#pragma once
// What the race HUD offers for the controls, following the last input the
// player used: the phone's on-screen pedals, wheel and arrows while a mouse
// or a finger drives the game; a legend of the bound keys, or of the pad's
// buttons, once the keyboard or a pad does. A press, click or touch anywhere
// in the game counts (the menus too), so a race started from the keyboard
// opens with the key legend.
//
//   // in a HUD layout: what only a touch screen needs, and where the legend goes
//   auto* hints = root->AddComponent<racing::InputHintsHud>();
//   hints->touchOnly = {"btnThrottle", "btnBrake", "btnSteerLeft", "btnSteerRight"};
//   hints->legend = Label(box, "txtControlsLegend", ...);
//   hints->legendBox = box;

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/i18n/language.h"
#include "racing/bindings.h"

namespace platform {
class Text;
}

namespace racing {

enum class InputDevice { Pointer, Keyboard, Pad };

class InputHints {
 public:
  // The device of the last press, click or touch (Pointer until one); from
  // the first call on it follows the input every frame.
  static InputDevice Last();
  // Reads this frame's input (the engine does this each frame once Last or
  // Follow was called); a test may call it after injecting input.
  static void Observe();
  static void Follow();
  static void Forget();  // back to Pointer (a new run, a test)

  // The legend for a device: one line per action, "GAS  Up / W", from the
  // player's bindings. Empty for the pointer.
  static std::string Legend(InputDevice device);
};

// What a phone has and a desktop may not: a touch screen and a tilt sensor.
// On a desktop window without a touch screen the settings for them say what
// stands in: the on-screen buttons are the mouse's, tilt is Q and E (or the
// stick). A headless run (no window) and a phone show the plain captions.
bool DesktopWithoutTouch();
// The steering choice's caption for tilt: "TILT", or "TILT (Q / E)".
std::string TiltChoiceLabel();

// Hides the touch-only controls and shows the legend while the keyboard or a
// pad is in use, and brings them back at the first click or touch.
class InputHintsHud : public platform::Component {
 public:
  std::vector<std::string> touchOnly;  // object names under this one
  platform::Ref<platform::Text> legend;
  platform::Ref<platform::GameObject> legendBox;  // shown with the legend (its backing)

  void OnStart() override;
  void OnLateFrame() override;

 private:
  void Show(InputDevice device);
  InputDevice shown_ = InputDevice::Pointer;
  bool first_ = true;
  std::unique_ptr<platform::LanguageListener> relabel_;
};

}  // namespace racing

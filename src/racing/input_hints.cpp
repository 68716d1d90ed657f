#include "racing/input_hints.h"

#include <algorithm>
#include <cmath>

#include "platform/app/application.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/i18n/translate.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "platform/window/window.h"

namespace racing {

namespace {
using platform::Input;

// A stick or trigger this far over counts as using the pad; a resting stick's
// drift does not.
constexpr float kPadMoved = 0.5f;

struct HintsModule : platform::EngineModule {
  InputDevice last = InputDevice::Pointer;
  // Before the game's own frame: its HUD shows this frame's device.
  void OnFrameBegin() override { InputHints::Observe(); }
};
HintsModule& M() {
  static HintsModule m;
  return m;
}

bool AnyKeyDown() {
  for (int k = 1; k < static_cast<int>(platform::Key::Count); ++k)
    if (Input::GetKeyDown(static_cast<platform::Key>(k))) return true;
  return false;
}

bool AnyPadInput() {
  if (!Input::gamepadConnected()) return false;
  for (int b = 0; b < static_cast<int>(platform::PadButton::Count); ++b)
    if (Input::GetPadButtonDown(static_cast<platform::PadButton>(b))) return true;
  for (int a = 0; a < static_cast<int>(platform::PadAxis::Count); ++a)
    if (std::abs(Input::GetPadAxis(static_cast<platform::PadAxis>(a))) > kPadMoved) return true;
  return false;
}

bool AnyPointerPress() {
  for (int b = 0; b < 3; ++b)
    if (Input::GetMouseButtonDown(b)) return true;
  for (const platform::Touch& t : Input::touches())
    if (t.phase == platform::Touch::Phase::Began) return true;
  return false;
}

std::string Keys(const ActionBinding& b) {
  std::string s;
  for (platform::Key k : b.keys)
    if (k != platform::Key::Unknown) s += (s.empty() ? "" : " / ") + Bindings::KeyLabel(k);
  return s.empty() ? "-" : s;
}

std::string Buttons(const ActionBinding& b) {
  std::string s;
  if (b.axis.sign != 0) s = Bindings::AxisLabel(b.axis);
  for (platform::PadButton p : b.buttons)
    if (p != platform::PadButton::Count) s += (s.empty() ? "" : " / ") + Bindings::ButtonLabel(p);
  return s.empty() ? "-" : s;
}
}  // namespace

bool DesktopWithoutTouch() {
  return platform::Application::platform() == platform::RuntimePlatform::Desktop &&
         platform::Window::isOpen() && !platform::Window::hasTouchScreen();
}

std::string TiltChoiceLabel() {
  // TRANSLATORS: steering by tilting the phone; on a desktop Q and E stand in for it
  if (DesktopWithoutTouch()) return platform::Tr("TILT (Q / E)");
  // TRANSLATORS: steering by tilting the phone
  return platform::Tr("TILT");
}

InputDevice InputHints::Last() {
  Follow();
  return M().last;
}

void InputHints::Follow() {
  auto& modules = platform::Engine::Get().modules();
  if (std::find(modules.begin(), modules.end(), &M()) != modules.end()) return;
  // A new engine is a new run: it starts on the pointer, as the phone does.
  platform::Engine::Get().AddModule(&M());
  M().last = InputDevice::Pointer;
}

void InputHints::Forget() {
  M().last = InputDevice::Pointer;
}

void InputHints::Observe() {
  // A click counts over a key held from before: the last thing pressed wins.
  if (AnyPointerPress())
    M().last = InputDevice::Pointer;
  else if (AnyPadInput())
    M().last = InputDevice::Pad;
  else if (AnyKeyDown())
    M().last = InputDevice::Keyboard;
}

std::string InputHints::Legend(InputDevice device) {
  if (device == InputDevice::Pointer) return "";
  const Bindings& b = Bindings::Current();
  static constexpr RaceAction kRows[] = {RaceAction::Gas,  RaceAction::Brake, RaceAction::Nitro,
                                         RaceAction::Left, RaceAction::Right, RaceAction::Pause};
  std::string out;
  for (RaceAction action : kRows) {
    const ActionBinding& a = b.Of(action);
    std::string what = device == InputDevice::Keyboard ? Keys(a) : Buttons(a);
    // Escape always pauses too (it is never bound, so no binding names it).
    if (action == RaceAction::Pause && device == InputDevice::Keyboard) {
      const std::string esc = Bindings::KeyLabel(platform::Key::Escape);
      what = what == "-" ? esc : esc + " / " + what;
    }
    out += (out.empty() ? "" : "\n") + Bindings::ActionLabel(action) + "   " + what;
  }
  return out;
}

void InputHintsHud::OnStart() {
  InputHints::Follow();
  Show(InputHints::Last());
  // A language chosen in the pause menu's settings shows in the legend on the way back.
  relabel_ = std::make_unique<platform::LanguageListener>([this] { first_ = true; });
}

void InputHintsHud::OnLateFrame() {
  const InputDevice now = InputHints::Last();
  if (now != shown_ || first_) Show(now);
}

void InputHintsHud::Show(InputDevice device) {
  first_ = false;
  shown_ = device;
  const bool touch = device == InputDevice::Pointer;
  for (const std::string& name : touchOnly)
    if (platform::GameObject* go = platform::FindUiObject(*gameObject(), name))
      if (go->activeSelf() != touch) go->SetActive(touch);
  if (platform::Text* text = legend.get()) text->SetText(InputHints::Legend(device));
  if (platform::GameObject* box = legendBox.get())
    if (box->activeSelf() == touch) box->SetActive(!touch);
}

}  // namespace racing

#pragma once
// Input state, built from events: the desktop window feeds SDL's events in,
// tests, scripts and the autopilot inject the same events. State for "down
// this frame" / "up this frame" covers the events since the previous frame.

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace platform {

enum class Key {
  Unknown,
  Left,
  Right,
  Up,
  Down,
  Space,
  Enter,
  Escape,
  Backspace,
  Tab,
  LeftShift,
  RightShift,
  LeftCtrl,
  RightCtrl,
  LeftAlt,
  RightAlt,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count
};

enum class PadButton {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count
};
enum class PadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

struct Touch {
  int id = 0;
  Vec2 position{0, 0};  // window pixels, origin top left
  enum class Phase { Began, Moved, Stationary, Ended } phase = Phase::Began;
};

class Input {
 public:
  // --- reading ---------------------------------------------------------------
  static bool GetKey(Key k);
  static bool GetKeyDown(Key k);
  static bool GetKeyUp(Key k);
  static Vec2 mousePosition();             // window pixels, origin top left
  static bool GetMouseButton(int button);  // 0 left, 1 right, 2 middle
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static float mouseWheel();
  static const std::vector<Touch>& touches();
  static bool gamepadConnected();
  static bool GetPadButton(PadButton b);
  static bool GetPadButtonDown(PadButton b);
  static float GetPadAxis(PadAxis a);  // sticks -1..1 (dead zone applied), triggers 0..1
  // Device tilt: the accelerometer's x, -1 (left) .. 1 (right). On the desktop
  // simulated from the left stick, or from the Q and E keys.
  static float tiltX();
  // Text typed this frame (UTF-8).
  static const std::string& textInput();

  // --- feeding (window backend, tests, scripts, autopilot) --------------------
  static void InjectKey(Key k, bool down);
  static void InjectMouseMove(Vec2 position);
  static void InjectMouseButton(int button, bool down);
  static void InjectMouseWheel(float delta);
  static void InjectTouch(int id, Vec2 position, Touch::Phase phase);
  static void InjectPadConnected(bool connected);
  static void InjectPadButton(PadButton b, bool down);
  static void InjectPadAxis(PadAxis a, float value);
  static void InjectTilt(float x);  // overrides the simulation until ClearTilt
  static void ClearTilt();
  static void InjectText(const std::string& utf8);
  // Run by the engine at the end of each frame: the "this frame" edges of
  // the events injected before it end here.
  static void EndFrame();
  static void Reset();
};

}  // namespace platform

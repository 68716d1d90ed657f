#include "platform/input/input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>

#include "platform/core/engine_internal.h"
#include "platform/time/time.h"

namespace platform {
namespace {

constexpr int kMouseButtons = 3;
// Stick travel below this reads as rest; worn sticks drift by about this much.
constexpr float kStickDeadZone = 0.15f;
// The simulated tilt at full stick or a held key. Steering reaches full lock
// at an accelerometer reading of 0.2, so this leaves a little travel to spare
// without making the stick twitchy.
constexpr float kSimulatedFullTilt = 0.25f;
// How fast key tilt follows the keys (per second, exponential).
constexpr float kKeyTiltRate = 10.0f;

struct ButtonSet {
  template <std::size_t N>
  struct Bits {
    std::bitset<N> held, down, up;
    void Set(std::size_t i, bool isDown) {
      if (i >= N) return;
      if (isDown && !held[i]) down[i] = true;
      if (!isDown && held[i]) up[i] = true;
      held[i] = isDown;
    }
    void EndFrame() {
      down.reset();
      up.reset();
    }
    void Reset() {
      held.reset();
      EndFrame();
    }
  };
};

struct InputState {
  ButtonSet::Bits<static_cast<std::size_t>(Key::Count)> keys;
  ButtonSet::Bits<kMouseButtons> mouse;
  ButtonSet::Bits<static_cast<std::size_t>(PadButton::Count)> pad;
  std::array<float, static_cast<std::size_t>(PadAxis::Count)> axes{};
  Vec2 mousePosition{0, 0};
  float wheel = 0;
  std::vector<Touch> touches;
  bool padConnected = false;
  bool tiltOverridden = false;
  float tiltOverride = 0;
  float keyTilt = 0;
  std::string text;
};

// Constant-initialised, so that it is ready before any code runs and the game's
// hundreds of key reads a frame pay no first-use check.
constinit InputState state;
InputState& State() {
  return state;
}

std::size_t Index(Key k) {
  return static_cast<std::size_t>(k);
}
std::size_t Index(PadButton b) {
  return static_cast<std::size_t>(b);
}

float ApplyDeadZone(float v) {
  v = std::clamp(v, -1.0f, 1.0f);
  const float magnitude = std::fabs(v);
  if (magnitude < kStickDeadZone) return 0;
  // Rescaled so that output starts at 0 at the dead zone's edge, not with a jump.
  return std::copysign((magnitude - kStickDeadZone) / (1 - kStickDeadZone), v);
}

bool IsTrigger(PadAxis a) {
  return a == PadAxis::TriggerLeft || a == PadAxis::TriggerRight;
}

// The edges of a frame's events end with the frame, after everything else in it.
[[maybe_unused]] const bool kWired = [] {
  detail::AddStageWork(detail::Stage::FrameEnd, &Input::EndFrame);
  return true;
}();

}  // namespace

bool Input::GetKey(Key k) {
  return State().keys.held[Index(k)];
}
bool Input::GetKeyDown(Key k) {
  return State().keys.down[Index(k)];
}
bool Input::GetKeyUp(Key k) {
  return State().keys.up[Index(k)];
}
Vec2 Input::mousePosition() {
  return State().mousePosition;
}

bool Input::GetMouseButton(int button) {
  return button >= 0 && button < kMouseButtons && State().mouse.held[button];
}
bool Input::GetMouseButtonDown(int button) {
  return button >= 0 && button < kMouseButtons && State().mouse.down[button];
}
bool Input::GetMouseButtonUp(int button) {
  return button >= 0 && button < kMouseButtons && State().mouse.up[button];
}
float Input::mouseWheel() {
  return State().wheel;
}
const std::vector<Touch>& Input::touches() {
  return State().touches;
}
bool Input::gamepadConnected() {
  return State().padConnected;
}
bool Input::GetPadButton(PadButton b) {
  return State().pad.held[Index(b)];
}
bool Input::GetPadButtonDown(PadButton b) {
  return State().pad.down[Index(b)];
}

float Input::GetPadAxis(PadAxis a) {
  const auto i = static_cast<std::size_t>(a);
  return i < State().axes.size() ? State().axes[i] : 0;
}

float Input::tiltX() {
  const InputState& s = State();
  if (s.tiltOverridden) return s.tiltOverride;
  const float stick = GetPadAxis(PadAxis::LeftX);
  if (s.padConnected && stick != 0) return stick * kSimulatedFullTilt;
  return s.keyTilt;
}

const std::string& Input::textInput() {
  return State().text;
}

void Input::InjectKey(Key k, bool down) {
  if (k == Key::Unknown || k == Key::Count) return;
  State().keys.Set(Index(k), down);
}

void Input::InjectMouseMove(Vec2 position) {
  State().mousePosition = position;
}

void Input::InjectMouseButton(int button, bool down) {
  if (button < 0 || button >= kMouseButtons) return;
  State().mouse.Set(static_cast<std::size_t>(button), down);
}

void Input::InjectMouseWheel(float delta) {
  State().wheel += delta;
}

void Input::InjectTouch(int id, Vec2 position, Touch::Phase phase) {
  auto& touches = State().touches;
  auto it =
      std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.id == id; });
  if (it == touches.end()) {
    // A finger first seen moving or lifting still began this frame.
    if (phase == Touch::Phase::Ended) {
      touches.push_back({id, position, Touch::Phase::Ended});
      return;
    }
    touches.push_back({id, position, Touch::Phase::Began});
    return;
  }
  it->position = position;
  // A touch that began this frame keeps reporting Began until the frame ends,
  // so a tap shorter than a frame is not lost; Ended always wins.
  if (phase == Touch::Phase::Ended || it->phase != Touch::Phase::Began) it->phase = phase;
}

void Input::InjectPadConnected(bool connected) {
  InputState& s = State();
  s.padConnected = connected;
  if (!connected) {
    // Held buttons of a pad that went away must not stay held.
    for (std::size_t i = 0; i < static_cast<std::size_t>(PadButton::Count); ++i)
      s.pad.Set(i, false);
    s.axes.fill(0);
  }
}

void Input::InjectPadButton(PadButton b, bool down) {
  if (b == PadButton::Count) return;
  State().pad.Set(Index(b), down);
}

void Input::InjectPadAxis(PadAxis a, float value) {
  const auto i = static_cast<std::size_t>(a);
  if (i >= State().axes.size()) return;
  State().axes[i] = IsTrigger(a) ? std::clamp(value, 0.0f, 1.0f) : ApplyDeadZone(value);
}

void Input::InjectTilt(float x) {
  State().tiltOverridden = true;
  State().tiltOverride = std::clamp(x, -1.0f, 1.0f);
}

void Input::ClearTilt() {
  State().tiltOverridden = false;
}

void Input::InjectText(const std::string& utf8) {
  State().text += utf8;
}

void Input::EndFrame() {
  InputState& s = State();
  s.keys.EndFrame();
  s.mouse.EndFrame();
  s.pad.EndFrame();
  s.wheel = 0;
  s.text.clear();
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
  for (Touch& t : s.touches) t.phase = Touch::Phase::Stationary;

  const float target =
      ((s.keys.held[Index(Key::E)] ? 1.0f : 0.0f) - (s.keys.held[Index(Key::Q)] ? 1.0f : 0.0f)) *
      kSimulatedFullTilt;
  const float dt = std::max(0.0f, Time::unscaledDeltaTime());
  const float blend = 1.0f - std::exp(-kKeyTiltRate * dt);
  s.keyTilt += (target - s.keyTilt) * blend;
  if (std::fabs(target - s.keyTilt) < 1e-4f) s.keyTilt = target;
}

void Input::Reset() {
  State() = InputState{};
}

}  // namespace platform

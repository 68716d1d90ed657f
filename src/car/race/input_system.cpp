#include "car/race/input_system.h"

#include <algorithm>

#include "car/race/game_controller.h"
#include "car/race/game_play.h"
#include "car/race/line_car_control.h"
#include "car/race/race_context.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/input/input.h"
#include "platform/time/time.h"
#include "racing/drive_keys.h"
#include "racing/replay/replay_session.h"
#include "racing/steering_wheel_control.h"

namespace car {

namespace {
using platform::Lerp;
// Mouse pixels of sideways drag that turn the wheel to full lock.
constexpr float kMouseFullLock = 240;
}  // namespace

void InputSystem::OnCreated() {
  Instance = this;
}

void InputSystem::OnStart() {
  controllType = InputType::Mobile;
  SwitchController(static_cast<int>(CarRace().control));
}

void InputSystem::OnDisabled() {
  if (tilting_) platform::Input::ClearTilt();
  tilting_ = false;
}

void InputSystem::SwitchController(int i) {
  sWheelControl = accelInput = arrowInput = false;
  for (auto* overlay : {gControll.get(), aControll.get(), wControll.get()})
    if (overlay) overlay->SetActive(false);
  switch (i) {
    case 0:
      accelInput = true;
      if (gControll) gControll->SetActive(true);
      break;
    case 1:
      arrowInput = true;
      if (aControll) aControll->SetActive(true);
      break;
    case 2:
      sWheelControl = true;
      if (wControll) wControll->SetActive(true);
      break;
    default:
      arrowInput = true;  // an unknown stored scheme plays with the arrows
      break;
  }
  if (LineCarControl* car = lineCarControl.get()) car->wheelControl = sWheelControl;
}

void InputSystem::Accel(bool state) {
  speerInput = state ? 1.0f : 0.0f;
}

void InputSystem::Brake(bool state) {
  handBrake = state ? 1 : 0;
  if (LineCarControl* car = lineCarControl.get()) car->OnBrakeSkid(state);
}

void InputSystem::OverUpdate() {
  if (LineCarControl* car = lineCarControl.get())
    car->Move(0, speerInput, static_cast<float>(handBrake));
}

void InputSystem::SteerRelease() {
  if (controllType == InputType::Mobile) steerInput = 0;
}

void InputSystem::NoBrake(float dt) {
  if (speerInput != 0) {
    accelTimer += dt;
  } else {
    accelTimer = 0;
  }
  RaceContext& c = CarRace();
  if (!c.earnAchievement) return;
  static constexpr float kTiers[] = {20, 50, 90};
  for (int tier = 1; tier <= 3; ++tier) {
    if (accelTimer <= kTiers[tier - 1]) break;
    // Each tier is asked of the profile once: this runs every frame.
    if (noBrakeDone_[tier - 1]) continue;
    noBrakeDone_[tier - 1] = true;
    const std::string key = AchievementKey("No Brake", tier);
    if (!(c.achievementEarned && c.achievementEarned(key))) c.earnAchievement(key);
  }
}

void InputSystem::OnFrame() {
  const float dt = platform::Time::deltaTime();
  if (desktopControls) Desktop(platform::Time::unscaledDeltaTime());
  NoBrake(dt);
  if (accelInput) {
    steerInput = std::clamp(platform::Input::tiltX() * 5, -1.0f, 1.0f);
  } else if (sWheelControl) {
    FollowScreenWheel();
    steerInput = std::clamp(wheelValue, -1.0f, 1.0f);
  } else if (arrowInput) {
    if (left) steerInput = std::clamp(steerInput - 5 * dt, -1.0f, 0.0f);
    if (right) steerInput = std::clamp(steerInput + 5 * dt, 0.0f, 1.0f);
    if (!left && !right) steerInput = Lerp(steerInput, 0, 5 * dt);
  }
}

// The screen's wheel and the keys (or the autopilot) share wheelValue. A
// finger on the wheel rules, and after it lets go the value follows the wheel
// springing back until it is centred or a key steers; otherwise the drawn
// wheel shows the value, so the keys visibly turn it.
void InputSystem::FollowScreenWheel() {
  racing::SteeringWheelControl* wheel = steeringWheel.get();
  if (!wheel || wheel->maxAngle <= 0) {
    wheelByScreen_ = false;
    return;
  }
  if (wheel->held()) wheelByScreen_ = true;
  if (wheelByScreen_) {
    wheelValue = std::clamp(wheel->angle / wheel->maxAngle, -1.0f, 1.0f);
    if (!wheel->held() && (tilting_ || wheel->angle == 0)) wheelByScreen_ = false;
  } else {
    wheel->angle = std::clamp(wheelValue, -1.0f, 1.0f) * wheel->maxAngle;
  }
}

void InputSystem::OnPhysicsStep() {
  LineCarControl* car = lineCarControl.get();
  if (!car) return;
  const GameController* race = LiveRace();
  if (race && race->start) {
    // Whoever set them (keys, the HUD, tilt, the wheel, the autopilot), the
    // race reads its drive values here: a replay records and replays them here.
    // The nitro (GameController's to apply) rides along unchanged.
    float drive[racing::replay::kDriveChannels] = {speerInput, static_cast<float>(handBrake),
                                                   race->useFull ? 1.0f : 0.0f, steerInput};
    racing::replay::Session::Get().Drive(drive);
    speerInput = drive[0];
    handBrake = static_cast<int>(drive[1]);
    steerInput = drive[3];
    car->Move(steerInput, speerInput, static_cast<float>(handBrake));
  } else
    car->Move(0, 0, 0);
}

// Keys, mouse and pad: a value changes when its key does, so that the race
// screen's buttons and these can be held together.
void InputSystem::Desktop(float dt) {
  const racing::DriveKeys keys = racing::ReadDriveKeys();
  if (keys.gas != gas_) Accel(keys.gas);
  if (keys.brake != brake_) Brake(keys.brake);
  if (keys.nitro != nitro_) {
    if (GameController* race = LiveRace()) {
      race->useFull = keys.nitro;
      race->CarFull(keys.nitro);
    }
  }
  gas_ = keys.gas;
  brake_ = keys.brake;
  nitro_ = keys.nitro;
  if (keys.cameraPressed)
    if (GameController* race = LiveRace()) race->SetCameraParent();
  if (keys.hornPressed)
    if (GameController* race = LiveRace(); race && race->start) race->CarHorn();

  const int steer = keys.steer;
  if (arrowInput) {
    if (steer != steer_) {
      left = steer < 0;
      right = steer > 0;
    }
  } else if (accelInput) {
    // The simulated tilt (left stick, Q and E) stays in charge unless a key steers.
    tilting_ = racing::SteerTiltWithKeys(steer, tilting_, dt);
  } else if (sWheelControl && steeringWheel) {
    // The mouse turns the screen's wheel itself; the keys ramp the same value.
    if (steer != 0 || tilting_) {
      wheelValue = racing::RampKeySteer(wheelValue, steer, 1.0f, dt);
      tilting_ = steer != 0 || wheelValue != 0;
    }
  } else if (sWheelControl) {
    // Without the screen's wheel: keys turn it, or the mouse dragged sideways
    // with its left button held.
    if (platform::Input::GetMouseButtonDown(0)) mousePressX_ = platform::Input::mousePosition().x;
    if (platform::Input::GetMouseButton(0)) {
      wheelValue = std::clamp((platform::Input::mousePosition().x - mousePressX_) / kMouseFullLock,
                              -1.0f, 1.0f);
      tilting_ = true;
    } else if (steer != 0 || tilting_) {
      wheelValue = racing::RampKeySteer(wheelValue, steer, 1.0f, dt);
      tilting_ = steer != 0 || wheelValue != 0;
    }
  }
  steer_ = steer;
}

}  // namespace car

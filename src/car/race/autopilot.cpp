#include "car/race/autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "car/race/game_controller.h"
#include "car/race/game_play.h"
#include "car/race/input_system.h"
#include "car/race/line_car_control.h"
#include "car/race/race_context.h"
#include "car/race/road.h"
#include "car/race/traffic.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/time/time.h"
#include "racing/lane_choice.h"

namespace car {

namespace {

constexpr float kInf = std::numeric_limits<float>::max();
constexpr float kOwnHalfWidth = 0.95f, kOwnHalfLength = 2.3f;
constexpr float kSideMargin = 0.7f;
constexpr float kSwitchGain = 0.5f;
constexpr float kMinLaneHold = 0.4f;
constexpr float kUrgentTime = 1.6f;
constexpr float kLateralGain = 4.0f;

bool& Flag() {
  static bool on = false;
  return on;
}

}  // namespace

void EnableAutopilot(bool enabled) {
  Flag() = enabled;
  GameController* race = LiveRace();
  LineCarControl* car = race ? race->lineCarControl.get() : nullptr;
  if (!car) return;
  if (enabled) {
    car->gameObject()->GetOrAddComponent<CarAutopilot>();
  } else if (auto* pilot = car->gameObject()->GetComponent<CarAutopilot>()) {
    pilot->SetEnabled(false);
    platform::Destroy(pilot);
  }
}

bool AutopilotEnabled() {
  return Flag();
}

// The car's speed over the road: the chase view carries it 1.3 times as far.
float GroundSpeed(const LineCarControl& car) {
  return car.cameraView() == 0 ? car.speed * 1.3f : car.speed;
}

float CarAutopilot::ClearTime(const LineCarControl& car, float laneX) const {
  const PoolW* pool = PoolW::Instance.get();
  if (!pool) return kInf;
  const float myZ = car.transform()->position().z;
  const float mySpeed = GroundSpeed(car);
  float best = kInf;
  for (const auto& ref : pool->caraiActive) {
    const CarAI* ai = ref.get();
    if (!ai || !ai->gameObject()->activeInHierarchy()) continue;
    const platform::GameObject& go = *ai->gameObject();
    const platform::Vec3 p = go.transform().position();
    // A car changing lanes takes up both.
    const float reachX = ai->halfWidth() + kOwnHalfWidth + kSideMargin;
    const bool changing = ai->TurnLeft || ai->TurnRight;
    if (std::abs(p.x - laneX) >= reachX && !(changing && std::abs(ai->targetX - laneX) < reachX))
      continue;
    const float reach = ai->halfLength() + kOwnHalfLength + 1.0f;
    const float gap = (p.z - myZ) - reach;
    const bool sameWay = ai->dir == Dir::ZHENG;
    float t = kInf;
    if (gap > -2 * reach && gap <= 0) {
      t = 0;
    } else if (gap > 0) {
      const float closing = sameWay ? mySpeed - ai->speed : mySpeed + ai->speed;
      if (closing > 0.1f) t = gap / closing;
    }
    best = std::min(best, t);
  }
  return best;
}

void CarAutopilot::ChooseLane(const LineCarControl& car, GameController& race) {
  const RoadSetting* road = RoadSetting::Instance.get();
  if (!road || road->roadWay.size() < kLanes) return;
  const float x = car.transform()->position().x;
  int nearest = 0;
  for (int i = 1; i < kLanes; ++i)
    if (std::abs(road->roadWay[i] - x) < std::abs(road->roadWay[nearest] - x)) nearest = i;
  if (lane_ < 0) lane_ = nearest;
  for (int i = 0; i < kLanes; ++i) clear_[i] = std::min(ClearTime(car, road->roadWay[i]), horizon);

  float pickupX = kInf;
  if (race.mode == RaceMode::Timer)
    for (AddTime* pickup : platform::FindObjectsOfType<AddTime>()) {
      const platform::Vec3 p = pickup->transform()->position();
      if (p.z > car.transform()->position().z) pickupX = p.x;
    }

  racing::LaneChoice choice;
  choice.clear = clear_;
  choice.laneX = std::span<const float>(road->roadWay.data(), kLanes);
  choice.x = x;
  choice.nearest = nearest;
  choice.current = lane_;
  choice.lateralSpeed = std::max(2.0f, car.speed * 0.25f);
  choice.reactionTime = 0.2f;
  choice.urgentTime = kUrgentTime;
  choice.stayBonus = kSwitchGain;
  choice.adjust = [&](int i, float& score) {
    if (race.mode == RaceMode::Two && i <= 1) score -= 2.0f;
    if (pickupX != kInf && clear_[i] >= 2 && std::abs(pickupX - road->roadWay[i]) < 1.5f)
      score += 1.5f;
  };
  racing::MoveOrHold(lane_, sinceLaneChange_, racing::BestLane(choice), racing::LaneUrgent(choice),
                     kMinLaneHold);
  targetX_ = road->roadWay[static_cast<std::size_t>(lane_)];
}

void CarAutopilot::Pedals(const LineCarControl& car, GameController& race, InputSystem& input) {
  const float ahead = lane_ >= 0 ? clear_[lane_] : horizon;
  // What is in the car's own path now, wherever it is between lanes.
  const float path = std::min(ClearTime(car, car.transform()->position().x), horizon);
  // Time enough to shed the speed it closes with, and a little more.
  const float closing = std::max(0.0f, GroundSpeed(car) - 12);
  const float need =
      std::clamp(0.6f * closing / (2 * std::max(car.Brake * 1.3f, 1.0f)) + 0.35f, 0.6f, 2.5f);
  const bool tooClose = std::min(ahead, path) < need && race.mode != RaceMode::No;
  const int pedal = tooClose ? 1 : 0;
  if (pedal != pedal_) {
    input.Accel(pedal == 0);
    input.Brake(pedal == 1);
    pedal_ = pedal;
  }
  const bool worth = race.full > 0 && car.Fuel >= 0.3f * race.full;
  if (!burning_ && race.start && ahead >= horizon * 0.8f && worth) {
    burning_ = true;
    race.useFull = true;
    race.CarFull(true);
  } else if (burning_ && (car.Fuel <= 0 || ahead < 2.0f || tooClose)) {
    burning_ = false;
    race.useFull = false;
    race.CarFull(false);
  }
}

void CarAutopilot::Steer(const LineCarControl& car, InputSystem& input, float desired) {
  desired = std::clamp(desired, -1.0f, 1.0f);
  (void)car;
  if (input.accelInput) {
    platform::Input::InjectTilt(desired / 5.0f);
    tilting_ = true;
  } else if (input.sWheelControl) {
    input.wheelValue = desired;
  } else {
    // Two buttons for an analogue wish: press towards it, let go to ease back.
    // Held buttons ramp the steering, released ones let it ease back to 0.
    const float s = input.steerInput;
    input.right = desired > s + 0.05f && desired > 0;
    input.left = desired < s - 0.05f && desired < 0;
  }
}

void CarAutopilot::OnFrame() {
  GameController* race = LiveRace();
  InputSystem* input = InputSystem::Instance.get();
  auto* car = gameObject()->GetComponent<LineCarControl>();
  if (!race || !input || !car || race->lineCarControl.get() != car) return;
  if (CarRace().over) {
    // The crash let go of every input: after a continue they are pressed anew.
    pedal_ = -1;
    if (burning_) {  // a nitro held into the crash would burn on after a continue
      race->useFull = false;
      race->CarFull(false);
    }
    burning_ = false;
    // A continued race does not start the clock of its life again: the
    // autopilot comes out of the continue seeking its crash, before a slow
    // restart can pen it in behind traffic that soft bumps never get past.
    return;
  }
  if (race->start) lifeTime_ += platform::Time::deltaTime();
  sinceLaneChange_ += platform::Time::deltaTime();
  ChooseLane(*car, *race);
  if (lane_ < 0) return;
  const bool seeking = crashAfter > 0 && lifeTime_ > crashAfter;
  if (seeking) {
    // The lane whose traffic it reaches first, at full throttle.
    int worst = 0;
    for (int i = 1; i < kLanes; ++i)
      if (clear_[i] < clear_[worst]) worst = i;
    lane_ = worst;
    if (const RoadSetting* road = RoadSetting::Instance.get())
      targetX_ = road->roadWay[static_cast<std::size_t>(lane_)];
    if (pedal_ != 0) {
      input->Brake(false);
      input->Accel(true);
      pedal_ = 0;
    }
  } else {
    Pedals(*car, *race, *input);
  }
  // The sideways speed wanted, then the steering that gives it.
  const float x = car->transform()->position().x;
  const float forward = std::max(car->speed * 1.3f, 1.0f);
  const float most = std::max(2.0f, car->speed * 0.3f);
  const float lateral = std::clamp(kLateralGain * (targetX_ - x), -most, most);
  const float sinMax = std::sin(static_cast<float>(car->Xspeed) * platform::kDegToRad);
  const float ratio = std::clamp(lateral / forward, -sinMax, sinMax);
  Steer(*car, *input, std::asin(ratio) / (static_cast<float>(car->Xspeed) * platform::kDegToRad));
}

void CarAutopilot::OnDisabled() {
  if (tilting_) platform::Input::ClearTilt();
  tilting_ = false;
}

}  // namespace car

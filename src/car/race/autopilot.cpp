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
#include "racing/replay/replay_session.h"

namespace car {

namespace {

constexpr float kInf = std::numeric_limits<float>::max();
constexpr float kOwnHalfWidth = 0.95f, kOwnHalfLength = 2.3f;
constexpr float kSideMargin = 0.7f;
constexpr float kSwitchGain = 0.5f;
constexpr float kMinLaneHold = 0.4f;
constexpr float kUrgentTime = 1.6f;
constexpr float kLateralGain = 4.0f;
// A contact ends a life when the car's speed beats the other's by more than
// 10; it aims to beat it by this much.
constexpr float kCrashMargin = 13.0f;
// How far ahead it looks for a car to crash into.
constexpr float kQuarryRange = 250.0f;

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
  return ClearTime(car, laneX, GroundSpeed(car));
}

float CarAutopilot::ClearTime(const LineCarControl& car, float laneX, float mySpeed) const {
  const PoolW* pool = PoolW::Instance.get();
  if (!pool) return kInf;
  const float myZ = car.transform()->position().z;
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

CarAutopilot::Quarry CarAutopilot::NearestAhead(const LineCarControl& car, float laneX) const {
  Quarry q{kInf};
  const PoolW* pool = PoolW::Instance.get();
  if (!pool) return q;
  const float myZ = car.transform()->position().z;
  for (const auto& ref : pool->caraiActive) {
    const CarAI* ai = ref.get();
    if (!ai || !ai->gameObject()->activeInHierarchy()) continue;
    const platform::Vec3 p = ai->gameObject()->transform().position();
    if (std::abs(p.x - laneX) >= ai->halfWidth() + kOwnHalfWidth) continue;
    const float gap = (p.z - myZ) - (ai->halfLength() + kOwnHalfLength);
    if (p.z <= myZ || gap >= kQuarryRange || gap >= q.gap) continue;
    q = {std::max(gap, 0.0f), ai->speed, ai->dir != Dir::ZHENG};
  }
  return q;
}

float CarAutopilot::RunUp(const LineCarControl& car, const Quarry& q) const {
  if (q.gap == kInf || q.oncoming) return 0;  // any contact with oncoming traffic ends it
  const float want = q.speed + kCrashMargin;
  if (want * 3.6f >= car.MaxSpeed * 0.97f) return kInf;
  const float v = car.speed;
  if (v >= want) return 1.0f;
  // The upper gears pull less: the share of the sheet's acceleration the
  // fourth keeps, and room to spare, keep a run-up from ending in a bump.
  const float a = std::max(1.0f, 0.7f * car.Acc);
  const float t = (want - v) / a;
  const float ground = GroundSpeed(car) / std::max(v, 0.01f);
  const float closes = (ground * 0.5f * (v + want) - q.speed) * t;
  return std::max(1.0f, 1.3f * closes + 3.0f);
}

bool CarAutopilot::BlockedAcross(const LineCarControl& car, float laneX) const {
  const PoolW* pool = PoolW::Instance.get();
  if (!pool) return false;
  const platform::Vec3 me = car.transform()->position();
  if (std::abs(laneX - me.x) < 0.5f) return false;
  const float lo = std::min(me.x, laneX) - kOwnHalfWidth,
              hi = std::max(me.x, laneX) + kOwnHalfWidth;
  for (const auto& ref : pool->caraiActive) {
    const CarAI* ai = ref.get();
    if (!ai || !ai->gameObject()->activeInHierarchy()) continue;
    const platform::Vec3 p = ai->gameObject()->transform().position();
    // Alongside: the lengths overlap, with a car's length to spare behind
    // (the way across takes a moment).
    const float along = p.z - me.z, reach = ai->halfLength() + kOwnHalfLength;
    if (along > reach + 1.0f || along < -reach - 2.0f) continue;
    // Its own lane's car ahead does not stand in the way across.
    if (std::abs(p.x - me.x) < 0.5f * kOwnHalfWidth) continue;
    if (p.x + ai->halfWidth() > lo && p.x - ai->halfWidth() < hi) return true;
  }
  return false;
}

void CarAutopilot::Press(InputSystem& input, int pedal) {
  if (pedal == pedal_) return;
  input.Accel(pedal == 0);
  input.Brake(pedal == 1);
  pedal_ = pedal;
}

void CarAutopilot::SeekCrash(const LineCarControl& car, InputSystem& input) {
  const RoadSetting* road = RoadSetting::Instance.get();
  if (!road || road->roadWay.size() < kLanes) return;
  std::array<Quarry, kLanes> quarry;
  std::array<float, kLanes> need{};
  std::array<bool, kLanes> open{};
  for (int i = 0; i < kLanes; ++i) {
    const float laneX = road->roadWay[static_cast<std::size_t>(i)];
    quarry[i] = NearestAhead(car, laneX);
    need[i] = RunUp(car, quarry[i]);
    open[i] = !BlockedAcross(car, laneX);
  }
  // A run-up that came to a bump starts over.
  if (charging_) {
    const Quarry& q = quarry[chargeLane_];
    if (!open[chargeLane_] || (!q.oncoming && q.gap < 0.5f && car.speed < q.speed + 10))
      charging_ = false;
  }
  if (!charging_) {
    // The nearest car it can still hit hard enough; an empty lane comes last
    // (the traffic it meets there will do).
    int best = -1;
    for (int i = 0; i < kLanes; ++i) {
      if (!open[i] || quarry[i].gap < need[i]) continue;
      if (best < 0 || quarry[i].gap < quarry[best].gap) best = i;
    }
    if (best >= 0) {
      charging_ = true;
      chargeLane_ = best;
    }
  }
  if (charging_) lane_ = chargeLane_;
  // Otherwise it drops back: the car ahead pulls away and the cars beside
  // pass, until a run-up opens.
  droppingBack_ = !charging_;
  targetX_ = road->roadWay[static_cast<std::size_t>(lane_)];
  Press(input, charging_ ? 0 : 1);
}

void CarAutopilot::ChooseLane(const LineCarControl& car, GameController& race) {
  const RoadSetting* road = RoadSetting::Instance.get();
  if (!road || road->roadWay.size() < kLanes) return;
  const float x = car.transform()->position().x;
  int nearest = 0;
  for (int i = 1; i < kLanes; ++i)
    if (std::abs(road->roadWay[i] - x) < std::abs(road->roadWay[nearest] - x)) nearest = i;
  if (lane_ < 0) lane_ = nearest;
  // Held up behind a car at its speed, every lane looks clear for ever; the
  // room a lane leaves at a good speed tells them apart.
  const float ground = GroundSpeed(car) / std::max(car.speed, 0.01f);
  const float wanted = std::max(GroundSpeed(car), 0.6f * ground * car.MaxSpeed / 3.6f);
  for (int i = 0; i < kLanes; ++i) {
    clear_[i] = std::min(ClearTime(car, road->roadWay[i]), horizon);
    room_[i] = std::min(ClearTime(car, road->roadWay[i], wanted), clear_[i]);
  }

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
    score += room_[i] - clear_[i];
    if (race.mode == RaceMode::Two && i <= 1) score -= 2.0f;
    if (pickupX != kInf && clear_[i] >= 2 && std::abs(pickupX - road->roadWay[i]) < 1.5f)
      score += 1.5f;
  };
  const int best = racing::BestLane(choice);
  racing::MoveOrHold(lane_, sinceLaneChange_, best, racing::LaneUrgent(choice), kMinLaneHold);
  // Boxed in: held up behind a car, the lanes with room out of reach past
  // the traffic beside it.
  boxed_ = false;
  if (best == lane_ && room_[lane_] < kUrgentTime)
    for (int i = 0; i < kLanes; ++i)
      if (i != lane_ && room_[i] >= horizon * 0.8f && !racing::LaneReachable(choice, i))
        boxed_ = true;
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
  // Dropping back lets the traffic beside pass, and the way across opens.
  droppingBack_ = boxed_ && race.mode != RaceMode::No;
  Press(input, tooClose || droppingBack_ ? 1 : 0);
  const bool worth = race.full > 0 && car.Fuel >= 0.3f * race.full;
  if (!burning_ && race.start && ahead >= horizon * 0.8f && worth) {
    burning_ = true;
    race.useFull = true;
    race.CarFull(true);
  } else if (burning_ && (car.Fuel <= 0 || ahead < 2.0f || tooClose || droppingBack_)) {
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
  // A replay plays the recorded race: the autopilot keeps its hands off.
  if (racing::replay::Session::Get().playing()) return;
  GameController* race = LiveRace();
  InputSystem* input = InputSystem::Instance.get();
  auto* car = gameObject()->GetComponent<LineCarControl>();
  if (!race || !input || !car || race->lineCarControl.get() != car) return;
  if (CarRace().over) {
    // The crash let go of every input: after a continue they are pressed anew.
    pedal_ = -1;
    charging_ = false;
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
    if (burning_) {
      burning_ = false;
      race->useFull = false;
      race->CarFull(false);
    }
    SeekCrash(*car, *input);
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

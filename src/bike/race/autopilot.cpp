#include "bike/race/autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bike/catalogue/game_mgr_rk.h"
#include "bike/race/add_time_in_play_rk.h"
#include "bike/race/add_time_rk.h"
#include "bike/race/ai_car_controller_line_rk.h"
#include "bike/race/ai_cars_in_play_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/road_manager_rk.h"
#include "bike/race/trigger_near_miss_rk.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/time/time.h"
#include "racing/lane_choice.h"
#include "racing/replay/replay_session.h"

namespace bike {

namespace {

constexpr float kInf = std::numeric_limits<float>::max();
// Side clearance kept from traffic when passing it.
constexpr float kSideMargin = 0.45f;
// A lane must be this much better before the autopilot leaves its own.
constexpr float kSwitchGain = 0.6f;
constexpr float kMinLaneHold = 0.35f;
// How quickly it closes the distance to its target across the road (1/s).
constexpr float kLateralGain = 5.0f;
constexpr float kMaxLateralSpeed = 20.0f;  // m/s
// Seconds of clear lane under which the autopilot takes any way out.
constexpr float kUrgentTime = 1.2f;
// Seconds it allows itself to settle into a lane it has just reached.
constexpr float kReactionTime = 0.25f;
// Below this it is crawling with the traffic (km/h); above the second it is free.
constexpr float kCrawlSpeed = 80;
constexpr float kFreeSpeed = 120;
// Spacing of the points across the road tried for a gap (m), and the clear
// time a gap must offer (s).
constexpr float kGapStep = 0.25f;
constexpr float kGapClear = 1.5f;

float HalfWidthOf(const platform::GameObject& go, float fallback) {
  const auto* box = go.GetComponent<platform::BoxCollider>();
  return box ? 0.5f * std::fabs(box->size.x * go.transform().lossyScale().x) : fallback;
}
float HalfLengthOf(const platform::GameObject& go, float fallback) {
  const auto* box = go.GetComponent<platform::BoxCollider>();
  return box ? 0.5f * std::fabs(box->size.z * go.transform().lossyScale().z) : fallback;
}

// Whether a lane's traffic comes towards the player on a two-way road.
bool OncomingLane(int lane, bool reverse) {
  return reverse ? lane <= 1 : lane >= 2;
}

}  // namespace

void AutopilotRk::Measure(CarControllerLineRk& car) {
  measured_ = true;
  own_.halfWidth = HalfWidthOf(*car.gameObject(), own_.halfWidth);
  own_.halfLength = HalfLengthOf(*car.gameObject(), own_.halfLength);
  if (auto* nearMiss = car.gameObject()->GetComponentInChildren<TriggerNearMissRk>(true))
    nearMissHalfWidth_ = HalfWidthOf(*nearMiss->gameObject(), nearMissHalfWidth_);
}

void AutopilotRk::LookAtTraffic() {
  trafficCount_ = 0;
  for (const auto& ref : AiCarsInPlayRk::Instance().aiCars) {
    const AiCarControllerLineRk* ai = ref.get();
    if (!ai || trafficCount_ == kMaxTraffic) continue;
    const platform::GameObject& go = *ai->gameObject();
    TrafficView& v = traffic_[trafficCount_++];
    const platform::Vec3 p = go.transform().position();
    v.x = p.x;
    v.z = p.z;
    v.halfWidth = HalfWidthOf(go, trafficHalfWidth_);
    v.halfLength = HalfLengthOf(go, 2.2f);
    v.speed = ai->speed * kKmhToMs;
    v.sameWay = ai->direction;
  }
}

float AutopilotRk::ClearTime(const CarControllerLineRk& car, float laneX) const {
  const float myZ = car.transform()->position().z;
  const float mySpeed = car.speed * kKmhToMs;
  float best = kInf;
  for (int i = 0; i < trafficCount_; ++i) {
    const TrafficView& v = traffic_[i];
    if (std::fabs(v.x - laneX) >= v.halfWidth + own_.halfWidth + kSideMargin) continue;
    const float reach = v.halfLength + own_.halfLength;
    const float gap = (v.z - myZ) - reach;  // > 0: clear road before it
    float t = kInf;
    if (gap > -2 * reach && gap <= 0) {
      t = 0;  // alongside
    } else if (gap > 0) {
      const float closing = v.sameWay ? mySpeed - v.speed : mySpeed + v.speed;
      if (closing > 0.1f) t = gap / closing;
    } else if (v.sameWay && v.speed > mySpeed) {
      t = (-gap - 2 * reach) / (v.speed - mySpeed);  // catching up from behind
    }
    best = std::min(best, t);
  }
  return best;
}

float AutopilotRk::LateralSpeed(const CarControllerLineRk& car) const {
  // A quarter of the forward speed (about 15 degrees of travel), within reason.
  return std::clamp(car.speed * kKmhToMs * 0.25f, 2.0f, kMaxLateralSpeed);
}

void AutopilotRk::ChooseLane(CarControllerLineRk& car) {
  const RoadManagerRk* road = RoadManagerRk::Instance.get();
  if (!road || road->laneCount() == 0) return;
  const int lanes = std::min(road->laneCount(), kMaxLanes);
  const float x = car.transform()->position().x;

  int nearest = 0;
  for (int i = 1; i < lanes; ++i)
    if (std::fabs(road->LaneX(i) - x) < std::fabs(road->LaneX(nearest) - x)) nearest = i;
  if (lane_ < 0) lane_ = nearest;

  const bool twoWay = car.gameMode == GameModeRk::Two;
  float pickupX = kInf;
  if (const AddTimeRk* pickup = AddTimeInPlayRk::Instance().addTime.get()) {
    const platform::GameObject& go = *pickup->gameObject();
    if (go.activeInHierarchy() && go.transform().position().z > car.transform()->position().z)
      pickupX = go.transform().position().x;
  }
  for (int i = 0; i < lanes; ++i) clear_[i] = std::min(ClearTime(car, road->LaneX(i)), horizon);

  std::array<float, kMaxLanes> laneX{};
  for (int i = 0; i < lanes; ++i) laneX[static_cast<std::size_t>(i)] = road->LaneX(i);
  racing::LaneChoice choice;
  choice.clear = std::span<const float>(clear_.data(), static_cast<std::size_t>(lanes));
  choice.laneX = std::span<const float>(laneX.data(), static_cast<std::size_t>(lanes));
  choice.x = x;
  choice.nearest = nearest;
  choice.current = lane_;
  choice.lateralSpeed = LateralSpeed(car);
  choice.reactionTime = kReactionTime;
  choice.urgentTime = kUrgentTime;
  choice.stayBonus = kSwitchGain;
  choice.adjust = [&](int i, float& score) {
    if (i == 0 || i == lanes - 1) score -= 0.1f;  // the walls are near
    if (twoWay && OncomingLane(i, car.is01WayRunReverse)) score -= 2.5f;
    // Time is worth a detour, never a crash; and not at all once the life is
    // over, so that the timer ends a Timer race.
    if (pickupX != kInf && lifeTime_ < lifeSeconds && clear_[i] >= 2 &&
        std::fabs(pickupX - laneX[static_cast<std::size_t>(i)]) < 0.5f * road->oneRoadWidth)
      score += 1.5f;
  };
  // In danger, any better lane will do; otherwise only a clearly better one.
  racing::MoveOrHold(lane_, sinceLaneChange_, racing::BestLane(choice), racing::LaneUrgent(choice),
                     kMinLaneHold);
}

float AutopilotRk::AimForNearMiss(const CarControllerLineRk& car, float laneX) const {
  const RoadManagerRk* road = RoadManagerRk::Instance.get();
  if (!road || clear_[lane_] < 1.5f || car.gameMode == GameModeRk::No) return laneX;
  const float myZ = car.transform()->position().z;
  const float mySpeed = car.speed * kKmhToMs;
  float bestGap = kInf;
  float aim = laneX;
  for (int i = 0; i < trafficCount_; ++i) {
    const TrafficView& v = traffic_[i];
    const float side = v.x - laneX;
    // Traffic in the next lane only: that in our own lane is to be avoided.
    if (std::fabs(side) < 0.5f * road->oneRoadWidth || std::fabs(side) > 1.5f * road->oneRoadWidth)
      continue;
    const float closing = v.sameWay ? mySpeed - v.speed : mySpeed + v.speed;
    const float gap = v.z - myZ;
    if (closing <= 0.5f || gap < -2 || gap > closing * 1.2f + 4 || gap >= bestGap) continue;
    const float touch = v.halfWidth + own_.halfWidth + kSideMargin;
    const float counts = v.halfWidth + nearMissHalfWidth_ - 0.2f;
    if (counts <= touch) continue;  // this volume cannot be reached without touching
    const float dx = 0.5f * (touch + counts);
    const float x = side > 0 ? v.x - dx : v.x + dx;
    if (std::fabs(x - laneX) > 0.49f * road->oneRoadWidth) continue;
    bestGap = gap;
    aim = x;
  }
  return aim;
}

float AutopilotRk::FindGap(const CarControllerLineRk& car) const {
  const RoadManagerRk* road = RoadManagerRk::Instance.get();
  if (!road || road->laneCount() == 0) return std::nanf("");
  const int lanes = std::min(road->laneCount(), kMaxLanes);
  const float left = std::min(road->LaneX(0), road->LaneX(lanes - 1));
  const float right = std::max(road->LaneX(0), road->LaneX(lanes - 1));
  const float x = car.transform()->position().x;
  float best = std::nanf(""), bestScore = -kInf;
  for (float candidate = left; candidate <= right + 1e-3f; candidate += kGapStep) {
    const float clear = std::min(ClearTime(car, candidate), horizon);
    if (clear < kGapClear) continue;
    // Every point on the way across must be open now (nothing alongside).
    bool open = true;
    const float step = candidate > x ? kGapStep : -kGapStep;
    for (float p = x; open && std::fabs(p - candidate) > kGapStep; p += step)
      open = ClearTime(car, p) > kReactionTime;
    if (!open) continue;
    const float score = clear - 0.1f * std::fabs(candidate - x);
    if (score > bestScore) {
      bestScore = score;
      best = candidate;
    }
  }
  return best;
}

void AutopilotRk::Pedals(CarControllerLineRk& car, float ahead) {
  if (ridingThrough_) {
    car.gasInput = 1;
    car.brakeInput = 0;
    car.fuelInput = car.fuelSpeedUpAccTime > 0 ? 1.0f : 0.0f;
    return;
  }
  // Boxed in: shed speed, so that the traffic ahead takes longer to reach
  // and the lanes beside it open in time.
  const bool tooClose = ahead < 1.0f && car.gameMode != GameModeRk::No;
  car.gasInput = tooClose ? 0.0f : 1.0f;
  car.brakeInput = tooClose ? 1.0f : 0.0f;
  // Nitro on a clear road, from a reserve worth burning, until it runs dry.
  if (!burning_ && ahead >= horizon * 0.75f &&
      car.fuelSpeedUpAccTime >= 0.3f * car.maxFuelSpeedUpAccTime && car.maxFuelSpeedUpAccTime > 0)
    burning_ = true;
  if (burning_ && (car.fuelSpeedUpAccTime <= 0 || ahead < 2.0f || tooClose)) burning_ = false;
  car.fuelInput = burning_ ? 1.0f : 0.0f;
}

void AutopilotRk::Steer(CarControllerLineRk& car, float desired) {
  desired = std::clamp(desired, -1.0f, 1.0f);
  const ControlRk control = car.game ? car.game->Control() : ControlRk::Gyro;
  switch (control) {
    case ControlRk::Gyro:
      platform::Input::InjectTilt(desired / 5.0f);
      tilting_ = true;
      break;
    case ControlRk::Button: {
      // Three buttons for an analogue wish: press whichever brings the
      // steering nearest to it by the next frame, as a player taps.
      const float k = std::clamp(car.btnSteerAnimationCurve.Evaluate(0) * 0.15f *
                                     (car.game ? car.game->Sensitivity() : 2.0f),
                                 0.0f, 1.0f);
      float bestButton = steerButton_, bestError = kInf;
      for (float button : {-1.0f, 0.0f, 1.0f}) {
        const float next = car.steerInput + (button - car.steerInput) * k;
        const float error = std::fabs(next - desired) + (button == steerButton_ ? 0.0f : 0.02f);
        if (error < bestError) {
          bestError = error;
          bestButton = button;
        }
      }
      if (bestButton != steerButton_) {
        steerButton_ = bestButton;
        car.SetSteerBtnInput(bestButton);
      }
      break;
    }
    case ControlRk::SteeringWheel:
      car.steerInput = std::nearbyint(desired * 100) / 100;
      break;
  }
}

void AutopilotRk::OnFrame() {
  // A replay plays the recorded race: the autopilot keeps its hands off.
  if (racing::replay::Session::Get().playing()) return;
  auto* car = gameObject()->GetComponent<CarControllerLineRk>();
  if (!car || !car->game) return;
  if (car->isDestroyed) {
    wasDestroyed_ = true;
    return;
  }
  if (wasDestroyed_) {  // revived: a new life
    wasDestroyed_ = false;
    lifeTime_ = 0;
    stuckTime_ = 0;
    ridingThrough_ = false;
  }
  if (!measured_) Measure(*car);
  const float dt = platform::Time::deltaTime();
  sinceLaneChange_ += dt;
  lifeTime_ += dt;
  if (car->speed < kCrawlSpeed)
    stuckTime_ += dt;
  else if (car->speed > kFreeSpeed)
    stuckTime_ = 0;
  // Traffic crashes end a life; in a race without them only a wall would.
  const bool crashes = car->gameMode != GameModeRk::No;
  ridingThrough_ = crashes && car->gameMode != GameModeRk::Timer && lifeTime_ >= lifeSeconds;
  if (stuckTime_ >= giveUpSeconds) ridingThrough_ = true;

  LookAtTraffic();
  // Riding through holds its lane, whatever comes.
  if (!ridingThrough_) ChooseLane(*car);
  const RoadManagerRk* road = RoadManagerRk::Instance.get();
  if (!road || lane_ < 0) return;
  const float x = car->transform()->position().x;
  gapSearch_ = false;
  float ahead = clear_[lane_];
  if (ridingThrough_) {
    targetX_ = road->LaneX(lane_);
  } else if (stuckTime_ >= stuckSeconds) {
    // Crawling behind a row of traffic: any gap will do, between lanes too.
    const float gap = FindGap(*car);
    gapSearch_ = !std::isnan(gap);
    targetX_ = gapSearch_ ? gap : road->LaneX(lane_);
    ahead = std::min(ClearTime(*car, x), horizon);
    if (gapSearch_) ahead = std::max(ahead, std::min(ClearTime(*car, targetX_), horizon));
  } else {
    targetX_ = AimForNearMiss(*car, road->LaneX(lane_));
  }
  Pedals(*car, ahead);

  // Steering that turns the travel towards the target, easing off as it
  // arrives: the sideways speed wanted, then the angle that gives it.
  const float forward = std::max(car->speed * kKmhToMs, 1.0f);
  const float most = LateralSpeed(*car);
  const float lateral = std::clamp(kLateralGain * (targetX_ - x), -most, most);
  const float ratio = std::clamp(lateral / forward, -0.2588f, 0.2588f);  // sin 15 degrees
  Steer(*car, std::asin(ratio) / 0.2617994f);
}

void AutopilotRk::OnDisabled() {
  if (tilting_) platform::Input::ClearTilt();
  tilting_ = false;
}

}  // namespace bike

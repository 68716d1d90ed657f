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

namespace bike {

namespace {

constexpr float kInf = std::numeric_limits<float>::max();
// Side clearance kept from traffic when passing it.
constexpr float kSideMargin = 0.45f;
// A lane must be this much better before the autopilot leaves its own.
constexpr float kSwitchGain = 0.6f;
constexpr float kMinLaneHold = 0.35f;
// How quickly it closes the distance to its target across the road (1/s).
constexpr float kLateralGain = 3.0f;
constexpr float kMaxLateralSpeed = 9.0f;  // m/s

float HalfWidthOf(const platform::GameObject& go, float fallback) {
  const auto* box = go.GetComponent<platform::BoxCollider>();
  return box ? 0.5f * std::fabs(box->size.x * go.transform().lossyScale().x) : fallback;
}
float HalfLengthOf(const platform::GameObject& go, float fallback) {
  const auto* box = go.GetComponent<platform::BoxCollider>();
  return box ? 0.5f * std::fabs(box->size.z * go.transform().lossyScale().z) : fallback;
}

// Whether a lane's traffic comes towards the player on a two-way road.
bool OncomingLane(int lane, bool reverse) { return reverse ? lane <= 1 : lane >= 2; }

}  // namespace

void AutopilotRk::Measure(CarControllerLineRk& car) {
  measured_ = true;
  own_.halfWidth = HalfWidthOf(*car.gameObject(), own_.halfWidth);
  own_.halfLength = HalfLengthOf(*car.gameObject(), own_.halfLength);
  if (auto* nearMiss = car.gameObject()->GetComponentInChildren<TriggerNearMissRk>(true))
    nearMissHalfWidth_ = HalfWidthOf(*nearMiss->gameObject(), nearMissHalfWidth_);
}

float AutopilotRk::ClearTime(const CarControllerLineRk& car, float laneX,
                             float* closestGap) const {
  const platform::Vec3 me = car.transform()->position();
  const float mySpeed = car.speed * kKmhToMs;
  float best = kInf;
  if (closestGap) *closestGap = kInf;
  for (const auto& ref : AiCarsInPlayRk::Instance().aiCars) {
    const AiCarControllerLineRk* ai = ref.get();
    if (!ai) continue;
    const platform::GameObject& go = *ai->gameObject();
    const platform::Vec3 p = go.transform().position();
    const float halfWidth = HalfWidthOf(go, trafficHalfWidth_);
    if (std::fabs(p.x - laneX) >= halfWidth + own_.halfWidth + kSideMargin) continue;
    const float reach = HalfLengthOf(go, 2.2f) + own_.halfLength;
    const float gap = (p.z - me.z) - reach;  // > 0: clear road before it
    const float aiSpeed = ai->speed * kKmhToMs;
    float t = kInf;
    if (gap > -2 * reach && gap <= 0) {
      t = 0;  // alongside
    } else if (gap > 0) {
      const float closing = ai->direction ? mySpeed - aiSpeed : mySpeed + aiSpeed;
      if (closing > 0.1f) t = gap / closing;
      if (closestGap) *closestGap = std::min(*closestGap, gap);
    } else if (ai->direction && aiSpeed > mySpeed) {
      t = (-gap - 2 * reach) / (aiSpeed - mySpeed);  // catching up from behind
    }
    best = std::min(best, t);
  }
  return best;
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

  float bestScore = -kInf;
  int best = lane_;
  for (int i = 0; i < lanes; ++i) {
    const float laneX = road->LaneX(i);
    clear_[i] = std::min(ClearTime(car, laneX, nullptr), horizon);
    float score = clear_[i];
    score -= 0.25f * static_cast<float>(std::abs(i - lane_));
    if (i == 0 || i == lanes - 1) score -= 0.1f;  // the walls are near
    if (twoWay && OncomingLane(i, car.is01WayRunReverse)) score -= 2.5f;
    if (pickupX != kInf && std::fabs(pickupX - laneX) < 0.5f * road->oneRoadWidth) score += 1.5f;
    if (i == lane_) score += kSwitchGain;
    if (score > bestScore) {
      bestScore = score;
      best = i;
    }
  }
  if (best == lane_ || (sinceLaneChange_ < kMinLaneHold && clear_[lane_] > 1.0f)) return;
  // One lane at a time, and only through a lane with room alongside.
  const int step = best > lane_ ? lane_ + 1 : lane_ - 1;
  if (clear_[step] > 0.45f || clear_[step] >= clear_[lane_]) {
    lane_ = step;
    sinceLaneChange_ = 0;
  }
}

float AutopilotRk::AimForNearMiss(const CarControllerLineRk& car, float laneX) const {
  const RoadManagerRk* road = RoadManagerRk::Instance.get();
  if (!road || clear_[lane_] < 1.5f || car.gameMode == GameModeRk::No) return laneX;
  const platform::Vec3 me = car.transform()->position();
  const float mySpeed = car.speed * kKmhToMs;
  float bestGap = kInf;
  float aim = laneX;
  for (const auto& ref : AiCarsInPlayRk::Instance().aiCars) {
    const AiCarControllerLineRk* ai = ref.get();
    if (!ai) continue;
    const platform::GameObject& go = *ai->gameObject();
    const platform::Vec3 p = go.transform().position();
    const float side = p.x - laneX;
    // Traffic in the next lane only: that in our own lane is to be avoided.
    if (std::fabs(side) < 0.5f * road->oneRoadWidth || std::fabs(side) > 1.5f * road->oneRoadWidth)
      continue;
    const float closing = ai->direction ? mySpeed - ai->speed * kKmhToMs
                                        : mySpeed + ai->speed * kKmhToMs;
    const float gap = p.z - me.z;
    if (closing <= 0.5f || gap < -2 || gap > closing * 1.2f + 4 || gap >= bestGap) continue;
    const float halfWidth = HalfWidthOf(go, trafficHalfWidth_);
    const float touch = halfWidth + own_.halfWidth + kSideMargin;
    const float counts = halfWidth + nearMissHalfWidth_ - 0.2f;
    if (counts <= touch) continue;  // this volume cannot be reached without touching
    const float dx = 0.5f * (touch + counts);
    const float x = side > 0 ? p.x - dx : p.x + dx;
    if (std::fabs(x - laneX) > 0.49f * road->oneRoadWidth) continue;
    bestGap = gap;
    aim = x;
  }
  return aim;
}

void AutopilotRk::Pedals(CarControllerLineRk& car) {
  const float ahead = lane_ >= 0 ? clear_[lane_] : horizon;
  const bool tooClose = ahead < 0.7f && car.gameMode != GameModeRk::No;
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
  auto* car = gameObject()->GetComponent<CarControllerLineRk>();
  if (!car || !car->game || car->isDestroyed) return;
  if (!measured_) Measure(*car);
  sinceLaneChange_ += platform::Time::deltaTime();

  ChooseLane(*car);
  const RoadManagerRk* road = RoadManagerRk::Instance.get();
  if (!road || lane_ < 0) return;
  targetX_ = AimForNearMiss(*car, road->LaneX(lane_));
  Pedals(*car);

  // Steering that turns the travel towards the target, easing off as it
  // arrives: the sideways speed wanted, then the angle that gives it.
  const float x = car->transform()->position().x;
  const float forward = std::max(car->speed * kKmhToMs, 1.0f);
  const float lateral = std::clamp(kLateralGain * (targetX_ - x), -kMaxLateralSpeed, kMaxLateralSpeed);
  const float ratio = std::clamp(lateral / forward, -0.2588f, 0.2588f);  // sin 15 degrees
  Steer(*car, std::asin(ratio) / 0.2617994f);
}

void AutopilotRk::OnDisabled() {
  if (tilting_) platform::Input::ClearTilt();
  tilting_ = false;
}

}  // namespace bike

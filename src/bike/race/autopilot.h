#pragma once
// The autopilot: rides the player's vehicle like a player, through the inputs
// the HUD feeds it (the pedals, and the steering of whichever control the
// settings choose). It holds the gas, burns nitro when the road ahead is
// clear, picks the lane whose traffic it reaches last, slips past traffic in
// the next lane close enough for a near miss, keeps off the oncoming half of
// a two-way road when its own half leaves room, and heads for time pickups.
//
// It always plays the race to its end. Boxed in behind a row of traffic (as
// after a revive, in the middle of the vehicles it crashed into) it looks for
// a gap anywhere across the road, between lanes too; when none opens it rides
// on through and crashes. Each life lasts at most lifeSeconds of riding: then
// it stops dodging (and, in a Timer race, stops taking time), so that a bot
// race reaches its results in bounded time for any seed. A race without
// traffic crashes ends only at a wall, which it keeps off.

#include <array>

#include "platform/core/component.h"

namespace bike {

class CarControllerLineRk;

class AutopilotRk : public platform::Component {
 public:
  static constexpr int kMaxLanes = 8;

  // Seconds of clear road a lane is worth at most (beyond it all look alike).
  float horizon = 6;
  // Seconds of riding per life before it lets the traffic end the life.
  float lifeSeconds = 40;
  // Seconds slowed to a crawl before it looks for gaps between the lanes,
  // and before it gives up and rides through.
  float stuckSeconds = 2;
  float giveUpSeconds = 8;

  void OnFrame() override;
  void OnDisabled() override;
  void OnDestroyed() override { OnDisabled(); }

  // Where it is heading across the road, and the lane it chose (tests, tools).
  float targetX() const { return targetX_; }
  int lane() const { return lane_; }
  // Whether it is looking for a way out of a box, or riding through it.
  bool searchingGap() const { return gapSearch_; }
  bool ridingThrough() const { return ridingThrough_; }

 private:
  struct Footprint {
    float halfWidth = 0.4f, halfLength = 1.1f;
  };
  // What it sees of one traffic vehicle this frame.
  struct TrafficView {
    float x = 0, z = 0, halfWidth = 0, halfLength = 0;
    float speed = 0;  // m/s
    bool sameWay = true;
  };
  static constexpr int kMaxTraffic = 32;
  void Measure(CarControllerLineRk& car);
  void LookAtTraffic();
  // Seconds until the vehicle reaches traffic in a lane centred at laneX.
  float ClearTime(const CarControllerLineRk& car, float laneX) const;
  // The sideways speed it allows itself (m/s).
  float LateralSpeed(const CarControllerLineRk& car) const;
  void ChooseLane(CarControllerLineRk& car);
  float AimForNearMiss(const CarControllerLineRk& car, float laneX) const;
  // The point across the road with the most clear time that can be reached,
  // lanes or not; NaN when nothing is clear for long enough.
  float FindGap(const CarControllerLineRk& car) const;
  void Pedals(CarControllerLineRk& car, float ahead);
  void Steer(CarControllerLineRk& car, float desired);

  Footprint own_;
  float trafficHalfWidth_ = 0.9f;
  float nearMissHalfWidth_ = 1.5f;
  bool measured_ = false;
  std::array<float, kMaxLanes> clear_{};
  std::array<TrafficView, kMaxTraffic> traffic_{};
  int trafficCount_ = 0;
  float targetX_ = 0;
  int lane_ = -1;
  float sinceLaneChange_ = 0;
  bool burning_ = false;
  float steerButton_ = 0;
  bool tilting_ = false;
  float lifeTime_ = 0;
  float stuckTime_ = 0;
  bool wasDestroyed_ = false;
  bool gapSearch_ = false;
  bool ridingThrough_ = false;
};

}  // namespace bike

#pragma once
// The autopilot: drives the player's car like a player, through the inputs
// the race screen and the controls feed (the pedals, the nitro button and the
// steering of whichever scheme the settings choose). It holds the throttle,
// picks the lane whose traffic it reaches last, keeps off the oncoming half of
// a two-way road when its own half leaves room, heads for time pickups and
// burns nitro on a clear road. Boxed in, with a clear lane it cannot reach
// past the traffic beside it, it drops back until the way across opens.
//
// After crashAfter seconds of a life it seeks its crash, so that a bot race
// reaches its results. Only a car closing fast ends a life (a slow contact is
// a bump), so it picks a car ahead it can still reach at crash speed, and when
// it is too close to any (penned in behind a row of traffic), it brakes and
// drops back for a run-up first.

#include <array>

#include "platform/core/component.h"

namespace car {

class LineCarControl;
class InputSystem;
class GameController;

class CarAutopilot : public platform::Component {
 public:
  float horizon = 5;  // seconds of clear road a lane is worth at most
  // Seconds of racing per life after which it stops avoiding traffic (0:
  // never), so that a bot run reaches the crash, the continue and the results.
  static inline float crashAfter = 0;

  void OnFrame() override;
  void OnDisabled() override;
  void OnDestroyed() override { OnDisabled(); }

  int lane() const { return lane_; }
  float targetX() const { return targetX_; }
  // Whether it is dropping back to get out of a box, or (seeking its crash)
  // for a run-up.
  bool droppingBack() const { return droppingBack_; }

 private:
  static constexpr int kLanes = 4;
  // The nearest traffic car in a lane ahead: the gap to it, its speed, and
  // whether it comes the other way.
  struct Quarry {
    float gap;
    float speed = 0;
    bool oncoming = false;
  };
  // Seconds until it reaches traffic in a lane at its speed now, or (room)
  // at the speed it wants to make.
  float ClearTime(const LineCarControl& car, float laneX, float mySpeed) const;
  float ClearTime(const LineCarControl& car, float laneX) const;
  Quarry NearestAhead(const LineCarControl& car, float laneX) const;
  // The gap to q it needs to reach it at crash speed from its speed now.
  float RunUp(const LineCarControl& car, const Quarry& q) const;
  // Whether a traffic car alongside stands between it and laneX.
  bool BlockedAcross(const LineCarControl& car, float laneX) const;
  void SeekCrash(const LineCarControl& car, InputSystem& input);
  void Press(InputSystem& input, int pedal);
  void ChooseLane(const LineCarControl& car, GameController& race);
  void Pedals(const LineCarControl& car, GameController& race, InputSystem& input);
  void Steer(const LineCarControl& car, InputSystem& input, float desired);

  std::array<float, kLanes> clear_{};
  std::array<float, kLanes> room_{};
  int lane_ = -1;
  float targetX_ = 0;
  float sinceLaneChange_ = 0;
  bool burning_ = false;
  int pedal_ = -1;  // what it last pressed: 0 throttle, 1 brake
  bool tilting_ = false;
  float lifeTime_ = 0;
  bool boxed_ = false;
  bool droppingBack_ = false;
  bool charging_ = false;  // seeking: a run-up at a car it can hit hard enough
  int chargeLane_ = 0;
};

// The autopilot drives every race car created while it is on.
void EnableAutopilot(bool enabled);
bool AutopilotEnabled();

}  // namespace car

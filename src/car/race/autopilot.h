#pragma once
// The autopilot: drives the player's car like a player, through the inputs
// the race screen and the controls feed (the pedals, the nitro button and the
// steering of whichever scheme the settings choose). It holds the throttle,
// picks the lane whose traffic it reaches last, keeps off the oncoming half of
// a two-way road when its own half leaves room, heads for time pickups and
// burns nitro on a clear road.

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

 private:
  static constexpr int kLanes = 4;
  float ClearTime(const LineCarControl& car, float laneX) const;
  void ChooseLane(const LineCarControl& car, GameController& race);
  void Pedals(const LineCarControl& car, GameController& race, InputSystem& input);
  void Steer(const LineCarControl& car, InputSystem& input, float desired);

  std::array<float, kLanes> clear_{};
  int lane_ = -1;
  float targetX_ = 0;
  float sinceLaneChange_ = 0;
  bool burning_ = false;
  int pedal_ = -1;  // what it last pressed: 0 throttle, 1 brake
  bool tilting_ = false;
  float lifeTime_ = 0;
};

// The autopilot drives every race car created while it is on.
void EnableAutopilot(bool enabled);
bool AutopilotEnabled();

}  // namespace car

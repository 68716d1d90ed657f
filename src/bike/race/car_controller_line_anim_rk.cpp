/*
 * Eases a copy of the vehicle's steering into the animator each frame and holds the gear-shift
 * flag for a fixed time. The countdown runs before the new-shift check, so a shift still signalled
 * at expiry restarts at once.
 */
#include "bike/race/car_controller_line_anim_rk.h"

#include <algorithm>

#include "bike/race/car_controller_line_rk.h"
#include "platform/core/game_object.h"
#include "platform/time/time.h"

namespace bike {

void CarControllerLineAnimRk::OnStart() {
  if (!carController) carController = gameObject()->GetComponent<CarControllerLineRk>();
}

void CarControllerLineAnimRk::OnFrame() {
  const CarControllerLineRk* car = carController.get();
  if (!car) return;
  const float dt = platform::Time::deltaTime();
  // At 60 frames per second this closes about 8% of the difference (5 / 60); the clamp prevents
  // overshoot on frames over 0.2 s.
  steerInput += (car->steerInput - steerInput) * std::clamp(5 * dt, 0.0f, 1.0f);
  animator.SetFloat("Steer", steerInput);
  if (isGearShift) {
    gearShiftTime -= dt;
    if (gearShiftTime <= 0) {
      isGearShift = isGearShifting = false;
      animator.SetBool("GearShift", false);
    }
  }
  if (car->isChangeGear && !isGearShifting) {
    animator.SetBool("GearShift", true);
    isGearShift = isGearShifting = true;
    gearShiftTime = kGearShiftSeconds;
  }
}

}  // namespace bike

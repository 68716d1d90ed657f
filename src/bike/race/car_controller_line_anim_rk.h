#pragma once
// The animator driver of the car family: feeds the steering into the
// animator's "Steer" value and plays "GearShift" for 1.9 s after a shift.
// Motorbikes leave this to their rider rigs.

#include <map>
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace bike {

class CarControllerLineRk;

// The parameters an animation controller reads (float and bool by name).
struct AnimatorParameters {
  std::map<std::string, float> floats;
  std::map<std::string, bool> bools;
  void SetFloat(const std::string& name, float v) { floats[name] = v; }
  void SetBool(const std::string& name, bool v) { bools[name] = v; }
};

class CarControllerLineAnimRk : public platform::Component {
 public:
  static constexpr float kGearShiftSeconds = 1.9f;

  AnimatorParameters animator;
  platform::Ref<CarControllerLineRk> carController;
  float steerInput = 0;
  float gearShiftTime = 0;
  bool isGearShift = false;
  bool isGearShifting = false;

  void OnStart() override;
  void OnFrame() override;
};

}  // namespace bike

#pragma once
// The sounds the player's vehicle asks for. The race audio derives its vehicle
// sound component from this class and puts it on the vehicle's root; a vehicle
// without one is silent. Every operation defaults to doing nothing, so the
// rules never wait on sound.

#include "platform/core/component.h"

namespace bike {

class VehicleSoundRk : public platform::Component {
 public:
  virtual void PlayBrake() {}
  virtual void StopBrake() {}
  virtual void PlayCrash() {}
  // The wall-scrape sound.
  virtual void StopMoca() {}
  virtual void PlayGearShift() {}
  virtual void PlayCarHorn0ClipAudio() {}
  virtual void PlayCarHorn1ClipAudio() {}
  // The engine loop: stopped at a crash, started again when the sound
  // component is switched back on at a revive.
  virtual void StopEngine() {}
};

}  // namespace bike

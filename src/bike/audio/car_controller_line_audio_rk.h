#pragma once
// The player vehicle's sound: an engine loop whose pitch follows a simulated
// engine speed made from the speed and the gear, looping skid, nitro and
// wall-scrape sounds on their own sources, and one-shots (gear shift, crash,
// horns) from a pool. The vehicle asks for the sounds; this component also
// silences everything while the race is frozen.

#include <memory>

#include "bike/race/vehicle_sound_rk.h"
#include "platform/core/object.h"
#include "racing/sound_pool.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

namespace bike {

class CarControllerLineRk;
class GamesRk;

class CarControllerLineAudioRk : public VehicleSoundRk {
 public:
  racing::SoundPool asList;
  platform::Ref<CarControllerLineRk> carController;
  std::shared_ptr<platform::AudioClip> engineClip;  // template data
  std::shared_ptr<platform::AudioClip> gearShiftClip, mocaClip, brakeClip, crashClip,
      fuelSpeedUpClip, carHorn0Clip, carHorn1Clip;
  platform::Ref<platform::AudioSource> audioSource;  // the engine
  platform::Ref<platform::AudioSource> mocaSource;
  platform::Ref<platform::AudioSource> brakeSource;
  platform::Ref<platform::AudioSource> fuelSpeedUpSource;
  float pitchMultiplier = 1;
  float pitchMin = 1;     // at the lowest revs
  float pitchMax = 2;     // at the highest revs
  float accPitch = 0.2f;  // added while the gas is held
  float curAccPitch = 0;
  GamesRk* game = nullptr;
  bool isSound = true;
  float m_GearFactor = 0;  // where the speed sits within the current gear, smoothed
  float revs = 0;          // simulated engine speed, 0..1

  void PlayGearShift() override;
  void PlayBrake() override;
  void StopBrake() override;
  void PlayMoca();
  void StopMoca() override;
  void PlayCrash() override;
  void PlayFuelSpeedUpAudio();
  void StopFuelSpeedUpAudio();
  void PlayCarHorn0ClipAudio() override;
  void PlayCarHorn1ClipAudio() override;
  void PlayEngineAudio();
  void StopEngineAudio();
  void StopEngine() override { StopEngineAudio(); }
  void StopAudios();
  platform::AudioSource* PlayAudio(const std::shared_ptr<platform::AudioClip>& clip, float volume);
  void UpdateEngineAudio();

  void OnStart() override;
  void OnFrame() override;
  void OnDisabled() override;

 private:
  float Volume() const;
};

}  // namespace bike

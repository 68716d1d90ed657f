#pragma once
// The race's own one-shot and looping sounds, played from the clips under
// "CarAudio/" + name. It stands in for the variant's sound manager until the
// catalogue's takes over the context's sound calls.

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "racing/sound_pool.h"

namespace car {

inline constexpr char kRaceAudioDir[] = "CarAudio/";

class RaceSounds : public platform::Component {
 public:
  static inline platform::Ref<RaceSounds> Instance;
  // The race's calls (horns, the overtake chime, the crash) under the engine
  // and the siren: together they stay clear of full scale.
  static constexpr float kOneShotVolume = 0.6f;

  void OnCreated() override;

  // Each does nothing without a live race, a clip of that name, or with the
  // context's mute set.
  static void Play(const std::string& name);
  static void PlayAt(const std::string& name, platform::Vec3 at);
  static void PlayLoop(const std::string& name);
  static void StopLoop();

 private:
  racing::SoundPool pool_;
  platform::Ref<platform::AudioSource> loop_;
};

}  // namespace car

#pragma once
// The race scene's sound: button clicks, the near-miss sound and the ticking
// clock of the continue offer, all from one pool.

#include <memory>

#include "bike/audio/i_audio_manager.h"
#include "racing/sound_pool.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

namespace bike {

class GamesRk;

class AudioManagerInPlayRk : public IAudioManager {
 public:
  // The race scene's manager; null outside a race.
  static inline platform::Ref<AudioManagerInPlayRk> Instance;

  racing::SoundPool asList;
  std::shared_ptr<platform::AudioClip> btnNormalClip;
  std::shared_ptr<platform::AudioClip> nearMissClip;
  std::shared_ptr<platform::AudioClip> clockTickingClip;
  GamesRk* game = nullptr;
  platform::Ref<platform::AudioSource> lockTickingAudioSource;

  void PlayNearMiss();
  // The clock loops until stopped.
  void PlayLockTickingAudio();
  void StopLockTickingAudio();
  void OnBtnClick(platform::GameObject* obj) override;
  platform::AudioSource* PlayAudio(const std::shared_ptr<platform::AudioClip>& clip, float volume,
                                   bool loop);

  void OnCreated() override;

 private:
  float Volume() const;
};

}  // namespace bike

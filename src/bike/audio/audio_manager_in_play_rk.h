#pragma once
// The race scene's sound: button clicks, the near-miss sound, the ticking
// clock of the continue offer, the countdown's beeps with the engine idling
// under them, and the results' jingle, all from one pool. The race has no
// music; the jingle is a one-shot.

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
  std::shared_ptr<platform::AudioClip> countdownBeepClip, countdownGoClip, resultsJingleClip;
  GamesRk* game = nullptr;
  platform::Ref<platform::AudioSource> lockTickingAudioSource;

  void PlayNearMiss();
  // The clock loops until stopped.
  void PlayLockTickingAudio();
  void StopLockTickingAudio();
  // One beep for a number of the countdown, a longer one for "GO".
  void PlayCountdownBeep(bool go);
  // The engine idling while the countdown holds the race (the vehicle's own
  // engine stays silent while the game's time stands); stopped at "GO".
  void StartEngineIdle(const std::shared_ptr<platform::AudioClip>& engine);
  void StopEngineIdle();
  void PlayResultsJingle();
  // Beeps played in this scene, and whether the idle runs (tests, the report).
  int countdownBeeps() const { return countdownBeeps_; }
  int resultsJingles() const { return resultsJingles_; }
  bool engineIdling() const;
  void OnBtnClick(platform::GameObject* obj) override;
  platform::AudioSource* PlayAudio(const std::shared_ptr<platform::AudioClip>& clip, float volume,
                                   bool loop);

  void OnCreated() override;

 private:
  float Volume() const;
  int countdownBeeps_ = 0;
  int resultsJingles_ = 0;
  platform::Ref<platform::AudioSource> idleSource_;
};

}  // namespace bike

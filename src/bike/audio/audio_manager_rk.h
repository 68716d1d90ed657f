#pragma once
// The menu scenes' sound: the background music on its own source and the
// button clicks from a pool. Some buttons stay quiet here because their own
// screens answer with other feedback (a purchase, a paint job, the race
// start).

#include <memory>

#include "bike/audio/i_audio_manager.h"
#include "racing/sound_pool.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

namespace bike {

class GamesRk;

class AudioManagerRk : public IAudioManager {
 public:
  racing::SoundPool asList;
  platform::Ref<platform::AudioSource> bgMusicAudio;
  std::shared_ptr<platform::AudioClip> btnNormalClip;
  std::shared_ptr<platform::AudioClip> bgMusicClip;
  GamesRk* game = nullptr;

  // Starts the music unless it is on already, at the Music setting.
  void PlayBgMusic();
  // The click, at the Volume setting.
  void PlayNormal();
  platform::AudioSource* PlayAudio(const std::shared_ptr<platform::AudioClip>& clip, float volume);
  void OnBtnClick(platform::GameObject* obj) override;

  // Whether a click on this button in the current screen state makes the
  // click sound.
  static bool ClicksIn(const platform::GameObject* obj);

  void OnCreated() override;
};

}  // namespace bike

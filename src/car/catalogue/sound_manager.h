#pragma once
// The car variant's non-positional sound: the music, one-shot effects and one
// looping effect, by short clip names looked up under ResDir.

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

namespace car {

class SoundManager : public platform::Component {
 public:
  static inline platform::Ref<SoundManager> Instance;
  static constexpr const char* STR_MUTE = "Mute";
  // Where the car's clips are registered ("Sounds/Car/ButtonClick").
  static constexpr const char* kResDir = "Sounds/Car/";
  // The path-error log text, as the sound designers search for it.
  static constexpr const char* kPathError = "路径存在错误";

  bool mute = false;
  platform::Ref<platform::AudioSource> btnAudioSource;
  platform::Ref<platform::AudioSource> musicAudioCSource;
  platform::Ref<platform::AudioSource> loopAudioSource;
  std::string ResDir = kResDir;

  void Init();
  void PlayAudio(const std::string& name);
  void PlayAudio(const std::string& name, const platform::Vec3& pos);
  void StopBtnSource();
  void PlayLoopAuido(const std::string& name);
  void StopLoopAudio();
  void PlayBGM(const std::string& name);
  void PlayBGM();
  void StopBGM();
  bool isBGMPlaying() const;
  bool Mute() const { return mute; }
  void SetMute(bool value);

 private:
  // The clip under ResDir + name through the resource cache, or null (logged).
  std::shared_ptr<platform::AudioClip> Clip(const std::string& name) const;
  std::shared_ptr<platform::AudioClip> mutedMusic_;
};

}  // namespace car

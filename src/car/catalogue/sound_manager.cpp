/*
 * Plays the music, one-shot effects and one looping effect through three audio sources on one game
 * object. Init has to run first, since it creates the sources the other calls look up. Effects are
 * dropped while `mute` is set, but music outlasts muting: SetMute moves its clip to mutedMusic_,
 * and PlayBGM() puts it back on the source.
 */
#include "car/catalogue/sound_manager.h"

#include "app/res_manager.h"
#include "car/catalogue/set.h"
#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"

namespace car {

namespace {

platform::AudioSource* AddSource(platform::GameObject& owner, bool loop) {
  auto* source = owner.AddComponent<platform::AudioSource>();
  source->playOnCreated = false;
  source->loop = loop;
  source->volume = 1;
  return source;
}

}  // namespace

void SoundManager::Init() {
  Instance = this;
  musicAudioCSource = AddSource(*gameObject(), true);
  btnAudioSource = AddSource(*gameObject(), false);
  loopAudioSource = AddSource(*gameObject(), false);
  // Without a SetManager the sources go unregistered and `mute` keeps the value it had.
  if (SetManager* settings = SetManager::Instance) {
    settings->audioList.emplace_back(btnAudioSource.get());
    settings->audioList.emplace_back(musicAudioCSource.get());
    mute = settings->set.mute;
  }
  if (mute) StopBGM();
  // Muted or not, this puts BGM0 on the source; it only starts when unmuted. After a muted start,
  // SetMute(false) and then PlayBGM() therefore have a clip to play.
  PlayBGM("BGM0");
}

std::shared_ptr<platform::AudioClip> SoundManager::Clip(const std::string& name) const {
  std::shared_ptr<platform::AudioClip> clip;
  if (app::ResManager::Instance) {
    clip = app::ResManager::Instance->Load<platform::AudioClip>(ResDir + name);
  } else {
    clip = platform::Resources::Load<platform::AudioClip>(ResDir + name);
  }
  if (!clip) platform::LogError(kPathError);
  return clip;
}

void SoundManager::PlayAudio(const std::string& name) {
  if (mute) return;
  auto clip = Clip(name);
  auto* source = btnAudioSource.get();
  if (!clip || !source) return;
  // These effects share one source, so a new one takes the place of one still sounding.
  source->clip = std::move(clip);
  source->Play();
}

void SoundManager::PlayAudio(const std::string& name, const platform::Vec3& pos) {
  if (mute) return;
  if (auto clip = Clip(name)) platform::Audio::PlayClipAtPoint(clip, pos);
}

void SoundManager::StopBtnSource() {
  if (auto* source = btnAudioSource.get()) source->Stop();
}

void SoundManager::PlayLoopAuido(const std::string& name) {
  if (mute) return;
  auto clip = Clip(name);
  auto* source = loopAudioSource.get();
  if (!clip || !source) return;
  source->loop = true;
  source->clip = std::move(clip);
  source->Play();
}

void SoundManager::StopLoopAudio() {
  if (auto* source = loopAudioSource.get()) {
    source->loop = false;
    source->Stop();
  }
}

void SoundManager::PlayBGM(const std::string& name) {
  auto* source = musicAudioCSource.get();
  if (!source) return;
  // A clip that fails to load leaves the previous one on the source, and that one is started
  // instead.
  if (auto clip = Clip(name)) source->clip = std::move(clip);
  if (!mute && source->clip) source->Play();
}

void SoundManager::PlayBGM() {
  auto* source = musicAudioCSource.get();
  if (!source) return;
  // Muting took the clip off the source; unmuted, the same music comes back.
  if (!source->clip && !mute) source->clip = std::move(mutedMusic_);
  if (!source->clip) return;
  if (mute) {
    source->Stop();
  } else {
    source->Play();
  }
}

void SoundManager::StopBGM() {
  mutedMusic_ = nullptr;
  if (auto* source = musicAudioCSource.get()) {
    source->clip = nullptr;
    source->Stop();
  }
}

bool SoundManager::isBGMPlaying() const {
  const auto* source = musicAudioCSource.get();
  return source && source->isPlaying();
}

void SoundManager::SetMute(bool value) {
  mute = value;
  if (!value) return;
  auto* source = musicAudioCSource.get();
  // Copied before StopBGM, which clears both the source's clip and mutedMusic_. Unmuting has
  // already returned above with only the flag changed: the music stays silent until PlayBGM() is
  // called.
  auto music = source ? source->clip : nullptr;
  StopBGM();
  if (music) mutedMusic_ = std::move(music);
}

}  // namespace car

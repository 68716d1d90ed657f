#pragma once
// Inside the audio module: the backend (an SDL audio device pulling the
// mixer, the loopback renderer, or nothing), the voices that sources and
// one-shots play through, and the per-frame update. Game code includes
// audio.h, never this.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/mixer.h"
#include "platform/core/engine.h"

namespace platform::detail {

enum class VoiceState { Stopped, Playing, Paused };

// One playing sound. A voice the mixer sounds has a slot there, which keeps
// its play position; one without (silent backend, every slot taken by louder
// sounds, or a clip with no samples to read) keeps its own.
struct Voice {
  AudioSource* owner = nullptr;     // null for a one-shot
  std::shared_ptr<AudioClip> clip;  // the clip bound at the last Play
  VoiceState state = VoiceState::Stopped;
  double time = 0;  // seconds into the clip, for voices without a source
  float volume = 1, pitch = 1;
  bool loop = false, mute = false, spatial = false;
  float minDistance = 1, maxDistance = 500;
  Vec3 position{0, 0, 0};
  MixVoice* slot = nullptr;
};

class AudioSystem final : public EngineModule {
 public:
  static AudioSystem& Get();

  Audio::Backend Install(Audio::Backend backend);
  Audio::Backend Init(Audio::Backend backend);
  void Shutdown();
  bool installed() const;
  Audio::Backend backend() const { return backend_; }
  std::uint32_t generation() const { return generation_; }

  Voice* CreateVoice(AudioSource* owner);
  void ReleaseVoice(Voice* voice);
  void Play(Voice* voice, float fromSeconds);
  void Stop(Voice* voice);
  void Pause(Voice* voice, bool paused);
  bool IsPlaying(Voice* voice);
  float Time(Voice* voice);
  void SetTime(Voice* voice, float seconds);
  void PlayAtPoint(const std::shared_ptr<AudioClip>& clip, const Vec3& position, float volume);
  int oneShotCount() const;

  void AddListener(AudioListener* l);
  void RemoveListener(AudioListener* l);

  void SetMasterVolume(float v);
  float masterVolume() const { return masterVolume_; }
  void SetMuted(bool m);
  bool muted() const { return muted_; }
  void SetPaused(bool p);
  bool paused() const { return paused_; }

  std::vector<float> RenderLoopback(int frames);
  std::vector<float> TakeCapture();

  // EngineModule
  void OnFrameEnd() override;
  // Sound holds while the application is paused, as a phone's does.
  void OnAppPause(bool paused) override { SetPaused(paused); }

 private:
  AudioSystem() = default;
  // The device's thread mixes while the main thread changes voices: every
  // change to the mixer's state is made holding this (a no-op for the loopback).
  class MixLock {
   public:
    explicit MixLock(const AudioSystem& system);
    ~MixLock();
    MixLock(const MixLock&) = delete;
    MixLock& operator=(const MixLock&) = delete;

   private:
    std::uint32_t device_;
  };

  bool OpenDevice();
  bool OpenLoopback();
  void CloseBackend();
  bool hasMixer() const { return mixer_ != nullptr; }
  static void Pull(void* self, std::uint8_t* stream, int bytes);
  bool Attach(Voice* v);
  void Detach(Voice* v);
  void LetGoIfUnheard(const std::shared_ptr<AudioClip>& clip);
  void HearTheUnheard();
  float Loudness(const Voice* v) const;
  void CopySettings(Voice* v);
  void Apply(Voice* v);
  void ApplyListener();
  void Advance(Voice* v, double seconds);
  void RefreshState(Voice* v);

  Audio::Backend backend_ = Audio::Backend::Silent;
  bool silentByChoice_ = true;  // Silent was asked for, rather than left when a device failed
  std::uint32_t generation_ = 1;
  std::uint32_t device_ = 0;      // the SDL audio device, 0 when none is open
  std::unique_ptr<Mixer> mixer_;  // for the device and the loopback
  std::vector<std::unique_ptr<Voice>> voices_;
  std::vector<AudioListener*> listeners_;
  std::vector<float> capture_;
  double pendingFrames_ = 0;
  float masterVolume_ = 1;
  bool muted_ = false;
  bool paused_ = false;
};

}  // namespace platform::detail

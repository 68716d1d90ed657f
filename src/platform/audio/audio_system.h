#pragma once
// Inside the audio module: the backend (an OpenAL device, the loopback
// renderer, or nothing), the voices that sources and one-shots play through,
// and the per-frame update. Game code includes audio.h, never this.

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/engine.h"

namespace platform::detail {

enum class VoiceState { Stopped, Playing, Paused };

// One playing sound. A voice with no OpenAL source (silent backend, or no
// source left to take) keeps its own play position.
struct Voice {
  AudioSource* owner = nullptr;     // null for a one-shot
  std::shared_ptr<AudioClip> clip;  // the clip bound at the last Play
  VoiceState state = VoiceState::Stopped;
  double time = 0;  // seconds into the clip, for voices without a source
  float volume = 1, pitch = 1;
  bool loop = false, mute = false, spatial = false;
  float minDistance = 1, maxDistance = 500;
  Vec3 position{0, 0, 0};
  ALuint source = 0;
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

  void ClipDestroyed(AudioClip* clip);

  // EngineModule
  void OnFrameEnd() override;
  // Sound holds while the application is paused, as a phone's does.
  void OnAppPause(bool paused) override { SetPaused(paused); }

 private:
  AudioSystem() = default;
  bool OpenDevice();
  bool OpenLoopback();
  void CloseBackend();
  bool hasContext() const { return context_ != nullptr; }
  ALuint BufferFor(AudioClip* clip);
  void CopySettings(Voice* v);
  void Apply(Voice* v);
  void ApplyListener();
  void Advance(Voice* v, double seconds);
  void RefreshState(Voice* v);
  void Render(float* out, int frames);

  Audio::Backend backend_ = Audio::Backend::Silent;
  bool silentByChoice_ = true;  // Silent was asked for, rather than left when a device failed
  std::uint32_t generation_ = 1;
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  void* renderSamples_ = nullptr;  // alcRenderSamplesSOFT of the loopback device
  std::vector<std::unique_ptr<Voice>> voices_;
  std::vector<AudioListener*> listeners_;
  std::vector<AudioClip*> buffered_;  // clips holding a buffer of the current backend
  std::vector<float> capture_;
  std::vector<float> scratch_;
  double pendingFrames_ = 0;
  float masterVolume_ = 1;
  bool muted_ = false;
  bool paused_ = false;
};

}  // namespace platform::detail

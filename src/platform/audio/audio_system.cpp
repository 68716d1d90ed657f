// The audio backends over OpenAL Soft.
//
// Device: the default output device. Loopback: ALC_SOFT_loopback, mixed on the
// main thread when asked (deterministic; tests measure it). Silent: no OpenAL
// at all; voices keep their own play position.
// Not done: streaming (clips are whole buffers), effects, Doppler.

#include "platform/audio/audio_system.h"

#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/time/time.h"

namespace platform::detail {

namespace {

constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 8.0f;
constexpr size_t kCaptureLimit = static_cast<size_t>(Audio::kLoopbackRate) * 2 * 30;

float ClampPitch(float p) {
  if (!(p > kMinPitch)) return kMinPitch;
  return std::min(p, kMaxPitch);
}
float Clamp01(float v) {
  return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

// OpenAL's axes are right-handed; ours have z forward with x to the right.
void ToAl(const Vec3& v, float out[3]) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = -v.z;
}

}  // namespace

AudioSystem& AudioSystem::Get() {
  // Never destroyed: clips and sources may go away in static destructors at exit.
  static AudioSystem* system = new AudioSystem();
  return *system;
}

// --- Backends --------------------------------------------------------------------

// The engine may have been shut down and made anew since (tests): ask it.
bool AudioSystem::installed() const {
  const auto& modules = Engine::Get().modules();
  return std::find(modules.begin(), modules.end(), this) != modules.end();
}

Audio::Backend AudioSystem::Install(Audio::Backend backend) {
  if (!installed()) Engine::Get().AddModule(this);
  return Init(backend);
}

Audio::Backend AudioSystem::Init(Audio::Backend backend) {
  // Voices carry over: remember where each one was, then rebuild its source.
  std::vector<float> times(voices_.size());
  for (size_t i = 0; i < voices_.size(); ++i) {
    RefreshState(voices_[i].get());
    times[i] = Time(voices_[i].get());
  }
  CloseBackend();
  ++generation_;
  backend_ = Audio::Backend::Silent;
  silentByChoice_ = backend == Audio::Backend::Silent;
  if (backend == Audio::Backend::Device) {
    if (OpenDevice()) {
      backend_ = Audio::Backend::Device;
    } else {
      LogWarning("No sound device could be opened; sound is off");
    }
  } else if (backend == Audio::Backend::Loopback) {
    if (OpenLoopback()) {
      backend_ = Audio::Backend::Loopback;
    } else {
      LogWarning("The loopback sound renderer is not available; sound is off");
    }
  }
  if (hasContext()) ApplyListener();
  for (size_t i = 0; i < voices_.size(); ++i) {
    Voice* v = voices_[i].get();
    const VoiceState state = v->state;
    v->time = times[i];
    if (hasContext()) {
      alGetError();
      alGenSources(1, &v->source);
      if (alGetError() != AL_NO_ERROR) v->source = 0;
    }
    if (state != VoiceState::Stopped) {
      Play(v, times[i]);
      if (state == VoiceState::Paused) Pause(v, true);
    }
  }
  return backend_;
}

bool AudioSystem::OpenDevice() {
  device_ = alcOpenDevice(nullptr);
  if (!device_) return false;
  context_ = alcCreateContext(device_, nullptr);
  if (!context_ || !alcMakeContextCurrent(context_)) {
    CloseBackend();
    return false;
  }
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  return true;
}

bool AudioSystem::OpenLoopback() {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
      alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
      alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
  renderSamples_ = alcGetProcAddress(nullptr, "alcRenderSamplesSOFT");
  if (!open || !supported || !renderSamples_) return false;
  device_ = open(nullptr);
  if (!device_) return false;
  if (!supported(device_, Audio::kLoopbackRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
    CloseBackend();
    return false;
  }
  const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT,
                          ALC_STEREO_SOFT,
                          ALC_FORMAT_TYPE_SOFT,
                          ALC_FLOAT_SOFT,
                          ALC_FREQUENCY,
                          Audio::kLoopbackRate,
                          0};
  context_ = alcCreateContext(device_, attrs);
  if (!context_ || !alcMakeContextCurrent(context_)) {
    CloseBackend();
    return false;
  }
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  pendingFrames_ = 0;
  return true;
}

void AudioSystem::CloseBackend() {
  if (context_) {
    for (auto& v : voices_) {
      if (v->source) alDeleteSources(1, &v->source);
      v->source = 0;
    }
    for (AudioClip* clip : buffered_) {
      alDeleteBuffers(1, &clip->alBuffer_);
      clip->alBuffer_ = 0;
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  buffered_.clear();
  if (device_) alcCloseDevice(device_);
  context_ = nullptr;
  device_ = nullptr;
  renderSamples_ = nullptr;
}

void AudioSystem::Shutdown() {
  for (auto& v : voices_) RefreshState(v.get());
  CloseBackend();
  // A one-shot still sounding belongs to the run that played it: kept, it
  // would hold its clip into the next run in the process.
  std::erase_if(voices_, [](const std::unique_ptr<Voice>& v) { return !v->owner; });
  ++generation_;
  backend_ = Audio::Backend::Silent;
  if (installed()) Engine::Get().RemoveModule(this);
}

ALuint AudioSystem::BufferFor(AudioClip* clip) {
  if (!hasContext()) return 0;
  if (clip->alGeneration_ == generation_ && clip->alBuffer_) return clip->alBuffer_;
  ALuint buffer = 0;
  alGetError();
  alGenBuffers(1, &buffer);
  const std::vector<std::int16_t>& samples = clip->samples();
  const ALenum format = clip->channels_ == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  alBufferData(buffer, format, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->sampleRate_);
  if (alGetError() != AL_NO_ERROR) {
    LogError("Sound clip " + clip->name_ + " could not be loaded into the sound device");
    if (buffer) alDeleteBuffers(1, &buffer);
    return 0;
  }
  clip->alBuffer_ = buffer;
  clip->alGeneration_ = generation_;
  buffered_.push_back(clip);
  clip->DropSamples();  // the device copied them
  return buffer;
}

void AudioSystem::ClipDestroyed(AudioClip* clip) {
  auto it = std::find(buffered_.begin(), buffered_.end(), clip);
  if (it == buffered_.end()) return;
  buffered_.erase(it);
  // Voices hold their clip, so no source still plays this buffer.
  if (hasContext() && clip->alGeneration_ == generation_) alDeleteBuffers(1, &clip->alBuffer_);
  clip->alBuffer_ = 0;
}

// --- Voices ----------------------------------------------------------------------

Voice* AudioSystem::CreateVoice(AudioSource* owner) {
  auto v = std::make_unique<Voice>();
  v->owner = owner;
  if (hasContext()) {
    alGetError();
    alGenSources(1, &v->source);
    if (alGetError() != AL_NO_ERROR) {
      v->source = 0;  // out of sources: this one plays unheard
      LogWarning("No sound source left; a sound will not be heard");
    }
  }
  Voice* raw = v.get();
  voices_.push_back(std::move(v));
  return raw;
}

void AudioSystem::ReleaseVoice(Voice* voice) {
  auto it =
      std::find_if(voices_.begin(), voices_.end(), [&](const auto& v) { return v.get() == voice; });
  if (it == voices_.end()) return;
  if (voice->source && hasContext()) {
    alSourceStop(voice->source);
    alDeleteSources(1, &voice->source);
  }
  voices_.erase(it);
}

void AudioSystem::CopySettings(Voice* v) {
  AudioSource* s = v->owner;
  if (!s) return;
  v->volume = Clamp01(s->volume);
  v->pitch = ClampPitch(s->pitch);
  v->loop = s->loop;
  v->mute = s->mute;
  v->spatial = s->spatialBlend >= 0.5f;
  v->minDistance = std::max(s->minDistance, 0.001f);
  v->maxDistance = std::max(s->maxDistance, v->minDistance);
  if (s->gameObject()) v->position = s->transform()->position();
}

void AudioSystem::Apply(Voice* v) {
  if (!v->source) return;
  const ALuint s = v->source;
  alSourcef(s, AL_GAIN, v->mute ? 0.0f : v->volume);
  alSourcef(s, AL_PITCH, v->pitch);
  alSourcei(s, AL_LOOPING, v->loop ? AL_TRUE : AL_FALSE);
  alSourcei(s, AL_SOURCE_RELATIVE, v->spatial ? AL_FALSE : AL_TRUE);
  float p[3] = {0, 0, 0};
  if (v->spatial) ToAl(v->position, p);
  alSourcefv(s, AL_POSITION, p);
  alSourcef(s, AL_REFERENCE_DISTANCE, v->minDistance);
  alSourcef(s, AL_MAX_DISTANCE, v->maxDistance);
}

void AudioSystem::Play(Voice* v, float fromSeconds) {
  if (v->owner) v->clip = v->owner->clip;
  if (!v->clip) {
    v->state = VoiceState::Stopped;
    return;
  }
  CopySettings(v);
  if (fromSeconds == 0 && silentByChoice_ && v->loop) {
    v->time = 0;  // a silent loop from the start: its length can wait (see Advance)
  } else {
    const float length = v->clip->length();
    v->time = std::clamp(static_cast<double>(fromSeconds), 0.0, static_cast<double>(length));
    if (v->time >= length) v->time = 0;
  }
  v->state = VoiceState::Playing;
  if (!v->source) {
    // With no device nothing reads the samples; the next backend makes them again.
    if (!hasContext()) v->clip->DropSamples();
    return;
  }
  const ALuint buffer = BufferFor(v->clip.get());
  alSourceStop(v->source);
  alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer));
  Apply(v);
  alSourcef(v->source, AL_SEC_OFFSET, static_cast<float>(v->time));
  if (!buffer) return;  // counted as playing, heard as nothing
  if (paused_) {
    alSourcePause(v->source);  // starts where it is once the pause ends
  } else {
    alSourcePlay(v->source);
  }
}

void AudioSystem::Stop(Voice* v) {
  v->state = VoiceState::Stopped;
  v->time = 0;
  if (v->source) alSourceStop(v->source);
}

void AudioSystem::Pause(Voice* v, bool pause) {
  if (pause && v->state == VoiceState::Playing) {
    RefreshState(v);
    if (v->state != VoiceState::Playing) return;
    v->time = Time(v);
    v->state = VoiceState::Paused;
    if (v->source) alSourcePause(v->source);
  } else if (!pause && v->state == VoiceState::Paused) {
    v->state = VoiceState::Playing;
    if (v->source && !paused_) alSourcePlay(v->source);
  }
}

void AudioSystem::RefreshState(Voice* v) {
  if (v->state != VoiceState::Playing || !v->source || paused_) return;
  ALint state = AL_STOPPED;
  alGetSourcei(v->source, AL_SOURCE_STATE, &state);
  ALint buffer = 0;
  alGetSourcei(v->source, AL_BUFFER, &buffer);
  // A voice with no buffer (the clip failed to load) runs on its own clock.
  if (buffer && state == AL_STOPPED) {
    v->state = VoiceState::Stopped;
    v->time = 0;
  }
}

bool AudioSystem::IsPlaying(Voice* v) {
  RefreshState(v);
  return v->state == VoiceState::Playing;
}

float AudioSystem::Time(Voice* v) {
  if (v->state == VoiceState::Stopped) return 0;
  if (!v->source && v->loop && v->clip && v->time > 0) {
    const double length = v->clip->length();
    if (length > 0 && v->time >= length) v->time = std::fmod(v->time, length);
  }
  if (v->source && v->state == VoiceState::Playing) {
    ALint buffer = 0;
    alGetSourcei(v->source, AL_BUFFER, &buffer);
    if (buffer) {
      float t = 0;
      alGetSourcef(v->source, AL_SEC_OFFSET, &t);
      return t;
    }
  }
  return static_cast<float>(v->time);
}

void AudioSystem::SetTime(Voice* v, float seconds) {
  if (!v->clip) return;
  const double length = v->clip->length();
  double t = std::isnan(seconds) ? 0.0 : std::clamp(static_cast<double>(seconds), 0.0, length);
  if (t >= length) t = 0;
  v->time = t;
  if (v->source) alSourcef(v->source, AL_SEC_OFFSET, static_cast<float>(t));
}

void AudioSystem::Advance(Voice* v, double seconds) {
  if (v->state != VoiceState::Playing || !v->clip) return;
  ALint buffer = 0;
  if (v->source) alGetSourcei(v->source, AL_BUFFER, &buffer);
  if (buffer) return;  // OpenAL keeps this one's position
  // In a run that asked for silence a loop's samples are never read: its
  // position runs on unwrapped until something asks for it (Time), so that
  // such a run does not make a loop nobody hears just to know its length. (A
  // run whose device failed makes it as before: samples made ahead for the
  // device then move into the clip, which lets them go, rather than wait.)
  if (silentByChoice_ && v->loop && !v->clip->made()) {
    v->time += seconds * v->pitch;
    return;
  }
  const double length = v->clip->length();
  v->time += seconds * v->pitch;
  if (v->time < length) return;
  if (v->loop && length > 0) {
    v->time = std::fmod(v->time, length);
  } else {
    v->state = VoiceState::Stopped;
    v->time = 0;
  }
}

void AudioSystem::PlayAtPoint(const std::shared_ptr<AudioClip>& clip, const Vec3& position,
                              float volume) {
  if (!clip) {
    LogWarning("PlayClipAtPoint: no clip");
    return;
  }
  Voice* v = CreateVoice(nullptr);
  v->clip = clip;
  v->volume = Clamp01(volume);
  v->spatial = true;
  v->position = position;
  Play(v, 0);
}

int AudioSystem::oneShotCount() const {
  int n = 0;
  for (auto& v : voices_)
    if (!v->owner) ++n;
  return n;
}

// --- Listener and mix ------------------------------------------------------------

void AudioSystem::AddListener(AudioListener* l) {
  if (std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end())
    listeners_.push_back(l);
}
void AudioSystem::RemoveListener(AudioListener* l) {
  std::erase(listeners_, l);
}

void AudioSystem::ApplyListener() {
  if (!hasContext()) return;
  alListenerf(AL_GAIN, muted_ ? 0.0f : masterVolume_);
  Vec3 pos(0, 0, 0), forward(0, 0, 1), up(0, 1, 0);
  if (!listeners_.empty() && listeners_.front()->gameObject()) {
    const Transform* t = listeners_.front()->transform();
    pos = t->position();
    forward = t->forward();
    up = t->up();
  }
  float p[3], o[6];
  ToAl(pos, p);
  ToAl(forward, o);
  ToAl(up, o + 3);
  alListenerfv(AL_POSITION, p);
  alListenerfv(AL_ORIENTATION, o);
}

void AudioSystem::SetMasterVolume(float v) {
  masterVolume_ = Clamp01(v);
  ApplyListener();
}
void AudioSystem::SetMuted(bool m) {
  muted_ = m;
  ApplyListener();
}

void AudioSystem::SetPaused(bool p) {
  if (paused_ == p) return;
  if (p) {
    for (auto& v : voices_) RefreshState(v.get());
  }
  paused_ = p;
  for (auto& v : voices_) {
    if (v->state != VoiceState::Playing || !v->source) continue;
    if (p) {
      alSourcePause(v->source);
    } else {
      alSourcePlay(v->source);
    }
  }
}

void AudioSystem::OnFrameEnd() {
  const double dt = paused_ ? 0.0 : Time::unscaledDeltaTime();
  for (size_t i = 0; i < voices_.size(); ++i) {
    Voice* v = voices_[i].get();
    if (v->owner) CopySettings(v);
    Apply(v);
    Advance(v, dt);
  }
  ApplyListener();
  if (backend_ == Audio::Backend::Loopback) {
    // The mix keeps pace with real frame time, as a device would.
    pendingFrames_ += Time::unscaledDeltaTime() * Audio::kLoopbackRate;
    const int frames = static_cast<int>(pendingFrames_);
    pendingFrames_ -= frames;
    if (frames > 0) {
      if (capture_.size() + static_cast<size_t>(frames) * 2 > kCaptureLimit) {
        capture_.erase(capture_.begin(), capture_.begin() + static_cast<long>(capture_.size() / 2));
      }
      const size_t at = capture_.size();
      capture_.resize(at + static_cast<size_t>(frames) * 2);
      Render(capture_.data() + at, frames);
    }
  }
  for (size_t i = 0; i < voices_.size();) {
    Voice* v = voices_[i].get();
    RefreshState(v);
    if (!v->owner && v->state == VoiceState::Stopped) {
      ReleaseVoice(v);  // a finished one-shot
    } else {
      ++i;
    }
  }
}

void AudioSystem::Render(float* out, int frames) {
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(renderSamples_);
  render(device_, out, frames);
}

std::vector<float> AudioSystem::RenderLoopback(int frames) {
  if (backend_ != Audio::Backend::Loopback || frames <= 0) return {};
  for (auto& v : voices_) {
    if (v->owner) CopySettings(v.get());
    Apply(v.get());
  }
  ApplyListener();
  std::vector<float> out(static_cast<size_t>(frames) * 2);
  Render(out.data(), frames);
  return out;
}

std::vector<float> AudioSystem::TakeCapture() {
  std::vector<float> out;
  out.swap(capture_);
  return out;
}

}  // namespace platform::detail

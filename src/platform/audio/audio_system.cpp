// The audio backends over our own mixer.
//
// Device: SDL's default output; its thread pulls the mix through a callback,
// and the main thread changes voices holding the device's lock. Loopback: the
// same mixer, run on the main thread when asked (deterministic; tests measure
// it). Silent: no mixer at all; voices keep their own play position.
// Not done: streaming (clips are whole buffers), effects, Doppler.

#include "platform/audio/audio_system.h"

#include <SDL.h>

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
// The device's rate and block: 1024 frames at 48 kHz is 21 ms, a latency
// nobody hears in a game's calls and few enough wake-ups to cost nothing.
constexpr int kDeviceRate = 48000;
constexpr int kDeviceBlock = 1024;

float ClampPitch(float p) {
  // Written as a negation so that NaN, for which each comparison is false, also ends up at the
  // minimum.
  if (!(p > kMinPitch)) return kMinPitch;
  return std::min(p, kMaxPitch);
}
float Clamp01(float v) {
  // clamp would let NaN through to the device.
  return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

AudioSystem& AudioSystem::Get() {
  // Never destroyed: clips and sources may go away in static destructors at exit.
  static AudioSystem* system = new AudioSystem();
  return *system;
}

AudioSystem::MixLock::MixLock(const AudioSystem& system) : device_(system.device_) {
  if (device_) SDL_LockAudioDevice(device_);
}
AudioSystem::MixLock::~MixLock() {
  if (device_) SDL_UnlockAudioDevice(device_);
}

// --- Backends --------------------------------------------------------------------

// The engine may have been shut down and made anew since (tests): ask it.
bool AudioSystem::installed() const {
  const auto& modules = Engine::Get().modules();
  return std::find(modules.begin(), modules.end(), this) != modules.end();
}

Audio::Backend AudioSystem::Install(Audio::Backend backend) {
  // Added only when absent, so a repeated Install just switches the backend and OnFrameEnd is not
  // run twice a frame.
  if (!installed()) Engine::Get().AddModule(this);
  return Init(backend);
}

Audio::Backend AudioSystem::Init(Audio::Backend backend) {
  // Voices carry over: remember where each one was, then sound it anew.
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
      LogWarning(std::string("No sound device could be opened (") + SDL_GetError() +
                 "); sound is off");
    }
  } else if (backend == Audio::Backend::Loopback) {
    OpenLoopback();
    backend_ = Audio::Backend::Loopback;
  }
  if (hasMixer()) mixer_->paused = paused_;
  ApplyListener();
  for (size_t i = 0; i < voices_.size(); ++i) {
    Voice* v = voices_[i].get();
    const VoiceState state = v->state;
    v->time = times[i];
    if (state != VoiceState::Stopped) {
      Play(v, times[i]);
      if (state == VoiceState::Paused) Pause(v, true);
    }
  }
  // The device starts pulling once every voice is where it was.
  if (device_) SDL_PauseAudioDevice(device_, 0);
  return backend_;
}

bool AudioSystem::OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = kDeviceRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = kDeviceBlock;
  want.callback = &AudioSystem::Pull;
  want.userdata = this;
  SDL_AudioSpec got{};
  // The mixer resamples every voice anyway: it mixes at the device's own rate
  // rather than have SDL convert after it.
  const SDL_AudioDeviceID device =
      SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!device) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  mixer_ = std::make_unique<Mixer>(got.freq);
  device_ = device;  // paused until Init has placed the voices
  return true;
}

bool AudioSystem::OpenLoopback() {
  mixer_ = std::make_unique<Mixer>(Audio::kLoopbackRate);
  pendingFrames_ = 0;
  return true;
}

// Runs on SDL's audio thread, with the device locked: mixes, and nothing else.
void AudioSystem::Pull(void* self, std::uint8_t* stream, int bytes) {
  auto* system = static_cast<AudioSystem*>(self);
  const int frames = bytes / static_cast<int>(2 * sizeof(float));
  system->mixer_->Mix(reinterpret_cast<float*>(stream), frames);
}

void AudioSystem::CloseBackend() {
  // The device's thread stops before the mixer and the slots go.
  if (device_) {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
  }
  for (auto& v : voices_) v->slot = nullptr;
  mixer_.reset();
}

void AudioSystem::Shutdown() {
  // Needs the sources, so it comes before they are closed: a sound that has ended is marked
  // stopped and is not revived by a later Init.
  for (auto& v : voices_) RefreshState(v.get());
  CloseBackend();
  // A one-shot still sounding belongs to the run that played it: kept, it
  // would hold its clip into the next run in the process.
  std::erase_if(voices_, [](const std::unique_ptr<Voice>& v) { return !v->owner; });
  // Voices with an owner stay in the list, because their AudioSource still points at them.
  ++generation_;
  backend_ = Audio::Backend::Silent;
  if (installed()) Engine::Get().RemoveModule(this);
}

// --- Slots -----------------------------------------------------------------------

// How loud a voice is heard now, both ears together: what decides which
// sounds keep a slot when there are more than the mixer sounds.
float AudioSystem::Loudness(const Voice* v) const {
  MixVoice probe;
  probe.channels = v->clip ? v->clip->channels() : 1;
  probe.gain = v->mute ? 0.0f : v->volume;
  probe.spatial = v->spatial;
  probe.position = v->position;
  probe.minDistance = v->minDistance;
  probe.maxDistance = v->maxDistance;
  float left = 0, right = 0;
  mixer_->TargetGains(probe, left, right);
  return left + right;
}

// Gives a playing voice a slot in the mixer from its own position. With every
// slot taken, the quietest sounding voice gives its slot up if the new one is
// louder; otherwise the new one goes unheard. A voice that loses its slot
// plays on, in time, on its own clock.
bool AudioSystem::Attach(Voice* v) {
  if (!hasMixer() || !v->clip) return false;
  // Made here (or, for a long clip let go, on another core, and heard once
  // back), never by the mixer.
  if (!v->clip->SamplesReady()) return false;
  const std::vector<std::int16_t>& samples = v->clip->samples();
  const int frames = v->clip->frames();
  const int channels = v->clip->channels();
  // A clip that failed to come back has no samples to read: it plays unheard.
  if (frames <= 0 || samples.size() != static_cast<size_t>(frames) * channels) return false;
  MixLock lock(*this);
  MixVoice* slot = v->slot;
  if (!slot) slot = mixer_->Acquire();
  if (!slot) {
    Voice* quietest = nullptr;
    float least = Loudness(v);
    for (auto& other : voices_) {
      if (!other->slot || other.get() == v) continue;
      const float loudness = Loudness(other.get());
      if (loudness < least) {
        least = loudness;
        quietest = other.get();
      }
    }
    if (!quietest) return false;
    quietest->time = quietest->slot->cursor / quietest->slot->rate;
    slot = quietest->slot;
    quietest->slot = nullptr;
  }
  *slot = MixVoice{};
  slot->samples = samples.data();
  slot->frames = frames;
  slot->channels = channels;
  slot->rate = v->clip->frequency();
  slot->cursor = v->time * slot->rate;
  slot->held = v->state == VoiceState::Paused;
  v->slot = slot;
  Apply(v);
  return true;
}

// A long clip (music) that no voice sounds any more lets go of its samples
// when its maker can make them again: the race keeps no title music.
void AudioSystem::LetGoIfUnheard(const std::shared_ptr<AudioClip>& clip) {
  if (!hasMixer() || !clip || !clip->made() || !clip->Long()) return;
  for (const auto& v : voices_)
    if (v->clip == clip && v->state != VoiceState::Stopped) return;
  clip->DropSamples();
}

void AudioSystem::Detach(Voice* v) {
  if (!v->slot) return;
  MixLock lock(*this);
  if (mixer_) mixer_->Release(v->slot);
  v->slot = nullptr;
}

// --- Voices ----------------------------------------------------------------------

Voice* AudioSystem::CreateVoice(AudioSource* owner) {
  auto v = std::make_unique<Voice>();
  v->owner = owner;
  Voice* raw = v.get();
  voices_.push_back(std::move(v));
  return raw;
}

void AudioSystem::ReleaseVoice(Voice* voice) {
  auto it =
      std::find_if(voices_.begin(), voices_.end(), [&](const auto& v) { return v.get() == voice; });
  if (it == voices_.end()) return;
  Detach(voice);  // before its clip can go
  const std::shared_ptr<AudioClip> clip = std::move(voice->clip);
  voices_.erase(it);
  LetGoIfUnheard(clip);
}

void AudioSystem::CopySettings(Voice* v) {
  AudioSource* s = v->owner;
  // A one-shot has no owner and keeps the values PlayAtPoint gave it.
  if (!s) return;
  v->volume = Clamp01(s->volume);
  v->pitch = ClampPitch(s->pitch);
  v->loop = s->loop;
  v->mute = s->mute;
  // The blend acts as a switch: 0.4 is heard the same everywhere, while 0.6 is placed and
  // attenuated in full.
  v->spatial = s->spatialBlend >= 0.5f;
  // Keeps the minimum above zero and the maximum no lower than the minimum: 0 and 0 become 0.001
  // and 0.001.
  v->minDistance = std::max(s->minDistance, 0.001f);
  v->maxDistance = std::max(s->maxDistance, v->minDistance);
  if (s->gameObject()) v->position = s->transform()->position();
}

// Under the mix lock.
void AudioSystem::Apply(Voice* v) {
  MixVoice* slot = v->slot;
  if (!slot) return;
  slot->gain = v->mute ? 0.0f : v->volume;
  slot->pitch = v->pitch;
  slot->loop = v->loop;
  slot->spatial = v->spatial;
  slot->position = v->position;
  slot->minDistance = v->minDistance;
  slot->maxDistance = v->maxDistance;
}

void AudioSystem::Play(Voice* v, float fromSeconds) {
  std::shared_ptr<AudioClip> previous;
  if (v->owner && v->owner->clip != v->clip) {
    previous = std::move(v->clip);
    v->clip = v->owner->clip;
  }
  if (!v->clip) {
    Detach(v);
    v->state = VoiceState::Stopped;
    LetGoIfUnheard(previous);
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
  if (!hasMixer()) {
    // With no device nothing reads the samples; the next backend makes them again.
    v->clip->DropSamples();
    return;
  }
  if (!Attach(v)) Detach(v);  // unheard: an old slot would play the old clip
  LetGoIfUnheard(previous);
}

void AudioSystem::Stop(Voice* v) {
  v->state = VoiceState::Stopped;
  v->time = 0;
  Detach(v);
  LetGoIfUnheard(v->clip);
}

void AudioSystem::Pause(Voice* v, bool pause) {
  if (pause && v->state == VoiceState::Playing) {
    RefreshState(v);
    if (v->state != VoiceState::Playing) return;
    v->time = Time(v);
    v->state = VoiceState::Paused;
    if (v->slot) {
      MixLock lock(*this);
      v->slot->held = true;
    }
  } else if (!pause && v->state == VoiceState::Paused) {
    v->state = VoiceState::Playing;
    if (v->slot) {
      MixLock lock(*this);
      v->slot->held = false;
    }
  }
}

void AudioSystem::RefreshState(Voice* v) {
  if (v->state != VoiceState::Playing || !v->slot || paused_) return;
  bool ended = false;
  {
    MixLock lock(*this);
    ended = v->slot->ended;
  }
  if (ended) {
    Detach(v);
    v->state = VoiceState::Stopped;
    v->time = 0;
  }
}

bool AudioSystem::IsPlaying(Voice* v) {
  // The device ends sounds by itself, so the stored state may be out of date until it is compared
  // with the source.
  RefreshState(v);
  return v->state == VoiceState::Playing;
}

float AudioSystem::Time(Voice* v) {
  if (v->state == VoiceState::Stopped) return 0;
  if (v->slot) {
    MixLock lock(*this);
    return static_cast<float>(v->slot->cursor / v->slot->rate);
  }
  if (v->loop && v->clip && v->time > 0) {
    const double length = v->clip->length();
    if (length > 0 && v->time >= length) v->time = std::fmod(v->time, length);
  }
  return static_cast<float>(v->time);
}

void AudioSystem::SetTime(Voice* v, float seconds) {
  if (!v->clip) return;
  const double length = v->clip->length();
  double t = std::isnan(seconds) ? 0.0 : std::clamp(static_cast<double>(seconds), 0.0, length);
  if (t >= length) t = 0;
  v->time = t;
  if (v->slot) {
    MixLock lock(*this);
    v->slot->cursor = t * v->slot->rate;
  }
}

void AudioSystem::Advance(Voice* v, double seconds) {
  if (v->state != VoiceState::Playing || !v->clip) return;
  if (v->slot) return;  // the mixer keeps this one's position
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
  // The fields are filled before Play, which reads no settings for a voice without an owner.
  // OnFrameEnd releases the voice once it has stopped.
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
  // A listener is added once, at the end. The front one is used, so a listener switched off and on
  // again goes behind the others.
  if (std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end())
    listeners_.push_back(l);
}
void AudioSystem::RemoveListener(AudioListener* l) {
  std::erase(listeners_, l);
}

// Under the mix lock.
void AudioSystem::ApplyListener() {
  if (!hasMixer()) return;
  MixListener& ear = mixer_->listener;
  ear.gain = muted_ ? 0.0f : masterVolume_;
  ear.position = Vec3(0, 0, 0);
  ear.right = Vec3(1, 0, 0);
  if (!listeners_.empty() && listeners_.front()->gameObject()) {
    const Transform* t = listeners_.front()->transform();
    ear.position = t->position();
    ear.right = t->right();
  }
}

void AudioSystem::SetMasterVolume(float v) {
  masterVolume_ = Clamp01(v);
  MixLock lock(*this);
  ApplyListener();
}
void AudioSystem::SetMuted(bool m) {
  muted_ = m;
  MixLock lock(*this);
  ApplyListener();
}

void AudioSystem::SetPaused(bool p) {
  if (paused_ == p) return;
  if (p) {
    for (auto& v : voices_) RefreshState(v.get());
  }
  paused_ = p;
  if (!hasMixer()) return;
  MixLock lock(*this);
  mixer_->paused = p;
}

void AudioSystem::OnFrameEnd() {
  const double dt = paused_ ? 0.0 : Time::unscaledDeltaTime();
  for (auto& v : voices_) CopySettings(v.get());
  if (hasMixer()) {
    MixLock lock(*this);
    for (auto& v : voices_) Apply(v.get());
    ApplyListener();
  }
  for (auto& v : voices_) Advance(v.get(), dt);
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
      mixer_->Mix(capture_.data() + at, frames);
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
  if (hasMixer() && !paused_) HearTheUnheard();
}

// Sounds left unheard while every slot was taken get the slots that freed,
// the loudest first.
void AudioSystem::HearTheUnheard() {
  std::vector<Voice*> waiting;
  for (auto& v : voices_)
    if (!v->slot && v->state != VoiceState::Stopped && v->clip) waiting.push_back(v.get());
  if (waiting.empty()) return;
  std::stable_sort(waiting.begin(), waiting.end(),
                   [&](const Voice* a, const Voice* b) { return Loudness(a) > Loudness(b); });
  for (Voice* v : waiting) {
    if (mixer_->voicesInUse() >= Mixer::kMaxVoices) break;
    v->time = Time(v);
    Attach(v);
  }
}

std::vector<float> AudioSystem::RenderLoopback(int frames) {
  if (backend_ != Audio::Backend::Loopback || frames <= 0) return {};
  for (auto& v : voices_) {
    CopySettings(v.get());
    Apply(v.get());
  }
  ApplyListener();
  std::vector<float> out(static_cast<size_t>(frames) * 2);
  mixer_->Mix(out.data(), frames);
  return out;
}

std::vector<float> AudioSystem::TakeCapture() {
  std::vector<float> out;
  // The swap hands over the samples without copying and leaves an empty capture, so no sample is
  // returned twice.
  out.swap(capture_);
  return out;
}

}  // namespace platform::detail

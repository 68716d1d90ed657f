#include "platform/audio/audio.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "platform/audio/audio_system.h"
#include "platform/core/live_set.h"
#include "platform/log/log.h"

namespace platform {

using detail::AudioSystem;

// --- Clips -----------------------------------------------------------------------

namespace {
// A clip this long (music) is worth handing its pages back for, and worth
// making again off the main thread.
constexpr size_t kTrimBytes = 256 * 1024;

// The channel count is tested first, which also keeps the modulo below from dividing by zero. Only
// the first problem found is logged: 7 samples in 2 channels fail as half a frame is left over.
bool CheckFormat(const std::string& name, int sampleRate, int channels, size_t count) {
  std::string problem;
  if (channels != 1 && channels != 2) {
    problem = std::to_string(channels) + " channels (1 or 2 are playable)";
  } else if (sampleRate < 1000 || sampleRate > 192000) {
    problem = "a sample rate of " + std::to_string(sampleRate) + " Hz";
  } else if (count % static_cast<size_t>(channels) != 0) {
    problem = "a sample count that is not a whole number of frames";
  }
  if (problem.empty()) return true;
  LogError("Sound clip " + name + " has " + problem + "; it is not loaded");
  return false;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromPcm16(std::string name, int sampleRate, int channels,
                                                std::span<const std::int16_t> samples) {
  if (!CheckFormat(name, sampleRate, channels, samples.size())) return nullptr;
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = std::move(name);
  clip->sampleRate_ = sampleRate;
  clip->channels_ = channels;
  clip->samples_.assign(samples.begin(), samples.end());
  clip->frames_ = static_cast<int>(samples.size()) / channels;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string name, int sampleRate, int channels,
                                                std::span<const float> samples) {
  if (!CheckFormat(name, sampleRate, channels, samples.size())) return nullptr;
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = std::move(name);
  clip->sampleRate_ = sampleRate;
  clip->channels_ = channels;
  clip->samples_.resize(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // NaN passes through clamp unchanged and has no integer value to round to, so it becomes
    // silence first.
    const float s = std::isnan(samples[i]) ? 0.0f : std::clamp(samples[i], -1.0f, 1.0f);
    // Scaling by 32767 keeps both ends in range: 1 gives 32767, -1 gives -32767, and 0.5 gives
    // 16384 after rounding.
    clip->samples_[i] = static_cast<std::int16_t>(std::lround(s * 32767.0f));
  }
  clip->frames_ = static_cast<int>(samples.size()) / channels;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string name, std::function<Pcm()> make) {
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = std::move(name);
  // Nothing is checked yet: a bad format shows up in Make, when the caller already holds the clip.
  clip->make_ = std::move(make);
  return clip;
}

void AudioClip::Make() const {
  // The maker moves to remake_ before it runs, so made() is already true and a maker that reads
  // its own clip does not start Make again.
  remake_ = std::move(make_);
  make_ = nullptr;
  Pcm pcm = remake_();
  if (!CheckFormat(name_, pcm.sampleRate, pcm.channels, pcm.samples.size())) {
    // The format fields keep their defaults with 0 frames, so length() is 0 / 44100 = 0 and does
    // not divide by zero.
    remake_ = nullptr;  // silent and empty for good
    return;
  }
  sampleRate_ = pcm.sampleRate;
  channels_ = pcm.channels;
  samples_ = std::move(pcm.samples);
  frames_ = static_cast<int>(samples_.size()) / channels_;
}

void AudioClip::Remake() const {
  dropped_ = false;
  // One being made on another core is waited for, not made a second time.
  Pcm pcm = remaking_.valid() ? remaking_.get() : remake_();
  // A maker that gives other samples the second time would change the
  // clip's length under the voices playing it.
  if (pcm.sampleRate != sampleRate_ || pcm.channels != channels_ ||
      pcm.samples.size() != static_cast<size_t>(frames_) * static_cast<size_t>(channels_)) {
    LogError("Sound clip " + name_ + " came out different when made again; it stays silent");
    remake_ = nullptr;
    return;
  }
  samples_ = std::move(pcm.samples);
}

const std::vector<std::int16_t>& AudioClip::samples() const {
  // Made() comes first, since only a clip that was made once can have been dropped. The reference
  // stays good until DropSamples empties the list.
  Made();
  if (dropped_) Remake();
  return samples_;
}

bool AudioClip::Long() const {
  return static_cast<size_t>(frames()) * static_cast<size_t>(channels()) * sizeof(std::int16_t) >=
         kTrimBytes;
}

bool AudioClip::SamplesReady() const {
  Made();
  if (!dropped_) return true;
  if (!remake_ || !Long()) {
    Remake();
    return true;
  }
  if (!remaking_.valid()) {
    // The maker is copied: the clip may go while it runs (its future then
    // waits for it), and nothing else calls this copy.
    remaking_ = std::async(std::launch::async, [make = remake_]() mutable { return make(); });
    return false;
  }
  if (remaking_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  Remake();
  return true;
}

void AudioClip::DropSamples() {
  if (!remake_ || samples_.empty()) return;
  const size_t bytes = samples_.size() * sizeof(std::int16_t);
#ifdef __GLIBC__
  if (bytes >= kTrimBytes) {
    // Samples made on another thread live in that thread's arena, whose free
    // top the allocator keeps resident once its trim threshold has grown (and
    // malloc_trim leaves a thread arena's top alone): hand the buffer's own
    // pages back before freeing it. free() only writes at the chunk's ends.
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(samples_.data());
    const std::uintptr_t first = (begin + page - 1) & ~(page - 1);
    const std::uintptr_t last = (begin + bytes) & ~(page - 1);
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
  }
#endif
  std::vector<std::int16_t>().swap(samples_);
  dropped_ = true;
#ifdef __GLIBC__
  // A long clip (music) leaves pages in the middle of the heap that the
  // allocator would keep: hand them back. Short ones are not worth the walk.
  if (bytes >= kTrimBytes) malloc_trim(0);
#endif
}

AudioClip::AudioClip() {
  detail::LiveSet<AudioClip>::Add(this);
}

AudioClip::~AudioClip() {
  // No voice still plays it (voices hold their clip), so no mixer slot reads it.
  detail::LiveSet<AudioClip>::Remove(this);
}

// --- Sources ---------------------------------------------------------------------

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      mute(other.mute),
      playOnCreated(other.playOnCreated),
      spatialBlend(other.spatialBlend),
      minDistance(other.minDistance),
      maxDistance(other.maxDistance) {}

AudioSource::~AudioSource() {
  // OnDestroyed sets voice_ to null, so a voice released there is not released twice.
  if (voice_) AudioSystem::Get().ReleaseVoice(voice_);
}

void AudioSource::Play() {
  // Created once and reused by later plays, so playing a source again restarts its sound and never
  // layers a second one over it.
  if (!voice_) voice_ = AudioSystem::Get().CreateVoice(this);
  AudioSystem::Get().Play(voice_, pendingTime_);
  // A start position serves one Play only; the next one starts at 0 unless SetTime is called
  // again.
  pendingTime_ = 0;
}

void AudioSource::Stop() {
  // Also forgets a position set while stopped, so SetTime has to come after Stop to count.
  pendingTime_ = 0;
  if (voice_) AudioSystem::Get().Stop(voice_);
}

void AudioSource::Pause() {
  if (voice_) AudioSystem::Get().Pause(voice_, true);
}
void AudioSource::UnPause() {
  if (voice_) AudioSystem::Get().Pause(voice_, false);
}

bool AudioSource::isPlaying() const {
  return voice_ && AudioSystem::Get().IsPlaying(voice_);
}

float AudioSource::time() const {
  if (voice_ && !(voice_->state == detail::VoiceState::Stopped)) {
    return AudioSystem::Get().Time(voice_);
  }
  return pendingTime_;
}

void AudioSource::SetTime(float seconds) {
  if (voice_ && voice_->state != detail::VoiceState::Stopped) {
    AudioSystem::Get().SetTime(voice_, seconds);
  } else {
    // There is no upper limit here as the clip may still change; AudioSystem::Play fits the value
    // to the clip's length.
    pendingTime_ = std::isnan(seconds) ? 0.0f : std::max(seconds, 0.0f);
  }
}

void AudioSource::OnCreated() {
  // With no clip assigned yet no voice is made, and a clip set later needs its own Play().
  if (playOnCreated && clip) Play();
}

// Like a real player: a source switched off or hidden stops.
void AudioSource::OnDisabled() {
  Stop();
}

void AudioSource::OnDestroyed() {
  if (voice_) AudioSystem::Get().ReleaseVoice(voice_);
  voice_ = nullptr;
}

AudioListener::~AudioListener() {
  // Covers a listener destroyed while still enabled; removing one that is not in the list does
  // nothing.
  AudioSystem::Get().RemoveListener(this);
}
void AudioListener::OnEnabled() {
  AudioSystem::Get().AddListener(this);
}
void AudioListener::OnDisabled() {
  AudioSystem::Get().RemoveListener(this);
}

// --- The module ------------------------------------------------------------------

Audio::Backend Audio::Install(Backend backend) {
  return AudioSystem::Get().Install(backend);
}
Audio::Backend Audio::Init(Backend backend) {
  return AudioSystem::Get().Init(backend);
}
void Audio::Shutdown() {
  AudioSystem::Get().Shutdown();
}
bool Audio::installed() {
  return AudioSystem::Get().installed();
}
Audio::Backend Audio::backend() {
  return AudioSystem::Get().backend();
}

void Audio::SetMasterVolume(float volume) {
  AudioSystem::Get().SetMasterVolume(volume);
}
float Audio::masterVolume() {
  return AudioSystem::Get().masterVolume();
}
void Audio::SetMuted(bool muted) {
  AudioSystem::Get().SetMuted(muted);
}
bool Audio::muted() {
  return AudioSystem::Get().muted();
}
void Audio::SetPaused(bool paused) {
  AudioSystem::Get().SetPaused(paused);
}
bool Audio::paused() {
  return AudioSystem::Get().paused();
}

void Audio::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, const Vec3& position,
                            float volume) {
  AudioSystem::Get().PlayAtPoint(clip, position, volume);
}
int Audio::oneShotCount() {
  return AudioSystem::Get().oneShotCount();
}

std::vector<float> Audio::RenderLoopback(int frames) {
  return AudioSystem::Get().RenderLoopback(frames);
}
std::vector<float> Audio::TakeCapture() {
  return AudioSystem::Get().TakeCapture();
}

}  // namespace platform

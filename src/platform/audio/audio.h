#pragma once
// Sound: clips made from PCM samples, sources attached to game objects, one
// listener, and one-shot sounds at a point.
//
// Backends:
//   - Device: the default SDL audio output, fed by our own mixer on SDL's
//     audio thread. If it cannot open (no sound card), the module logs it and
//     runs Silent instead.
//   - Silent: no device. Everything works and nothing is heard; a source's
//     play position still advances with real frame time at its pitch, so
//     isPlaying() ends when the clip would have.
//   - Loopback: the same mix rendered in memory, for tests. Each engine frame
//     mixes exactly its real frame time; the mix is kept (see TakeCapture) and
//     RenderLoopback() mixes more on demand without running frames.
// Sound runs on real time: the time scale changes nothing here.
// The mixer reads each clip's own samples: no device holds a copy. At most
// 32 sounds are heard at once; past that the quietest goes unheard (it plays
// on, in time, and is heard again once a slot frees).

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/resources/resources.h"

namespace platform {

namespace detail {
class AudioSystem;
struct Voice;
}  // namespace detail

class AudioClip : public Resource {
 public:
  // Interleaved samples (frames × channels values). Channels must be 1 or 2
  // and the sample rate 1000..192000 Hz; otherwise the result is null and the
  // reason is logged. Float samples are clamped to -1..1.
  static std::shared_ptr<AudioClip> FromPcm16(std::string name, int sampleRate, int channels,
                                              std::span<const std::int16_t> samples);
  static std::shared_ptr<AudioClip> FromFloat(std::string name, int sampleRate, int channels,
                                              std::span<const float> samples);
  // A clip whose samples are made the first time anything reads them (its
  // length, its format, or a Play() that needs them): a clip loaded by a scene
  // but never heard costs nothing. A made clip of a bad format logs and stays
  // silent and empty.
  struct Pcm {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;  // interleaved
  };
  static std::shared_ptr<AudioClip> Deferred(std::string name, std::function<Pcm()> make);
  ~AudioClip() override;

  const std::string& name() const { return name_; }
  int frequency() const { return Made().sampleRate_; }
  int channels() const { return Made().channels_; }
  int frames() const { return Made().frames_; }
  float length() const { return static_cast<float>(frames()) / static_cast<float>(sampleRate_); }
  // With no device to hear them, a deferred clip lets go of its samples once
  // played, and makes them again when they are read or heard (a switch to a
  // device backend). A device mixes straight from them, so there they stay
  // while anything plays the clip; a long one (music, 256 KiB and more) that
  // nothing plays lets go of them too, and is made again on another core when
  // next played: its source plays on unheard, in time, until they are back.
  const std::vector<std::int16_t>& samples() const;
  // False while a deferred clip's samples are still to be made.
  bool made() const { return !make_; }
  // Whether the samples are in memory now (diagnostics and tests).
  bool holdsSamples() const { return !make_ && !samples_.empty(); }
  // Bytes of samples held here now, and in the sound device's buffers: none,
  // as the mixer reads these.
  std::size_t cpuBytes() const { return samples_.capacity() * sizeof(std::int16_t); }
  std::size_t deviceBytes() const { return 0; }

 private:
  friend class detail::AudioSystem;
  AudioClip();
  const AudioClip& Made() const {
    if (make_) Make();
    return *this;
  }
  void Make() const;
  void Remake() const;
  void DropSamples();
  // Long clips (music) that were let go are made again on another core, so
  // that no frame waits for them: starts that, and says whether the samples
  // are here (a short clip is made again on the spot).
  bool SamplesReady() const;
  bool Long() const;
  std::string name_;
  mutable std::function<Pcm()> make_;    // set until the samples are first made
  mutable std::function<Pcm()> remake_;  // a deferred clip's maker, kept to make them again
  mutable int sampleRate_ = 44100;
  mutable int channels_ = 1;
  mutable int frames_ = 0;
  mutable std::vector<std::int16_t> samples_;
  mutable bool dropped_ = false;       // samples_ let go of; remake_ brings them back
  mutable std::future<Pcm> remaking_;  // remake_ running on another core
};

class AudioSource : public Component {
 public:
  AudioSource() = default;
  // A copy (template instantiation) has the same settings and is not playing.
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  // Settings, applied to the playing sound every frame.
  std::shared_ptr<AudioClip> clip;  // a new clip is taken at the next Play()
  float volume = 1.0f;              // 0..1
  float pitch = 1.0f;               // playback speed; 2 plays an octave higher in half the time
  bool loop = false;
  bool mute = false;
  bool playOnCreated = true;  // starts playing when the component is created
  // 0: heard the same everywhere; 1: placed at the object, attenuated by distance.
  float spatialBlend = 0.0f;
  float minDistance = 1.0f;
  float maxDistance = 500.0f;

  void Play();  // from the start (or from time() once set while stopped)
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;
  // Seconds into the clip.
  float time() const;
  void SetTime(float seconds);

  void OnCreated() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  friend class detail::AudioSystem;
  detail::Voice* voice_ = nullptr;
  float pendingTime_ = 0;
};

// Where sound is heard from: the first enabled listener's object (with
// none, the world origin facing +z).
class AudioListener : public Component {
 public:
  AudioListener() = default;
  AudioListener(const AudioListener& other) : Component(other) {}
  ~AudioListener() override;
  void OnEnabled() override;
  void OnDisabled() override;
};

class Audio {
 public:
  enum class Backend { Device, Silent, Loopback };

  // Adds the audio module to the engine and starts the backend (idempotent;
  // a second call switches the backend). Returns the backend in use, which is
  // Silent when a device was asked for and none could open.
  static Backend Install(Backend backend);
  // Switches the backend; playing sounds carry on in the new one.
  static Backend Init(Backend backend);
  static void Shutdown();
  static bool installed();
  static Backend backend();

  // The whole mix, as the settings set it. Persisting them is the caller's job.
  static void SetMasterVolume(float volume);  // clamped to 0..1
  static float masterVolume();
  static void SetMuted(bool muted);
  static bool muted();
  // Holds every sound where it is (application paused).
  static void SetPaused(bool paused);
  static bool paused();

  // Plays clip once at a world position (placed, attenuated) and forgets it.
  static void PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, const Vec3& position,
                              float volume = 1.0f);
  // One-shot sounds still playing (tests and diagnostics).
  static int oneShotCount();

  // --- Loopback backend ---------------------------------------------------
  static constexpr int kLoopbackRate = 44100;  // stereo, interleaved float samples
  // Mixes the next frames sample frames now and returns them (empty when the
  // backend is not Loopback).
  static std::vector<float> RenderLoopback(int frames);
  // The mix rendered by engine frames since the last call (the newest 30 s at most).
  static std::vector<float> TakeCapture();
};

}  // namespace platform

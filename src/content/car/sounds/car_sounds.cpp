/*
 * Makes the car game's clips from code and registers them by name. A recipe lays notes and noise
 * on a Track, which adds them up as floats and scales the sum to a peak at the end; Make picks the
 * recipe, and the engines go through the kit's EngineLoop instead. The first music can be started
 * on another thread by PrepareCarSoundsEarly, which helps only if it is called before that clip is
 * first loaded. The loader then takes the finished samples, and later makings compute them again.
 */
#include "content/car/sounds/car_sounds.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <mutex>
#include <vector>

#include "car/catalogue/enums.h"
#include "car/catalogue/sound_manager.h"
#include "platform/audio/audio.h"
#include "platform/resources/resources.h"

namespace content {

namespace {

constexpr int kRate = 44100;
constexpr float kTau = 6.2831853f;

// A little score: notes and noises laid on a float track at given times.
class Track {
 public:
  // The extra sample makes up for rounding down and means a track is never empty: 0.09 seconds
  // gives 3969 + 1.
  explicit Track(float seconds) : data_(static_cast<std::size_t>(seconds * kRate) + 1, 0.0f) {}

  // A note gliding from hz to toHz, with a quick attack and an exponential fade.
  Track& Note(float at, float length, float hz, float toHz, float level, Wave wave = Wave::Sine,
              float fade = 6) {
    const int start = static_cast<int>(at * kRate);
    const int n = static_cast<int>(length * kRate);
    double phase = 0;
    // A note that runs past the end of the track is cut off there, so the track's length decides
    // the clip's length. The start time must not be negative.
    for (int i = 0; i < n && start + i < static_cast<int>(data_.size()); ++i) {
      const float t = static_cast<float>(i) / kRate;
      const float f = hz + (toHz - hz) * (static_cast<float>(i) / static_cast<float>(n));
      // Adding up the phase keeps the wave unbroken while the pitch glides.
      phase += f / kRate;
      const float p = static_cast<float>(phase - std::floor(phase));
      float v = 0;
      switch (wave) {
        case Wave::Sine:
          v = std::sin(kTau * p);
          break;
        case Wave::Square:
          // Square and saw are held to 0.7 of the full swing that sine and triangle reach.
          v = p < 0.5f ? 0.7f : -0.7f;
          break;
        case Wave::Saw:
          v = (2 * p - 1) * 0.7f;
          break;
        case Wave::Triangle:
          // Rises from -1 to 1 over the first half of the cycle and falls back over the second: p
          // of 0.25 and 0.75 both give 0.
          v = p < 0.5f ? 4 * p - 1 : 3 - 4 * p;
          break;
      }
      const float attack = std::min(1.0f, t / 0.004f);
      // The last 10 ms, 441 samples, ramp down to nothing. Without it a note with little or no
      // fade would end in a click.
      const float release = std::min(1.0f, static_cast<float>(n - i) / (0.01f * kRate));
      // Added to what is there, so notes can overlap. At the default fade of 6 a note is down to
      // about 5 percent after half a second.
      data_[start + i] += v * level * attack * release * std::exp(-fade * t);
    }
    return *this;
  }
  // Another clip laid in at a time (noise bursts, horns of the kit).
  Track& Lay(float at, const PcmClip& clip, float level) {
    // Samples are copied one for one and the clip's own rate is not looked at, so it has to be
    // made at kRate.
    const int start = static_cast<int>(at * kRate);
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
      const std::size_t j = start + i;
      if (j >= data_.size()) break;
      data_[j] += clip.samples[i] / 32768.0f * level;
    }
    return *this;
  }
  // Scaled to a peak and turned into samples.
  PcmClip Done(float peak = 0.8f) const {
    float m = 0;
    for (float v : data_) m = std::max(m, std::fabs(v));
    // Levels within a track are therefore only relative to each other: with a loudest sample of
    // 1.6 and a peak of 0.8, everything is halved. A silent track keeps a gain of 0 and avoids the
    // division.
    const float gain = m > 0 ? peak / m : 0;
    PcmClip clip;
    clip.sampleRate = kRate;
    clip.samples.reserve(data_.size());
    for (float v : data_)
      clip.samples.push_back(
          static_cast<std::int16_t>(std::lround(std::clamp(v * gain, -1.0f, 1.0f) * 32767)));
    return clip;
  }

 private:
  std::vector<float> data_;
};

// Made at kRate so that its noises and ticks fit the tracks they are laid on.
const Synth kSynth(kRate);

// Plays the notes gap seconds apart, each ringing on under the next with a softer octave above it.
// Three notes with a gap of 0.07 and a ring of 0.45 make 0.66 seconds; the last starts at 0.14 and
// is over at 0.59.
PcmClip Chime(std::initializer_list<float> notes, float gap, float ring) {
  Track t(gap * static_cast<float>(notes.size()) + ring);
  float at = 0;
  for (float hz : notes) {
    t.Note(at, ring, hz, hz, 0.5f, Wave::Sine, 5)
        .Note(at, ring * 0.6f, hz * 2, hz * 2, 0.15f, Wave::Triangle, 8);
    at += gap;
  }
  return t.Done(0.7f);
}

// Two steady tones sounded together, with a fade so slow that the release does most of the ending.
PcmClip Horn(float low, float high, float seconds) {
  Track t(seconds + 0.05f);
  t.Note(0, seconds, low, low, 0.5f, Wave::Square, 0.4f)
      .Note(0, seconds, high, high, 0.4f, Wave::Saw, 0.4f);
  return t.Done(0.7f);
}

// Compares the name with each known clip in turn. The same name gives the same recipe, and a name
// that matches none gives a clip with no samples.
PcmClip Make(const std::string& name) {
  using car::MusicName;
  if (name == MusicName::BGM0) return kSynth.MusicLoop(116, 31);
  if (name == MusicName::BGM1) return kSynth.MusicLoop(132, 57);
  if (name == MusicName::ButtonClick)
    return Track(0.09f).Note(0, 0.08f, 1400, 900, 0.6f, Wave::Triangle, 40).Done(0.6f);
  if (name == MusicName::PlayClick)
    return Track(0.35f)
        .Note(0, 0.12f, 660, 660, 0.5f)
        .Note(0.09f, 0.25f, 990, 1320, 0.5f, Wave::Triangle, 8)
        .Done(0.7f);
  if (name == MusicName::NoUse)
    return Track(0.3f)
        .Note(0, 0.12f, 220, 200, 0.6f, Wave::Square, 10)
        .Note(0.14f, 0.14f, 180, 160, 0.6f, Wave::Square, 10)
        .Done(0.55f);
  if (name == MusicName::error)
    return Track(0.4f).Note(0, 0.35f, 150, 120, 0.6f, Wave::Saw, 4).Done(0.6f);
  if (name == MusicName::buy) return Chime({784, 1047, 1319}, 0.07f, 0.45f);
  if (name == MusicName::CarUp) return Chime({523, 659, 784, 1047}, 0.08f, 0.5f);
  if (name == MusicName::Unlocked) return Chime({392, 523, 659, 784, 1047}, 0.1f, 0.8f);
  if (name == MusicName::UnlockAni) {
    Track t(1.1f);
    t.Note(0, 1.0f, 300, 1500, 0.3f, Wave::Saw, 1.5f)
        .Lay(0, kSynth.NoiseBurst(1.0f, 2, 0.9f, 5), 0.2f);
    return t.Done(0.6f);
  }
  if (name == MusicName::FreeCoins) {
    Track t(0.9f);
    // Six notes 0.08 apart start at 1568, 1688 and 1808 Hz in turn and slide back to 1568. The
    // last ends at 0.7, inside the track.
    for (int i = 0; i < 6; ++i)
      t.Note(0.08f * static_cast<float>(i), 0.3f, 1568 + 120.0f * static_cast<float>(i % 3), 1568,
             0.4f, Wave::Sine, 9)
          .Note(0.08f * static_cast<float>(i), 0.2f, 3136, 3136, 0.12f, Wave::Triangle, 14);
    return t.Done(0.7f);
  }
  if (name == MusicName::ZQ) {
    // A side swipe: a thump and a short metal ring.
    Track t(0.6f);
    t.Lay(0, kSynth.NoiseBurst(0.35f, 12, 0.5f, 9), 0.8f)
        .Note(0, 0.4f, 90, 60, 0.8f, Wave::Sine, 10)
        .Note(0.01f, 0.5f, 740, 700, 0.15f, Wave::Triangle, 7);
    return t.Done(0.8f);
  }
  if (name == MusicName::Collsion) {
    Track t(1.3f);
    t.Lay(0, kSynth.NoiseBurst(1.2f, 4, 0.7f, 3), 1.0f).Note(0, 0.6f, 70, 40, 1.0f, Wave::Sine, 5);
    // Five ringing notes start higher each time, from 1200 up to 2440 Hz, and all fall to 1100.
    for (int i = 0; i < 5; ++i)
      t.Note(0.05f + 0.09f * static_cast<float>(i), 0.3f, 1200 + 310.0f * static_cast<float>(i),
             1100, 0.12f, Wave::Triangle, 12);
    return t.Done(0.9f);
  }
  if (name == MusicName::Moca) {
    // The barrier scrape: a one-second loop of bright noise with a grinding wobble.
    Track t(1.0f);
    const PcmClip hiss = kSynth.NoiseBurst(1.0f, 0, 1.0f, 13);
    t.Lay(0, hiss, 0.6f);
    // Ten notes of 0.1 seconds fill the second end to end, without fading, so the wobble keeps its
    // pace when the clip repeats.
    for (int i = 0; i < 10; ++i)
      t.Note(0.1f * static_cast<float>(i), 0.1f, 1800, 2300, 0.12f, Wave::Saw, 0);
    return t.Done(0.6f);
  }
  if (name == MusicName::medium_horn_0) return Horn(392, 494, 0.55f);
  if (name == MusicName::medium_horn_1) return Horn(330, 415, 0.7f);
  if (name == MusicName::Car_Horn2) return Horn(440, 554, 0.45f);
  if (name == MusicName::dq) {
    // The nitro kick: a rising whoosh.
    Track t(0.8f);
    t.Lay(0, kSynth.NoiseBurst(0.8f, 3, 0.6f, 21), 0.7f)
        .Note(0, 0.7f, 120, 480, 0.3f, Wave::Saw, 2);
    return t.Done(0.7f);
  }
  if (name == MusicName::gear) {
    Track t(0.2f);
    t.Lay(0, kSynth.NoiseBurst(0.12f, 40, 0.3f, 17), 0.6f)
        .Note(0, 0.1f, 160, 120, 0.6f, Wave::Square, 30);
    return t.Done(0.6f);
  }
  if (name == MusicName::CC) {
    // An overtake: a swoosh past the window and a bright ding.
    Track t(0.7f);
    t.Lay(0, kSynth.NoiseBurst(0.35f, 6, 0.8f, 27), 0.5f)
        .Note(0.15f, 0.5f, 1319, 1319, 0.4f, Wave::Sine, 6)
        .Note(0.15f, 0.35f, 2637, 2637, 0.1f, Wave::Sine, 9);
    return t.Done(0.7f);
  }
  if (name == MusicName::ClockTicking) {
    Track t(1.0f);
    // Half a second apart in a one-second clip, so the beat stays even when it is looped.
    t.Lay(0, kSynth.Tick(), 0.8f).Lay(0.5f, kSynth.Tick(), 0.5f);
    return t.Done(0.6f);
  }
  if (name == MusicName::Du)
    return Track(0.3f).Note(0, 0.25f, 523, 523, 0.6f, Wave::Square, 6).Done(0.6f);
  if (name == MusicName::Da)
    return Track(0.6f).Note(0, 0.55f, 1047, 1047, 0.6f, Wave::Square, 3).Done(0.6f);
  return {};
}

// Holds the music being made early, and is not valid before that starts or after the loader has
// taken it. The slot has no lock, so it may be used by one thread at a time.
std::shared_future<PcmClip>& EarlyMusic() {
  static std::shared_future<PcmClip> music;
  return music;
}

}  // namespace

PcmClip CarClipSamples(const std::string& name) {
  return Make(name);
}

PcmClip CarEngineSamples(int carId) {
  EngineSound e;
  // Ids outside 0 to 7 get the nearest car's engine. Base pitch falls from 62 Hz for car 0 to 37.5
  // Hz for car 7.
  const int id = std::clamp(carId, 0, 7);
  // Smaller engines fire faster and sound thinner; the big ones are deeper and rougher.
  e.baseHz = 62.0f - 3.5f * static_cast<float>(id);
  e.harmonics = {1.0f, 0.45f + 0.05f * static_cast<float>(id % 3), 0.55f, 0.25f, 0.3f, 0.12f,
                 0.08f};
  e.roughness = 0.1f + 0.02f * static_cast<float>(id);
  e.seconds = 1.0f;
  return kSynth.EngineLoop(e);
}

// Registration below builds its keys with this too, so playing code that uses it finds the same
// clip.
std::string CarEngineClipPath(int carId) {
  return std::string(car::SoundManager::kResDir) + "Engine/Car" + std::to_string(carId);
}

void PrepareCarSoundsEarly() {
  // A second call while the music is waiting to be taken starts no second thread.
  if (!EarlyMusic().valid())
    EarlyMusic() =
        std::async(std::launch::async, [] { return Make(car::MusicName::BGM0); }).share();
}

void RegisterCarSounds() {
  const std::string dir = car::SoundManager::kResDir;
  for (const char* name : car::kAllClipNames) {
    const std::string clipName = name;
    platform::Resources::Register(dir + clipName,
                                  [clipName]() -> std::shared_ptr<platform::Resource> {
                                    // The first making takes the music made early; a remaking makes
                                    // it anew.
                                    std::shared_future<PcmClip> early;
                                    // Swapping empties the slot, so only one load can take the
                                    // early music.
                                    if (clipName == car::MusicName::BGM0)
                                      std::swap(early, EarlyMusic());
                                    return SynthesisedClip(clipName, [clipName, early]() mutable {
                                      if (early.valid()) {
                                        // Waits here if the other thread is still working. The
                                        // samples are copied out before the future is let go,
                                        // since they belong to it.
                                        PcmClip pcm = early.get();
                                        early = {};
                                        return pcm;
                                      }
                                      return Make(clipName);
                                    });
                                  });
  }
  // The same eight ids that CarEngineSamples accepts without clamping.
  for (int id = 0; id < 8; ++id)
    platform::Resources::Register(CarEngineClipPath(id),
                                  [id]() -> std::shared_ptr<platform::Resource> {
                                    return SynthesisedClip("Engine" + std::to_string(id),
                                                           [id] { return CarEngineSamples(id); });
                                  });
}

}  // namespace content

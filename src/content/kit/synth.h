#pragma once
// A small sound synthesiser: the game's sounds are made here, not recorded.
// Output is plain PCM data; the audio module turns it into clips.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class AudioClip;
}

namespace content {

struct PcmClip {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<std::int16_t> samples;  // interleaved when channels > 1
  double seconds() const {
    return sampleRate > 0 && channels > 0 ? double(samples.size()) / (sampleRate * channels) : 0;
  }
};

enum class Wave { Sine, Square, Saw, Triangle };

struct EngineSound {
  float baseHz = 55;  // firing frequency at the loop's pitch 1
  // Relative strength of harmonics 1, 2, 3...; a rough engine wants odd ones.
  std::vector<float> harmonics{1.0f, 0.5f, 0.6f, 0.2f, 0.35f, 0.1f};
  float roughness = 0.15f;  // noise amount riding on the firing pulses
  float seconds = 1.0f;
};

class Synth {
 public:
  explicit Synth(int sampleRate = 44100) : sampleRate_(sampleRate) {}

  // A loop that repeats without a click: the length is rounded to whole
  // cycles of the base frequency and the noise is made periodic.
  PcmClip EngineLoop(const EngineSound& engine) const;
  // White noise through a low-pass filter, with an exponential decay (crash,
  // skid, nitro hiss). brightness 0..1 opens the filter.
  PcmClip NoiseBurst(float seconds, float decayPerSecond, float brightness,
                     unsigned seed = 1) const;
  // A steady tone with a short attack and release, so it starts and stops softly.
  PcmClip Tone(float hz, float seconds, Wave wave = Wave::Sine, float volume = 0.6f) const;
  // A two-note car horn (detuned squares).
  PcmClip Horn(float seconds = 0.5f) const;
  // A short percussive click (buttons) and a clock tick (countdowns).
  PcmClip Click() const;
  PcmClip Tick() const;
  // A short looping tune: bass, chords and a lead over four bars.
  PcmClip MusicLoop(float bpm = 120, unsigned seed = 7) const;

  int sampleRate() const { return sampleRate_; }

 private:
  int sampleRate_;
};

// Mixes two clips of one sample rate and channel count (the longer sets the length).
PcmClip Mix(const PcmClip& a, const PcmClip& b, float gainA = 1, float gainB = 1);
// Peak level 0..1 (tests and level checks).
float Peak(const PcmClip& clip);

// A clip of what `make` synthesises, made now; it lets go of its samples once
// the sound device has its own copy, and makes them again for a new device
// (so `make` must give the same samples each time). Null if it comes out empty.
std::shared_ptr<platform::AudioClip> SynthesisedClip(const std::string& name,
                                                     std::function<PcmClip()> make);

}  // namespace content

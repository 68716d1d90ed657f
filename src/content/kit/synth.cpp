/*
 * Builds mono sounds as floats, sample by sample, and turns them into 16-bit PCM at the end. The
 * generators size a buffer from the sample rate, fill it from Oscillator, plain sines or Noise,
 * set its level with Normalise, fade its ends with Envelope where needed, and convert it through
 * FromFloats. Tone leaves out Normalise so that its volume argument counts. Synth holds only the
 * sample rate and noise starts from a fixed or given seed, so equal arguments give equal samples,
 * as SynthesisedClip needs when it makes a clip again.
 */
#include "content/kit/synth.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.h"

namespace content {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Deterministic noise, independent of the game's seeded generator: the same
// sound comes out on every run.
struct Noise {
  std::uint32_t state;
  // Seed 0 starts at state 1; from a state of 0 the shifts below would give nothing but 0.
  explicit Noise(unsigned seed) : state(seed * 2654435761u + 1u) {}
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The low 24 bits fit a float exactly and map to -1 up to, but not including, 1.
    return (state & 0xFFFFFF) / float(0x800000) - 1.0f;
  }
};

float Oscillator(Wave wave, double phase) {
  // Keeps the fraction of the cycle, 0 to 1, so callers can pass a phase that grows without end.
  const double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(kTwoPi * p));
    case Wave::Square:
      return p < 0.5 ? 0.8f : -0.8f;
    case Wave::Saw:
      return static_cast<float>(2 * p - 1) * 0.8f;
    case Wave::Triangle:
      // Rises from -1 at p = 0 to 1 at 0.5 and falls back to -1.
      return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
  }
  return 0;
}

// The clamp makes a sum that is too loud flatten at full level instead of wrapping round in 16
// bits. 0.5 becomes 16384, and -1 becomes -32767, the mirror of 1.
std::int16_t ToSample(float v) {
  return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

PcmClip FromFloats(const std::vector<float>& data, int rate) {
  PcmClip clip;
  clip.sampleRate = rate;
  clip.samples.reserve(data.size());
  for (float v : data) clip.samples.push_back(ToSample(v));
  return clip;
}

// Scales to a peak, so every sound of the kit sits at a known level.
void Normalise(std::vector<float>& data, float peak) {
  float m = 0;
  for (float v : data) m = std::max(m, std::fabs(v));
  // Silence or an empty buffer has no peak to divide by and stays as it is.
  if (m <= 0) return;
  for (float& v : data) v *= peak / m;
}

// Soft start and end, in samples.
void Envelope(std::vector<float>& data, int attack, int release) {
  const int n = static_cast<int>(data.size());
  for (int i = 0; i < std::min(attack, n); ++i) data[i] *= float(i) / attack;
  for (int i = 0; i < std::min(release, n); ++i) data[n - 1 - i] *= float(i) / release;
}

}  // namespace

PcmClip Synth::EngineLoop(const EngineSound& engine) const {
  const double base = std::max(1.0f, engine.baseHz);
  const int cycles = std::max(1, static_cast<int>(std::lround(engine.seconds * base)));
  // Rounding to whole samples shifts the pitch a little. At 44100 Hz, a base of 47.3 Hz for one
  // second gives 47 cycles and 43820 samples, and hz below becomes about 47.3003.
  const int n = static_cast<int>(std::lround(cycles * sampleRate_ / base));
  // Whole cycles in n samples exactly: the frequency is nudged to fit.
  const double hz = double(cycles) * sampleRate_ / n;
  std::vector<float> data(n);
  // One period of noise, reused each cycle, keeps the loop seamless.
  const int period = std::max(1, static_cast<int>(std::lround(sampleRate_ / hz)));
  std::vector<float> grit(period);
  Noise noise(3);
  float lp = 0;
  for (float& g : grit) {
    // A one-pole low-pass: each step moves 0.3 of the way to the new noise value, which dulls the
    // hiss.
    lp += (noise.Next() - lp) * 0.3f;
    g = lp;
  }
  for (int i = 0; i < n; ++i) {
    const double phase = hz * i / sampleRate_;
    float v = 0;
    for (std::size_t h = 0; h < engine.harmonics.size(); ++h)
      v += engine.harmonics[h] * static_cast<float>(std::sin(kTwoPi * phase * double(h + 1)));
    // Firing pulses: the grit is loudest at the start of each cycle.
    const double within = phase - std::floor(phase);
    const float pulse = static_cast<float>(std::exp(-within * 6.0));
    v += engine.roughness * 3.0f * grit[i % period] * pulse;
    data[i] = v;
  }
  // No Envelope here: fading the ends would be heard as a dip on each pass of the loop.
  Normalise(data, 0.7f);
  return FromFloats(data, sampleRate_);
}

PcmClip Synth::NoiseBurst(float seconds, float decayPerSecond, float brightness,
                          unsigned seed) const {
  const int n = std::max(1, static_cast<int>(seconds * sampleRate_));
  std::vector<float> data(n);
  Noise noise(seed);
  const float k = std::clamp(brightness, 0.01f, 1.0f);
  float lp1 = 0, lp2 = 0;
  for (int i = 0; i < n; ++i) {
    // Two low-passes in a row cut the highs more steeply than one. At brightness 1 both pass the
    // noise unchanged; the lower limit of 0.01 keeps k from reaching 0, which would leave silence.
    lp1 += (noise.Next() - lp1) * k;
    lp2 += (lp1 - lp2) * k;
    const float t = float(i) / sampleRate_;
    data[i] = lp2 * std::exp(-decayPerSecond * t);
  }
  Normalise(data, 0.8f);
  // Short fades, 88 and 220 samples at 44100 Hz. They come after Normalise, so a peak in the first
  // samples can end up below 0.8.
  Envelope(data, sampleRate_ / 500, sampleRate_ / 200);
  return FromFloats(data, sampleRate_);
}

PcmClip Synth::Tone(float hz, float seconds, Wave wave, float volume) const {
  const int n = std::max(1, static_cast<int>(seconds * sampleRate_));
  std::vector<float> data(n);
  // Volume multiplies the wave's own level: square and saw reach 0.8, so at volume 0.6 they peak
  // at 0.48.
  for (int i = 0; i < n; ++i) data[i] = Oscillator(wave, double(hz) * i / sampleRate_) * volume;
  Envelope(data, sampleRate_ / 200, sampleRate_ / 50);
  return FromFloats(data, sampleRate_);
}

PcmClip Synth::Horn(float seconds) const {
  const int n = std::max(1, static_cast<int>(seconds * sampleRate_));
  std::vector<float> data(n);
  float lp = 0;
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / sampleRate_;
    // A major third, slightly detuned, as two-tone horns are.
    const float v = Oscillator(Wave::Square, 400.0 * t) + Oscillator(Wave::Square, 503.0 * t);
    lp += (v - lp) * 0.25f;  // takes the edge off the squares
    data[i] = lp;
  }
  Normalise(data, 0.7f);
  Envelope(data, sampleRate_ / 100, sampleRate_ / 40);
  return FromFloats(data, sampleRate_);
}

PcmClip Synth::Click() const {
  // 40 ms, by which time the decay is down to exp(-6.4), under 0.2 percent, so the end needs no
  // fade.
  const int n = sampleRate_ / 25;
  std::vector<float> data(n);
  Noise noise(11);
  for (int i = 0; i < n; ++i) {
    const float t = float(i) / sampleRate_;
    data[i] = (0.6f * static_cast<float>(std::sin(kTwoPi * 1800.0 * t)) + 0.4f * noise.Next()) *
              std::exp(-t * 160.0f);
  }
  Normalise(data, 0.6f);
  return FromFloats(data, sampleRate_);
}

PcmClip Synth::Tick() const {
  // 50 ms; the decay ends near exp(-4.5), about 1 percent, and the sines start from 0, so neither
  // end gets a fade.
  const int n = sampleRate_ / 20;
  std::vector<float> data(n);
  for (int i = 0; i < n; ++i) {
    const float t = float(i) / sampleRate_;
    data[i] =
        static_cast<float>(std::sin(kTwoPi * 3200.0 * t) + 0.5 * std::sin(kTwoPi * 4700.0 * t)) *
        std::exp(-t * 90.0f);
  }
  Normalise(data, 0.5f);
  return FromFloats(data, sampleRate_);
}

PcmClip Synth::MusicLoop(float bpm, unsigned seed) const {
  bpm = std::clamp(bpm, 40.0f, 240.0f);
  const double beat = 60.0 / bpm;
  const int beats = 16;  // four bars of four
  // At 120 bpm a beat is 0.5 s, giving 8 s or 352800 samples at 44100 Hz. The clamp on bpm keeps
  // the length between 4 and 24 s.
  const int n = static_cast<int>(std::lround(beats * beat * sampleRate_));
  std::vector<float> data(n, 0.0f);
  // i - VI - III - VII in A minor: roots in Hz.
  const double roots[4] = {110.0, 87.31, 130.81, 98.0};
  const double minorScale[7] = {0, 2, 3, 5, 7, 8, 10};
  Noise pick(seed);
  // Adds one note onto what is already in the buffer, cutting it at the buffer's end. The ramps of
  // 200 and 400 samples keep notes from clicking, while the exponential makes them die away as if
  // plucked.
  const auto add = [&](double startSec, double lengthSec, double hz, Wave wave, float gain) {
    const int s0 = static_cast<int>(startSec * sampleRate_);
    const int len = static_cast<int>(lengthSec * sampleRate_);
    for (int i = 0; i < len && s0 + i < n; ++i) {
      const float env = std::exp(-float(i) / sampleRate_ * 3.0f) * std::min(1.0f, i / 200.0f) *
                        std::min(1.0f, (len - i) / 400.0f);
      data[s0 + i] += Oscillator(wave, hz * i / sampleRate_) * gain * env;
    }
  };
  for (int bar = 0; bar < 4; ++bar) {
    const double root = roots[bar];
    for (int b = 0; b < 4; ++b) {
      const double at = (bar * 4 + b) * beat;
      add(at, beat * 0.9, root, Wave::Triangle, 0.5f);                    // bass
      add(at + beat * 0.5, beat * 0.45, root * 2, Wave::Triangle, 0.2f);  // off-beat octave
    }
    for (int eighth = 0; eighth < 8; ++eighth) {
      // Maps noise from -1..1 to 0..6; the factor 6.99 keeps the index below the scale's 7
      // entries.
      const int degree = static_cast<int>((pick.Next() * 0.5f + 0.5f) * 6.99f);
      // The scale counts semitones above 440 Hz: degree 2 is 3 semitones, about 523 Hz.
      const double hz = 440.0 * std::pow(2.0, minorScale[degree] / 12.0);
      // The last of these ends at beat 15.95 of 16, so the loop's seam falls in silence.
      add((bar * 4) * beat + eighth * beat * 0.5, beat * 0.45, hz, Wave::Square, 0.12f);
    }
  }
  Normalise(data, 0.6f);
  return FromFloats(data, sampleRate_);
}

// Rate and channels are taken from a and not compared with b's, so the caller must match them. The
// shorter clip counts as silence past its end, and sums beyond full level are clamped by ToSample.
PcmClip Mix(const PcmClip& a, const PcmClip& b, float gainA, float gainB) {
  PcmClip out;
  out.sampleRate = a.sampleRate;
  out.channels = a.channels;
  const std::size_t n = std::max(a.samples.size(), b.samples.size());
  out.samples.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const float va = i < a.samples.size() ? a.samples[i] / 32767.0f : 0;
    const float vb = i < b.samples.size() ? b.samples[i] / 32767.0f : 0;
    out.samples[i] = ToSample(va * gainA + vb * gainB);
  }
  return out;
}

float Peak(const PcmClip& clip) {
  int m = 0;
  // Widening to int first leaves room for the magnitude of -32768, which 16 bits cannot hold.
  for (std::int16_t s : clip.samples) m = std::max(m, std::abs(int(s)));
  return m / 32767.0f;
}

std::shared_ptr<platform::AudioClip> SynthesisedClip(const std::string& name,
                                                     std::function<PcmClip()> make) {
  auto clip = platform::AudioClip::Deferred(name, [make = std::move(make)] {
    PcmClip pcm = make();
    return platform::AudioClip::Pcm{pcm.sampleRate, pcm.channels, std::move(pcm.samples)};
  });
  return clip->frames() > 0 ? clip : nullptr;
}

}  // namespace content

#include "content/bike/sounds/engine_sounds.h"

#include <array>
#include <cmath>

#include "content/bike/sounds/dsp.h"

namespace content::bike_sounds {

namespace {

using bike_race::BikeStyle;

struct EngineVoice {
  float firingHz;                // exhaust pulses per second at pitch 1
  int firingsPerCycle;           // cylinders firing in one pattern of the crank
  std::array<float, 4> offsets;  // where each one fires within the pattern, 0..1
  float exhaustHz, exhaustQ;     // the pipe's resonance
  float bodyHz;                  // the low boom of the airbox and frame
  float grit;                    // combustion noise on each pulse
  float throb;                   // pulse-to-pulse unevenness
  float drive;                   // saturation: more is rougher
  float brightness;              // low-pass corner, Hz
  float whine;                   // a little intake or gear whine on top
};

EngineVoice VoiceOf(BikeStyle style) {
  switch (style) {
    // A small buzzy single with a rasp.
    case BikeStyle::Scooter:
      return {46, 1, {0}, 820, 3.0f, 160, 0.55f, 0.25f, 2.6f, 4200, 0.05f};
    // A parallel twin: even, punchy.
    case BikeStyle::Naked:
      return {44, 2, {0, 0.5f}, 360, 2.5f, 110, 0.35f, 0.18f, 2.2f, 3200, 0.02f};
    // An inline four: smooth and eager.
    case BikeStyle::Sport:
      return {62, 4, {0, 0.25f, 0.5f, 0.75f}, 520, 2.2f, 130, 0.28f, 0.10f, 2.0f, 4200, 0.06f};
    // A big thumping single.
    case BikeStyle::Enduro:
      return {27, 1, {0}, 280, 2.8f, 90, 0.6f, 0.3f, 2.8f, 2600, 0.0f};
    // A high-strung four, loud pipe.
    case BikeStyle::Superbike:
      return {70, 4, {0, 0.25f, 0.5f, 0.75f}, 600, 2.6f, 150, 0.32f, 0.12f, 2.6f, 5200, 0.08f};
    // A V-twin's uneven lope, deep and throaty.
    case BikeStyle::Cruiser:
      return {30, 2, {0, 0.375f}, 190, 2.0f, 70, 0.45f, 0.22f, 3.0f, 2200, 0.0f};
    // A smooth big four, low and mellow.
    case BikeStyle::Touring:
      return {50, 4, {0, 0.25f, 0.5f, 0.75f}, 260, 1.8f, 95, 0.2f, 0.08f, 1.6f, 2600, 0.03f};
    // The fastest: a howling four with some intake scream.
    case BikeStyle::Hyper:
      return {66, 4, {0, 0.25f, 0.5f, 0.75f}, 680, 2.8f, 160, 0.3f, 0.1f, 2.8f, 6000, 0.1f};
  }
  return VoiceOf(BikeStyle::Sport);
}

// One exhaust pulse: a fast rise, a decay of a few milliseconds, and a burst
// of combustion noise riding on it. The two envelopes are shared by every
// pulse; only the noise differs.
struct PulseShape {
  Buffer body, noise;
  PulseShape() : body(static_cast<std::size_t>(Samples(0.018))), noise(body.size()) {
    for (std::size_t i = 0; i < body.size(); ++i) {
      const float t = float(i) / kRate;
      body[i] = std::exp(-t / 0.0028f) * (1 - std::exp(-t / 0.0004f));
      noise[i] = std::exp(-t / 0.0035f);
    }
  }
  void AddTo(Buffer& out, int at, float gain, float grit, Rng& rng) const {
    const int n = static_cast<int>(out.size());
    for (std::size_t i = 0; i < body.size(); ++i) {
      const int j = (at + static_cast<int>(i)) % n;
      out[static_cast<std::size_t>(j)] += gain * (body[i] + grit * rng.Next() * noise[i]);
    }
  }
};

}  // namespace

PcmClip EngineLoopFor(BikeStyle style) {
  const EngineVoice v = VoiceOf(style);
  // Whole crank patterns in the loop, so that it repeats without a seam.
  const double patternHz = double(v.firingHz) / v.firingsPerCycle;
  const int patterns = std::max(1, static_cast<int>(std::lround(1.0 * patternHz)));
  const int n = Samples(patterns / patternHz);
  const double loopSeconds = double(n) / kRate;
  const double hz = patterns / loopSeconds;  // the pattern rate nudged to fit

  Rng rng(static_cast<std::uint32_t>(style) + 17);
  Buffer pulses(static_cast<std::size_t>(n), 0.0f);
  const PulseShape pulse;
  for (int k = 0; k < patterns; ++k) {
    for (int j = 0; j < v.firingsPerCycle; ++j) {
      const double at = (k + v.offsets[static_cast<std::size_t>(j)]) / hz;
      const float gain = 1.0f + v.throb * rng.Next();
      pulse.AddTo(pulses, static_cast<int>(at * kRate), gain, v.grit, rng);
    }
  }

  // The pipe rings at its resonance; the frame booms lower down; some of the
  // raw pulse comes through for the bark.
  Buffer pipe = pulses, boom = pulses, bark = pulses;
  FilterLoop(pipe, Biquad::BandPass(v.exhaustHz, v.exhaustQ));
  FilterLoop(pipe, Biquad::BandPass(v.exhaustHz * 1.9, 1.5));
  FilterLoop(boom, Biquad::BandPass(v.bodyHz, 1.2));
  FilterLoop(bark, Biquad::LowPass(1400));

  Buffer mix(static_cast<std::size_t>(n));
  const double firing = hz * v.firingsPerCycle;
  // Whole cycles per loop for the whine too.
  const double whineHz = std::round(firing * 9.0 * loopSeconds) / loopSeconds;
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kRate;
    // A steady tone at the firing rate fills in the body between pulses.
    const float tone =
        static_cast<float>(0.35 * std::sin(kTwoPi * firing * t) + 0.15 * std::sin(kTwoPi * hz * t));
    const float whine = v.whine * static_cast<float>(std::sin(kTwoPi * whineHz * t));
    mix[i] = 1.6f * pipe[i] + 1.2f * boom[i] + 0.5f * bark[i] + tone + whine;
  }
  Normalise(mix, 1.0f);
  SoftClipAll(mix, v.drive);
  FilterLoop(mix, Biquad::LowPass(v.brightness, 0.8));
  FilterLoop(mix, Biquad::HighPass(28));
  Normalise(mix, 0.55f);
  return ToPcm(mix);
}

}  // namespace content::bike_sounds

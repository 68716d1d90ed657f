#include "content/bike/sounds/effect_sounds.h"

#include <cmath>

#include "content/bike/sounds/dsp.h"

namespace content::bike_sounds {

namespace {

// Noise that repeats every n samples, for loops.
Buffer LoopNoise(int n, std::uint32_t seed) {
  Buffer b(static_cast<std::size_t>(n));
  Rng rng(seed);
  for (float& v : b) v = rng.Next();
  return b;
}

// A loop length in samples holding whole cycles of hz, near `seconds`.
double WholeCycles(double hz, double seconds) {
  return std::round(hz * seconds) / seconds;
}

// A struck metal object: inharmonic partials, each dying away at its own rate.
Buffer Clang(double baseHz, double seconds, float decay, std::uint32_t seed) {
  static constexpr double kRatios[] = {1.0, 2.32, 3.17, 4.53, 5.91, 7.3};
  const int n = Samples(seconds);
  Buffer b(static_cast<std::size_t>(n), 0.0f);
  Rng rng(seed);
  for (double ratio : kRatios) {
    const double hz = baseHz * ratio * (1 + 0.01 * rng.Next());
    const float gain = 0.5f + 0.5f * rng.Unit();
    const float k = decay * static_cast<float>(0.6 + ratio * 0.25);
    for (int i = 0; i < n; ++i) {
      const double t = double(i) / kRate;
      b[i] += gain * static_cast<float>(std::sin(kTwoPi * hz * t)) * std::exp(-k * float(t)) /
              static_cast<float>(ratio);
    }
  }
  Fade(b, 0, Samples(seconds * 0.4));  // dies away rather than stopping
  return b;
}

// A bell-like chime for rewards.
Buffer Chime(double hz, double seconds, float decay) {
  static constexpr double kRatios[] = {1.0, 2.0, 3.01, 4.12};
  static constexpr float kGains[] = {1.0f, 0.35f, 0.18f, 0.1f};
  const int n = Samples(seconds);
  Buffer b(static_cast<std::size_t>(n), 0.0f);
  for (std::size_t p = 0; p < 4; ++p) {
    for (int i = 0; i < n; ++i) {
      const double t = double(i) / kRate;
      b[i] += kGains[p] * static_cast<float>(std::sin(kTwoPi * hz * kRatios[p] * t)) *
              std::exp(-decay * float(t) * float(1 + p * 0.6)) * std::min(1.0f, i / 40.0f);
    }
  }
  return b;
}

}  // namespace

PcmClip SkidLoop() {
  const double seconds = 1.2;
  const int n = Samples(seconds);
  // Rubber squeal: a tone that wavers a little, over a bed of hiss.
  const double squealHz = WholeCycles(1040, seconds);
  Buffer hiss = LoopNoise(n, 41);
  FilterLoop(hiss, Biquad::BandPass(1900, 0.9));
  FilterLoop(hiss, Biquad::HighPass(500));
  Buffer out(static_cast<std::size_t>(n));
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kRate;
    // The wobble integrates to nothing over whole periods, so the phase lands
    // on a whole number of cycles at the end of the loop.
    const double wobble =
        38 * std::sin(kTwoPi * 5 * t / seconds) + 14 * std::sin(kTwoPi * 13 * t / seconds);
    phase += (squealHz + wobble) / kRate;
    const float flutter = static_cast<float>(1 + 0.25 * std::sin(kTwoPi * 9 * t / seconds));
    const float squeal =
        static_cast<float>(std::sin(kTwoPi * phase) + 0.35 * std::sin(kTwoPi * 2 * phase) +
                           0.12 * std::sin(kTwoPi * 3 * phase));
    out[i] = 0.55f * squeal * flutter + 1.6f * hiss[i];
  }
  Normalise(out, 1.0f);
  SoftClipAll(out, 1.5f);
  Normalise(out, 0.45f);
  return ToPcm(out);
}

PcmClip NitroLoop() {
  const double seconds = 1.5;
  const int n = Samples(seconds);
  // A rush of gas: bright hiss, a rumble under it and a faint turbine whine.
  Buffer hiss = LoopNoise(n, 77), rumble = LoopNoise(n, 78);
  FilterLoop(hiss, Biquad::BandPass(2600, 0.6));
  FilterLoop(hiss, Biquad::HighPass(900));
  FilterLoop(rumble, Biquad::LowPass(260, 0.9));
  FilterLoop(rumble, Biquad::LowPass(260, 0.9));
  const double whineHz = WholeCycles(1850, seconds);
  Buffer out(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kRate;
    const float swell = static_cast<float>(1 + 0.18 * std::sin(kTwoPi * 3 * t / seconds));
    out[i] = swell * (1.0f * hiss[i] + 2.2f * rumble[i]) +
             0.06f * static_cast<float>(std::sin(kTwoPi * whineHz * t));
  }
  Normalise(out, 0.6f);
  return ToPcm(out);
}

PcmClip ScrapeLoop() {
  const double seconds = 1.0;
  const int n = Samples(seconds);
  // Metal dragged on concrete: grinding noise that sticks and slips in
  // grains, with a screech of inharmonic partials on top.
  Buffer grind = LoopNoise(n, 91);
  FilterLoop(grind, Biquad::BandPass(3100, 1.4));
  Buffer grind2 = LoopNoise(n, 92);
  FilterLoop(grind2, Biquad::BandPass(6400, 2.5));
  Buffer grains(static_cast<std::size_t>(n), 0.0f);
  Rng rng(93);
  const int grainCount = 46;
  for (int g = 0; g < grainCount; ++g) {
    const int at = g * n / grainCount + static_cast<int>(rng.Next() * 200);
    const float amp = 0.4f + 0.6f * rng.Unit();
    Buffer env(static_cast<std::size_t>(Samples(0.03)));
    for (std::size_t i = 0; i < env.size(); ++i)
      env[i] = amp * std::exp(-float(i) / (kRate * 0.008f));
    AddAt(grains, env, at, 1, true);
  }
  static constexpr double kScreech[] = {2310, 3473, 5190};
  Buffer out(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kRate;
    float screech = 0;
    for (int p = 0; p < 3; ++p)
      screech += static_cast<float>(std::sin(kTwoPi * kScreech[p] * t) *
                                    (0.5 + 0.5 * std::sin(kTwoPi * (2 + p) * t + p)));
    out[i] = (0.35f + grains[i]) * (grind[i] * 1.4f + grind2[i]) + 0.08f * screech;
  }
  Normalise(out, 1.0f);
  SoftClipAll(out, 2.0f);
  Normalise(out, 0.6f);
  return ToPcm(out);
}

PcmClip Crash() {
  const double seconds = 1.9;
  const int n = Samples(seconds);
  Buffer out(static_cast<std::size_t>(n), 0.0f);
  Rng rng(5);
  // The impact: a deep thump falling in pitch.
  double phase = 0;
  for (int i = 0; i < Samples(0.5); ++i) {
    const float t = float(i) / kRate;
    phase += (38 + 70 * std::exp(-t * 9)) / kRate;
    out[i] += 1.1f * static_cast<float>(std::sin(kTwoPi * phase)) * std::exp(-t * 7) *
              std::min(1.0f, i / 60.0f);
  }
  // A burst of broadband noise whose top closes quickly.
  Biquad sweep = Biquad::LowPass(9000);
  for (int i = 0; i < Samples(1.0); ++i) {
    const float t = float(i) / kRate;
    if (i % 64 == 0) sweep.Retune(Biquad::LowPass(1200 + 7800 * std::exp(-t * 6)));
    out[i] += 0.9f * sweep.Process(rng.Next()) * std::exp(-t * 5.5f);
  }
  // Crunch: plastic and metal giving way in a rattle of short bursts.
  Biquad crunch = Biquad::BandPass(1300, 1.1);
  for (int g = 0; g < 22; ++g) {
    const int at = Samples(0.005 + 0.38 * rng.Unit() * rng.Unit());
    const float amp = 0.5f + 0.7f * rng.Unit();
    for (int i = 0; i < Samples(0.025) && at + i < n; ++i)
      out[at + i] += amp * crunch.Process(rng.Next()) * std::exp(-float(i) / (kRate * 0.006f));
  }
  // Two clangs of the bike's metal.
  AddAt(out, Clang(410, 1.4, 3.5f, 6), Samples(0.015), 0.55f);
  AddAt(out, Clang(640, 1.0, 5.0f, 7), Samples(0.24), 0.35f);
  // Debris: small bright pings scattered and dying down.
  for (int d = 0; d < 16; ++d) {
    const double at = 0.12 + 1.2 * rng.Unit();
    const double hz = 2400 + 3600 * rng.Unit();
    const float amp = 0.22f * static_cast<float>(1.3 - at / 1.4);
    Buffer ping(static_cast<std::size_t>(Samples(0.06)));
    for (std::size_t i = 0; i < ping.size(); ++i)
      ping[i] = static_cast<float>(std::sin(kTwoPi * hz * i / kRate)) *
                std::exp(-float(i) / (kRate * 0.012f)) * std::min(1.0f, i / 30.0f);
    AddAt(out, ping, Samples(at), amp);
  }
  // The slide to a stop: a scrape that fades.
  Biquad slide = Biquad::BandPass(2200, 1.2);
  for (int i = Samples(0.25); i < n; ++i) {
    const float t = float(i) / kRate;
    const float env = (t - 0.25f) < 0.1f ? (t - 0.25f) / 0.1f : std::exp(-(t - 0.35f) * 2.6f);
    out[i] += 0.22f * env * slide.Process(rng.Next());
  }
  Normalise(out, 1.0f);
  SoftClipAll(out, 2.4f);
  Fade(out, 20, Samples(0.2));
  Normalise(out, 0.9f);
  return ToPcm(out);
}

PcmClip GearShift() {
  const int n = Samples(0.3);
  Buffer out(static_cast<std::size_t>(n), 0.0f);
  Rng rng(21);
  // The lever's clunk: a short low knock and a metallic click on top.
  double phase = 0;
  for (int i = 0; i < Samples(0.12); ++i) {
    const float t = float(i) / kRate;
    phase += (75 + 90 * std::exp(-t * 40)) / kRate;
    out[i] += static_cast<float>(std::sin(kTwoPi * phase)) * std::exp(-t * 32) *
              std::min(1.0f, i / 30.0f);
  }
  Biquad click = Biquad::HighPass(2500);
  for (int i = 0; i < Samples(0.015); ++i)
    out[i] += 0.6f * click.Process(rng.Next()) * std::exp(-float(i) / (kRate * 0.003f));
  // The blip: the throttle caught for a few exhaust pops.
  Biquad pop = Biquad::BandPass(380, 2.5);
  for (int k = 0; k < 4; ++k) {
    const int at = Samples(0.07 + k * 0.028);
    for (int i = 0; i < Samples(0.02) && at + i < n; ++i) {
      const float t = float(i) / kRate;
      const float pulse = std::exp(-t / 0.004f) * (1 - std::exp(-t / 0.0005f));
      out[at + i] += (0.9f - k * 0.15f) * pop.Process(pulse + 0.3f * rng.Next() * pulse) * 6;
    }
  }
  Normalise(out, 1.0f);
  SoftClipAll(out, 1.8f);
  Fade(out, 10, Samples(0.05));
  Normalise(out, 0.7f);
  return ToPcm(out);
}

PcmClip CarHorn() {
  // The kit's two-tone horn, given twice: a short "beep-beep".
  const Synth synth(kRate);
  const Buffer beep = FromPcm(synth.Horn(0.17f));
  Buffer out(static_cast<std::size_t>(Samples(0.44)), 0.0f);
  AddAt(out, beep, 0);
  AddAt(out, beep, Samples(0.24));
  Normalise(out, 0.6f);
  return ToPcm(out);
}

PcmClip LorryHorn() {
  const double seconds = 0.85;
  const int n = Samples(seconds);
  Buffer out(static_cast<std::size_t>(n));
  double p1 = 0, p2 = 0;
  Biquad tone = Biquad::LowPass(1800, 0.9);
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kRate;
    // It drops a little as the lorry goes by.
    const double bend = t < 0.45 ? 1.0 : 1.0 - 0.07 * (t - 0.45) / (seconds - 0.45);
    p1 += 233.1 * bend / kRate;
    p2 += 293.7 * bend / kRate;
    const float saw1 = static_cast<float>(2 * (p1 - std::floor(p1)) - 1);
    const float saw2 = static_cast<float>(2 * (p2 - std::floor(p2)) - 1);
    out[i] = tone.Process(saw1 + 0.8f * saw2);
  }
  Normalise(out, 1.0f);
  SoftClipAll(out, 1.4f);
  Fade(out, Samples(0.02), Samples(0.12));
  Normalise(out, 0.65f);
  return ToPcm(out);
}

PcmClip NearMiss() {
  const double seconds = 0.75;
  const int n = Samples(seconds);
  Buffer out(static_cast<std::size_t>(n), 0.0f);
  Rng rng(33);
  // Air rushing past: noise through a band that sweeps up as the car comes
  // level and falls away behind.
  Biquad band = Biquad::BandPass(600, 1.6);
  const int whooshLength = Samples(0.42);
  for (int i = 0; i < whooshLength; ++i) {
    const float x = float(i) / whooshLength;  // 0..1 through the pass
    const float peak = 0.35f;
    const float shape = x < peak ? x / peak : std::exp(-(x - peak) * 5);
    if (i % 32 == 0) band.Retune(Biquad::BandPass(500 + 3200 * shape, 1.6));
    out[i] += 1.2f * shape * band.Process(rng.Next());
  }
  // A bright "ding-ding" for the points.
  AddAt(out, Chime(1568, 0.6, 7.0f), Samples(0.09), 0.32f);
  AddAt(out, Chime(2349, 0.55, 7.5f), Samples(0.17), 0.26f);
  Fade(out, 20, Samples(0.06));
  Normalise(out, 0.8f);
  return ToPcm(out);
}

}  // namespace content::bike_sounds

#include "content/car/race/race_sounds.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "car/race/race_sounds.h"
#include "content/kit/synth.h"
#include "platform/audio/audio.h"
#include "platform/resources/resources.h"

namespace content::car_race {

namespace {

void RegisterClip(const std::string& name, std::function<PcmClip()> make) {
  // Synthesised once per process, the first time a race asks for it.
  auto cache = std::make_shared<std::shared_ptr<platform::AudioClip>>();
  // The maker holds a shared pointer to the slot, so copies of the maker fill and read the same
  // one.
  platform::Resources::Register(std::string(car::kRaceAudioDir) + name, [name, make, cache] {
    if (!*cache) *cache = SynthesisedClip(name, make);
    return *cache;
  });
}

// One full sweep takes 1.6 seconds, between 450 and 950 Hz. It starts and ends at 700 Hz, so the
// pitch matches when the clip is looped.
PcmClip Siren() {
  const Synth s;
  PcmClip clip;
  clip.sampleRate = s.sampleRate();
  const int n = static_cast<int>(clip.sampleRate * 1.6);
  clip.samples.resize(static_cast<std::size_t>(n));
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / clip.sampleRate;
    // Two tones, high and low, a sweep between them.
    const double hz = 700 + 250 * std::sin(t / 1.6 * 2 * 3.14159265358979);
    // The phase is summed step by step, as the pitch keeps changing; computing it from t * hz
    // would bend the sweep.
    phase += hz / clip.sampleRate;
    const double v = std::sin(phase * 2 * 3.14159265358979) > 0 ? 0.22 : -0.22;
    clip.samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(v * 32767);
  }
  return clip;
}

// The tyres' squeal: a wavering tone over a little hiss, not a wash of
// noise. Whole cycles in the second it lasts, so that it loops without a
// click.
PcmClip Squeal() {
  const Synth s;
  PcmClip clip;
  clip.sampleRate = s.sampleRate();
  const int n = clip.sampleRate;
  clip.samples.resize(static_cast<std::size_t>(n));
  constexpr double kPi = 3.14159265358979;
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / clip.sampleRate;
    const double hz = 1150 + 90 * std::sin(2 * kPi * 7 * t);
    phase += hz / clip.sampleRate;
    const double v = 0.16 * std::sin(2 * kPi * phase) + 0.05 * std::sin(6 * kPi * phase);
    clip.samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(v * 32767);
  }
  return Mix(clip, s.NoiseBurst(1.0f, 0.1f, 0.8f, 13), 1.0f, 0.18f);
}

}  // namespace

void RegisterCarRaceSounds() {
  const float engines[] = {48, 62, 40};
  for (int i = 0; i < 3; ++i) {
    const float hz = engines[i];
    RegisterClip("engine" + std::to_string(i), [hz] {
      EngineSound e;
      e.baseHz = hz;
      e.roughness = 0.07f;  // some grit, but the note on top: it carries the revs
      e.seconds = 1.0f;
      return Synth().EngineLoop(e);
    });
  }
  RegisterClip("CC",
               [] { return Mix(Synth().Tone(880, 0.12f), Synth().Tone(1320, 0.2f), 0.6f, 0.5f); });
  RegisterClip("Car_Horn2", [] { return Synth().Horn(0.45f); });
  RegisterClip("medium_horn_0", [] { return Synth().Horn(0.3f); });
  RegisterClip("medium_horn_1", [] { return Synth().Horn(0.5f); });
  RegisterClip("ZQ", [] { return Synth().NoiseBurst(0.25f, 12, 0.5f, 3); });
  RegisterClip("Collsion", [] { return Synth().NoiseBurst(0.9f, 4, 0.3f, 5); });
  RegisterClip("Moca", [] { return Synth().NoiseBurst(1.0f, 0.2f, 0.9f, 9); });
  RegisterClip("gear", [] { return Synth().Click(); });
  // The nitro: a dark rush of air over a low roar.
  RegisterClip("dq", [] {
    const Synth s;
    return Mix(s.NoiseBurst(1.0f, 0.1f, 0.35f, 11), s.Tone(55, 1.0f, Wave::Saw, 0.5f), 0.8f, 0.5f);
  });
  RegisterClip("skid", Squeal);
  RegisterClip("siren", Siren);
}

}  // namespace content::car_race

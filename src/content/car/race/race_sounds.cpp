/*
 * Registers a maker for each race clip and synthesises nothing itself: the samples are computed
 * when a clip is first loaded, then kept. Most makers are short calls to the kit's Synth, and the
 * siren is computed here sample by sample. Registration has to come before a race scene is built,
 * since the scene looks for the skid clip while building.
 */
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

}  // namespace

void RegisterCarRaceSounds() {
  const float engines[] = {48, 62, 40};
  for (int i = 0; i < 3; ++i) {
    // Copied for the maker to capture by value, because it runs after this loop and its array are
    // gone.
    const float hz = engines[i];
    RegisterClip("engine" + std::to_string(i), [hz] {
      EngineSound e;
      e.baseHz = hz;
      e.roughness = 0.2f;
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
  RegisterClip("dq", [] { return Synth().NoiseBurst(1.0f, 0.1f, 0.7f, 11); });
  RegisterClip("skid", [] { return Synth().NoiseBurst(1.0f, 0.1f, 0.95f, 13); });
  RegisterClip("siren", Siren);
}

}  // namespace content::car_race

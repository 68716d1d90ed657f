#include "content/bike/sounds/bike_sounds.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "bike/catalogue/resource_path_rk.h"
#include "content/bike/race/bike_designs.h"
#include "content/bike/sounds/effect_sounds.h"
#include "content/bike/sounds/engine_sounds.h"
#include "content/bike/sounds/ui_sounds.h"
#include "platform/audio/audio.h"
#include "platform/resources/resources.h"

namespace content {

namespace {

using bike::ResourcePathRk;
using bike_race::BikeStyle;

const char* StyleName(BikeStyle style) {
  switch (style) {
    case BikeStyle::Scooter:
      return "Scooter";
    case BikeStyle::Naked:
      return "Naked";
    case BikeStyle::Sport:
      return "Sport";
    case BikeStyle::Enduro:
      return "Enduro";
    case BikeStyle::Superbike:
      return "Superbike";
    case BikeStyle::Cruiser:
      return "Cruiser";
    case BikeStyle::Touring:
      return "Touring";
    case BikeStyle::Hyper:
      return "Hyper";
  }
  return "Sport";
}

std::string EnginePath(BikeStyle style) {
  return std::string("Audio/Engine/") + StyleName(style);
}

// Samples synthesised ahead of their clip (PrepareBikeSoundsEarly, the
// garage), waiting for it. A clip takes them out rather than copying them:
// once it is heard the sound device keeps the only copy, and a clip that needs
// them again (a switch of backend, a load after the resource cache let go of
// the last one) synthesises them anew. Nothing here outlives its hand-over.
struct SynthCache {
  std::mutex mutex;
  std::atomic<std::size_t> waitingBytes{0};  // of the finished ones in ready
  // The newest clip of each path: one that has made its samples needs none
  // prepared for it.
  std::map<std::string, std::weak_ptr<platform::AudioClip>> clips;
  // Last, so that at exit it waits for the synthesis still running before
  // the counter it adds to goes.
  std::map<std::string, std::future<PcmClip>> ready;
};

std::size_t Bytes(const PcmClip& pcm) {
  return pcm.samples.size() * sizeof(pcm.samples[0]);
}

SynthCache& Cache() {
  static SynthCache cache;
  return cache;
}

// Starts synthesising a path's samples on another core, unless they are
// waiting already or its clip has made them.
void Prepare(const std::string& path, const std::function<PcmClip()>& make) {
  SynthCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  if (cache.ready.count(path)) return;
  if (auto it = cache.clips.find(path); it != cache.clips.end()) {
    if (auto clip = it->second.lock(); clip && clip->made()) return;
  }
  cache.ready[path] = std::async(std::launch::async, [make, &cache] {
    PcmClip pcm = make();
    cache.waitingBytes += Bytes(pcm);
    return pcm;
  });
}

// The samples of a path: those prepared for it (waiting for them to finish),
// or else synthesised now on this thread.
PcmClip Take(const std::string& path, const std::function<PcmClip()>& make) {
  std::future<PcmClip> prepared;
  {
    SynthCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    if (auto it = cache.ready.find(path); it != cache.ready.end()) {
      prepared = std::move(it->second);
      cache.ready.erase(it);
    }
  }
  if (!prepared.valid()) return make();
  PcmClip pcm = prepared.get();
  Cache().waitingBytes -= Bytes(pcm);
  return pcm;
}

// Clip names are the last part of the path: the settings screen tells the
// music ("BGM0") from the effects by name.
// A scene loads every clip it might play; each is synthesised when first
// heard (or measured), not at the load.
// Every registered clip, for the race's sounds to be prepared ahead of it.
std::vector<std::pair<std::string, std::function<PcmClip()>>>& Registered() {
  static std::vector<std::pair<std::string, std::function<PcmClip()>>> clips;
  return clips;
}

void RegisterClip(const std::string& path, std::function<PcmClip()> make) {
  Registered().emplace_back(path, make);
  platform::Resources::Register(
      path, [path, make = std::move(make)]() -> std::shared_ptr<platform::Resource> {
        const std::string name = path.substr(path.find_last_of('/') + 1);
        auto clip = platform::AudioClip::Deferred(name, [path, make] {
          PcmClip pcm = Take(path, make);
          return platform::AudioClip::Pcm{pcm.sampleRate, pcm.channels, std::move(pcm.samples)};
        });
        SynthCache& cache = Cache();
        std::lock_guard lock(cache.mutex);
        cache.clips[path] = clip;
        return clip;
      });
}

}  // namespace

std::string BikeEngineClipPath(int vehicleId) {
  return EnginePath(bike_race::BikeDesignOf(vehicleId).style);
}

std::size_t BikeSoundBytesWaiting() {
  return Cache().waitingBytes;
}

void PrepareBikeSoundsEarly() {
  // The title's music takes a quarter of a second to synthesise: on another
  // core while the window and the GL driver come up, not after them.
  Prepare(ResourcePathRk::Bg_Clip, bike_sounds::MenuMusic);
}

void PrepareBikeRaceSounds() {
  // Each clip starts on another core, so that the race finds it ready instead
  // of synthesising it in the frame that first plays it (the nitro's loop, a
  // crash): the garage gives them the time.
  for (const auto& [path, make] : Registered()) Prepare(path, make);
}

void RegisterBikeSounds() {
  Registered().clear();
  using namespace bike_sounds;
  RegisterClip(ResourcePathRk::Btn_Clip, ButtonClick);
  RegisterClip(ResourcePathRk::Bg_Clip, MenuMusic);
  RegisterClip(ResourcePathRk::ClockTicking_Clip, ClockTickingLoop);
  RegisterClip(ResourcePathRk::CountdownBeep_Clip, CountdownBeep);
  RegisterClip(ResourcePathRk::CountdownGo_Clip, CountdownGo);
  RegisterClip(ResourcePathRk::ResultsJingle_Clip, ResultsJingle);
  RegisterClip(ResourcePathRk::NearMiss_Clip, NearMiss);
  RegisterClip(ResourcePathRk::Gear_Shift_Clip, GearShift);
  RegisterClip(ResourcePathRk::Brake_Clip, SkidLoop);
  RegisterClip(ResourcePathRk::Crash_Clip, Crash);
  RegisterClip(ResourcePathRk::FuelSpeedUp_Clip, NitroLoop);
  RegisterClip(ResourcePathRk::Moca_Clip, ScrapeLoop);
  RegisterClip(ResourcePathRk::CarHorn0_Clip, CarHorn);
  RegisterClip(ResourcePathRk::CarHorn1_Clip, LorryHorn);
  for (int id = 0; id < bike_race::kBikeCount; ++id) {
    const BikeStyle style = bike_race::BikeDesignOf(id).style;
    RegisterClip(EnginePath(style), [style] { return EngineLoopFor(style); });
  }
  // The catalogue's own engine path sounds like the sport bike.
  RegisterClip(ResourcePathRk::Bugatti_Veyron_Clip, [] { return EngineLoopFor(BikeStyle::Sport); });
}

}  // namespace content

#include "content/bike/sounds/bike_sounds.h"

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <span>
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

// The samples outlive the clips: the resource cache may drop a clip and ask
// again, and synthesis runs once per process. A clip may be started early on
// another thread (PrepareBikeSoundsEarly); a load then waits for it.
std::shared_future<PcmClip> Samples(const std::string& path, const std::function<PcmClip()>& make,
                                    std::launch how) {
  static std::mutex mutex;
  static std::map<std::string, std::shared_future<PcmClip>> cache;
  std::lock_guard lock(mutex);
  auto& slot = cache[path];
  if (!slot.valid()) slot = std::async(how, make).share();
  return slot;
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
  platform::Resources::Register(path, [path, make = std::move(make)] {
    const std::string name = path.substr(path.find_last_of('/') + 1);
    return platform::AudioClip::Deferred(name, [path, make] {
      const PcmClip& pcm = Samples(path, make, std::launch::deferred).get();
      return platform::AudioClip::Pcm{pcm.sampleRate, pcm.channels, pcm.samples};
    });
  });
}

}  // namespace

std::string BikeEngineClipPath(int vehicleId) {
  return EnginePath(bike_race::BikeDesignOf(vehicleId).style);
}

void PrepareBikeSoundsEarly() {
  // The title's music takes a quarter of a second to synthesise: on another
  // core while the window and the GL driver come up, not after them.
  Samples(ResourcePathRk::Bg_Clip, bike_sounds::MenuMusic, std::launch::async);
}

void PrepareBikeRaceSounds() {
  // Each clip starts on another core, so that the race finds it ready instead
  // of synthesising it in the frame that first plays it (the nitro's loop, a
  // crash): the garage gives them the time.
  for (const auto& [path, make] : Registered()) Samples(path, make, std::launch::async);
}

void RegisterBikeSounds() {
  Registered().clear();
  using namespace bike_sounds;
  RegisterClip(ResourcePathRk::Btn_Clip, ButtonClick);
  RegisterClip(ResourcePathRk::Bg_Clip, MenuMusic);
  RegisterClip(ResourcePathRk::ClockTicking_Clip, ClockTickingLoop);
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

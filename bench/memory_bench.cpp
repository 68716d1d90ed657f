// Anonymous memory by owner, read from /proc/self/smaps: the floor (a bare
// GL window, nothing loaded) and the race-like test scene after some frames,
// in the same run. Counters are MiB:
//   heap       the C++ heap ([heap] and the allocator's own mappings are in
//              "unnamed" as well, so heap + unnamed is all malloc can hold)
//   unnamed    anonymous mappings without a name: large allocations, the GL
//              driver's buffers and its rasteriser's tiles, thread stacks
//   llvm       pages the LLVM library wrote (relocations, its own data)
//   gldriver   pages of the Mesa and GL libraries
//   otherlibs  pages of every other library and of the program
//   total      all of it (what a phone's memory vitals call anonymous)
//   meshesCpu  the arrays our meshes keep (in heap + unnamed), meshesGl what
//              their uploads handed the GL driver; texturesCpu, texturesGl
//              the same for textures
// and, for the bike's sounds played once on the loopback device:
//   synthCache samples synthesised ahead and not yet taken by their clip
//   clipsHeld  what the clips still hold beside the device's own copy
// The goal for the race is 48 MiB of total; the floor is what it cannot go
// below with this driver. The game's own title and race, in a window, are
// measured the same way by bench/window_memory.sh.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bike/catalogue/resource_path_rk.h"
#include "content/bike/sounds/bike_sounds.h"
#include "content/test_scene.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/diag/memory_census.h"
#include "platform/render/renderer.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "platform/window/window.h"

namespace {

using namespace platform;

void Report(benchmark::State& state, const MemoryCensus& m) {
  state.counters["heap"] = m.heap;
  state.counters["unnamed"] = m.unnamed;
  state.counters["llvm"] = m.llvm;
  state.counters["gldriver"] = m.glLibraries;
  state.counters["otherlibs"] = m.otherLibraries;
  state.counters["total"] = m.anonymous();
  state.counters["meshesCpu"] = m.meshesHere;
  state.counters["meshesGl"] = m.meshesInDriver;
  state.counters["texturesCpu"] = m.texturesHere;
  state.counters["texturesGl"] = m.texturesInDriver;
}

bool Open(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("LP_NUM_THREADS", "2", 0);
  Engine::Get().UseVirtualClock();
  WindowOptions options;
  options.vsync = false;
  options.fpsCap = 0;
  std::string error;
  if (Window::Open(options, &error)) return true;
  state.SkipWithError(("no GL context: " + error).c_str());
  return false;
}

void BM_MemoryBareWindow(benchmark::State& state) {
  if (!Open(state)) return;
  Engine::Get().RunFrames(3);
  Window::Present();
  for (auto _ : state) benchmark::DoNotOptimize(TakeMemoryCensus());
  Report(state, TakeMemoryCensus());
  Window::Close();
  Engine::Shutdown();
}
BENCHMARK(BM_MemoryBareWindow)->Iterations(1);

void BM_MemoryRaceScene(benchmark::State& state) {
  if (!Open(state)) return;
  content::TestSceneOptions scene;
  scene.trafficCount = 20;
  SceneManager::Register(0, "Bench", [scene] { content::BuildTestScene(scene); });
  SceneManager::LoadSceneImmediately(0);
  for (int i = 0; i < 60; ++i) {
    Engine::Get().Frame();
    Window::Present();
  }
  for (auto _ : state) benchmark::DoNotOptimize(TakeMemoryCensus());
  Report(state, TakeMemoryCensus());
  Window::Close();
  Engine::Shutdown();
}
BENCHMARK(BM_MemoryRaceScene)->Iterations(1);

// The title's and the race's sounds, each played once: what stays in memory
// for them besides the device's copy.
void BM_MemoryBikeSounds(benchmark::State& state) {
  Engine::Get().UseVirtualClock();
  if (Audio::Install(Audio::Backend::Loopback) != Audio::Backend::Loopback) {
    state.SkipWithError("no loopback sound device");
    return;
  }
  content::RegisterBikeSounds();
  using Paths = bike::ResourcePathRk;
  std::vector<std::string> paths = {
      Paths::Bg_Clip,       Paths::Btn_Clip,         Paths::ClockTicking_Clip,
      Paths::NearMiss_Clip, Paths::Gear_Shift_Clip,  Paths::Brake_Clip,
      Paths::Crash_Clip,    Paths::FuelSpeedUp_Clip, Paths::Moca_Clip,
      Paths::CarHorn0_Clip, Paths::CarHorn1_Clip,    content::BikeEngineClipPath(0)};
  std::vector<std::shared_ptr<AudioClip>> clips;
  for (const std::string& path : paths)
    if (auto clip = Resources::Load<AudioClip>(path)) clips.push_back(clip);
  for (const auto& clip : clips) Audio::PlayClipAtPoint(clip, Vec3(0, 0, 0));
  Engine::Get().RunFrames(2);
  double made = 0, held = 0, waiting = 0;
  for (auto _ : state) {
    made = held = 0;
    for (const auto& clip : clips) {
      const double bytes = static_cast<double>(clip->frames()) * clip->channels() * 2;
      made += bytes;
      if (clip->holdsSamples()) held += bytes;
    }
    waiting = static_cast<double>(content::BikeSoundBytesWaiting());
  }
  constexpr double kMiB = 1024.0 * 1024.0;
  state.counters["played"] = made / kMiB;
  state.counters["synthCache"] = waiting / kMiB;
  state.counters["clipsHeld"] = held / kMiB;
  std::printf(
      "bike sounds: %.2f MiB played; beside the device's copy the synthesiser holds %.2f MiB, "
      "the clips %.2f MiB\n",
      made / kMiB, waiting / kMiB, held / kMiB);
  clips.clear();
  Engine::Shutdown();
  Audio::Shutdown();
  Resources::ClearRegistry();
}
BENCHMARK(BM_MemoryBikeSounds)->Iterations(1);

}  // namespace

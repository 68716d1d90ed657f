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
//   meshesCpu  the CPU copies of the drawn meshes (ours, in heap + unnamed)
// and, for the bike's sounds played once on the loopback device:
//   synthCache samples synthesised ahead and not yet taken by their clip
//   clipsHeld  what the clips still hold beside the device's own copy
// The goal for the race is 48 MiB of total; the floor is what it cannot go
// below with this driver.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bike/catalogue/resource_path_rk.h"
#include "content/bike/sounds/bike_sounds.h"
#include "content/test_scene.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_registry.h"
#include "platform/render/renderer.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "platform/window/window.h"

namespace {

using namespace platform;

struct AnonymousMemory {
  double heap = 0, unnamed = 0, llvm = 0, glDriver = 0, otherLibs = 0;
  double total() const { return heap + unnamed + llvm + glDriver + otherLibs; }
};

AnonymousMemory ReadAnonymousMemory() {
  AnonymousMemory m;
  std::ifstream smaps("/proc/self/smaps");
  std::string line, path;
  while (std::getline(smaps, line)) {
    if (line.empty()) continue;
    // A mapping's header starts with its address range; its fields follow.
    if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 17 &&
        line.find(':') > 17) {
      std::istringstream header(line);
      std::string range, perms, offset, device, inode;
      header >> range >> perms >> offset >> device >> inode;
      std::getline(header, path);
      path.erase(0, path.find_first_not_of(' '));
      continue;
    }
    if (line.rfind("Anonymous:", 0) != 0) continue;
    const double mib = std::atof(line.c_str() + 10) / 1024.0;
    if (path == "[heap]")
      m.heap += mib;
    else if (path.empty() || path[0] == '[')
      m.unnamed += mib;
    else if (path.find("LLVM") != std::string::npos)
      m.llvm += mib;
    else if (path.find("dri") != std::string::npos || path.find("gallium") != std::string::npos ||
             path.find("libGL") != std::string::npos || path.find("mesa") != std::string::npos ||
             path.find("libEGL") != std::string::npos || path.find("glapi") != std::string::npos)
      m.glDriver += mib;
    else
      m.otherLibs += mib;
  }
  return m;
}

double MeshesCpuMiB() {
  std::set<const Mesh*> seen;
  double bytes = 0;
  for (MeshRenderer* mr : detail::RenderRegistry::Get().renderers.items()) {
    const Mesh* mesh = mr->mesh.get();
    if (!mesh || !seen.insert(mesh).second) continue;
    bytes += mesh->vertices.size() * sizeof(Vec3) + mesh->normals.size() * sizeof(Vec3) +
             mesh->colors.size() * sizeof(Color) + mesh->uvs.size() * sizeof(Vec2) +
             mesh->indices.size() * sizeof(std::uint32_t);
  }
  return bytes / (1024.0 * 1024.0);
}

void Report(benchmark::State& state, const AnonymousMemory& m) {
  state.counters["heap"] = m.heap;
  state.counters["unnamed"] = m.unnamed;
  state.counters["llvm"] = m.llvm;
  state.counters["gldriver"] = m.glDriver;
  state.counters["otherlibs"] = m.otherLibs;
  state.counters["total"] = m.total();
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
  for (auto _ : state) benchmark::DoNotOptimize(ReadAnonymousMemory());
  Report(state, ReadAnonymousMemory());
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
  for (auto _ : state) benchmark::DoNotOptimize(ReadAnonymousMemory());
  Report(state, ReadAnonymousMemory());
  state.counters["meshesCpu"] = MeshesCpuMiB();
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

// Frames per second of a race-like scene (road, 20 vehicles, HUD text) at
// 1280x720 through a real GL context with no display. The goal on llvmpipe
// with two threads is above 300 frames per second; LP_NUM_THREADS chooses
// the threads (2 unless set).

#include <benchmark/benchmark.h>
#include <glad/gl.h>

#include <cstdlib>
#include <string>

#include "content/test_scene.h"
#include "platform/core/engine.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "platform/window/window.h"

namespace {

using namespace platform;

void BM_RaceSceneFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("LP_NUM_THREADS", "2", 0);
  Engine::Get().UseVirtualClock();
  WindowOptions options;
  options.vsync = false;
  options.fpsCap = 0;
  std::string error;
  if (!Window::Open(options, &error)) {
    state.SkipWithError(("no GL context: " + error).c_str());
    return;
  }
  content::TestSceneOptions scene;
  scene.trafficCount = 20;
  SceneManager::Register(0, "Bench", [scene] { content::BuildTestScene(scene); });
  SceneManager::LoadSceneImmediately(0);
  Engine::Get().RunFrames(3);  // uploads and the font atlas happen here, not in the timing
  glFinish();

  for (auto _ : state) {
    Engine::Get().Frame();
    Window::Present();
    glFinish();  // count the rasteriser's work, not just the queueing of it
  }
  state.counters["fps"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["drawCalls"] = Renderer::Get()->lastStats().drawCalls;
  state.counters["triangles"] = Renderer::Get()->lastStats().triangles;
  state.SetLabel(std::string("LP_NUM_THREADS=") + std::getenv("LP_NUM_THREADS"));
  Window::Close();
  Engine::Shutdown();
}
BENCHMARK(BM_RaceSceneFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

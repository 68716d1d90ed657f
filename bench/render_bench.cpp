// Frames per second of a race-like scene (road, traffic, HUD text) at
// 1280x720 through a real GL context with no display, beside the floor of the
// same run: a bare full-screen pass (one clear and one opaque quad over the
// window, presented). LP_NUM_THREADS chooses the rasteriser threads (2 unless
// set). The goal on llvmpipe with two threads is 200 frames per second at
// render scale 100 %.
//
//   BM_BareFullScreenPass                 the floor
//   BM_RaceSceneFrame/scale/traffic/look  the race frame at a render scale (%)
//                                         and a number of traffic vehicles;
//                                         look 1 gives the test scene the sky of
//                                         the race maps (horizon = fog colour),
//                                         look 0 keeps its own, as earlier runs;
//                                         perVehicleUs is the cost a vehicle
//                                         adds over 10 vehicles of that look
//
// Below 100 % the 3D view goes through a texture: on llvmpipe the scaling pass
// and the wait for the texture's rasterisation cost about what the smaller
// view saves in this scene, so the scale only pays where pixel shading
// dominates the frame.

#include <benchmark/benchmark.h>
#include <glad/gl.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "content/test_scene.h"
#include "platform/core/engine.h"
#include "platform/render/environment.h"
#include "platform/render/renderer.h"
#include "platform/render/ui_draw_list.h"
#include "platform/scene/scene.h"
#include "platform/window/window.h"

namespace {

using namespace platform;

bool OpenBenchWindow(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("LP_NUM_THREADS", "2", 0);
  Engine::Get().UseVirtualClock();
  WindowOptions options;
  options.vsync = false;
  options.fpsCap = 0;
  std::string error;
  if (!Window::Open(options, &error)) {
    state.SkipWithError(("no GL context: " + error).c_str());
    return false;
  }
  return true;
}

// CPU seconds of every thread of the process (the rasteriser's included): on
// a shared machine a steadier measure of the work than the wall clock.
double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void Finish(benchmark::State& state, double cpuStart) {
  state.counters["cpuMsPerFrame"] =
      (ProcessCpuSeconds() - cpuStart) * 1e3 /
      double(std::max<benchmark::IterationCount>(1, state.iterations()));
  state.counters["fps"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["drawCalls"] = Renderer::Get()->lastStats().drawCalls;
  state.counters["triangles"] = Renderer::Get()->lastStats().triangles;
  state.SetLabel(std::string("LP_NUM_THREADS=") + std::getenv("LP_NUM_THREADS"));
  Window::Close();
  Engine::Shutdown();
}

void BM_BareFullScreenPass(benchmark::State& state) {
  if (!OpenBenchWindow(state)) return;
  Overlay quad;
  quad.fill = [](UiDrawList& list, int w, int h) {
    list.AddRect(0, 0, float(w), float(h), 0xFF806040u);
  };
  const int id = AddOverlay(std::move(quad));
  Engine::Get().RunFrames(3);
  glFinish();
  const double cpuStart = ProcessCpuSeconds();
  for (auto _ : state) {
    Engine::Get().Frame();
    Window::Present();
    glFinish();
  }
  RemoveOverlay(id);
  Finish(state, cpuStart);
}
BENCHMARK(BM_BareFullScreenPass)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Seconds a frame, by (scale, traffic), to derive the cost per vehicle.
std::map<std::tuple<int, int, bool>, double>& FrameSeconds() {
  static std::map<std::tuple<int, int, bool>, double> seconds;
  return seconds;
}

void BM_RaceSceneFrame(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  const int traffic = static_cast<int>(state.range(1));
  const bool raceLook = state.range(2) != 0;
  if (!OpenBenchWindow(state)) return;
  Renderer::Get()->SetRenderScale(scale / 100.0f);
  content::TestSceneOptions scene;
  scene.trafficCount = traffic;
  SceneManager::Register(0, "Bench", [scene] { content::BuildTestScene(scene); });
  SceneManager::LoadSceneImmediately(0);
  if (raceLook)
    if (auto* env = FindObjectOfType<Environment>())
      env->settings.skyHorizon = env->settings.fogColor;
  Engine::Get().RunFrames(3);  // uploads and the font atlas happen here, not in the timing
  glFinish();

  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = ProcessCpuSeconds();
  for (auto _ : state) {
    Engine::Get().Frame();
    Window::Present();
    glFinish();  // count the rasteriser's work, not just the queueing of it
  }
  const double perFrame =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
      double(std::max<benchmark::IterationCount>(1, state.iterations()));
  FrameSeconds()[{scale, traffic, raceLook}] = perFrame;
  const auto base = FrameSeconds().find({scale, 10, raceLook});
  if (traffic > 10 && base != FrameSeconds().end())
    state.counters["perVehicleUs"] = (perFrame - base->second) / (traffic - 10) * 1e6;
  Finish(state, cpuStart);
}
BENCHMARK(BM_RaceSceneFrame)
    ->ArgNames({"scale", "traffic", "look"})
    ->Args({100, 20, 0})
    ->Args({100, 10, 1})
    ->Args({100, 20, 1})
    ->Args({100, 40, 1})
    ->Args({100, 80, 1})
    ->Args({75, 20, 1})
    ->Args({50, 20, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

}  // namespace

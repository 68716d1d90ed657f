// The loop's own cost: 1,000 objects, each with a frame hook and a running
// routine. Goal: under 20 microseconds a frame.
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/routine/routine.h"

namespace {

struct Spinner : platform::Component {
  float angle = 0;
  int ticks = 0;
  void OnFrame() override { angle += 0.5f; }
  static platform::Routine Tick(Spinner* self) {
    for (;;) {
      ++self->ticks;
      co_await platform::NextFrame();
    }
  }
  void OnStart() override { StartRoutine(Tick(this)); }
};

void BM_LoopWith1000Objects(benchmark::State& state) {
  auto& engine = platform::Engine::Get();
  engine.UseVirtualClock(1.0 / 60.0);
  for (int i = 0; i < 1000; ++i) platform::GameObject::Create("spinner")->AddComponent<Spinner>();
  engine.Frame();  // starts everything
  for (auto _ : state) engine.Frame();
  // Time per iteration is the cost of one frame.
  platform::Engine::Shutdown();
}
BENCHMARK(BM_LoopWith1000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

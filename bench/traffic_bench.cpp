// How the headless frame grows with traffic: a whole engine frame (hooks,
// physics step, contact delivery) with 0, 10, 20, 40 and 80 vehicles driven
// along four lanes by their transforms, each with a kinematic body, a box
// collider, a mesh renderer and a frame hook, as race traffic has. The run
// with no vehicle is the floor; perVehicleUs is what each vehicle adds over
// the floor, and should stay flat as the count grows (no worse than linear).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/time/time.h"

namespace {

using namespace platform;

constexpr float kRoad = 800;

struct Driver : Component {
  float speed = 20;
  void OnFrame() override {
    Vec3 p = transform()->position();
    p.z += speed * Time::deltaTime();
    if (p.z > kRoad) p.z -= kRoad;
    transform()->SetPosition(p);
  }
};

std::map<int, double>& FrameSeconds() {
  static std::map<int, double> seconds;
  return seconds;
}

void BM_HeadlessFrameWithTraffic(benchmark::State& state) {
  const int vehicles = static_cast<int>(state.range(0));
  Engine::Get().UseVirtualClock(Time::kFixedStep);
  Physics::Install();
  const float lanes[] = {-5.25f, -1.75f, 1.75f, 5.25f};
  auto mesh = std::make_shared<Mesh>();
  for (int i = 0; i < vehicles; ++i) {
    GameObject* car = GameObject::Create("Car");
    car->tag = "AI";
    car->transform().SetPosition({lanes[i % 4], 0, static_cast<float>(i / 4) * kRoad * 4 / 80});
    car->AddComponent<Rigidbody>()->isKinematic = true;
    car->AddComponent<BoxCollider>()->size = {2, 1.5f, 4.5f};
    car->AddComponent<MeshRenderer>(mesh, nullptr);
    car->AddComponent<Driver>()->speed = 10.0f + static_cast<float>(i % 7) * 3.0f;
  }
  for (float x : {-8.0f, 8.0f}) {
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().SetPosition({x, 0, kRoad / 2});
    wall->AddComponent<BoxCollider>()->size = {1, 2, kRoad + 40};
  }
  Engine::Get().RunFrames(2);  // everything created, started and in the world

  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) Engine::Get().Frame();
  const double perFrame =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
      double(std::max<benchmark::IterationCount>(1, state.iterations()));
  FrameSeconds()[vehicles] = perFrame;
  const auto floor = FrameSeconds().find(0);
  if (vehicles > 0 && floor != FrameSeconds().end())
    state.counters["perVehicleUs"] = (perFrame - floor->second) / vehicles * 1e6;
  state.counters["colliders"] = Physics::colliderCount();
  Engine::Shutdown();
}
BENCHMARK(BM_HeadlessFrameWithTraffic)
    ->ArgName("traffic")
    ->Arg(0)
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->Arg(80)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

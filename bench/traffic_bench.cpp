// How the headless frame grows with traffic: a whole engine frame (hooks,
// physics step, contact delivery) with 0, 10, 20, 40 and 80 vehicles driven
// along four lanes by their transforms, each with a kinematic body, a box
// collider, a mesh renderer and a frame hook, as race traffic has. The run
// with no vehicle is the floor; perVehicleUs is what each vehicle adds over
// the floor, and should stay flat as the count grows (no worse than linear).
// Two runs: all counts on one 800 m road, so that traffic grows denser and
// the pairs of vehicles near each other grow as the square; and the same
// density (one vehicle per 10 m of road) at every count, which shows what
// each vehicle costs on its own.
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
constexpr float kRoadPerVehicle = 10;

struct Driver : Component {
  float speed = 20;
  float road = kRoad;
  void OnFrame() override {
    Vec3 p = transform()->position();
    p.z += speed * Time::deltaTime();
    if (p.z > road) p.z -= road;
    transform()->SetPosition(p);
  }
};

std::map<int, double>& FrameSeconds(bool sameDensity) {
  static std::map<int, double> seconds[2];
  return seconds[sameDensity ? 1 : 0];
}

void HeadlessFrameWithTraffic(benchmark::State& state, bool sameDensity) {
  const int vehicles = static_cast<int>(state.range(0));
  const float road = sameDensity ? std::max(40.0f, vehicles * kRoadPerVehicle) : kRoad;
  Engine::Get().UseVirtualClock(Time::kFixedStep);
  Physics::Install();
  const float lanes[] = {-5.25f, -1.75f, 1.75f, 5.25f};
  auto mesh = std::make_shared<Mesh>();
  for (int i = 0; i < vehicles; ++i) {
    GameObject* car = GameObject::Create("Car");
    car->tag = "AI";
    car->transform().SetPosition(
        {lanes[i % 4], 0, static_cast<float>(i) / std::max(1, vehicles) * road});
    car->AddComponent<Rigidbody>()->isKinematic = true;
    car->AddComponent<BoxCollider>()->size = {2, 1.5f, 4.5f};
    car->AddComponent<MeshRenderer>(mesh, nullptr);
    auto* driver = car->AddComponent<Driver>();
    driver->speed = 10.0f + static_cast<float>(i % 7) * 3.0f;
    driver->road = road;
  }
  for (float x : {-8.0f, 8.0f}) {
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().SetPosition({x, 0, road / 2});
    wall->AddComponent<BoxCollider>()->size = {1, 2, road + 40};
  }
  Engine::Get().RunFrames(2);  // everything created, started and in the world

  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) Engine::Get().Frame();
  const double perFrame =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
      double(std::max<benchmark::IterationCount>(1, state.iterations()));
  FrameSeconds(sameDensity)[vehicles] = perFrame;
  const auto floor = FrameSeconds(sameDensity).find(0);
  if (vehicles > 0 && floor != FrameSeconds(sameDensity).end())
    state.counters["perVehicleUs"] = (perFrame - floor->second) / vehicles * 1e6;
  state.counters["colliders"] = Physics::colliderCount();
  Engine::Shutdown();
}
void BM_HeadlessFrameWithTraffic(benchmark::State& state) {
  HeadlessFrameWithTraffic(state, false);
}
void BM_HeadlessFrameWithTrafficAtOneDensity(benchmark::State& state) {
  HeadlessFrameWithTraffic(state, true);
}
// Both runs time the same counts, the empty road (the floor) first.
void TrafficCounts(benchmark::internal::Benchmark* b) {
  b->ArgName("traffic")->Unit(benchmark::kMicrosecond);
  for (int vehicles : {0, 10, 20, 40, 80}) b->Arg(vehicles);
}
BENCHMARK(BM_HeadlessFrameWithTraffic)->Apply(TrafficCounts);
BENCHMARK(BM_HeadlessFrameWithTrafficAtOneDensity)->Apply(TrafficCounts);

}  // namespace

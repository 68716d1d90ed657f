// One physics step of a busy race: 40 vehicles moved by their transforms along
// four lanes (wrapping round so that they keep crossing things), 10 trigger
// volumes across the road, and the two barriers. Goal: under 30 microseconds a
// step.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/time/time.h"

namespace {

using namespace platform;

// Sits on the trigger volumes only, so the tally covers what they are told, not contacts between
// two cars.
struct Counter : Component {
  int events = 0;
  void OnTriggerEnter(Collider&) override { ++events; }
  void OnTriggerExit(Collider&) override { ++events; }
  void OnContactBegin(const Collision&) override { ++events; }
};

void BM_PhysicsStep40Movers10Triggers(benchmark::State& state) {
  Engine::Get().UseVirtualClock(Time::kFixedStep);
  Physics::Install();
  constexpr float kRoad = 400;
  const float lanes[] = {-5.25f, -1.75f, 1.75f, 5.25f};
  std::vector<Transform*> movers;
  std::vector<float> speeds;
  for (int i = 0; i < 40; ++i) {
    GameObject* car = GameObject::Create("Car");
    car->tag = "AI";
    // Integer division fills rows of four, 40 m apart: car 5 starts in lane -1.75 at z = 40.
    car->transform().SetPosition({lanes[i % 4], 0, static_cast<float>(i / 4) * 40.0f});
    car->AddComponent<Rigidbody>()->isKinematic = true;
    car->AddComponent<BoxCollider>()->size = {2, 1.5f, 4.5f};
    movers.push_back(&car->transform());
    // Neighbours in a lane differ in speed: car 4 at 22 m/s closes on car 8 at 13 m/s.
    speeds.push_back(10.0f + static_cast<float>(i % 7) * 3.0f);  // m/s: cars overtake
  }
  for (int i = 0; i < 10; ++i) {
    GameObject* volume = GameObject::Create("Volume");
    // Centres at z = 20, 60 up to 380, halfway between the starting rows, so every car has a
    // volume ahead of it.
    volume->transform().SetPosition({0, 0, static_cast<float>(i) * 40.0f + 20.0f});
    auto* box = volume->AddComponent<BoxCollider>();
    box->size = {14, 2, 2};
    box->isTrigger = true;
    volume->AddComponent<Counter>();
  }
  for (float x : {-8.0f, 8.0f}) {
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().SetPosition({x, 0, kRoad / 2});
    wall->AddComponent<BoxCollider>()->size = {1, 2, kRoad + 40};
  }
  Engine::Get().Frame();  // everything created and in the world

  auto& world = detail::PhysicsWorld::Get();
  const float dt = Time::kFixedStep;
  // The timing covers moving the 40 transforms as well as the step itself.
  for (auto _ : state) {
    for (size_t i = 0; i < movers.size(); ++i) {
      Vec3 p = movers[i]->position();
      p.z += speeds[i] * dt;
      // Subtracting the length keeps the overshoot: 400.3 becomes 0.3, where a reset to 0 would
      // line cars up.
      if (p.z > kRoad) p.z -= kRoad;
      movers[i]->SetPosition(p);
    }
    // Called directly rather than through a frame, which keeps the rest of the engine's loop out
    // of the timing.
    world.OnWorldStep(dt);
  }
  // Summed before the shutdown below, while the volumes and their counters still exist.
  int events = 0;
  for (auto* c : FindObjectsOfType<Counter>()) events += c->events;
  state.counters["events/step"] =
      benchmark::Counter(static_cast<double>(events) / static_cast<double>(state.iterations()));
  // The set-up adds 52: 40 cars, 10 volumes and 2 walls.
  state.counters["colliders"] = Physics::colliderCount();
  Engine::Shutdown();
}
BENCHMARK(BM_PhysicsStep40Movers10Triggers)->Unit(benchmark::kMicrosecond);

}  // namespace

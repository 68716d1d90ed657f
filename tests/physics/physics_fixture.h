#pragma once
// A headless world with one physics step per frame, and a component that
// writes down every contact and trigger hook its object receives.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/time/time.h"

namespace physics_test {

using namespace platform;

class EventLog : public Component {
 public:
  std::vector<std::string> events;  // "begin Other", "end Other", "enter Other", "exit Other"
  std::vector<Collision> contacts;  // copies of the begin records (pointers valid in the hook only)
  void OnContactBegin(const Collision& c) override {
    events.push_back("begin " + c.gameObject->name);
    contacts.push_back(c);
  }
  void OnContactEnd(const Collision& c) override { events.push_back("end " + c.gameObject->name); }
  void OnTriggerEnter(Collider& other) override {
    events.push_back("enter " + other.gameObject()->name);
  }
  void OnTriggerExit(Collider& other) override {
    events.push_back("exit " + other.gameObject()->name);
  }
};

enum class Body { Static, Kinematic, Dynamic };

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Get().UseVirtualClock(Time::kFixedStep);  // one step per frame
    Physics::Install();
  }
  void TearDown() override { Engine::Shutdown(); }

  // A box of the given footprint (x across, z along) at (x, 0, z).
  static GameObject* Box(const std::string& name, Body body, bool trigger, Vec3 at,
                         Vec3 size = {2, 1, 2}, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->layer = layer;
    go->transform().SetPosition(at);
    if (body != Body::Static) go->AddComponent<Rigidbody>()->isKinematic = body == Body::Kinematic;
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    go->AddComponent<EventLog>();
    return go;
  }
  static std::vector<std::string>& Events(GameObject* go) {
    return go->GetComponent<EventLog>()->events;
  }
  // Meetings found in the same step come in no promised order.
  static std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
  }
  static void Step(int steps = 1) { Engine::Get().RunFrames(steps); }
};

}  // namespace physics_test

// Colliders that leave the world say nothing; coming back is a new meeting.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "physics_fixture.h"
#include "platform/core/game_object.h"

namespace physics_test {
namespace {

struct LeaveCase {
  const char* name;
  std::function<void(GameObject* car)> leave;
  std::function<void(GameObject* car)> comeBack;  // null when there is no way back
  friend void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }
};

class LeavingTable : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingTable, LeavingReportsNoExitAndReturningEntersAgain) {
  GameObject* volume = Box("Volume", Body::Static, true, {0, 0, 0}, {6, 1, 6});
  GameObject* wall = Box("Wall", Body::Static, false, {0, 0, 0}, {1, 1, 1});
  GameObject* root = GameObject::Create("Root");
  GameObject* car = Box("Car", Body::Kinematic, false, {0, 0, 0});
  car->transform().SetParent(&root->transform());
  Step(2);
  ASSERT_EQ(Events(volume), (std::vector<std::string>{"enter Car"}));
  ASSERT_EQ(Events(wall), (std::vector<std::string>{"begin Car"}));

  GetParam().leave(car);
  Step(3);
  EXPECT_EQ(Events(volume), (std::vector<std::string>{"enter Car"}));
  EXPECT_EQ(Events(wall), (std::vector<std::string>{"begin Car"}));
  if (FindObject("Car")) {
    EXPECT_EQ(Sorted(Events(car)), (std::vector<std::string>{"begin Wall", "enter Volume"}));
  }

  if (!GetParam().comeBack) return;
  GetParam().comeBack(car);
  Step(2);
  EXPECT_EQ(Events(volume), (std::vector<std::string>{"enter Car", "enter Car"}));
  EXPECT_EQ(Events(wall), (std::vector<std::string>{"begin Car", "begin Car"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingTable,
    ::testing::Values(
        LeaveCase{"Deactivated", [](GameObject* car) { car->SetActive(false); },
                  [](GameObject* car) { car->SetActive(true); }},
        LeaveCase{
            "ParentDeactivated",
            [](GameObject* car) { car->transform().parent()->gameObject()->SetActive(false); },
            [](GameObject* car) { car->transform().parent()->gameObject()->SetActive(true); }},
        LeaveCase{"ColliderSwitchedOff",
                  [](GameObject* car) { car->GetComponent<BoxCollider>()->SetEnabled(false); },
                  [](GameObject* car) { car->GetComponent<BoxCollider>()->SetEnabled(true); }},
        LeaveCase{"Destroyed", [](GameObject* car) { Destroy(car); }, nullptr},
        LeaveCase{"DestroyedAtOnce", [](GameObject* car) { DestroyNow(car); }, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The crash rule: the vehicle's body, which carries its near-miss volume, is
// hidden while a traffic vehicle is inside the volume. The volume must not
// count that vehicle as passed.
TEST_F(PhysicsTest, HidingBodyWithVolumeCountsNoExitForVehicleInside) {
  GameObject* player = Box("Player", Body::Kinematic, false, {0, 0, 0});
  GameObject* body = GameObject::Create("Body", &player->transform());
  GameObject* nearMiss = GameObject::Create("NearMiss", &body->transform());
  auto* volume = nearMiss->AddComponent<BoxCollider>();
  volume->size = {8, 1, 4};
  volume->isTrigger = true;
  nearMiss->AddComponent<EventLog>();
  GameObject* traffic = Box("Traffic", Body::Kinematic, false, {3, 0, 30});

  // The traffic vehicle comes alongside, into the volume.
  for (int i = 0; i < 40; ++i) {
    traffic->transform().Translate({0, 0, -0.75f});
    Step();
    if (!Events(nearMiss).empty()) break;
  }
  ASSERT_EQ(Events(nearMiss), (std::vector<std::string>{"enter Traffic"}));
  body->SetActive(false);  // the crash hides the body
  for (int i = 0; i < 40; ++i) {
    traffic->transform().Translate({0, 0, -0.75f});
    Step();
  }
  EXPECT_EQ(Events(nearMiss), (std::vector<std::string>{"enter Traffic"}));
  EXPECT_EQ(Events(traffic), (std::vector<std::string>{"enter NearMiss"}));
}

// The car crash switches its body to kinematic and its collider to a trigger
// while still touching the car it hit: the contact never ends, the overlap
// starts again as a trigger.
TEST_F(PhysicsTest, SwitchingToTriggerStartsOverlapsAgainAsTriggers) {
  GameObject* player = Box("Player", Body::Kinematic, false, {0, 0, 0});
  GameObject* traffic = Box("Traffic", Body::Kinematic, false, {0, 0, 1.5f});
  Step(2);
  ASSERT_EQ(Events(player), (std::vector<std::string>{"begin Traffic"}));
  player->GetComponent<BoxCollider>()->isTrigger = true;
  Step(2);
  EXPECT_EQ(Events(player), (std::vector<std::string>{"begin Traffic", "enter Traffic"}));
  EXPECT_EQ(Events(traffic), (std::vector<std::string>{"begin Player", "enter Player"}));
}

}  // namespace
}  // namespace physics_test

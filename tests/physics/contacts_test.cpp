// Which pairs of colliders report what, when, and to whom.
#include <gtest/gtest.h>

#include <ostream>

#include "physics_fixture.h"
#include "platform/core/game_object.h"

namespace physics_test {
namespace {

// One row of the pair table: two bodies, and what both sides should hear as they meet and part.
// `begin` and `end` are dereferenced, so silence is written "" and never null.
struct PairCase {
  const char* name;
  Body a;
  bool aTrigger;
  Body b;
  bool bTrigger;
  const char* begin;  // what each side hears when they meet: "begin", "enter" or ""
  // Heard by both sides when they part: "end", "exit" or "".
  const char* end;
  // True puts the boxes on layers 8 and 9 with collision between those two switched off. Rows that
  // leave it out share layer 0.
  bool layersApart = false;
  // gtest finds this by argument lookup and prints the row's name in failures instead of its raw
  // bytes.
  friend void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }
};

class PairTable : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairTable, ReportsWhatThePairCallsFor) {
  const PairCase& c = GetParam();
  if (c.layersApart) Physics::SetLayerCollision(8, 9, false);
  // Both boxes are 2 wide, so A covers x -1 to 1 and B covers 9 to 11: apart at the start.
  GameObject* a = Box("A", c.a, c.aTrigger, {0, 0, 0}, {2, 1, 2}, c.layersApart ? 8 : 0);
  GameObject* b = Box("B", c.b, c.bTrigger, {10, 0, 0}, {2, 1, 2}, c.layersApart ? 9 : 0);
  Step(2);
  ASSERT_TRUE(Events(a).empty());

  // B now covers x 0 to 2 and overlaps A by 1. Running three steps also shows that a lasting
  // overlap is reported once, not on every step.
  b->transform().SetPosition({1, 0, 0});  // moved by its transform, into A
  Step(3);
  // The logs are never cleared, so these lists grow alongside them and each check compares the
  // whole history, order included.
  std::vector<std::string> expectA, expectB;
  // An empty string starts with its terminator, so a silent pair adds nothing and both logs must
  // stay empty.
  if (*c.begin) {
    expectA.push_back(std::string(c.begin) + " B");
    expectB.push_back(std::string(c.begin) + " A");
  }
  EXPECT_EQ(Events(a), expectA);
  EXPECT_EQ(Events(b), expectB);

  b->transform().SetPosition({10, 0, 0});
  Step(3);
  if (*c.end) {
    expectA.push_back(std::string(c.end) + " B");
    expectB.push_back(std::string(c.end) + " A");
  }
  EXPECT_EQ(Events(a), expectA);
  EXPECT_EQ(Events(b), expectB);
}

// The rows show the rule: two static colliders stay silent even if one is a trigger. Otherwise a
// trigger on either side gives enter and exit, and two solids give begin and end. The lambda makes
// the row name part of the test name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Pairs, PairTable,
                         ::testing::Values(PairCase{"StaticSolidStaticSolid", Body::Static, false,
                                                    Body::Static, false, "", ""},
                                           PairCase{"StaticTriggerStaticSolid", Body::Static, true,
                                                    Body::Static, false, "", ""},
                                           PairCase{"StaticSolidKinematicSolid", Body::Static,
                                                    false, Body::Kinematic, false, "begin", "end"},
                                           PairCase{"StaticTriggerKinematicSolid", Body::Static,
                                                    true, Body::Kinematic, false, "enter", "exit"},
                                           PairCase{"StaticSolidKinematicTrigger", Body::Static,
                                                    false, Body::Kinematic, true, "enter", "exit"},
                                           PairCase{"KinematicSolidKinematicSolid", Body::Kinematic,
                                                    false, Body::Kinematic, false, "begin", "end"},
                                           PairCase{"KinematicTriggerKinematicTrigger",
                                                    Body::Kinematic, true, Body::Kinematic, true,
                                                    "enter", "exit"},
                                           PairCase{"StaticSolidDynamicSolid", Body::Static, false,
                                                    Body::Dynamic, false, "begin", "end"},
                                           PairCase{"KinematicSolidDynamicSolid", Body::Kinematic,
                                                    false, Body::Dynamic, false, "begin", "end"},
                                           PairCase{"StaticTriggerDynamicSolid", Body::Static, true,
                                                    Body::Dynamic, false, "enter", "exit"},
                                           PairCase{"DynamicTriggerStaticSolid", Body::Dynamic,
                                                    true, Body::Static, false, "enter", "exit"},
                                           PairCase{"DynamicSolidDynamicSolid", Body::Dynamic,
                                                    false, Body::Dynamic, false, "begin", "end"},
                                           PairCase{"LayersThatDoNotCollide", Body::Kinematic,
                                                    false, Body::Kinematic, false, "", "", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A pair of layers switched off is off both ways round, whichever of the two
// was named first and whichever collider the world pairs first.
TEST_F(PhysicsTest, LayersSwitchedOffEitherWayRoundNeverMeet) {
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "switched off as (9, 8)" : "switched off as (8, 9)");
    Physics::SetLayerCollision(reversed ? 9 : 8, reversed ? 8 : 9, false);
    EXPECT_FALSE(Physics::GetLayerCollision(8, 9));
    EXPECT_FALSE(Physics::GetLayerCollision(9, 8));
    EXPECT_TRUE(Physics::GetLayerCollision(8, 8));
    // Each layer's collider made first once, so both pairings are tried.
    GameObject* a8 = Box("A8", Body::Kinematic, false, {0, 0, 0}, {2, 1, 2}, 8);
    GameObject* b9 = Box("B9", Body::Kinematic, false, {10, 0, 0}, {2, 1, 2}, 9);
    GameObject* c9 = Box("C9", Body::Kinematic, false, {0, 0, 30}, {2, 1, 2}, 9);
    GameObject* d8 = Box("D8", Body::Kinematic, false, {10, 0, 30}, {2, 1, 2}, 8);
    Step(2);
    b9->transform().SetPosition({1, 0, 0});
    d8->transform().SetPosition({1, 0, 30});
    Step(3);
    for (GameObject* go : {a8, b9, c9, d8}) EXPECT_TRUE(Events(go).empty()) << go->name;
    for (GameObject* go : {a8, b9, c9, d8}) DestroyNow(go);
    Physics::SetLayerCollision(8, 9, true);
    EXPECT_TRUE(Physics::GetLayerCollision(9, 8));
  }
}

// A vehicle crossing a volume, moved by its transform each frame the way the
// bike race moves traffic, reports one enter and one exit, in that order, on
// both sides.
TEST_F(PhysicsTest, TriggerCrossedByMovingObjectEntersThenExitsOnce) {
  // The volume spans z 18 to 22 and the car reaches 2 either way from its centre, so they overlap
  // while the car is between z 16 and 24.
  GameObject* volume = Box("Volume", Body::Static, true, {0, 0, 20}, {4, 1, 4});
  GameObject* car = Box("Car", Body::Kinematic, false, {0, 0, 0}, {2, 1, 4});
  for (int i = 0; i < 100; ++i) {
    // At 50 steps a second this is 0.6 a step: about 13 steps inside the volume, and z 60 after
    // all 100.
    car->transform().Translate({0, 0, 30 * Time::kFixedStep});  // 30 m/s along the road
    Step();
  }
  // Well past 24, so a missing exit cannot be blamed on a car that stopped short.
  ASSERT_GT(car->transform().position().z, 50);
  EXPECT_EQ(Events(volume), (std::vector<std::string>{"enter Car", "exit Car"}));
  EXPECT_EQ(Events(car), (std::vector<std::string>{"enter Volume", "exit Volume"}));
}

// Colliders that share a Rigidbody never meet: a vehicle's own near-miss
// volume does not see the vehicle's body.
TEST_F(PhysicsTest, CollidersOfOneRigidbodyIgnoreEachOther) {
  GameObject* car = Box("Car", Body::Kinematic, false, {0, 0, 0});
  GameObject* nearMiss = GameObject::Create("NearMiss", &car->transform());
  // The child gets no Rigidbody of its own, so its collider belongs to the car's. At 6 by 6 it
  // surrounds the car's 2 by 2 box, an overlap that would be reported if they were separate
  // bodies.
  auto* volume = nearMiss->AddComponent<BoxCollider>();
  volume->size = {6, 1, 6};
  volume->isTrigger = true;
  nearMiss->AddComponent<EventLog>();
  GameObject* wall = Box("Wall", Body::Static, false, {20, 0, 0});
  Step(3);
  EXPECT_TRUE(Events(car).empty());
  EXPECT_TRUE(Events(nearMiss).empty());

  // The child still travels with the vehicle and meets others.
  car->transform().SetPosition({18.5f, 0, 0});
  // With the car at x 18.5 its box reaches 19.5 and the near-miss volume 21.5, both past the
  // wall's face at 19.
  Step(2);
  EXPECT_EQ(Events(nearMiss), (std::vector<std::string>{"enter Wall"}));
  EXPECT_EQ(Events(car), (std::vector<std::string>{"begin Wall"}));
  // One move causes both meetings, so the wall's log is sorted before comparing.
  EXPECT_EQ(Sorted(Events(wall)), (std::vector<std::string>{"begin Car", "enter NearMiss"}));
}

// What a contact hook is told: who, where, and how fast they met.
TEST_F(PhysicsTest, ContactCarriesOtherSideAndRelativeVelocity) {
  GameObject* wall = Box("Wall", Body::Static, false, {0, 0, 10}, {10, 1, 1});
  GameObject* car = Box("Car", Body::Kinematic, false, {0, 0, 0}, {2, 1, 2});
  car->tag = "Player";
  // The car's front is 1 ahead of its centre and the wall's face is at z 9.5, so they touch near z
  // 8.5, after about 43 steps of 0.2. The loop stops at the first event; 60 is only a limit.
  for (int i = 0; i < 60 && Events(car).empty(); ++i) {
    car->transform().Translate({0, 0, 10 * Time::kFixedStep});
    Step();
  }
  ASSERT_EQ(Events(car), (std::vector<std::string>{"begin Wall"}));
  const Collision& hit = car->GetComponent<EventLog>()->contacts.at(0);
  EXPECT_EQ(hit.gameObject, wall);
  EXPECT_EQ(hit.collider, wall->GetComponent<BoxCollider>());
  // A static box is made without a Rigidbody, so there is none to report.
  EXPECT_EQ(hit.rigidbody, nullptr);
  // The receiver's velocity minus the other's: 10 - 0 for the car here, 0 - 10 for the wall below.
  // The car's speed comes from its transform moving 0.2 in each 0.02 s step.
  EXPECT_NEAR(hit.relativeVelocity.z, 10, 1e-3);
  EXPECT_NEAR(hit.relativeVelocity.x, 0, 1e-3);
  // The tolerance leaves room for the car ending its last 0.2 step slightly inside the wall.
  EXPECT_NEAR(hit.point.z, 9.5, 0.3);   // on the wall's near face
  EXPECT_NEAR(hit.normal.z, -1, 1e-3);  // from the wall towards the car

  const Collision& seen = wall->GetComponent<EventLog>()->contacts.at(0);
  EXPECT_EQ(seen.gameObject, car);
  EXPECT_EQ(seen.rigidbody, car->GetComponent<Rigidbody>());
  EXPECT_NEAR(seen.relativeVelocity.z, -10, 1e-3);
}

// Hooks run after the step, so they may make and destroy physics objects
// (inside a Box2D callback that aborts).
class Spawner : public Component {
 public:
  // Destroyed by the first enter, then cleared so that a later call does not use a dead pointer.
  GameObject* victim = nullptr;
  void OnTriggerEnter(Collider&) override {
    GameObject* made = GameObject::Create("Made");
    // With no Rigidbody the new collider is static, like the volume that spawns it, so the two do
    // not report each other and the hook is not set off again.
    made->AddComponent<BoxCollider>();
    if (victim) DestroyNow(victim);
    victim = nullptr;
  }
};

TEST_F(PhysicsTest, HooksMayCreateAndDestroyBodies) {
  GameObject* volume = Box("Volume", Body::Static, true, {0, 0, 0}, {4, 1, 4});
  GameObject* other = Box("Other", Body::Kinematic, false, {0, 0, 1});
  // The victim is the same object whose arrival calls the hook, so it is destroyed while its own
  // meeting is being reported.
  volume->AddComponent<Spawner>()->victim = other;
  Step(3);
  // No "exit Other" follows, although it was destroyed while inside the volume.
  EXPECT_EQ(Events(volume), (std::vector<std::string>{"enter Other"}));
  EXPECT_EQ(FindObject("Other"), nullptr);
  EXPECT_NE(FindObject("Made"), nullptr);
  EXPECT_EQ(Physics::colliderCount(), 2);  // the volume and the one made
}

}  // namespace
}  // namespace physics_test

// How bodies move: velocities, constraints, pushing, and transforms.
#include <gtest/gtest.h>

#include <cmath>

#include "physics_fixture.h"
#include "platform/core/game_object.h"
#include "platform/resources/prefab.h"

namespace physics_test {
namespace {

TEST_F(PhysicsTest, DynamicBodyFollowsItsVelocityAndWallStopsIt) {
  GameObject* car = Box("Car", Body::Dynamic, false, {0, 0, 0});
  auto* rb = car->GetComponent<Rigidbody>();
  rb->velocity = {0, 0, 5};
  Step(50);  // one second
  EXPECT_NEAR(car->transform().position().z, 5, 1e-2);
  EXPECT_NEAR(rb->velocity.z, 5, 1e-3);

  Box("Wall", Body::Static, false, {0, 0, 10}, {10, 1, 2});
  Step(100);
  EXPECT_NEAR(car->transform().position().z, 8, 0.05);  // faces touching
  EXPECT_LT(rb->velocity.z, 0.1);
  EXPECT_EQ(Events(car), (std::vector<std::string>{"begin Wall"}));
}

// The car race moves the player's body by its transform and relies on the
// barriers to stop it: it must neither tunnel through nor bounce off.
TEST_F(PhysicsTest, BodyMovedByTransformIsStoppedByWallWithoutBounce) {
  GameObject* wall = Box("Wall", Body::Static, false, {5, 0, 0}, {1, 1, 400});
  GameObject* car = Box("Car", Body::Dynamic, false, {0, 0, 0}, {2, 1, 4});
  auto* rb = car->GetComponent<Rigidbody>();
  rb->mass = 1200;
  rb->SetFreezeRotation(true);
  for (int i = 0; i < 100; ++i) {
    car->transform().Translate({0.5f, 0, 1});  // 25 m/s sideways into the barrier
    Step();
    ASSERT_LT(car->transform().position().x, 3.6f) << "step " << i;
  }
  EXPECT_GT(car->transform().position().x, 3.3f);        // up against the barrier's face
  EXPECT_NEAR(car->transform().position().z, 100, 0.5);  // still driving along it
  EXPECT_NEAR(rb->velocity.x, 0, 0.1);
  EXPECT_EQ(Events(wall).front(), "begin Car");

  // Steering away: it leaves at once, with no velocity of its own.
  for (int i = 0; i < 10; ++i) {
    car->transform().Translate({-0.5f, 0, 0});
    Step();
  }
  EXPECT_NEAR(car->transform().position().x, -1.5f, 0.3f);
  EXPECT_NEAR(glm::length(rb->velocity), 0, 0.1);
}

TEST_F(PhysicsTest, KinematicBodyPushesDynamicAndKeepsItsPath) {
  GameObject* truck = Box("Truck", Body::Kinematic, false, {0, 0, 0}, {2, 1, 4});
  GameObject* car = Box("Car", Body::Dynamic, false, {0, 0, 6}, {2, 1, 2});
  for (int i = 0; i < 50; ++i) {
    truck->transform().Translate({0, 0, 0.2f});  // 10 m/s
    Step();
  }
  EXPECT_NEAR(truck->transform().position().z, 10.0f, 1e-4);
  EXPECT_GT(car->transform().position().z, 12.5f);  // shoved ahead of the truck
  EXPECT_GT(car->GetComponent<Rigidbody>()->velocity.z, 1);
  EXPECT_NEAR(truck->GetComponent<Rigidbody>()->velocity.z, 10, 1e-3);
}

// Templates carry a velocity: the copy starts moving with it.
TEST_F(PhysicsTest, VelocityGivenBeforeTheColliderIsKept) {
  GameObject* car = GameObject::Create("Car");
  car->AddComponent<Rigidbody>()->velocity = {0, 0, 10};
  car->AddComponent<BoxCollider>();
  Step(50);
  EXPECT_NEAR(car->transform().position().z, 10, 0.05);
}

TEST_F(PhysicsTest, ConstraintsHoldFrozenMotion) {
  GameObject* car = Box("Car", Body::Dynamic, false, {2, 0, 0});
  auto* rb = car->GetComponent<Rigidbody>();
  rb->constraints = RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation;
  rb->velocity = {3, 0, 4};
  rb->angularVelocity = {0, 2, 0};
  Step(25);
  EXPECT_FLOAT_EQ(car->transform().position().x, 2.0f);
  EXPECT_NEAR(car->transform().position().z, 2, 1e-2);
  EXPECT_NEAR(car->transform().eulerAngles().y, 0, 1e-3);
  EXPECT_EQ(rb->velocity.x, 0);
}

TEST_F(PhysicsTest, YawRateTurnsBodyAboutUp) {
  GameObject* car = Box("Car", Body::Dynamic, false, {0, 0, 0});
  auto* rb = car->GetComponent<Rigidbody>();
  rb->angularVelocity = {0, 0.5f, 0};  // radians per second
  Step(50);
  // Positive yaw turns forward (+z) towards +x.
  const Vec3 f = car->transform().forward();
  EXPECT_NEAR(std::atan2(f.x, f.z), 0.5f, 1e-2);
  EXPECT_NEAR(rb->angularVelocity.y, 0.5f, 1e-3);
}

TEST_F(PhysicsTest, SwitchingKinematicOnAndOffKeepsContacts) {
  GameObject* player = Box("Player", Body::Dynamic, false, {0, 0, 0});
  Box("Traffic", Body::Kinematic, false, {0, 0, 1.9f});
  Step(2);
  ASSERT_EQ(Events(player), (std::vector<std::string>{"begin Traffic"}));
  player->GetComponent<Rigidbody>()->isKinematic = true;
  Step(2);
  player->GetComponent<Rigidbody>()->isKinematic = false;
  Step(2);
  EXPECT_EQ(Events(player), (std::vector<std::string>{"begin Traffic"}));
}

TEST_F(PhysicsTest, TemplateCopiesEnterTheWorldOnTheirOwn) {
  GameObject* a = Box("A", Body::Kinematic, false, {0, 0, 0});
  GameObject* copy = Instantiate(*a);
  copy->name = "Copy";
  copy->transform().SetPosition({0, 0, 1});
  Step(2);
  EXPECT_EQ(Physics::colliderCount(), 2);
  EXPECT_EQ(Events(a), (std::vector<std::string>{"begin Copy"}));
  EXPECT_EQ(copy->GetComponent<Rigidbody>()->isKinematic, true);
}

TEST_F(PhysicsTest, ResizedColliderMeetsWhatItNowCovers) {
  GameObject* volume = Box("Volume", Body::Static, true, {0, 0, 0}, {2, 1, 2});
  Box("Car", Body::Kinematic, false, {0, 0, 5});
  Step(2);
  ASSERT_TRUE(Events(volume).empty());
  volume->GetComponent<BoxCollider>()->size = {2, 1, 10};
  Step(2);
  EXPECT_EQ(Events(volume), (std::vector<std::string>{"enter Car"}));
  volume->transform().SetLocalScale({1, 1, 0.2f});  // scale shrinks it back
  Step(2);
  EXPECT_EQ(Events(volume), (std::vector<std::string>{"enter Car", "exit Car"}));
}

}  // namespace

// A Rigidbody switched on or off changes the colliders on its object and below
// it, and no others: one below with its own Rigidbody keeps it, and the rest
// of the world stays as it was.
TEST_F(PhysicsTest, RigidbodySwitchedOnAndOffChangesOnlyWhatMovesWithIt) {
  GameObject* carrier = GameObject::Create("Carrier");
  GameObject* load = Box("Load", Body::Static, false, {0, 0, 0});
  GameObject* own = Box("Own", Body::Dynamic, false, {10, 0, 0});
  GameObject* far = Box("Far", Body::Kinematic, false, {30, 0, 0});
  load->transform().SetParent(&carrier->transform());
  own->transform().SetParent(&carrier->transform());
  Box("Gate", Body::Static, true, {0, 0, 6});
  Step(1);
  ASSERT_EQ(load->GetComponent<Collider>()->attachedRigidbody(), nullptr);

  auto* rb = carrier->AddComponent<Rigidbody>();
  rb->isKinematic = true;
  Step(1);
  EXPECT_EQ(load->GetComponent<Collider>()->attachedRigidbody(), rb);
  EXPECT_EQ(own->GetComponent<Collider>()->attachedRigidbody(), own->GetComponent<Rigidbody>());
  EXPECT_EQ(far->GetComponent<Collider>()->attachedRigidbody(), far->GetComponent<Rigidbody>());
  // Moving with a Rigidbody, the load now meets static colliders.
  for (float z = 1; z <= 6; ++z) {
    carrier->transform().SetPosition({0, 0, z});
    Step(1);
  }
  EXPECT_EQ(Events(load), (std::vector<std::string>{"enter Gate"}));

  rb->SetEnabled(false);
  Step(1);
  EXPECT_EQ(load->GetComponent<Collider>()->attachedRigidbody(), nullptr);
  EXPECT_EQ(own->GetComponent<Collider>()->attachedRigidbody(), own->GetComponent<Rigidbody>());
  EXPECT_EQ(far->GetComponent<Collider>()->attachedRigidbody(), far->GetComponent<Rigidbody>());
}

}  // namespace physics_test

// The race templates: every path loads, and each copy carries the children,
// tags, colliders and components the race rules look for.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "bike/race/add_time_rk.h"
#include "bike/race/ai_car_controller_line_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/car_paint_material_rk.h"
#include "bike/race/point_rk.h"
#include "bike/race/rider_view_rk.h"
#include "bike/race/spee_rigs.h"
#include "bike/race/trigger_car_spark_rk.h"
#include "bike/race/trigger_near_miss_rk.h"
#include "content_fixture.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/prefab.h"
#include "platform/resources/resources.h"

namespace race_content_test {
namespace {

using namespace platform;

// Returns null when the path does not load, so the caller's assertion can name it. The copy stands
// at the origin without rotation.
GameObject* Spawn(const std::string& path) {
  auto prefab = Resources::Load<Prefab>(path);
  if (!prefab) return nullptr;
  return Instantiate(*prefab, Vec3(0, 0, 0), Quat(1, 0, 0, 0));
}

// The box collider of the root only (not one of its triggers).
BoxCollider* RootBox(GameObject* go) {
  return go->GetComponent<BoxCollider>();
}

// Race tags below the root: the rules would count a tagged child as a second
// vehicle (the camera's "MainCamera" is no race tag).
bool ChildrenUntagged(const GameObject& root) {
  // Walks the whole tree but leaves the root's own tag out, since a bike or vehicle root must
  // carry one. Each child's tag is tested before going into its children, and the first race tag
  // found ends the walk.
  for (auto* t : root.transform().children()) {
    const std::string& tag = t->gameObject()->tag;
    for (const char* race : {"Player", "AI", "Wall", "AddTime", "HideAddTime", "Police"})
      if (tag == race) return false;
    if (!ChildrenUntagged(*t->gameObject())) return false;
  }
  return true;
}

// Checks all eight bikes one by one, then compares them with each other through the two sets,
// which keep only distinct entries.
TEST_F(ContentTest, EveryBikeCarriesWhatTheControllerLooksFor) {
  std::set<std::tuple<int, int>> shapes;
  std::set<std::tuple<float, float, float>> paints;
  for (int id = 0; id < 8; ++id) {
    const std::string path = "spees/spee" + std::to_string(id);
    SCOPED_TRACE(path);
    GameObject* bike = Spawn(path);
    ASSERT_NE(bike, nullptr);
    EXPECT_EQ(bike->tag, "Player");
    EXPECT_TRUE(ChildrenUntagged(*bike));

    auto* rb = bike->GetComponent<Rigidbody>();
    ASSERT_NE(rb, nullptr);
    // A kinematic body is moved by code and not by forces, so the controller alone decides where
    // the bike goes.
    EXPECT_TRUE(rb->isKinematic);
    EXPECT_GE(rb->mass, 200.0f);
    EXPECT_LE(rb->mass, 400.0f);
    ASSERT_NE(RootBox(bike), nullptr);
    EXPECT_FALSE(RootBox(bike)->isTrigger);

    auto* controller = bike->GetComponent<bike::CarControllerLineRk>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->gameType, bike::GameTypeRk::spee);
    // A lower bound, not an exact value, so a bike may be tuned faster without touching this test.
    EXPECT_GE(controller->maxSpeed, 500.0f);  // the needle's scale covers the top speeds

    for (const char* child :
         {"Body", "Body/Flame", "CameraPoses/CameraInCarPos", "CameraPoses/CameraBehindPos",
          "CameraPoses/CameraStartGamePos", "Shadow"})
      EXPECT_NE(bike->FindChild(child), nullptr) << child;
    EXPECT_FALSE(bike->FindChild("Body/Flame")->activeSelf());  // lit only by nitro

    auto* camera = bike->GetComponentInChildren<Camera>(true);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject()->tag, "MainCamera");
    // The camera must hang from something below the root, or there would be no container between
    // them to move.
    EXPECT_NE(camera->transform()->parent(), &bike->transform());  // a container to re-parent

    auto* nearMiss = bike->GetComponentInChildren<bike::TriggerNearMissRk>();
    ASSERT_NE(nearMiss, nullptr);
    auto* volume = nearMiss->gameObject()->GetComponent<BoxCollider>();
    ASSERT_NE(volume, nullptr);
    EXPECT_TRUE(volume->isTrigger);
    // Close, not merely in the next lane: a 2 m car centred 4 m away stays outside it.
    EXPECT_GT(volume->size.x * 0.5f, RootBox(bike)->size.x * 0.5f + 0.5f);
    // A 2 m car reaches 1 m from its centre, so the half width must stay under 3. A half width of
    // 2.7 gives 3.7 and passes; 3.2 gives 4.2 and would catch the next lane.
    EXPECT_LT(volume->size.x * 0.5f + 1.0f, 4.0f);

    const auto sparks = bike->GetComponentsInChildren<bike::TriggerCarSparkRk>();
    ASSERT_EQ(sparks.size(), 2u);
    for (auto* spark : sparks) {
      ASSERT_TRUE(spark->spark);
      // Fails if a copy's reference still points at the template's spark, or at another bike's,
      // instead of the one under this root.
      EXPECT_TRUE(spark->spark->transform().IsChildOf(&bike->transform()));  // the copy's own
      EXPECT_TRUE(spark->gameObject()->GetComponent<BoxCollider>()->isTrigger);
    }
    EXPECT_NE(bike->GetComponentInChildren<bike::PointRk>(true), nullptr);

    // The garage hides the rider: "Driver" under the steering.
    GameObject* driver = bike->FindChild("Body/Steer/Driver");
    ASSERT_NE(driver, nullptr);
    EXPECT_NE(driver->FindChild("Head"), nullptr);

    // The rigs, each on the part it moves.
    GameObject* steer = driver->transform().parent()->gameObject();
    EXPECT_NE(steer->GetComponent<bike::speeSteeringWheelRk1>(), nullptr);
    EXPECT_NE(driver->GetComponent<bike::speeBodyRk>(), nullptr);
    EXPECT_NE(driver->FindChild("Head")->GetComponent<bike::speeHeadRk>(), nullptr);
    EXPECT_NE(bike->FindChild("CameraPoses/CameraBehindPos")->GetComponent<bike::speeCameraRk>(),
              nullptr);
    EXPECT_NE(bike->FindChild("CameraPoses/CameraInCarPos")->GetComponent<bike::speeCameraRk1>(),
              nullptr);
    EXPECT_NE(camera->gameObject()->GetComponent<bike::CameraShake>(), nullptr);
    GameObject* bars = bike->FindChild("Body/Cockpit/CockpitBars");
    ASSERT_NE(bars, nullptr);
    EXPECT_NE(bars->GetComponent<bike::speeSteeringWheelRk>(), nullptr);
    EXPECT_FALSE(bike->FindChild("Body/Cockpit")->activeSelf());  // until the inside view

    auto* paint = bike->GetComponent<bike::CarPaintMaterialRk>();
    ASSERT_NE(paint, nullptr);
    // Fatal checks, because the colour is read from the first material straight after.
    ASSERT_FALSE(paint->carPoint.empty());
    ASSERT_TRUE(paint->carPoint[0]->HasColor("_DiffuseColor"));
    const Color c = paint->carPoint[0]->GetColor("_DiffuseColor");
    // Alpha is left out, so two bikes that differ only in transparency count as the same colour.
    paints.insert({c.r, c.g, c.b});

    EXPECT_TRUE(MeshesAreDrawable(*bike));
    auto* paintMesh = bike->FindChild("Body/Paint")->GetComponent<MeshRenderer>();
    auto* chassis = bike->FindChild("Body/Chassis")->GetComponent<MeshRenderer>();
    // The pair of triangle counts acts as a fingerprint of the shape. Counts of 900 and 1200
    // differ from 900 and 1300, so sharing one of the two parts is allowed but sharing both counts
    // is not.
    shapes.insert({paintMesh->mesh->triangleCount(), chassis->mesh->triangleCount()});
  }
  // A repeated colour or shape folds into an existing entry and leaves fewer than eight.
  EXPECT_EQ(paints.size(), 8u);  // eight colours
  EXPECT_EQ(shapes.size(), 8u);  // and eight shapes
}

// Runs the same checks over all nineteen models and keeps the extreme lengths, so the mix of sizes
// can be judged after the loop.
TEST_F(ContentTest, EveryTrafficVehicleHasItsLightsAndAFootprintCollider) {
  // Starting values that the first vehicle is bound to replace.
  float shortest = 1e9f, longest = 0;
  for (int model = 0; model < 19; ++model) {
    const std::string path = "AiCars/CarAI" + std::to_string(model);
    SCOPED_TRACE(path);
    GameObject* car = Spawn(path);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->tag, "AI");
    EXPECT_TRUE(ChildrenUntagged(*car));
    ASSERT_NE(car->GetComponent<Rigidbody>(), nullptr);
    EXPECT_TRUE(car->GetComponent<Rigidbody>()->isKinematic);
    ASSERT_NE(car->GetComponent<bike::AiCarControllerLineRk>(), nullptr);
    for (const char* light : {"Body/Car/body_LOD0/stops", "Body/Car/body_LOD0/turn_left",
                              "Body/Car/body_LOD0/turn_right"}) {
      // A missing lamp stops the test here, naming its path, before the renderer is looked up on
      // it.
      GameObject* lamp = car->FindChild(light);
      ASSERT_NE(lamp, nullptr) << light;
      EXPECT_NE(lamp->GetComponent<MeshRenderer>(), nullptr) << light;
    }
    // The collider matches what the player sees: no crash short of the paint,
    // no passing through the bodywork.
    BoxCollider* box = RootBox(car);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isTrigger);
    // Mesh bounds are in the mesh's own space and no transform is applied. The comparison
    // therefore expects a body that sits unshifted and unscaled under the root.
    const Bounds body =
        car->FindChild("Body/Car/body_LOD0")->GetComponent<MeshRenderer>()->mesh->bounds();
    // The tolerance applies to the full size: with both centred, 0.6 m is 0.3 m at each side or
    // end. The centre is compared along z, where an offset would shift the point of a rear or
    // head-on hit.
    EXPECT_NEAR(box->size.x, body.size().x, 0.6f);
    EXPECT_NEAR(box->size.z, body.size().z, 0.6f);
    EXPECT_NEAR(box->center.z, body.center().z, 0.3f);
    // Left indicator on the left, right on the right.
    const Bounds l = car->FindChild("Body/Car/body_LOD0/turn_left")
                         ->GetComponent<MeshRenderer>()
                         ->mesh->bounds();
    const Bounds r = car->FindChild("Body/Car/body_LOD0/turn_right")
                         ->GetComponent<MeshRenderer>()
                         ->mesh->bounds();
    // Tests the inner edges rather than the centres, so a lamp that reaches across the middle line
    // fails on either side.
    EXPECT_LT(l.max.x, 0.0f);
    EXPECT_GT(r.min.x, 0.0f);
    EXPECT_TRUE(MeshesAreDrawable(*car));
    shortest = std::min(shortest, box->size.z);
    longest = std::max(longest, box->size.z);
  }
  // These need only one model at each end of the range; a set of vehicles all 5 m long would fail
  // both.
  EXPECT_LT(shortest, 4.5f);  // small cars
  EXPECT_GT(longest, 12.0f);  // and long lorries
}

// The root box must be a trigger here, unlike those of bikes and traffic, so the bike rides
// through the pickup instead of hitting it.
TEST_F(ContentTest, ThePickupIsATriggerThatMeetsStaticVolumes) {
  GameObject* pickup = Spawn("Props/AddTime");
  ASSERT_NE(pickup, nullptr);
  EXPECT_EQ(pickup->tag, "AddTime");
  ASSERT_NE(pickup->GetComponent<Rigidbody>(), nullptr);
  EXPECT_TRUE(pickup->GetComponent<Rigidbody>()->isKinematic);
  ASSERT_NE(RootBox(pickup), nullptr);
  EXPECT_TRUE(RootBox(pickup)->isTrigger);
  EXPECT_NE(pickup->GetComponent<bike::AddTimeRk>(), nullptr);
  EXPECT_TRUE(MeshesAreDrawable(*pickup));
}

// Templates are built once and copies share their meshes and materials.
TEST_F(ContentTest, CopiesShareTheTemplatesGeometry) {
  // One path of each kind: a bike, a traffic vehicle and the pickup.
  for (const char* path : {"spees/spee3", "AiCars/CarAI16", "Props/AddTime"}) {
    SCOPED_TRACE(path);
    // A second load must give back the same template, not build another.
    EXPECT_EQ(Resources::Load<Prefab>(path), Resources::Load<Prefab>(path));
    GameObject* a = Spawn(path);
    GameObject* b = Spawn(path);
    const auto ra = a->GetComponentsInChildren<MeshRenderer>(true);
    const auto rb = b->GetComponentsInChildren<MeshRenderer>(true);
    // Renderers are paired by position in the two lists, so unequal counts would make the loop
    // read past the shorter one or compare unrelated parts.
    ASSERT_EQ(ra.size(), rb.size());
    for (std::size_t i = 0; i < ra.size(); ++i) {
      // Compares the mesh and material handles, not their contents: an equal but separate
      // duplicate for each copy would fail.
      EXPECT_EQ(ra[i]->mesh, rb[i]->mesh);
      EXPECT_EQ(ra[i]->material, rb[i]->material);
    }
  }
}

}  // namespace
}  // namespace race_content_test

namespace race_content_test {
namespace {

// Whether a ray from o along d meets the triangle (a, b, c) nearer than far.
bool RayHits(const Vec3& o, const Vec3& d, const Vec3& a, const Vec3& b, const Vec3& c, float far) {
  const Vec3 e1 = b - a, e2 = c - a, p = glm::cross(d, e2);
  const float det = glm::dot(e1, p);
  if (std::fabs(det) < 1e-9f) return false;
  const Vec3 s = o - a;
  const float u = glm::dot(s, p) / det;
  if (u < 0 || u > 1) return false;
  const Vec3 q = glm::cross(s, e1);
  const float v = glm::dot(d, q) / det;
  if (v < 0 || u + v > 1) return false;
  const float t = glm::dot(e2, q) / det;
  return t > 0.01f && t < far;
}

// From the rider's own camera every bike shows its cockpit low in the
// picture and leaves the road ahead clear: no part of the bike (but the
// cockpit itself) in the band from the middle of the view down to the top
// of the instruments, and the bars and instruments in the lower part.
TEST_F(ContentTest, EveryBikesInsideViewShowsItsCockpitAndTheRoad) {
  for (int id = 0; id < 8; ++id) {
    SCOPED_TRACE("spee" + std::to_string(id));
    GameObject* bike = Spawn("spees/spee" + std::to_string(id));
    ASSERT_NE(bike, nullptr);
    GameObject* eye = bike->FindChild("CameraPoses/CameraInCarPos");
    ASSERT_NE(eye, nullptr);
    GameObject* body = bike->FindChild("Body");
    GameObject* cockpit = body->FindChild("Cockpit");
    auto* view = bike->GetComponent<bike::RiderViewRk>();
    ASSERT_NE(view, nullptr);
    // What the rider sees from inside: the view component's own choice.
    cockpit->SetActive(true);
    if (view->rider) view->rider->SetActive(false);
    for (auto& hidden : view->outsideOnly)
      if (hidden) hidden->SetActive(false);

    const Vec3 from = eye->transform().position();
    const Quat look = eye->transform().rotation();
    constexpr float kTanHalf = 0.5773503f;  // 60 degrees of height
    constexpr float kAspect = 16.0f / 9.0f;
    int blocked = 0, cockpitSeen = 0;
    for (int gy = 0; gy <= 12; ++gy)
      for (int gx = -6; gx <= 6; ++gx) {
        // The road band: from the middle down to a quarter of the way to the bottom.
        const float vy = -0.25f * gy / 12.0f, vx = 0.4f * gx / 6.0f;
        const Vec3 dir = glm::normalize(look * Vec3(vx * kTanHalf * kAspect, vy * kTanHalf, 1));
        for (auto* r : body->GetComponentsInChildren<MeshRenderer>()) {
          if (!r->mesh) continue;
          bool inCockpit = false;
          for (const Transform* t = r->transform(); t; t = t->parent())
            if (t->gameObject() == cockpit) inCockpit = true;
          if (inCockpit) continue;
          const auto& v = r->mesh->vertices;
          const auto& idx = r->mesh->indices;
          bool hit = false;
          for (std::size_t i = 0; i + 2 < idx.size() && !hit; i += 3)
            hit = RayHits(from, dir, r->transform()->TransformPoint(v[idx[i]]),
                          r->transform()->TransformPoint(v[idx[i + 1]]),
                          r->transform()->TransformPoint(v[idx[i + 2]]), 4);
          if (hit) {
            ++blocked;
            break;
          }
        }
      }
    // The cockpit in the lower part of the picture.
    for (int gx = -6; gx <= 6; ++gx) {
      const Vec3 dir =
          glm::normalize(look * Vec3(0.3f * gx / 6.0f * kTanHalf * kAspect, -0.75f * kTanHalf, 1));
      for (auto* r : cockpit->GetComponentsInChildren<MeshRenderer>()) {
        const auto& v = r->mesh->vertices;
        const auto& idx = r->mesh->indices;
        bool hit = false;
        for (std::size_t i = 0; i + 2 < idx.size() && !hit; i += 3)
          hit = RayHits(from, dir, r->transform()->TransformPoint(v[idx[i]]),
                        r->transform()->TransformPoint(v[idx[i + 1]]),
                        r->transform()->TransformPoint(v[idx[i + 2]]), 2);
        if (hit) {
          ++cockpitSeen;
          break;
        }
      }
    }
    EXPECT_EQ(blocked, 0) << "rays of the road band that meet the bike";
    EXPECT_GE(cockpitSeen, 4) << "rays low in the picture that meet the cockpit";
    Destroy(bike);
  }
}

}  // namespace
}  // namespace race_content_test

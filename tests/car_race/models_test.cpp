// The race's models are the catalogue's: the same cars, traffic and police
// car, each fitted out with what the race code drives.
#include <gtest/gtest.h>

#include <string>

#include "car/race/car_parts.h"
#include "car/race/line_car_control.h"
#include "car/race/race_cameras.h"
#include "car/race/race_contract.h"
#include "car/race/road.h"
#include "car/race/traffic.h"
#include "car_race_fixture.h"
#include "content/car/car_designs.h"
#include "content/car/car_model_layout.h"
#include "content/car/car_templates.h"
#include "content/car/race/car_models.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/prefab.h"
#include "platform/resources/resources.h"

namespace car_race_test {
namespace {

namespace rc = car::race_contract;
namespace lay = content::car_layout;
using platform::GameObject;
using platform::Prefab;
using platform::Resources;

// Asks Has before Load, so a path with no resource gives null, which the callers catch with
// ASSERT_TRUE before they touch the root.
std::shared_ptr<Prefab> Race(const std::string& path) {
  return Resources::Has(path) ? Resources::Load<Prefab>(path) : nullptr;
}

// Gives -1 when the child, its renderer or its mesh is missing, which no real mesh can return. Two
// trees that both lack the part would still compare equal at -1, which is why the car test also
// asks for more than zero triangles of paint.
int Triangles(const GameObject& root, const char* path) {
  const GameObject* go = root.FindChild(path);
  const auto* r = go ? go->GetComponent<platform::MeshRenderer>() : nullptr;
  return r && r->mesh ? r->mesh->triangleCount() : -1;
}

// The race copy and the catalogue's template of each car: same body, same
// size, and every part the controller moves is wired.
TEST_F(CarRaceTest, EveryRaceCarIsTheCataloguesCarWithItsPartsWired) {
  // The path is the model prefix with the id added as decimal digits, so the ids have to run from
  // 0 without a gap.
  for (int id = 0; id < content::car_art::kCarCount; ++id) {
    SCOPED_TRACE(id);
    auto race = Race(rc::kCarModelPath + std::to_string(id));
    ASSERT_TRUE(race);
    const GameObject& car = *race->root();
    const auto catalogue = content::car_art::BuildCarTemplate(id);
    // The triangle count stands in for the shape here: the race copy and a freshly built template
    // are separate meshes, so their pointers could not be compared.
    EXPECT_EQ(Triangles(car, "Body/Paint"), Triangles(*catalogue->root(), "Body/Paint"));
    EXPECT_GT(Triangles(car, "Body/Paint"), 0);
    const auto& design = content::car_art::CarDesignOf(id);
    auto* control = car.GetComponent<car::LineCarControl>();
    ASSERT_TRUE(control);
    ASSERT_TRUE(control->collider);
    // The collider is measured against the design and not against the mesh: x is the width across
    // the road, z the length along it.
    EXPECT_FLOAT_EQ(control->collider->size.x, design.width);
    EXPECT_FLOAT_EQ(control->collider->size.z, design.length);
    EXPECT_EQ(car.tag, rc::kTagPlayer);
    EXPECT_EQ(car.layer, rc::kLayerPlayer);

    // These checks compare addresses, so each reference has to point at the child inside this very
    // prefab; an object of the same name in another tree would fail. The second view is the
    // driver's eye, so it is wired to the cockpit node and not to kFollow[1].
    EXPECT_EQ(control->cameraFollow1.get(), car.FindChild(lay::kFollow[0]));
    EXPECT_EQ(control->cameraFollow2.get(), car.FindChild(lay::kCockpit));
    EXPECT_EQ(control->cameraFollow3.get(), car.FindChild(lay::kFollow[2]));
    EXPECT_EQ(control->steeringWheel.get(), car.FindChild(lay::kSteeringWheel));
    EXPECT_EQ(control->hand.get(), car.FindChild(lay::kHand));
    EXPECT_EQ(control->speedPointer.get(), car.FindChild(lay::kSpeedPointer));
    EXPECT_EQ(control->gearPointer.get(), car.FindChild(lay::kGearPointer));
    EXPECT_EQ(control->rearLight.get(), car.FindChild(lay::kBrakeLamps));
    EXPECT_EQ(control->flame.get(), car.FindChild(lay::kFlame));
    EXPECT_EQ(control->Body.get(), car.FindChild(lay::kBody));
    EXPECT_EQ(control->backCamera.get(), car.FindChild(lay::kBackCamera));
    EXPECT_TRUE(control->backCamera->GetComponent<platform::Camera>()->enabled())
        << "the race shows the mirror by its object";
    // The size is asserted before the loop indexes the list, since a shorter list would be read
    // past its end. Wheel w must be the child called "Wheel" plus w, so the order of the list
    // matters as well as its contents.
    ASSERT_EQ(control->wheelMesh.size(), 4u);
    for (int w = 0; w < 4; ++w)
      EXPECT_EQ(control->wheelMesh[static_cast<std::size_t>(w)].get(),
                car.FindChild(std::string(lay::kWheels) + "/Wheel" + std::to_string(w)));
    // Both skids are asserted because the next two lines call through them.
    ASSERT_TRUE(control->leftSkid && control->rightSkid);
    EXPECT_EQ(control->leftSkid->gameObject(), car.FindChild(lay::kLeftSkid));
    EXPECT_EQ(control->rightSkid->gameObject(), car.FindChild(lay::kRightSkid));
    ASSERT_TRUE(control->startCameraAni);
    // Two waypoints make a flight of two legs, and the flight times measured in the race flow
    // tests (1.5 s and 1.25 s) rest on this count.
    EXPECT_EQ(control->startCameraAni->cameraPaths.size(), 2u);
    // The intro flights end on the chase camera and on the driver's eye.
    EXPECT_EQ(control->startCameraAni->cameraPaths.back()->transform().localPosition(),
              control->cameraFollow1->transform().localPosition());
    // cameraPaths2 is the cockpit flight. Its last waypoint must sit exactly on the driver's eye,
    // or the view would jump when the flight hands over to the race camera.
    EXPECT_EQ(control->startCameraAni->cameraPaths2.back()->transform().localPosition(),
              control->cameraFollow2->transform().localPosition());
    EXPECT_EQ(control->ts.size(), 2u);
    EXPECT_TRUE(control->tsf);
  }
}

// Compares each traffic model and the police car with a freshly built catalogue template, then
// checks the parts that the driving code reaches through its references.
TEST_F(CarRaceTest, TheTrafficAndThePoliceAreTheCataloguesModels) {
  // The race and the catalogue each keep a count of their own. The loop below runs to the
  // catalogue's, so this line is what notices a model that one side has and the other lacks.
  EXPECT_EQ(content::car_race::kTrafficModelCount, content::car_art::kTrafficCount);
  // Tallies over all the models: no particular model has to be of either type, but each type must
  // turn up at least once.
  int sport = 0, long_ = 0;
  for (int m = 0; m < content::car_art::kTrafficCount; ++m) {
    SCOPED_TRACE(m);
    auto race = Race(rc::kTrafficPath + std::to_string(m));
    ASSERT_TRUE(race);
    const GameObject& car = *race->root();
    const auto catalogue = content::car_art::BuildTrafficTemplate(m);
    EXPECT_EQ(Triangles(car, "Body"), Triangles(*catalogue->root(), "Body"));
    EXPECT_EQ(car.tag, rc::kTagAI);
    EXPECT_EQ(car.layer, rc::kLayerTraffic);
    auto* ai = car.GetComponent<car::CarAI>();
    ASSERT_TRUE(ai);
    const auto& design = content::car_art::TrafficDesignOf(m);
    EXPECT_FLOAT_EQ(car.GetComponent<platform::BoxCollider>()->size.z, design.length);
    EXPECT_EQ(ai->stop.get(), car.FindChild("Body/stops"));
    for (const auto* part :
         {&ai->RayPoint, &ai->turnleft, &ai->turnright, &ai->fontwheel, &ai->backwheel})
      EXPECT_TRUE(*part);
    // The ray starts ahead of the bonnet, so it never hits its own car.
    EXPECT_GT(ai->RayPoint->transform().localPosition().z, design.length * 0.5f);
    // The comparison adds 1 when it is true and 0 when not, so the sum is the number of models of
    // that type.
    sport += ai->aitype == car::AIType::SPORT;
    long_ += ai->aitype == car::AIType::LONG;
  }
  EXPECT_GT(sport, 0) << "some traffic overtakes";
  EXPECT_GT(long_, 0) << "the bus and the lorry drive as long vehicles";

  // There is a single police model, so its path carries no number.
  auto police = Race("CarModels/Police");
  ASSERT_TRUE(police);
  const GameObject& car = *police->root();
  EXPECT_EQ(Triangles(car, "Body"),
            Triangles(*content::car_art::BuildPoliceTemplate()->root(), "Body"));
  EXPECT_EQ(car.tag, rc::kTagPolice);
  EXPECT_EQ(car.layer, rc::kLayerPolice);
  auto* p = car.GetComponent<car::PoliceCar>();
  ASSERT_TRUE(p);
  // The two lamps must be separate children, each found by its own name; swapped references would
  // fail here although both are set.
  EXPECT_EQ(p->RedLight.get(), car.FindChild("Body/LightRed"));
  EXPECT_EQ(p->BlueLight.get(), car.FindChild("Body/LightBlue"));
  EXPECT_TRUE(p->Wheel1 && p->Wheel2 && p->body);
}

}  // namespace
}  // namespace car_race_test

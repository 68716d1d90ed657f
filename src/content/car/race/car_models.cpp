/*
 * Turns the plain models of the catalogue into race objects. Each Build function returns a prefab
 * that holds a lambda; for the cars, the lambda has car_art build the shape under the root, then
 * passes the returned measurements to a Fit function, which sets layers, adds the race's parts and
 * wires the components together by pointer. The Fit functions find existing parts by path, so the
 * shape must be built before they run. The time pickup has no catalogue shape and is put together
 * whole in its own lambda.
 */
#include "content/car/race/car_models.h"

#include <string>

#include "car/catalogue/car.h"
#include "car/catalogue/game_context.h"
#include "car/race/car_parts.h"
#include "car/race/line_car_control.h"
#include "car/race/race_cameras.h"
#include "car/race/race_contract.h"
#include "car/race/race_sounds.h"
#include "car/race/road.h"
#include "car/race/traffic.h"
#include "content/car/car_model_layout.h"
#include "content/car/car_templates.h"
#include "content/car/race/scene_helpers.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/models.h"
#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/prefab.h"
#include "platform/resources/resources.h"

namespace content::car_race {

namespace rc = car::race_contract;
namespace lay = content::car_layout;
using platform::GameObject;
using platform::Vec3;

namespace {

Color Rgb(int r, int g, int b) {
  return Color::Rgb(r, g, b);
}

// Gives only the coloured box; the glow comes from the GlowMaterial that the callers pair it with.
std::shared_ptr<platform::Mesh> GlowBox(const Vec3& size, const Color& c) {
  MeshBuilder b;
  b.Add(Box(size, c));
  return b.Build();
}

// Asks Has before Load, so a sound that is not registered gives a null clip, which the callers
// store as it is.
std::shared_ptr<platform::AudioClip> Clip(const std::string& name) {
  const std::string path = std::string(car::kRaceAudioDir) + name;
  return platform::Resources::Has(path) ? platform::Resources::Load<platform::AudioClip>(path)
                                        : nullptr;
}

// The garage's paint on the race copy of the car: each copy gets a material
// of its own in the colour the player chose (the template keeps the design's).
class RacePaint : public platform::Component {
 public:
  // Index into CarManager's cars, set by FitPlayerCar when it adds this component.
  int carId = 0;
  // Clones, colours, then hands the clone to the renderer, in that order: colouring before the
  // clone would repaint the material shared with the template.
  void OnCreated() override {
    auto* share = gameObject()->GetComponent<car::PlayShare>();
    GameObject* paint = gameObject()->FindChild("Body/Paint");
    if (!share || !share->bodyMaterial || !paint) return;
    share->bodyMaterial = share->bodyMaterial->Clone();
    // With no manager, or an id outside the list, the clone keeps the design's colour but is still
    // this copy's own material.
    const car::CarManager* cars = car::CarManager::Instance;
    if (cars && carId >= 0 && carId < static_cast<int>(cars->cars.size()))
      share->SetBodyMaterialColor(cars->cars[static_cast<std::size_t>(carId)].color);
    // The renderer holds the old material up to here, so without this step the new colour would
    // not show on the Paint mesh.
    if (auto* r = paint->GetComponent<platform::MeshRenderer>()) r->material = share->bodyMaterial;
  }
};

GameObject* Find(GameObject& root, const char* path) {
  return root.FindChild(path);
}

// The race's parts on the catalogue's car: layers, the camera rig and intro
// flight, the mirror, skid wheels, spark triggers, sounds and the controller.
void FitPlayerCar(GameObject& root, int carId, const car_art::CarArt& art) {
  // This layer is part of the obstacle mask that FitTraffic gives to the traffic, which is how
  // other cars can notice the player.
  root.layer = rc::kLayerPlayer;
  // The Rigidbody and the BoxCollider come with the catalogue's model: they are fetched here, not
  // added, so the model must already have both.
  auto* rigid = root.GetComponent<platform::Rigidbody>();
  rigid->mass = 1300;
  auto* box = root.GetComponent<platform::BoxCollider>();
  root.AddComponent<RacePaint>()->carId = carId;

  GameObject* body = Find(root, lay::kBody);
  GameObject* stop = Find(root, lay::kBrakeLamps);
  GameObject* flame = Find(root, lay::kFlame);
  // The horn's light: beams ahead on the road.
  GameObject* light = Find(root, lay::kLight);
  // Taking off headLight.y cancels the lamp's own height: with the lamp at 0.65 the local height
  // is -0.60, which puts the beam 0.05 above the road. It is 10 long and centred 5.8 ahead, so it
  // runs from 0.8 to 10.8 in front of the lamp.
  AddMesh(Child("Beam", light, {0, 0.05f - art.headLight.y, 5.8f}),
          GlowBox({art.width + 0.6f, 0.01f, 10}, Rgb(120, 118, 96)), GlowMaterial());
  GameObject* shadow = Find(root, lay::kShadow);

  std::vector<platform::Ref<GameObject>> wheels;
  // Wheel0 to Wheel3 go in by number, so an index in the controller's wheelMesh is the number in
  // the wheel's name.
  for (int i = 0; i < 4; ++i)
    wheels.emplace_back(
        Find(root, (std::string(lay::kWheels) + "/Wheel" + std::to_string(i)).c_str()));
  car::LineWheel* leftSkid = Find(root, lay::kLeftSkid)->AddComponent<car::LineWheel>();
  car::LineWheel* rightSkid = Find(root, lay::kRightSkid)->AddComponent<car::LineWheel>();

  // The second view hangs on the cockpit instead of kFollow[1], and follow4 becomes the
  // controller's cameraFollow3.
  GameObject* follow1 = Find(root, lay::kFollow[0]);
  GameObject* follow2 = Find(root, lay::kCockpit);
  GameObject* follow4 = Find(root, lay::kFollow[2]);
  // The camera sits two levels down, so that the container and the pivot can each be moved without
  // touching the camera's own local position; the controller gets all three.
  GameObject* container = Child("CameraContnier", &root);
  GameObject* pivot = Child("CameraPivot", container);
  GameObject* camObj = Child("Camera", pivot);
  camObj->tag = "MainCamera";
  auto* camera = camObj->AddComponent<platform::Camera>();
  camera->fieldOfView = 60;
  // A near plane this close keeps the dashboard and the hand from being cut away when the camera
  // sits at the driver's eye.
  camera->nearClip = 0.05f;
  camera->farClip = 700;
  camObj->AddComponent<platform::AudioListener>();

  // The intro flight: from ahead of the car, down its right side (clear of
  // the body), round to each view's anchor.
  const float halfL = art.length * 0.5f;
  // Yaw 215 is a half turn plus 35 degrees, so the camera looks back and across at the car. For a
  // car 4.4 long, halfL is 2.2 and the flight starts 8.2 ahead of the car's origin.
  GameObject* intro = Child("StartCamera", &root, {5, 1.6f, halfL + 6}, {8, 215, 0});
  auto* introCam = intro->AddComponent<platform::Camera>();
  introCam->fieldOfView = 60;
  introCam->nearClip = 0.05f;
  introCam->depth = 1;
  auto* flight = intro->AddComponent<car::StartCameraAni>();
  flight->cameraObj = camObj;
  // The last point of each path takes its angles from the view's own anchor, so that the view does
  // not jump in angle when the flight ends.
  const Vec3 chaseAngles = follow1->transform().localEulerAngles();
  const Vec3 eyeAngles = follow2->transform().localEulerAngles();
  // Each path is a point on the way, then the view's place. Here the first point is beside the
  // tail, 2 behind it: for halfL 2.2, at z -4.2.
  flight->cameraPaths = {Child("Path0_0", &root, {5.5f, 2.0f, -halfL - 2}, {10, -35, 0}),
                         Child("Path0_1", &root, art.chase, chaseAngles)};
  flight->cameraPaths2 = {
      Child("Path1_0", &root, {3.0f, art.eye.y + 0.2f, art.eye.z + 0.8f}, {4, -70, 0}),
      Child("Path1_1", &root, art.eye, eyeAngles)};

  GameObject* mirror = Find(root, lay::kBackCamera);
  auto* mirrorCam = mirror->GetComponent<platform::Camera>();
  mirrorCam->SetEnabled(true);                         // the race shows or hides the whole object
  // The strip is centred across the screen: 0.39 plus half of 0.22 is 0.5.
  mirrorCam->viewport = {0.39f, 0.77f, 0.22f, 0.09f};  // clear under the score plate
  mirrorCam->depth = 2;
  mirrorCam->farClip = 250;
  mirrorCam->clear = platform::CameraClear::SkyAndDepth;

  GameObject* hand = Find(root, lay::kHand);
  auto* handAni = hand->AddComponent<car::HandAniController>();

  // Triggers on the car: sparks at the sides, the front.
  std::vector<platform::Ref<car::TriggerStar>> sparks;
  // For a car 1.8 wide the trigger's centre is at 0.95 and its box spans 0.85 to 1.05, so it dips
  // 0.05 into the body and reaches 0.15 beyond it.
  for (float side : {-1.0f, 1.0f}) {
    GameObject* t = Child(side < 0 ? "StarLeft" : "StarRight", &root,
                          {side * (art.width * 0.5f + 0.05f), 0, 0});
    t->layer = rc::kLayerPlayerTrigger;
    // The box is 0.4 shorter than the car, leaving 0.2 free at each end, so that a bump at the
    // nose or tail is less likely to count as a side scrape.
    AddBox(t, {0.2f, 1, art.length - 0.4f}, {0, 0.5f, 0}, true);
    GameObject* spark = Child("Spark", t, {0, 0.5f, 0});
    AddMesh(spark, GlowBox({0.12f, 0.3f, 0.5f}, Rgb(255, 220, 80)), GlowMaterial());
    auto* star = t->AddComponent<car::TriggerStar>();
    star->go = spark;
    // Left goes in first, then right, and the controller receives the list in that order as ts.
    sparks.emplace_back(star);
  }
  GameObject* front = Child("StarFont", &root, {0, 0, halfL + 0.4f});
  front->layer = rc::kLayerPlayerTrigger;
  // The box is 1.2 deep around halfL + 0.4, so it covers from 0.2 inside the nose to 1.0 ahead of
  // it.
  AddBox(front, {art.width - 0.2f, 1, 1.2f}, {0, 0.5f, 0}, true);
  auto* font = front->AddComponent<car::TriggerStarFont>();

  auto* audio = root.AddComponent<car::LineCarAudio>();
  // Three engine sounds are shared out by id: cars 1 and 4 both get engine1. The clip goes to
  // LineCarAudio and not to the source, which is created without one.
  audio->m_AudioClip = Clip("engine" + std::to_string(carId % 3));
  auto* engine = root.AddComponent<platform::AudioSource>();
  engine->playOnCreated = false;
  engine->volume = 0.5f;  // with the siren and the race's calls, the mix keeps its headroom
  audio->source = engine;

  // Added after the parts it drives, since the fields below are filled with pointers to objects
  // made or found above.
  auto* control = root.AddComponent<car::LineCarControl>();
  control->cameraTransform = pivot;
  control->cameraFollow1 = follow1;
  control->cameraFollow2 = follow2;
  control->cameraFollow3 = follow4;
  control->cameraContnier = container;
  control->carCamera = camera;
  control->startCameraAni = flight;
  control->backCamera = mirror;
  control->shadowTran = shadow;
  control->ts = sparks;
  control->tsf = font;
  control->lineCarAudio = audio;
  control->handAniController = handAni;
  control->rigi = rigid;
  control->collider = box;
  control->Body = body;
  control->hand = hand;
  control->rearLight = stop;
  control->leftSkid = leftSkid;
  control->rightSkid = rightSkid;
  control->wheelMesh = wheels;
  control->steeringWheel = Find(root, lay::kSteeringWheel);
  control->speedPointer = Find(root, lay::kSpeedPointer);
  control->gearPointer = Find(root, lay::kGearPointer);
  control->flame = flame;
  control->speeSteeringWheeAngleBC = {art.steeringTilt, 0, 0};
}

// How each kind of traffic drives: the nippy hatches overtake, buses and
// lorries are the long vehicles.
car::AIType DrivingOf(car_art::TrafficShape shape) {
  switch (shape) {
    case car_art::TrafficShape::Hatch:
      return car::AIType::SPORT;
    case car_art::TrafficShape::Bus:
    case car_art::TrafficShape::Truck:
      return car::AIType::LONG;
    // A shape without a case of its own drives as normal traffic.
    default:
      return car::AIType::NORMAL;
  }
}

void FitTraffic(GameObject& root, int model, const car_art::TrafficArt& art) {
  const car_art::TrafficDesign& d = car_art::TrafficDesignOf(model);
  root.layer = rc::kLayerTraffic;
  const float hl = d.length * 0.5f, hw = d.width * 0.5f;
  GameObject* stop = Find(root, "Body/stops");
  // The lamp stands just clear of the tail so that the body does not hide it: its box is 0.05 deep
  // around 0.07 behind, leaving a gap of 0.045. Both turn lamps start hidden, and CarAI gets them
  // to switch.
  GameObject* left = Child("TurnLeft", &root, {-hw + 0.12f, art.lampY + 0.14f, -hl - 0.07f});
  AddMesh(left, GlowBox({0.2f, 0.12f, 0.05f}, Rgb(255, 170, 20)), GlowMaterial());
  left->SetActive(false);
  GameObject* right = Child("TurnRight", &root, {hw - 0.12f, art.lampY + 0.14f, -hl - 0.07f});
  AddMesh(right, GlowBox({0.2f, 0.12f, 0.05f}, Rgb(255, 170, 20)), GlowMaterial());
  right->SetActive(false);
  // The ray starts 0.2 ahead of the nose because obstacleLayers below includes the traffic's own
  // layer; from inside the body it could meet the car itself.
  GameObject* ray = Child("RayPoint", &root, {0, 0.6f, hl + 0.2f});
  GameObject* fw = Child("FontWheel", &root, {0, 0.34f, hl - 1});
  GameObject* bw = Child("BackWheel", &root, {0, 0.34f, -hl + 1});

  // Moved by its own code along its lane, as the player's car is.
  auto* rigid = root.GetComponent<platform::Rigidbody>();
  // Weight goes by length and driving by shape, independently: a design exactly 7 long still
  // counts as light.
  rigid->mass = d.length > 7 ? 8000 : 1200;
  auto* ai = root.AddComponent<car::CarAI>();
  ai->aitype = DrivingOf(d.shape);
  ai->rigid = rigid;
  ai->RayPoint = ray;
  ai->stop = stop;
  ai->turnleft = left;
  ai->turnright = right;
  ai->fontwheel = fw;
  ai->backwheel = bw;
  ai->obstacleLayers = platform::LayerBit(rc::kLayerTraffic) |
                       platform::LayerBit(rc::kLayerPlayer) | platform::LayerBit(rc::kLayerPolice);
}

void FitPolice(GameObject& root, const car_art::PoliceArt& art) {
  root.layer = rc::kLayerPolice;
  GameObject* body = Find(root, lay::kBody);
  // The wheel points sit 0.85 in from each end: a car 4.6 long has them at z 1.45 and -1.45.
  const float axle = art.length * 0.5f - 0.85f;
  GameObject* w1 = Child("Wheel1", &root, {0, 0.33f, axle});
  GameObject* w2 = Child("Wheel2", &root, {0, 0.33f, -axle});
  auto* siren = root.AddComponent<platform::AudioSource>();
  siren->playOnCreated = false;
  siren->loop = true;
  // Placed at the car, so that it is heard from its side of the road; the
  // police car sets its loudness by its distance from the player.
  siren->volume = 0;
  siren->spatialBlend = 1;
  // Keeps the distance fall-off of the sound engine out of play near the player, so that the
  // loudness PoliceCar sets is not reduced a second time.
  siren->minDistance = 1000;
  siren->clip = Clip("siren");
  auto* police = root.AddComponent<car::PoliceCar>();
  police->body = body;
  police->Wheel1 = w1;
  police->Wheel2 = w2;
  police->BlueLight = Find(root, "Body/LightBlue");
  police->RedLight = Find(root, "Body/LightRed");
  police->audio = siren;
}

}  // namespace

// The id is captured by value because the lambda outlives this call. BuildCarModel is an argument
// of FitPlayerCar, so the tree is complete before any part is looked up in it.
std::shared_ptr<platform::Prefab> BuildPlayerCarModel(int carId) {
  return std::make_shared<platform::Prefab>(
      std::string(rc::kCarModelPath) + std::to_string(carId), [carId](GameObject& root) {
        FitPlayerCar(root, carId, car_art::BuildCarModel(root, carId));
      });
}

// The race scene's pool loads these by the same path and number, for example "CarAI/CarAI3" for n
// = 3.
std::shared_ptr<platform::Prefab> BuildTrafficCarModel(int n) {
  return std::make_shared<platform::Prefab>(
      std::string(rc::kTrafficPath) + std::to_string(n),
      [n](GameObject& root) { FitTraffic(root, n, car_art::BuildTrafficModel(root, n)); });
}

std::shared_ptr<platform::Prefab> BuildPoliceCarModel() {
  return std::make_shared<platform::Prefab>(
      "Police", [](GameObject& root) { FitPolice(root, car_art::BuildPoliceModel(root)); });
}

std::shared_ptr<platform::Prefab> BuildTimePickupModel() {
  return std::make_shared<platform::Prefab>(rc::kAddTimePath, [](GameObject& root) {
    root.tag = rc::kTagAddTime;
    root.layer = rc::kLayerRaceTrigger;
    MeshBuilder ring;
    const Color cyan = Rgb(40, 230, 240);
    // Turned 90 degrees about x so that the flat face looks along the road. The white disc is 0.02
    // thicker than the cyan one and stands out 0.01 on each side, which keeps the two faces from
    // flickering.
    ring.Add(Cylinder(0.8f, 0.14f, 18, cyan), {0, 0, 0}, {90, 0, 0});
    ring.Add(Cylinder(0.62f, 0.16f, 18, Rgb(250, 255, 255)), {0, 0, 0}, {90, 0, 0});
    // The hands reach from z -0.2 to 0, past the disc's face at -0.08, on the side the player
    // comes from.
    ring.Add(Box({0.08f, 0.45f, 0.2f}, Rgb(20, 60, 80)), {0, 0.18f, -0.1f});
    ring.Add(Box({0.3f, 0.08f, 0.2f}, Rgb(20, 60, 80)), {0.12f, 0, -0.1f});
    AddMesh(Child("Clock", &root, {0, 1.7f, 0}), ring.Build(), GlowMaterial());
    MeshBuilder pad;
    pad.Add(Box({3.0f, 0.03f, 3.6f}, Rgb(20, 180, 200)), {0, 0.03f, 0});
    AddMesh(Child("Pad", &root), pad.Build(), GlowMaterial());
    // Kinematic, so that the pickup has a body for trigger contacts but is not pushed or pulled
    // down.
    root.AddComponent<platform::Rigidbody>()->isKinematic = true;
    // The trigger stands on the ground, from 0 to 2 high. At 3.2 wide it fits within one lane, as
    // the lanes are 3.5 apart.
    AddBox(&root, {3.2f, 2.0f, 4.0f}, {0, 1.0f, 0}, true);
    root.AddComponent<car::AddTime>();
  });
}

}  // namespace content::car_race

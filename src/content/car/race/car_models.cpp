#include "content/car/race/car_models.h"

#include <string>

#include "car/race/car_parts.h"
#include "car/race/line_car_control.h"
#include "car/race/race_cameras.h"
#include "car/race/race_contract.h"
#include "car/race/race_sounds.h"
#include "car/race/road.h"
#include "car/race/traffic.h"
#include "content/car/race/scene_helpers.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/models.h"
#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/resources/prefab.h"
#include "platform/resources/resources.h"

namespace content::car_race {

namespace rc = car::race_contract;
using platform::GameObject;

namespace {

Color Rgb(int r, int g, int b) {
  return Color::Rgb(r, g, b);
}

struct CarDesign {
  Color paint;
  float length = 4.3f, width = 1.86f, height = 1.2f;
  bool spoiler = false;
};

const CarDesign& DesignOf(int id) {
  static const CarDesign designs[kPlayerCarCount] = {{Rgb(220, 30, 36), 4.3f, 1.86f, 1.2f, false},
                                                     {Rgb(30, 90, 220), 4.4f, 1.9f, 1.15f, true},
                                                     {Rgb(250, 190, 20), 4.2f, 1.84f, 1.25f, false},
                                                     {Rgb(30, 170, 90), 4.5f, 1.92f, 1.1f, true},
                                                     {Rgb(240, 240, 240), 4.4f, 1.88f, 1.2f, false},
                                                     {Rgb(30, 30, 36), 4.6f, 1.95f, 1.08f, true},
                                                     {Rgb(250, 110, 20), 4.3f, 1.9f, 1.12f, true},
                                                     {Rgb(150, 40, 190), 4.7f, 1.96f, 1.05f, true}};
  return designs[(id % kPlayerCarCount + kPlayerCarCount) % kPlayerCarCount];
}

const Color kGlass = Rgb(30, 44, 60);
const Color kTrim = Rgb(28, 28, 32);
const Color kTyre = Rgb(22, 22, 24);
const Color kRim = Rgb(170, 172, 178);

// The body, open above the waist so that the cockpit camera sees out: a
// low hull, a bonnet and boot, pillars and a roof.
std::shared_ptr<platform::Mesh> BodyMesh(const CarDesign& d) {
  MeshBuilder b;
  const float hl = d.length * 0.5f, hw = d.width * 0.5f;
  b.Add(BevelledBox({d.width, 0.55f, d.length}, 0.12f, d.paint), {0, 0.55f, 0});
  b.Add(Box({d.width + 0.02f, 0.16f, d.length + 0.02f}, kTrim), {0, 0.3f, 0});
  // Pillars and roof.
  const float roofY = 0.83f + d.height * 0.5f;
  for (float side : {-1.0f, 1.0f}) {
    b.Add(Box({0.08f, 0.5f, 0.08f}, d.paint), {side * (hw - 0.12f), roofY - 0.25f, 0.55f},
          {-30, 0, 0});
    b.Add(Box({0.08f, 0.5f, 0.08f}, d.paint), {side * (hw - 0.12f), roofY - 0.25f, -0.95f},
          {25, 0, 0});
    // Side glass seen from outside only (its faces look outwards).
    b.Add(Box({0.02f, 0.38f, 1.3f}, kGlass), {side * (hw - 0.1f), roofY - 0.24f, -0.2f});
  }
  b.Add(BevelledBox({d.width - 0.26f, 0.08f, 1.3f}, 0.03f, d.paint), {0, roofY, -0.2f});
  b.Add(Box({d.width - 0.3f, 0.4f, 0.02f}, kGlass), {0, roofY - 0.22f, -0.98f}, {-25, 0, 0});
  if (d.spoiler) {
    b.Add(Box({d.width - 0.1f, 0.05f, 0.3f}, kTrim), {0, 1.12f, -hl + 0.15f});
    for (float side : {-0.6f, 0.6f})
      b.Add(Box({0.06f, 0.25f, 0.1f}, kTrim), {side, 0.98f, -hl + 0.2f});
  }
  // Head and tail lights, bumpers.
  for (float side : {-1.0f, 1.0f}) {
    b.Add(Box({0.36f, 0.12f, 0.04f}, Rgb(240, 240, 220)), {side * (hw - 0.3f), 0.68f, hl + 0.01f});
    b.Add(Box({0.38f, 0.12f, 0.04f}, Rgb(150, 20, 20)), {side * (hw - 0.3f), 0.7f, -hl - 0.01f});
  }
  return b.Build();
}

std::shared_ptr<platform::Mesh> WheelMesh() {
  MeshBuilder b;
  b.Add(Cylinder(0.34f, 0.26f, 12, kTyre), {0, 0, 0}, {0, 0, 90});
  b.Add(Cylinder(0.2f, 0.28f, 6, kRim), {0, 0, 0}, {0, 0, 90});
  return b.Build();
}

// The dashboard in front of the driver's seat, with its dials.
std::shared_ptr<platform::Mesh> DashMesh(const CarDesign& d) {
  MeshBuilder b;
  b.Add(Box({d.width - 0.2f, 0.2f, 0.45f}, Rgb(26, 26, 30)), {0, 0, 0.15f});
  // The dials sit on the centre console, clear of the wheel.
  b.Add(Box({0.62f, 0.26f, 0.06f}, Rgb(16, 16, 20)), {0.17f, 0.15f, -0.06f}, {-15, 0, 0});
  for (float x : {0.02f, 0.32f})
    b.Add(Cylinder(0.11f, 0.02f, 16, Rgb(220, 220, 214)), {x, 0.15f, -0.1f}, {75, 0, 0});
  // The cabin floor and the seats, over the hull's top.
  b.Add(Box({d.width - 0.3f, 0.03f, 1.2f}, Rgb(34, 34, 38)), {0, -0.02f, -0.65f});
  for (float x : {-0.36f, 0.36f}) {
    b.Add(Box({0.5f, 0.1f, 0.45f}, Rgb(50, 44, 44)), {x, 0.04f, -0.85f});
    b.Add(Box({0.5f, 0.45f, 0.1f}, Rgb(50, 44, 44)), {x, 0.28f, -1.05f}, {-10, 0, 0});
  }
  return b.Build();
}

std::shared_ptr<platform::Mesh> NeedleMesh(const Color& c) {
  MeshBuilder b;
  b.Add(Box({0.012f, 0.085f, 0.01f}, c), {0, 0.04f, 0});
  return b.Build();
}

std::shared_ptr<platform::Mesh> SteeringWheelMesh() {
  MeshBuilder b;
  b.Add(Cylinder(0.19f, 0.03f, 14, Rgb(20, 20, 22)), {0, 0, 0}, {90, 0, 0});
  b.Add(Cylinder(0.15f, 0.04f, 14, Rgb(60, 60, 66)), {0, 0, 0.001f}, {90, 0, 0});
  b.Add(Box({0.3f, 0.04f, 0.03f}, Rgb(40, 40, 44)), {0, 0, -0.02f});
  return b.Build();
}

std::shared_ptr<platform::Mesh> HandMesh() {
  MeshBuilder b;
  for (float side : {-1.0f, 1.0f}) {
    b.Add(Box({0.07f, 0.09f, 0.07f}, Rgb(210, 160, 130)), {side * 0.17f, 0.02f, -0.03f});
    b.Add(Box({0.09f, 0.09f, 0.35f}, Rgb(40, 40, 48)), {side * 0.2f, -0.04f, -0.22f});
  }
  return b.Build();
}

std::shared_ptr<platform::Mesh> GlowBox(const platform::Vec3& size, const Color& c) {
  MeshBuilder b;
  b.Add(Box(size, c));
  return b.Build();
}

std::shared_ptr<platform::AudioClip> Clip(const std::string& name) {
  const std::string path = std::string(car::kRaceAudioDir) + name;
  return platform::Resources::Has(path) ? platform::Resources::Load<platform::AudioClip>(path)
                                        : nullptr;
}

GameObject* Waypoint(const std::string& name, GameObject* parent, platform::Vec3 at,
                     platform::Vec3 euler) {
  return Child(name, parent, at, euler);
}

void BuildPlayerCar(GameObject& root, int carId) {
  const CarDesign& d = DesignOf(carId);
  root.tag = rc::kTagPlayer;
  root.layer = rc::kLayerPlayer;
  auto* rigid = root.AddComponent<platform::Rigidbody>();
  rigid->isKinematic = true;
  rigid->mass = 1300;
  auto* box = AddBox(&root, {d.width, 1.3f, d.length}, {0, 0.65f, 0}, false);

  GameObject* body = Child("Body", &root);
  AddMesh(body, BodyMesh(d), LitMaterial());
  GameObject* headlights = Child("Light", body, {0, 0.68f, d.length * 0.5f + 0.6f});
  AddMesh(headlights, GlowBox({d.width - 0.3f, 0.04f, 1.0f}, Rgb(255, 250, 210)), GlowMaterial());
  GameObject* stop = Child("StopLight", body, {0, 0.7f, -d.length * 0.5f - 0.03f});
  for (float side : {-1.0f, 1.0f})
    AddMesh(Child("Lamp", stop, {side * (d.width * 0.5f - 0.3f), 0, 0}),
            GlowBox({0.4f, 0.14f, 0.04f}, Rgb(255, 40, 30)), GlowMaterial());
  stop->SetActive(false);
  GameObject* flame = Child("Flame", body, {0, 0.45f, -d.length * 0.5f - 0.35f});
  for (float side : {-0.35f, 0.35f}) {
    AddMesh(Child("Jet", flame, {side, 0, 0}), GlowBox({0.16f, 0.16f, 0.6f}, Rgb(90, 170, 255)),
            GlowMaterial());
    AddMesh(Child("Core", flame, {side, 0, 0.1f}),
            GlowBox({0.08f, 0.08f, 0.4f}, Rgb(230, 250, 255)), GlowMaterial());
  }
  flame->SetActive(false);
  // The horn's light: beams ahead on the road.
  GameObject* beams = Child("Light", &root, {0, 0.05f, d.length * 0.5f + 6});
  AddMesh(beams, GlowBox({d.width + 0.6f, 0.01f, 10}, Rgb(120, 118, 96)), GlowMaterial());

  GameObject* shadow = Child("Shadow", &root, {0, 0.015f, 0});
  AddMesh(shadow, GlowBox({d.width + 0.2f, 0.005f, d.length + 0.2f}, Rgb(14, 14, 16)),
          GlowMaterial());

  // Wheels: the rear two leave the skid marks.
  std::vector<platform::Ref<GameObject>> wheels;
  auto wheelMesh = WheelMesh();
  const float wx = d.width * 0.5f - 0.14f, wz = d.length * 0.5f - 0.8f;
  const char* names[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
  const platform::Vec3 at[] = {
      {-wx, 0.34f, wz}, {wx, 0.34f, wz}, {-wx, 0.34f, -wz}, {wx, 0.34f, -wz}};
  car::LineWheel* skids[2] = {nullptr, nullptr};
  for (int i = 0; i < 4; ++i) {
    GameObject* w = Child(names[i], &root, at[i]);
    AddMesh(w, wheelMesh, LitMaterial());
    wheels.emplace_back(w);
    if (i >= 2) skids[i - 2] = w->AddComponent<car::LineWheel>();
  }

  // Cameras: chase (view 0), cockpit (view 1), bonnet (view 3).
  const float seatX = -0.36f;
  GameObject* follow1 = Child("CameraFollow1", &root, {0, 2.5f, -6.6f}, {11, 0, 0});
  GameObject* follow2 = Child("CameraFollow2", &root, {seatX, 1.13f, -0.25f}, {4, 0, 0});
  GameObject* follow4 = Child("CameraFollow4", &root, {0, 1.25f, 1.2f}, {3, 0, 0});
  GameObject* container = Child("CameraContnier", &root);
  GameObject* pivot = Child("CameraPivot", container);
  GameObject* camObj = Child("Camera", pivot);
  camObj->tag = "MainCamera";
  auto* camera = camObj->AddComponent<platform::Camera>();
  camera->fieldOfView = 60;
  camera->nearClip = 0.05f;
  camera->farClip = 700;
  camObj->AddComponent<platform::AudioListener>();

  // The intro flight: from ahead of the car round to each view's anchor.
  // The intro flight: from ahead of the car, down its right side, round
  // to each view's anchor (the first leg keeps clear of the body).
  GameObject* intro = Child("StartCamera", &root, {5, 1.6f, 8}, {8, 215, 0});
  auto* introCam = intro->AddComponent<platform::Camera>();
  introCam->fieldOfView = 60;
  introCam->nearClip = 0.05f;
  introCam->depth = 1;
  auto* flight = intro->AddComponent<car::StartCameraAni>();
  flight->cameraObj = camObj;
  flight->cameraPaths = {Waypoint("Path0_0", &root, {5.5f, 2.0f, -4}, {10, -35, 0}),
                         Waypoint("Path0_1", &root, {0, 2.5f, -6.6f}, {11, 0, 0})};
  flight->cameraPaths2 = {Waypoint("Path1_0", &root, {3.0f, 1.3f, 0.6f}, {4, -70, 0}),
                          Waypoint("Path1_1", &root, {seatX, 1.13f, -0.25f}, {4, 0, 0})};

  // The rear-view mirror.
  // Above the boot, so that it sees the road behind and not the cabin.
  GameObject* mirror = Child("BackCamera", &root, {0, 1.45f, -d.length * 0.5f - 0.2f}, {6, 180, 0});
  auto* mirrorCam = mirror->AddComponent<platform::Camera>();
  mirrorCam->viewport = {0.39f, 0.8f, 0.22f, 0.09f};
  mirrorCam->depth = 2;
  mirrorCam->farClip = 250;
  mirrorCam->clear = platform::CameraClear::SkyAndDepth;

  // The cockpit.
  GameObject* dash = Child("Dashboard", &root, {0, 0.86f, 0.45f});
  AddMesh(dash, DashMesh(d), LitMaterial());
  GameObject* speedNeedle = Child("SpeedPointer", dash, {0.02f, 0.155f, -0.12f}, {-15, 0, 90});
  AddMesh(speedNeedle, NeedleMesh(Rgb(255, 60, 40)), GlowMaterial());
  GameObject* gearNeedle = Child("GearPointer", dash, {0.32f, 0.155f, -0.12f}, {-15, 0, 131});
  AddMesh(gearNeedle, NeedleMesh(Rgb(255, 200, 40)), GlowMaterial());
  GameObject* wheel = Child("SteeringWheel", dash, {seatX, 0.2f, -0.25f}, {-25, 0, 0});
  AddMesh(wheel, SteeringWheelMesh(), LitMaterial());
  GameObject* hand = Child("Hand", wheel, {0, 0, 0});
  AddMesh(hand, HandMesh(), LitMaterial());
  auto* handAni = hand->AddComponent<car::HandAniController>();

  // Triggers on the car: sparks at the sides, the front.
  std::vector<platform::Ref<car::TriggerStar>> sparks;
  for (float side : {-1.0f, 1.0f}) {
    GameObject* t =
        Child(side < 0 ? "StarLeft" : "StarRight", &root, {side * (d.width * 0.5f + 0.05f), 0, 0});
    t->layer = rc::kLayerPlayerTrigger;
    AddBox(t, {0.2f, 1, d.length - 0.4f}, {0, 0.5f, 0}, true);
    GameObject* spark = Child("Spark", t, {0, 0.5f, 0});
    AddMesh(spark, GlowBox({0.12f, 0.3f, 0.5f}, Rgb(255, 220, 80)), GlowMaterial());
    auto* star = t->AddComponent<car::TriggerStar>();
    star->go = spark;
    sparks.emplace_back(star);
  }
  GameObject* front = Child("StarFont", &root, {0, 0, d.length * 0.5f + 0.4f});
  front->layer = rc::kLayerPlayerTrigger;
  AddBox(front, {d.width - 0.2f, 1, 1.2f}, {0, 0.5f, 0}, true);
  auto* font = front->AddComponent<car::TriggerStarFont>();

  auto* audio = root.AddComponent<car::LineCarAudio>();
  audio->m_AudioClip = Clip("engine" + std::to_string(carId % 3));
  auto* engine = root.AddComponent<platform::AudioSource>();
  engine->playOnCreated = false;
  engine->volume = 0.7f;
  audio->source = engine;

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
  control->leftSkid = skids[0];
  control->rightSkid = skids[1];
  control->wheelMesh = wheels;
  control->steeringWheel = wheel;
  control->speedPointer = speedNeedle;
  control->gearPointer = gearNeedle;
  control->flame = flame;
  control->speeSteeringWheeAngleBC = {-25, 0, 0};
}

struct TrafficDesign {
  int shape;  // 0 saloon, 1 sports car, 2 van, 3 bus, 4 lorry
  Color paint;
  car::AIType type;
};

const TrafficDesign kTraffic[kTrafficModelCount] = {
    {0, Rgb(200, 200, 196), car::AIType::NORMAL}, {1, Rgb(230, 60, 30), car::AIType::SPORT},
    {2, Rgb(60, 110, 190), car::AIType::NORMAL},  {0, Rgb(60, 60, 66), car::AIType::NORMAL},
    {3, Rgb(240, 180, 30), car::AIType::LONG},    {4, Rgb(40, 140, 90), car::AIType::LONG}};

void BuildTraffic(GameObject& root, const TrafficDesign& d) {
  root.tag = rc::kTagAI;
  root.layer = rc::kLayerTraffic;
  VehicleModel model = d.shape == 2 ? Van() : d.shape == 3 ? Bus() : d.shape == 4 ? Truck() : Car();
  auto mesh = std::make_shared<platform::Mesh>(model.Baked(d.paint));
  if (d.shape == 1) {
    // Lower and longer: the sports car.
    for (auto& v : mesh->vertices) {
      v.y *= 0.82f;
      v.z *= 1.06f;
    }
  }
  mesh->MarkChanged();
  const platform::Bounds bounds = mesh->bounds();
  const platform::Vec3 size = bounds.size();
  GameObject* body = Child("Body", &root);
  AddMesh(body, mesh, LitMaterial());
  const float hl = size.z * 0.5f, hw = size.x * 0.5f;
  GameObject* stop = Child("Stop", &root, {0, 0.75f, -hl - 0.02f});
  AddMesh(stop, GlowBox({size.x - 0.3f, 0.12f, 0.04f}, Rgb(255, 30, 30)), GlowMaterial());
  GameObject* left = Child("TurnLeft", &root, {-hw + 0.1f, 0.8f, -hl - 0.03f});
  AddMesh(left, GlowBox({0.2f, 0.14f, 0.05f}, Rgb(255, 170, 20)), GlowMaterial());
  GameObject* right = Child("TurnRight", &root, {hw - 0.1f, 0.8f, -hl - 0.03f});
  AddMesh(right, GlowBox({0.2f, 0.14f, 0.05f}, Rgb(255, 170, 20)), GlowMaterial());
  GameObject* ray = Child("RayPoint", &root, {0, 0.6f, hl + 0.2f});
  GameObject* fw = Child("FontWheel", &root, {0, 0.34f, hl - 1});
  GameObject* bw = Child("BackWheel", &root, {0, 0.34f, -hl + 1});

  auto* rigid = root.AddComponent<platform::Rigidbody>();
  // Moved by its own code along its lane, as the player's car is.
  rigid->isKinematic = true;
  rigid->mass = d.shape >= 3 ? 8000 : 1200;
  AddBox(&root, {size.x, size.y, size.z}, {0, size.y * 0.5f, 0}, false);
  auto* ai = root.AddComponent<car::CarAI>();
  ai->aitype = d.type;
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

}  // namespace

std::shared_ptr<platform::Prefab> BuildPlayerCarModel(int carId) {
  return std::make_shared<platform::Prefab>(
      std::string(rc::kCarModelPath) + std::to_string(carId),
      [carId](GameObject& root) { BuildPlayerCar(root, carId); });
}

std::shared_ptr<platform::Prefab> BuildTrafficCarModel(int n) {
  const TrafficDesign& d =
      kTraffic[(n % kTrafficModelCount + kTrafficModelCount) % kTrafficModelCount];
  return std::make_shared<platform::Prefab>(std::string(rc::kTrafficPath) + std::to_string(n),
                                            [&d](GameObject& root) { BuildTraffic(root, d); });
}

std::shared_ptr<platform::Prefab> BuildPoliceCarModel() {
  return std::make_shared<platform::Prefab>("Police", [](GameObject& root) {
    root.tag = rc::kTagPolice;
    root.layer = rc::kLayerPolice;
    GameObject* body = Child("Body", &root);
    auto mesh = std::make_shared<platform::Mesh>(Car().Baked(Rgb(245, 245, 250)));
    MeshBuilder stripes;
    stripes.Add(*mesh);
    stripes.Add(Box({1.84f, 0.2f, 2.2f}, Rgb(20, 30, 60)), {0, 0.62f, 0.2f});
    stripes.Add(Box({0.9f, 0.08f, 0.3f}, Rgb(40, 40, 44)), {0, 1.4f, -0.25f});
    AddMesh(body, stripes.Build(), LitMaterial());
    GameObject* blue = Child("BlueLight", body, {-0.25f, 1.5f, -0.25f});
    AddMesh(blue, GlowBox({0.36f, 0.12f, 0.2f}, Rgb(40, 90, 255)), GlowMaterial());
    GameObject* red = Child("RedLight", body, {0.25f, 1.5f, -0.25f});
    AddMesh(red, GlowBox({0.36f, 0.12f, 0.2f}, Rgb(255, 30, 40)), GlowMaterial());
    GameObject* w1 = Child("Wheel1", &root, {0, 0.34f, 1.35f});
    GameObject* w2 = Child("Wheel2", &root, {0, 0.34f, -1.35f});
    auto* rigid = root.AddComponent<platform::Rigidbody>();
    rigid->isKinematic = true;
    AddBox(&root, {1.8f, 1.4f, 4.2f}, {0, 0.7f, 0}, false);
    auto* siren = root.AddComponent<platform::AudioSource>();
    siren->playOnCreated = false;
    siren->loop = true;
    siren->volume = 0.5f;
    siren->clip = Clip("siren");
    auto* police = root.AddComponent<car::PoliceCar>();
    police->body = body;
    police->Wheel1 = w1;
    police->Wheel2 = w2;
    police->BlueLight = blue;
    police->RedLight = red;
    police->audio = siren;
  });
}

std::shared_ptr<platform::Prefab> BuildTimePickupModel() {
  return std::make_shared<platform::Prefab>(rc::kAddTimePath, [](GameObject& root) {
    root.tag = rc::kTagAddTime;
    root.layer = rc::kLayerRaceTrigger;
    MeshBuilder ring;
    const Color cyan = Rgb(40, 230, 240);
    ring.Add(Cylinder(0.8f, 0.14f, 18, cyan), {0, 0, 0}, {90, 0, 0});
    ring.Add(Cylinder(0.62f, 0.16f, 18, Rgb(250, 255, 255)), {0, 0, 0}, {90, 0, 0});
    ring.Add(Box({0.08f, 0.45f, 0.2f}, Rgb(20, 60, 80)), {0, 0.18f, -0.1f});
    ring.Add(Box({0.3f, 0.08f, 0.2f}, Rgb(20, 60, 80)), {0.12f, 0, -0.1f});
    AddMesh(Child("Clock", &root, {0, 1.7f, 0}), ring.Build(), GlowMaterial());
    MeshBuilder pad;
    pad.Add(Box({3.0f, 0.03f, 3.6f}, Rgb(20, 180, 200)), {0, 0.03f, 0});
    AddMesh(Child("Pad", &root), pad.Build(), GlowMaterial());
    root.AddComponent<platform::Rigidbody>()->isKinematic = true;
    AddBox(&root, {3.2f, 2.0f, 4.0f}, {0, 1.0f, 0}, true);
    root.AddComponent<car::AddTime>();
  });
}

}  // namespace content::car_race

#include "content/bike/race/bike_templates.h"

#include <string>

#include "bike/audio/car_controller_line_audio_rk.h"
#include "bike/catalogue/enums_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/car_paint_material_rk.h"
#include "bike/race/crash_moment_rk.h"
#include "bike/race/point_rk.h"
#include "bike/race/race_scene_contract.h"
#include "bike/race/rider_view_rk.h"
#include "bike/race/spee_rigs.h"
#include "bike/race/trigger_car_spark_rk.h"
#include "bike/race/trigger_near_miss_rk.h"
#include "content/bike/race/bike_art.h"
#include "content/bike/race/object_helpers.h"
#include "content/bike/race/race_layout.h"
#include "content/bike/race/race_materials.h"
#include "content/bike/sounds/bike_sounds.h"
#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/resources/resources.h"

namespace content::bike_race {

namespace rc = bike::race_contract;
using platform::GameObject;

namespace {

// The steering buttons ease in: a light touch nudges, a held button swings
// the bike over within about a third of a second (the factor is applied per
// frame, times 0.15 and the sensitivity).
platform::AnimationCurve SteerButtonCurve() {
  return platform::AnimationCurve({{0.0f, 0.35f}, {0.15f, 0.6f}, {0.4f, 1.0f}});
}

void BuildCamera(GameObject& root, const BikeArt& art) {
  GameObject* poses = Child(rc::kCameraPoses, &root);
  // Behind and above, looking down enough that the whole bike stands clear
  // of the speed card at the bottom of the screen; it
  // rolls with the steering and dips under hard braking.
  GameObject* behind = Child(rc::kCameraBehindPos, poses, {0, 2.05f, -4.1f}, {13.5f, 0, 0});
  behind->AddComponent<bike::speeCameraRk>();
  // Just in front of the helmet's visor, pitched down far enough that the
  // cockpit shows at the bottom of the picture; it leans and looks into turns.
  GameObject* inside = Child(rc::kCameraInCarPos, poses, art.eye, {12, 0, 0});
  inside->AddComponent<bike::speeCameraRk1>();
  // Ahead and to the side, looking back at the bike: the fly-in's start.
  Child(rc::kCameraStartGamePos, poses, {2.4f, 1.5f, 6.0f}, {8, 200, 0});

  GameObject* container = Child("CameraContainer", behind);
  GameObject* cam = Child("Camera", container);
  cam->tag = "MainCamera";
  cam->AddComponent<bike::CameraShake>();
  auto* camera = cam->AddComponent<platform::Camera>();
  camera->fieldOfView = 60;
  camera->nearClip = 0.1f;
  camera->farClip = 900;
}

void BuildTriggers(GameObject& root, const BikeArt& art) {
  GameObject* nearMiss = Child(rc::kNearMiss, &root, {0, 0.6f, 0});
  nearMiss->layer = rc::kLayerPlayerTrigger;
  AddBox(nearMiss, {kNearMissWidth, 1.2f, kNearMissLength}, {0, 0, 0}, true);
  nearMiss->AddComponent<bike::TriggerNearMissRk>();

  for (float side : {-1.0f, 1.0f}) {
    GameObject* trigger =
        Child(side < 0 ? "SparkLeft" : "SparkRight", &root, {side * 0.55f, 0.5f, 0.2f});
    trigger->layer = rc::kLayerPlayerTrigger;
    AddBox(trigger, {0.35f, 1.0f, 1.6f}, {0, 0, 0}, true);
    GameObject* spark = Child("Spark", trigger, {side * 0.1f, 0.1f, 0});
    AddMesh(spark, art.spark, GlowMaterial());
    spark->SetActive(false);
    trigger->AddComponent<bike::TriggerCarSparkRk>()->spark = spark;
  }
}

void BuildBody(GameObject& root, const BikeArt& art, std::shared_ptr<platform::Material> paint) {
  GameObject* body = Child(rc::kBody, &root);
  AddMesh(Child("Paint", body), art.paint, paint);
  AddMesh(Child("Chassis", body), art.trim, LitVertexMaterial());
  AddMesh(Child("Lamps", body), art.lamps, GlowMaterial());

  // Bars and rider turn about the hip together, a little: the hands stay on
  // the grips. The body rolls into the turn and the head looks into it.
  GameObject* steer = Child("Steer", body, art.hip);
  AddMesh(steer, art.bars, LitVertexMaterial());
  steer->AddComponent<bike::speeSteeringWheelRk1>()->leanValue = 4;
  GameObject* driver = Child("Driver", steer);
  AddMesh(driver, art.rider, LitVertexMaterial());
  driver->AddComponent<bike::speeBodyRk>();
  GameObject* head = Child("Head", driver, art.neck - art.hip);
  AddMesh(head, art.head, LitVertexMaterial());
  head->AddComponent<bike::speeHeadRk>();

  // What the rider sees of the bike from inside the helmet; the bars turn
  // and roll with the steering, the instruments ride on them.
  GameObject* cockpit = Child("Cockpit", body, art.eye);
  GameObject* bars = Child("CockpitBars", cockpit, art.cockpitBars);
  AddMesh(bars, art.cockpit, LitVertexMaterial());
  bars->AddComponent<bike::speeSteeringWheelRk>();
  GameObject* cluster = Child("Instruments", bars, {0, 0.1f, 0.12f}, {art.dialTilt, 0, 0});
  cluster->transform().SetLocalScale(platform::Vec3(1.1f));
  AddMesh(cluster, art.cockpitHousing, LitVertexMaterial());
  AddMesh(Child("Face", cluster), art.dial, GlowMaterial());
  GameObject* ownNeedle = Child("Needle", cluster, {0, 0, -0.004f});
  AddMesh(ownNeedle, art.needle, GlowMaterial());
  auto* ownPoint = ownNeedle->AddComponent<bike::PointRk>();
  ownPoint->startZ = 135;  // as the dial on the bike
  ownPoint->endZ = -270;
  cockpit->SetActive(false);
  auto* view = root.AddComponent<bike::RiderViewRk>();
  view->cockpit = cockpit;
  view->rider = driver;
  if (art.screen) {
    GameObject* screen = Child("Windscreen", body);
    AddMesh(screen, art.screen, LitVertexMaterial());
    view->outsideOnly.emplace_back(screen);
  }

  GameObject* dial = Child("Dial", body, art.dialCentre, {art.dialTilt, 0, 0});
  AddMesh(dial, art.dial, GlowMaterial());
  // A hair in front of the dial face, towards the rider.
  const platform::Vec3 lift =
      platform::EulerDegrees(art.dialTilt, 0, 0) * platform::Vec3(0, 0, -0.004f);
  GameObject* needle = Child("Needle", body, art.dialCentre + lift, {art.dialTilt, 0, 0});
  AddMesh(needle, art.needle, GlowMaterial());
  auto* point = needle->AddComponent<bike::PointRk>();
  point->startZ = 135;  // lower left at a standstill
  point->endZ = -270;   // clockwise round to lower right at full scale

  GameObject* flame = Child("Flame", body, art.exhaustEnd);
  AddMesh(flame, art.flame, GlowMaterial());
  flame->SetActive(false);
}

}  // namespace

std::shared_ptr<platform::Prefab> BuildBikeTemplate(int vehicleId) {
  const BikeDesign& design = BikeDesignOf(vehicleId);
  const std::string name = "spee" + std::to_string(vehicleId);
  return std::make_shared<platform::Prefab>(name, [&design, vehicleId](GameObject& root) {
    const BikeArt art = BuildBikeArt(design);
    root.tag = "Player";
    root.layer = rc::kLayerPlayer;

    auto paint = PaintMaterial(design.paint);
    BuildBody(root, art, paint);
    BuildCamera(root, art);
    BuildTriggers(root, art);

    GameObject* shadow = Child("Shadow", &root, {0, 0.03f, 0});
    AddMesh(shadow, art.shadow, ShadowMaterial());

    auto* crash = root.AddComponent<bike::CrashMomentRk>();
    crash->sparkMesh = art.spark;
    crash->sparkMaterial = GlowMaterial();
    crash->debrisMesh = art.debris;
    crash->debrisMaterial = LitVertexMaterial();
    crash->shadow = shadow;

    auto* rb = root.AddComponent<platform::Rigidbody>();
    rb->isKinematic = true;
    rb->mass = design.mass;
    AddBox(&root, {0.8f, 1.4f, art.length}, {0, 0.7f, 0}, false);

    auto* controller = root.AddComponent<bike::CarControllerLineRk>();
    controller->gameType = bike::GameTypeRk::spee;
    controller->maxSpeed = design.needleScale;
    controller->btnSteerAnimationCurve = SteerButtonCurve();

    root.AddComponent<bike::CarPaintMaterialRk>()->carPoint = {paint};

    // Null until the sounds are registered: the bike then rides silently.
    root.AddComponent<bike::CarControllerLineAudioRk>()->engineClip =
        platform::Resources::Load<platform::AudioClip>(content::BikeEngineClipPath(vehicleId));
  });
}

}  // namespace content::bike_race

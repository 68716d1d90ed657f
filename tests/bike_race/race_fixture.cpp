#include "race_fixture.h"

#include <memory>
#include <string>

#include "bike/catalogue/car_manager_rk.h"
#include "bike/catalogue/game_context_rk.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/race/add_time_rk.h"
#include "bike/race/ai_car_controller_line_rk.h"
#include "bike/race/ai_cars_in_play_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/game_over_rk.h"
#include "bike/race/game_update_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "bike/race/race_program.h"
#include "bike/race/race_scene_contract.h"
#include "bike/race/race_start_stand_in_rk.h"
#include "bike/race/road_manager_rk.h"
#include "bike/race/spawn_rect_rk.h"
#include "bike/race/trigger_car_spark_rk.h"
#include "bike/race/trigger_hide_rk.h"
#include "bike/race/trigger_near_miss_rk.h"
#include "bike/race/trigger_next_road_rk.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/prefs/store.h"
#include "platform/render/camera.h"
#include "platform/resources/prefab.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"

namespace race_test {

using namespace platform;
namespace names = bike::race_contract;

namespace {

// The offset is local to the parent, so a child of a moving object keeps its distance from it.
GameObject* Child(GameObject& parent, const std::string& name, Vec3 at = {0, 0, 0}) {
  GameObject* go = GameObject::Create(name, &parent.transform());
  go->transform().SetLocalPosition(at);
  return go;
}

// The layer is set on the whole object, not just on the collider, so the last call for an object
// decides its layer.
BoxCollider* Box(GameObject& go, Vec3 size, bool trigger, int layer) {
  go.layer = layer;
  auto* box = go.AddComponent<BoxCollider>();
  box->size = size;
  box->isTrigger = trigger;
  return box;
}

// The order matters here: the sound log and every named child have to exist before the controller
// is added at the end. SoundLog sits on the root because RaceTest::sound() looks for it on the
// vehicle's own object.
void BuildBike(GameObject& root) {
  root.tag = "Player";
  root.layer = names::kLayerPlayer;
  auto* body = root.AddComponent<Rigidbody>();
  // Kinematic, so forces and gravity do not move the bike; its position comes from code and the
  // tests can predict it.
  body->isKinematic = true;
  body->mass = 300;
  Box(root, {0.8f, 1, 2.2f}, false, names::kLayerPlayer);
  root.AddComponent<SoundLog>();
  GameObject* bodyObj = Child(root, names::kBody);
  Child(*bodyObj, "Flame")->SetActive(false);
  GameObject* poses = Child(root, names::kCameraPoses);
  Child(*poses, names::kCameraInCarPos, {0, 1.2f, 0.2f});
  Child(*poses, names::kCameraBehindPos, {0, 2, -5});
  Child(*poses, names::kCameraStartGamePos, {0, 3, 8});
  GameObject* container = Child(root, "CameraContainer");
  Child(*container, "Camera")->AddComponent<Camera>();
  GameObject* nearMiss = Child(root, names::kNearMiss);
  // The volume is wider than the bike's own box, 1.5 to each side of the centre against 0.4. That
  // leaves a band of 1.1 on each side where traffic counts as close without touching the bike.
  Box(*nearMiss, {3, 1, 4}, true, names::kLayerPlayerTrigger);
  nearMiss->AddComponent<TriggerNearMissRk>();
  GameObject* spark = Child(root, "SparkLeft", {-0.5f, 0, 0});
  Box(*spark, {0.3f, 1, 1}, true, names::kLayerPlayerTrigger);
  spark->AddComponent<TriggerCarSparkRk>()->spark = Child(*spark, "Spark");
  // Added last, as the builders do: the controller finds every child.
  root.AddComponent<CarControllerLineRk>();
}

void BuildTraffic(GameObject& root) {
  root.tag = "AI";
  root.layer = names::kLayerTraffic;
  root.AddComponent<Rigidbody>()->isKinematic = true;
  Box(root, {1.8f, 1, 4.4f}, false, names::kLayerTraffic);
  // The nested calls run from the inside out and give the path body, Car, body_LOD0. The three
  // light objects hang below the last of these.
  GameObject* lod = Child(*Child(*Child(root, names::kBody), "Car"), "body_LOD0");
  Child(*lod, "stops");
  Child(*lod, "turn_left");
  Child(*lod, "turn_right");
  root.AddComponent<AiCarControllerLineRk>();
}

void BuildPickup(GameObject& root) {
  root.tag = "AddTime";
  root.layer = names::kLayerRaceTrigger;
  root.AddComponent<Rigidbody>()->isKinematic = true;
  // At 3.5 wide the pickup fills one default lane, since those lanes lie 3.5 apart (-5.25 to
  // -1.75).
  Box(root, {3.5f, 1, 4}, true, names::kLayerRaceTrigger);
  root.AddComponent<AddTimeRk>();
}

// Both lambdas copy what they capture, so the path and the builder outlive this call.
template <class Builder>
void RegisterTemplate(const std::string& path, Builder build) {
  Resources::Register(path, [path, build] {
    return std::make_shared<Prefab>(path, [build](GameObject& root) { build(root); });
  });
}

}  // namespace

void RegisterRaceTemplates() {
  // One builder serves every index, so whichever bike the catalogue selects, the tests see the
  // same shape and colliders.
  for (int i = 0; i < 8; ++i) RegisterTemplate("spees/spee" + std::to_string(i), BuildBike);
  for (int i = 0; i < 19; ++i) RegisterTemplate("AiCars/CarAI" + std::to_string(i), BuildTraffic);
  RegisterTemplate("Props/AddTime", BuildPickup);
}

// The layout is copied into the builder because callers pass temporaries that may be gone by the
// time the scene loads. The lanes must not be empty and must run from left to right: the first and
// last give the road's edges, and a lane's index is also its number for the markers and spawn
// areas.
void RegisterRaceScene(const RoadLayout& layout) {
  SceneManager::Register(kRaceScene, "Desert Road", [layout] {
    const float left = layout.lanes.front(), right = layout.lanes.back();
    // With the default lanes this is 5.25 + 5.25 + 6 = 16.5. A trigger centred on x = 0 then
    // reaches 8.25 to each side, as far as the outer faces of the walls, so nothing between the
    // walls can slip past it.
    const float roadWidth = right - left + 6;

    GameObject* manager = GameObject::Create(names::kRoadManager);
    std::vector<Ref<GameObject>> roads, markers;
    for (int i = 0; i < layout.segments; ++i) {
      // Segment 1 holds the start; segment 0 lies behind it.
      GameObject* seg = GameObject::Create("Road" + std::to_string(i));
      // With length 100 the middles fall at -50, 50, 150 and so on. Segment 1 therefore covers z 0
      // to 100, and the start object, left at the origin, stands on its near edge.
      seg->transform().SetPosition({0, 0, (i - 1 + 0.5f) * layout.segmentLength});
      GameObject* trigger = Child(*seg, names::kNextRoadTrigger);
      Box(*trigger, {roadWidth, 1, 2}, true, names::kLayerRaceTrigger);
      trigger->AddComponent<TriggerNextRoadRk>();
      roads.emplace_back(seg);
    }
    for (size_t i = 0; i < layout.lanes.size(); ++i) {
      GameObject* marker = GameObject::Create("RoadX" + std::to_string(i));
      marker->transform().SetPosition({layout.lanes[i], 0, 0});
      markers.emplace_back(marker);
    }
    GameObject* start = GameObject::Create(names::kPlayerPos);

    // The offsets below are relative to the follower: positive z lies ahead of it, negative z
    // behind.
    GameObject* follow = GameObject::Create(names::kFollowPlayer);
    Child(*follow, names::kSpawnTime, {0, 0, 120});
    if (layout.spawnAreas) {
      for (size_t i = 0; i < layout.lanes.size(); ++i) {
        GameObject* area = Child(*follow, "SpawnRect" + std::to_string(i),
                                 {layout.lanes[i], 0, layout.spawnAhead});
        // At 2.8 wide, areas in default lanes leave a gap of 0.7 between neighbours, so a vehicle
        // in one lane does not fill the area of the next.
        Box(*area, {2.8f, 1, 12}, true, names::kLayerRaceTrigger);
        area->AddComponent<SpawnRectRk>()->atWhichWay = static_cast<int>(i);
      }
    }
    GameObject* hide = Child(*follow, names::kTriggerHide, {0, 0, -30});
    Box(*hide, {roadWidth, 1, 2}, true, names::kLayerRaceTrigger);
    hide->AddComponent<TriggerHideRk>();
    GameObject* hideAddTime = Child(*follow, names::kHideAddTime, {0, 0, -20});
    // This trigger has no component of its own, so the tag is what tells it apart from the removal
    // trigger 10 further back.
    hideAddTime->tag = "HideAddTime";
    Box(*hideAddTime, {roadWidth, 1, 2}, true, names::kLayerRaceTrigger);
    for (float side : {-1.0f, 1.0f}) {
      // By default the wall centres lie at -7.75 and 7.75, which puts the inner faces at 7.25 from
      // the middle. Each wall is a solid box that runs from 200 behind the follower to 400 ahead.
      GameObject* wall = Child(*follow, side < 0 ? "WallLeft" : "WallRight",
                               {side < 0 ? left - 2.5f : right + 2.5f, 0, 100});
      wall->tag = "Wall";
      Box(*wall, {1, 1, 600}, false, names::kLayerWall);
    }

    // The manager is filled in only after it is added, so it cannot use these fields while it is
    // being added.
    auto* roadManager = manager->AddComponent<RoadManagerRk>();
    roadManager->roads = roads;
    roadManager->roadXPoses = markers;
    // This is the length of the whole ring. A recycled segment moves by it: with six segments of
    // 100, segment 0 goes from -50 to 550, right behind the last one at 450.
    roadManager->distance = layout.segments * layout.segmentLength;
    roadManager->playerPos = start;

    GameObject* update = GameObject::Create(names::kGameUpdate);
    update->AddComponent<GameUpdateRk>();
    update->AddComponent<GameOverRk>();
  });
}

void RaceTest::SetUp() {
  Prefs::OpenMemory();
  // A fresh catalogue: the vehicle statistics a test sets go with it.
  GameContextRk::Reset();
  Engine::Get().UseVirtualClock(Time::kFixedStep);
  Physics::Install();
  // A fixed seed makes the random choices repeat from run to run, so a failure can be reproduced.
  Random::Seed(7);
  // The flag is static and outlives the engine, so it is set again for each test.
  AiCarControllerLineRk::canMove = true;
  RegisterRaceTemplates();
}

// The engine goes first, while the registries and the store still exist for anything its objects
// do as they are destroyed.
void RaceTest::TearDown() {
  Engine::Shutdown();
  Resources::ClearRegistry();
  SceneManager::ClearRegistry();
  Prefs::Close();
}

// Only column 2 is written, but in every row, so the result does not depend on which row the race
// reads. Each row needs at least three entries.
void RaceTest::SetVehicleStats(float topSpeed, float nitroSeconds) {
  CarRk* vehicle = CarManagerRk::Instance().CurrentCar();
  for (auto& row : vehicle->carMaxSpeedList) row[2] = topSpeed;
  for (auto& row : vehicle->carNosList) row[2] = nitroSeconds;
}

void RaceTest::LoadRaceScene(GameModeRk mode, const RoadLayout& layout) {
  RegisterRaceScene(layout);
  SetRaceMode(mode);
  SceneManager::LoadScene(kRaceScene);
  Frames(1);  // the scene switches at the end of the frame
  // Held at the start line: the test says when the race starts.
  if (auto* standIn = FindObjectOfType<RaceStartStandInRk>()) standIn->SetEnabled(false);
  Frames(1);  // the vehicle starts
  ASSERT_TRUE(PlayerCarsInPlayRk::Instance().playerCar) << "no race vehicle";
  ASSERT_TRUE(car().isCompleteMoveCamera);
}

void RaceTest::LoadRace(GameModeRk mode, const RoadLayout& layout) {
  LoadRaceScene(mode, layout);
  FindObjectOfType<RaceStartStandInRk>(true)->SetEnabled(true);
  Frames(1);
  ASSERT_TRUE(GameUpdateRk::Instance && GameUpdateRk::Instance->started()) << "race not started";
}

// The vehicle is looked up on each call, so the reference follows a replaced PlayerCarsInPlayRk
// instance. It must not be kept after the vehicle is destroyed.
CarControllerLineRk& RaceTest::car() const {
  return *PlayerCarsInPlayRk::Instance().playerCar;
}
SoundLog& RaceTest::sound() const {
  return *car().gameObject()->GetComponent<SoundLog>();
}
AiCarsInPlayRk& RaceTest::traffic() const {
  return AiCarsInPlayRk::Instance();
}
RoadManagerRk& RaceTest::road() const {
  return *RoadManagerRk::Instance;
}

// These are plain pointers into the loaded scene and do not keep the areas alive.
std::vector<SpawnRectRk*> RaceTest::spawnAreas() const {
  std::vector<SpawnRectRk*> out;
  for (auto& r : traffic().spawnRectes) out.push_back(r.get());
  return out;
}

// The vehicle is entered in the traffic list by hand because no spawner made it. Its direction is
// true when it rides the same way as the player, and it has to agree with the rotation: half a
// turn about y for oncoming traffic, identity otherwise.
AiCarControllerLineRk* RaceTest::PlaceTraffic(Vec3 at, bool facingPlayer) {
  auto prefab = Resources::Load<Prefab>("AiCars/CarAI0");
  GameObject* go =
      Instantiate(*prefab, at, facingPlayer ? EulerDegrees(0, 180, 0) : Quat(1, 0, 0, 0));
  auto* ai = go->GetComponent<AiCarControllerLineRk>();
  ai->direction = !facingPlayer;
  traffic().aiCars.emplace_back(ai);
  return ai;
}

}  // namespace race_test

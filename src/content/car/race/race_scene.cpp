/*
 * Lays out one race map as a scene. The map's look record and its cached meshes feed a ring of
 * road segments; a spawner object carries the parts that must keep pace with the player, such as
 * traffic points, walls and backdrop. Cars and pickups come from prefabs found by path, so these
 * must be registered before the scene is built. GamePlay is made near the end, when the objects it
 * refers to exist, and the spawner and the input start disabled.
 */
#include "content/car/race/race_scene.h"

#include <memory>
#include <string>
#include <vector>

#include "car/race/crash_effects.h"
#include "car/race/game_play.h"
#include "car/race/input_system.h"
#include "car/race/race_contract.h"
#include "car/race/race_focus_pause.h"
#include "car/race/race_sounds.h"
#include "car/race/race_stand_in.h"
#include "car/race/race_telemetry.h"
#include "car/race/road.h"
#include "car/race/skid_marks.h"
#include "car/race/traffic.h"
#include "content/car/race/car_models.h"
#include "content/car/race/race_looks.h"
#include "content/car/race/race_scenery.h"
#include "content/car/race/scene_helpers.h"
#include "content/kit/mesh_builder.h"
#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/mesh.h"
#include "platform/resources/prefab.h"
#include "platform/resources/resources.h"

namespace content::car_race {

namespace rc = car::race_contract;
using platform::GameObject;
using platform::Vec3;

namespace {

// The meshes of the map raced last, kept for its next load (a restart
// builds no geometry); another map's race replaces them. Each lets go of its
// arrays once the GPU has them, and is built again only for a new GL context.
struct MapMeshes {
  // No map has id -1, so the first call to MeshesOf always fills the cache.
  int mapId = -1;
  // Both lists are indexed by segment number and have the same length.
  std::vector<std::shared_ptr<platform::Mesh>> segments, glows;
  // lightPools stays null on maps without lamps, and the scene builder tests for that.
  std::shared_ptr<platform::Mesh> backdrop, lightPools;
};

// Returns a reference to the one cache, whose contents change when another map is asked for;
// objects already built keep their meshes through their own shared pointers.
const MapMeshes& MeshesOf(int mapId) {
  static MapMeshes cache;
  if (cache.mapId != mapId) {
    // The lambdas below keep this pointer and may run much later, for a new GL context. It stays
    // valid because LookOfRaceMap returns an entry of a static array.
    const RaceLook* look = &LookOfRaceMap(mapId);
    using platform::Mesh;
    // Empties the lists first, as push_back would otherwise add the new map's segments after the
    // old ones.
    cache = {};
    cache.mapId = mapId;
    for (int i = 0; i < kSegmentCount; ++i) {
      // The seed is fixed by map and segment, so a rebuild asks for the same roadside: map 2,
      // segment 3 gives 65. The glow uses the segment's seed too, so that lit parts line up with
      // what they belong to.
      const int seed = mapId * 31 + i;
      cache.segments.push_back(
          Mesh::Rebuildable([look, seed] { return BuildSegment(*look, seed, kSegmentLength); }));
      cache.glows.push_back(Mesh::Rebuildable(
          [look, seed] { return BuildSegmentGlow(*look, seed, kSegmentLength); }));
    }
    cache.backdrop = Mesh::Rebuildable([look] { return BuildBackdrop(*look); });
    // The lamps stand at the same places on every segment: one mesh for all.
    if (look->lamps)
      cache.lightPools =
          Mesh::Rebuildable([look] { return BuildSegmentLightPools(*look, kSegmentLength); });
  }
  return cache;
}

// Gives null for a path that is not registered. The pool then skips that model and the police car
// is left out.
std::shared_ptr<platform::Prefab> Template(const std::string& path) {
  return platform::Resources::Has(path) ? platform::Resources::Load<platform::Prefab>(path)
                                        : nullptr;
}

// Size and colour are captured by value, since the mesh may be built after this call has returned.
std::shared_ptr<platform::Mesh> PieceMesh(const Vec3& size, const platform::Color& color) {
  return platform::Mesh::Rebuildable(
      [size, color] { return std::make_shared<platform::Mesh>(content::Box(size, color)); });
}

// What a crash throws about, built hidden: hot sparks (drawn unlit, so they
// glow at night) and bits of trim, lamp glass and bumper.
void BuildCrashPieces() {
  using platform::Color;
  GameObject* root = Child("CrashEffects", nullptr);
  auto* effects = root->AddComponent<car::CrashEffects>();
  // Static, so the piece meshes are made on the first call and shared by the pieces of later
  // races.
  static const std::shared_ptr<platform::Mesh> hot[] = {
      PieceMesh({0.09f, 0.09f, 0.55f}, Color::Rgb(255, 240, 180)),
      PieceMesh({0.10f, 0.10f, 0.36f}, Color::Rgb(255, 170, 50))};
  static const std::shared_ptr<platform::Mesh> bits[] = {
      PieceMesh({0.55f, 0.08f, 0.30f}, Color::Rgb(40, 40, 46)),     // bumper trim
      PieceMesh({0.36f, 0.04f, 0.28f}, Color::Rgb(150, 180, 200)),  // glass
      PieceMesh({0.24f, 0.07f, 0.16f}, Color::Rgb(210, 30, 36)),    // a lamp's lens
      PieceMesh({0.45f, 0.05f, 0.10f}, Color::Rgb(186, 188, 194)),  // chrome strip
      PieceMesh({0.20f, 0.07f, 0.14f}, Color::Rgb(255, 140, 20))};  // indicator
  // The sparks alternate between the two meshes, 14 of each, and are handed over hidden, so that a
  // crash has them ready.
  for (int i = 0; i < 28; ++i) {
    GameObject* spark = Child("Spark" + std::to_string(i), root);
    AddMesh(spark, hot[i % 2], GlowMaterial());
    spark->SetActive(false);
    effects->sparks.emplace_back(spark);
  }
  // The remainder of i by 5 picks the mesh: 2 and 4 are drawn glowing, 0, 1 and 3 lit. Twelve
  // pieces over five shapes make three each of the first two and two each of the rest.
  for (int i = 0; i < 12; ++i) {
    GameObject* bit = Child("Debris" + std::to_string(i), root);
    // The lamp glass and the indicator catch the light: they stay bright.
    AddMesh(bit, bits[i % 5], i % 5 >= 2 && i % 5 != 3 ? GlowMaterial() : LitMaterial());
    bit->SetActive(false);
    effects->debris.emplace_back(bit);
  }
}

}  // namespace

void BuildCarRaceScene(int mapId) {
  // LookOfRaceMap limits the id as well, but here it is also the cache key and part of the seeds:
  // without this, id 7 would get map 0's look with other roadside seeds.
  if (mapId < 0 || mapId >= kMapCount) mapId = 0;
  const RaceLook& look = LookOfRaceMap(mapId);
  const MapMeshes& meshes = MeshesOf(mapId);
  const float half = RoadHalfWidth();

  Child("Environment", nullptr)->AddComponent<platform::Environment>()->settings = look.environment;

  // The road ring: segment 1 holds the start, segment 0 lies behind it.
  GameObject* roadObject = Child("RoadSetting", nullptr);
  std::vector<platform::Ref<GameObject>> roads;
  for (int i = 0; i < kSegmentCount; ++i) {
    GameObject* segment =
        Child("Road" + std::to_string(i), nullptr, {0, 0, (i - 1) * kSegmentLength});
    AddMesh(segment, meshes.segments[static_cast<std::size_t>(i)], LitMaterial());
    if (auto glow = meshes.glows[static_cast<std::size_t>(i)])
      AddMesh(Child("Glow", segment), glow, GlowMaterial());
    if (meshes.lightPools)
      AddMesh(Child("LightPools", segment), meshes.lightPools, BlendMaterial());
    // Spans the full width between the barriers, so the player meets it in whichever lane. As a
    // child of the segment it moves along when the segment does.
    GameObject* trigger = Volume("NextRoad", segment, {0, 0, kSegmentLength * 0.5f},
                                 {2 * half, 3, 2}, rc::kLayerRaceTrigger);
    trigger->AddComponent<car::TriggerNextRoad>();
    roads.emplace_back(segment);
  }
  auto* road = roadObject->AddComponent<car::RoadSetting>();
  road->roads = roads;
  // Lane centres, 3.5 apart and even about x 0. The spawn points and the police car's lane points
  // below use the same indexes.
  road->roadWay = {-5.25f, -1.75f, 1.75f, 5.25f};
  road->distance = kSegmentCount * kSegmentLength;
  road->barrierX = half;

  // The spawner travels with the player along z, at the x the car starts at:
  // its children are laid out from there.
  GameObject* spawnerObject = Child("SpawnParent", nullptr, {kStartX, 0, 0});
  std::vector<platform::Ref<car::SpawnCar>> spawnCars;
  // Subtracting kStartX undoes the spawner's own x: with a start at 1.75, lane 3 gets a local x of
  // 3.5 and stands at 5.25 on the road.
  for (int lane = 0; lane < 4; ++lane) {
    GameObject* point =
        Volume("SpawnCar" + std::to_string(lane), spawnerObject,
               {road->roadWay[static_cast<std::size_t>(lane)] - kStartX, 0, kSpawnAhead},
               {2.6f, 2, 12}, rc::kLayerRaceTrigger);
    auto* spawn = point->AddComponent<car::SpawnCar>();
    spawn->way = lane;
    spawnCars.emplace_back(spawn);
  }
  // Centred on the start x and not on the road, so the 8 extra width, 4 on each side, makes up for
  // the offset.
  GameObject* hide =
      Volume("HideCar", spawnerObject, {0, 0, -30}, {2 * half + 8, 3, 4}, rc::kLayerRaceTrigger);
  hide->AddComponent<car::TriggerHideCar>();
  // Each wall is 1 wide around half + 0.45, which puts its inner face 0.05 inside the barrier
  // line. It runs from 90 behind the spawner to 210 ahead.
  for (float side : {-1.0f, 1.0f}) {
    GameObject* wall =
        Volume(side < 0 ? "WallLeft" : "WallRight", spawnerObject,
               {side * (half + 0.45f) - kStartX, 0, 60}, {1, 2, 300}, rc::kLayerWall, false);
    wall->tag = rc::kTagWall;
  }
  // Hung on the spawner so that the far scenery keeps its distance however far the player drives;
  // -kStartX brings it back to the road's middle.
  AddMesh(Child("Backdrop", spawnerObject, {-kStartX, 0, 0}), meshes.backdrop, LitMaterial());
  auto* spawner = spawnerObject->AddComponent<car::SpawnParent>();
  spawner->spawnCars = spawnCars;
  // Keeps traffic from starting with the scene; GamePlay receives the pointer below.
  spawner->SetEnabled(false);

  GameObject* spawnTime = Child("SpawnTime", spawnerObject, {-kStartX, 0, 100});
  spawnTime->AddComponent<car::SpawnTime>()->addTime = Template(rc::kAddTimePath);

  // A missing model is skipped, so a position in ais equals the model's number only when all of
  // them are registered.
  GameObject* pool = Child("PoolW", nullptr);
  auto* poolW = pool->AddComponent<car::PoolW>();
  for (int n = 0; n < kTrafficModelCount; ++n)
    if (auto t = Template(std::string(rc::kTrafficPath) + std::to_string(n)))
      poolW->ais.push_back(t);

  // A view that is not part of the car's tree. From 7 up and pitched down 28 degrees, its centre
  // line meets the road about 13.2 ahead of the camera, near z 5.1.
  GameObject* follow3 = Child("CameraFollow3", nullptr, {kStartX, 7, -8.05f}, {28, 0, 0});
  GameObject* scoreTrigger = Child("TirggerScoreCar", nullptr);
  scoreTrigger->layer = rc::kLayerPlayerTrigger;
  // Reaches 4.5 to each side, past the centre of a neighbouring lane 3.5 away, so that cars passed
  // closely fall inside it.
  AddBox(scoreTrigger, {9, 2, 5}, {0, 0, 0}, true);
  scoreTrigger->AddComponent<car::TriggerScore>();

  GameObject* marks = Child("Skidmarks", nullptr);
  auto* skid = marks->AddComponent<car::SkidMarks>();
  auto* skidSound = marks->AddComponent<platform::AudioSource>();
  skidSound->playOnCreated = false;
  skidSound->loop = true;
  skidSound->volume = 0.4f;
  if (platform::Resources::Has(std::string(car::kRaceAudioDir) + "skid"))
    skidSound->clip =
        platform::Resources::Load<platform::AudioClip>(std::string(car::kRaceAudioDir) + "skid");
  skid->skidSound = skidSound;

  // The police car, behind the start: it catches up and blocks.
  if (auto police = Template("CarModels/Police")) {
    // Starts in the second lane from the left, unturned, 45 behind the start line.
    GameObject* car =
        platform::Instantiate(*police, Vec3(-1.75f, 0, -45), platform::Quat(1, 0, 0, 0));
    car->name = "Police";
    auto* p = car->GetComponent<car::PoliceCar>();
    // Kept apart from the police car, so that the lane points hold their x when the car changes
    // lanes. The object is at x 0, which makes each local x the lane's place on the road.
    GameObject* scanner = Child("PoliceRoad", nullptr, {0, 0, -47});
    for (int lane = 0; lane < 4; ++lane)
      p->roadWays.emplace_back(Child("Lane" + std::to_string(lane), scanner,
                                     {road->roadWay[static_cast<std::size_t>(lane)], 0.6f, 0}));
    p->road = scanner;
  }

  BuildCrashPieces();

  GameObject* play = Child("GamePlay", nullptr, {kStartX, 0, 0});
  auto* gamePlay = play->AddComponent<car::GamePlay>();
  gamePlay->spawnParent = spawner;
  gamePlay->CameraFollow3 = follow3;
  gamePlay->TirggerScoreCar = scoreTrigger;
  // Of the four looks only map 0 has lamps set, so this is true there alone.
  gamePlay->openAiCarLight = look.lamps;
  // Input begins disabled, so the player's controls do not act from the moment the scene is built.
  play->AddComponent<car::InputSystem>()->SetEnabled(false);
  play->AddComponent<car::RaceSounds>();
  play->AddComponent<car::RaceStandIn>();
  car::AddRaceFocusPause(play);
  car::AddRaceTelemetry(play);
}

}  // namespace content::car_race

#include "content/bike/race/race_scene.h"

#include <memory>
#include <string>
#include <vector>

#include "bike/audio/audio_manager_in_play_rk.h"
#include "bike/race/game_over_rk.h"
#include "bike/race/game_update_rk.h"
#include "bike/race/race_scene_contract.h"
#include "bike/race/race_start_stand_in_rk.h"
#include "bike/race/road_manager_rk.h"
#include "bike/race/spawn_rect_rk.h"
#include "bike/race/trigger_hide_rk.h"
#include "bike/race/trigger_next_road_rk.h"
#include "content/bike/race/map_looks.h"
#include "content/bike/race/object_helpers.h"
#include "content/bike/race/race_layout.h"
#include "content/bike/race/race_materials.h"
#include "content/bike/race/road_art.h"
#include "content/bike/ui/race_ui.h"
#include "platform/physics/collider.h"
#include "platform/render/environment.h"
#include "platform/render/mesh.h"

namespace content::bike_race {

namespace rc = bike::race_contract;
using platform::GameObject;
using platform::Vec3;

namespace {

// The meshes of the map raced last, kept for its next load (a restart
// rebuilds no geometry); another map's race replaces them. Each lets go of
// its arrays once the GPU has them, and is built again only for a new GL
// context.
struct MapMeshes {
  int mapId = -1;
  std::vector<std::shared_ptr<platform::Mesh>> segments;
  std::shared_ptr<platform::Mesh> farGround, skyline;
};

const MapMeshes& MeshesOf(int mapId) {
  static MapMeshes cache;
  if (cache.mapId != mapId) {
    const MapLook* look = &LookOfMap(mapId);
    cache = {};
    cache.mapId = mapId;
    for (int i = 0; i < kSegmentCount; ++i)
      cache.segments.push_back(platform::Mesh::Rebuildable(
          [look, mapId, i] { return BuildSegmentMesh(*look, mapId, i); }));
    cache.farGround = platform::Mesh::Rebuildable([look] { return BuildFarGround(*look); });
    cache.skyline =
        platform::Mesh::Rebuildable([look, mapId] { return BuildSkyline(*look, mapId); });
  }
  return cache;
}

std::vector<platform::Ref<GameObject>> BuildRoad(const MapMeshes& meshes) {
  std::vector<platform::Ref<GameObject>> roads;
  for (int i = 0; i < kSegmentCount; ++i) {
    GameObject* segment = Child("Road" + std::to_string(i), nullptr, {0, 0, SegmentStartZ(i)});
    AddMesh(segment, meshes.segments[static_cast<std::size_t>(i)], LitVertexMaterial());
    GameObject* trigger =
        Volume(rc::kNextRoadTrigger, segment, {0, 0, kSegmentLength * 0.5f},
               {2 * kWallInnerX, 3.0f, kNextRoadTriggerDepth}, rc::kLayerRaceTrigger);
    trigger->AddComponent<bike::TriggerNextRoadRk>();
    roads.emplace_back(segment);
  }
  return roads;
}

void BuildFollower(const MapMeshes& meshes) {
  GameObject* follow = Child(rc::kFollowPlayer, nullptr, {0, 0, kPlayerStartZ});
  Child(rc::kSpawnTime, follow, {0, 0, kPickupAhead});
  for (int lane = 0; lane < kLaneCount; ++lane) {
    GameObject* area =
        Volume("SpawnRect" + std::to_string(lane), follow, {kLaneX[lane], 0, kSpawnAhead},
               {kSpawnAreaWidth, 3.0f, kSpawnAreaLength}, rc::kLayerRaceTrigger);
    area->AddComponent<bike::SpawnRectRk>()->atWhichWay = lane;
  }
  // Wider than the walls, so nothing that got past the player slips round it.
  GameObject* removal =
      Volume(rc::kTriggerHide, follow, {0, 0, kRemovalBehind},
             {2 * (kWallInnerX + kWallThickness) + 2, 4.0f, kRemovalDepth}, rc::kLayerRaceTrigger);
  removal->AddComponent<bike::TriggerHideRk>();
  GameObject* hidePickup =
      Volume(rc::kHideAddTime, follow, {0, 0, kHideAddTimeBehind},
             {2 * kWallInnerX, 3.0f, kHideAddTimeDepth}, rc::kLayerRaceTrigger);
  hidePickup->tag = "HideAddTime";

  const float wallLength = kWallToZ - kWallFromZ;
  const float wallZ = (kWallToZ + kWallFromZ) * 0.5f;
  for (float side : {-1.0f, 1.0f}) {
    GameObject* wall = Volume(side < 0 ? "WallLeft" : "WallRight", follow,
                              {side * (kWallInnerX + kWallThickness * 0.5f), 0, wallZ},
                              {kWallThickness, 2.0f, wallLength}, rc::kLayerWall, false);
    wall->tag = "Wall";
  }

  // Scenery that keeps its distance: the plain beyond the segments and the skyline.
  AddMesh(Child("FarGround", follow, {0, -0.3f, 500.0f}), meshes.farGround, LitVertexMaterial());
  AddMesh(Child("Skyline", follow), meshes.skyline, LitVertexMaterial());
}

}  // namespace

void BuildRaceScene(int mapId) {
  if (mapId < 0 || mapId >= kMapCount) mapId = 0;
  const MapLook& look = LookOfMap(mapId);
  const MapMeshes& meshes = MeshesOf(mapId);

  Child("Environment", nullptr)->AddComponent<platform::Environment>()->settings = look.environment;

  auto roads = BuildRoad(meshes);
  GameObject* start = Child(rc::kPlayerPos, nullptr, {0, 0, kPlayerStartZ});
  GameObject* manager = Child(rc::kRoadManager, nullptr);
  std::vector<platform::Ref<GameObject>> markers;
  for (int lane = 0; lane < kLaneCount; ++lane)
    markers.emplace_back(Child("RoadX" + std::to_string(lane), manager, {kLaneX[lane], 0, 0}));
  BuildFollower(meshes);

  // The road's fields are filled before it is created (its set-up reads the
  // lane markers), and before GameUpdateRk below, whose set-up reads the road.
  auto* road = manager->AddComponent<bike::RoadManagerRk>();
  road->roads = std::move(roads);
  road->roadXPoses = std::move(markers);
  road->distance = kRingLength;
  road->direction = true;
  road->playerPos = start;

  // The race's sound manager comes before the screens, whose clicks it plays.
  Child("AudioManager", nullptr)->AddComponent<bike::AudioManagerInPlayRk>();

  // The HUD, pause and results screens.
  BuildBikeRaceUi();

  GameObject* update = Child(rc::kGameUpdate, nullptr);
  update->AddComponent<bike::GameUpdateRk>();
  update->AddComponent<bike::GameOverRk>();
  update->AddComponent<bike::RaceStartStandInRk>();
}

}  // namespace content::bike_race

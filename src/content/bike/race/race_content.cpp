/*
 * Ties resource paths and scene build indices to the functions that make them. Registration hands
 * over small lambdas, so meshes and scenes are not built here; the map looks are, because their
 * names are needed at once.
 */
#include "content/bike/race/race_content.h"

#include <string>

#include "bike/catalogue/resource_path_rk.h"
#include "content/bike/race/bike_designs.h"
#include "content/bike/race/bike_templates.h"
#include "content/bike/race/map_looks.h"
#include "content/bike/race/race_scene.h"
#include "content/bike/race/traffic_art.h"
#include "content/bike/race/traffic_templates.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"

namespace content {

void RegisterBikeRaceContent() {
  using platform::Resources;
  // Templates are built on first load and then shared; a race instantiates copies.
  for (int id = 0; id < bike_race::kBikeCount; ++id)
    Resources::Register(bike::ResourcePathRk::Playerspee_Pref + std::to_string(id),
                        [id] { return bike_race::BuildBikeTemplate(id); });
  // The number is captured by value because the lambda can run after the loop has ended.
  for (int model = 0; model < bike_race::kTrafficCount; ++model)
    Resources::Register(bike::ResourcePathRk::AiCar_Pref + std::to_string(model),
                        [model] { return bike_race::BuildTrafficTemplate(model); });
  Resources::Register(bike::ResourcePathRk::AddTime_Pref,
                      [] { return bike_race::BuildPickupTemplate(); });

  // Build indices for the maps start at 2, so map 3 becomes scene 5.
  for (int mapId = 0; mapId < bike_race::kMapCount; ++mapId)
    platform::SceneManager::Register(2 + mapId, bike_race::LookOfMap(mapId).name,
                                     [mapId] { bike_race::BuildRaceScene(mapId); });
}

}  // namespace content

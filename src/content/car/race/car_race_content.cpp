/*
 * Connects resource paths and scene indexes with the functions that build them, handing over
 * lambdas instead of finished models or scenes.
 */
#include "content/car/race/car_race_content.h"

#include <string>

#include "car/race/race_contract.h"
#include "car/race/race_program.h"
#include "content/car/race/car_models.h"
#include "content/car/race/race_looks.h"
#include "content/car/race/race_scene.h"
#include "content/car/race/race_sounds.h"
#include "platform/resources/prefab.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"

namespace content {

void RegisterCarRaceContent() {
  namespace rc = car::race_contract;
  using platform::Resources;
  // The id is captured by value, since the loop variable is gone by the time a builder runs later.
  for (int id = 0; id < car_race::kPlayerCarCount; ++id)
    Resources::Register(std::string(rc::kCarModelPath) + std::to_string(id),
                        [id] { return car_race::BuildPlayerCarModel(id); });
  for (int n = 0; n < car_race::kTrafficModelCount; ++n)
    Resources::Register(std::string(rc::kTrafficPath) + std::to_string(n),
                        [n] { return car_race::BuildTrafficCarModel(n); });
  Resources::Register("CarModels/Police", [] { return car_race::BuildPoliceCarModel(); });
  Resources::Register(rc::kAddTimePath, [] { return car_race::BuildTimePickupModel(); });
  car_race::RegisterCarRaceSounds();
  // Index and look both follow from mapId: map 3 takes kFirstRaceScene + 3 and the name "Play3".
  // LookOfRaceMap answers ids past its table with map 0, so more maps need more looks, or names
  // repeat.
  for (int mapId = 0; mapId < car::kRaceMapCount; ++mapId)
    platform::SceneManager::Register(car::kFirstRaceScene + mapId,
                                     car_race::LookOfRaceMap(mapId).name,
                                     [mapId] { car_race::BuildCarRaceScene(mapId); });
}

}  // namespace content

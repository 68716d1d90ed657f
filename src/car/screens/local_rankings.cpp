/*
 * Fills a RankingOptions with the car game's own map titles, car names, distance format and mode
 * name, then hands it to the shared ranking window. The catalogue managers may be absent, so each
 * lookup has a numbered name to fall back on.
 */
#include "car/screens/local_rankings.h"

#include "car/catalogue/car.h"
#include "car/catalogue/car_words.h"
#include "car/catalogue/enums.h"
#include "car/catalogue/map.h"
#include "platform/app/application.h"
#include "platform/i18n/number_format.h"
#include "platform/i18n/text_format.h"
#include "platform/i18n/translate.h"
#include "racing/replay/ranking_table.h"

namespace car {

// OpenLocalRankings does not check the platform itself, so the choice between the two is the
// caller's.
bool OnPhone() {
  const auto p = platform::Application::platform();
  return p == platform::RuntimePlatform::Android || p == platform::RuntimePlatform::IPhone;
}

void OpenLocalRankings() {
  racing::replay::RankingOptions o;
  o.variant = "car";
  const MapManager* maps = MapManager::Instance;
  // Pushes one entry for each index, named or not, so that a map's place in mapNames stays its
  // index: an unnamed map at index 2 becomes "Map 3".
  for (int i = 0; i < MapManager::kMapCount; ++i)
    o.mapNames.push_back(maps && i < static_cast<int>(maps->mapList.size()) &&
                                 !maps->mapList[static_cast<std::size_t>(i)].MapName.empty()
                             ? MapTitleText(maps->mapList[static_cast<std::size_t>(i)].MapName)
                             : platform::FormatText(platform::Tr("Map %d"), {i + 1}));
  // Captures nothing and looks the cars up at each call; an id of 7 beyond the list gives "Car 8".
  o.vehicleName = [](int id) {
    const CarManager* cars = CarManager::Instance;
    if (cars && id >= 0 && id < static_cast<int>(cars->cars.size()) &&
        !cars->cars[static_cast<std::size_t>(id)].CarnName.empty())
      return cars->cars[static_cast<std::size_t>(id)].CarnName;
    // TRANSLATORS: a car without a name of its own, by its number
    return platform::FormatText(platform::Tr("Car %d"), {id + 1});
  };
  o.formatDistance = [](double km) { return platform::FormatKilometres(km, 2); };
  // With no current map, the map and mode keep the defaults of RankingOptions.
  if (maps && maps->currentMap) {
    o.map = maps->currentMap->id;
    o.mode = ModeTypeName(maps->currentMap->type);
  }
  racing::replay::OpenRankings(std::move(o));
}

}  // namespace car

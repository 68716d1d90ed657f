#include "car/screens/local_rankings.h"

#include <cstdio>

#include "car/catalogue/car.h"
#include "car/catalogue/enums.h"
#include "car/catalogue/map.h"
#include "platform/app/application.h"
#include "racing/replay/ranking_table.h"

namespace car {

bool OnPhone() {
  const auto p = platform::Application::platform();
  return p == platform::RuntimePlatform::Android || p == platform::RuntimePlatform::IPhone;
}

void OpenLocalRankings() {
  racing::replay::RankingOptions o;
  o.variant = "car";
  const MapManager* maps = MapManager::Instance;
  for (int i = 0; i < MapManager::kMapCount; ++i)
    o.mapNames.push_back(maps && i < static_cast<int>(maps->mapList.size()) &&
                                 !maps->mapList[static_cast<std::size_t>(i)].MapName.empty()
                             ? maps->mapList[static_cast<std::size_t>(i)].MapName
                             : "Map " + std::to_string(i + 1));
  o.vehicleName = [](int id) {
    const CarManager* cars = CarManager::Instance;
    if (cars && id >= 0 && id < static_cast<int>(cars->cars.size()) &&
        !cars->cars[static_cast<std::size_t>(id)].CarnName.empty())
      return cars->cars[static_cast<std::size_t>(id)].CarnName;
    return "Car " + std::to_string(id + 1);
  };
  o.formatDistance = [](double km) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f km", km);
    return std::string(buf);
  };
  if (maps && maps->currentMap) {
    o.map = maps->currentMap->id;
    o.mode = ModeTypeName(maps->currentMap->type);
  }
  racing::replay::OpenRankings(std::move(o));
}

}  // namespace car

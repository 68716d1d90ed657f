#include "bike/screens/local_rankings.h"

#include <cstdio>

#include "bike/catalogue/car_manager_rk.h"
#include "bike/catalogue/game_data_rk.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/catalogue/map_manager_rk.h"
#include "bike/race/race_program.h"
#include "platform/app/application.h"
#include "racing/replay/ranking_table.h"

namespace bike {

bool OnPhone() {
  const auto p = platform::Application::platform();
  return p == platform::RuntimePlatform::Android || p == platform::RuntimePlatform::IPhone;
}

void OpenLocalRankings() {
  racing::replay::RankingOptions o;
  o.variant = "bike";
  for (const char* name : GameDataRk::mapName) o.mapNames.emplace_back(name);
  o.vehicleName = [](int id) {
    const auto& cars = CarManagerRk::Instance().cars;
    return id >= 0 && id < static_cast<int>(cars.size()) &&
                   !cars[static_cast<std::size_t>(id)].carName.empty()
               ? cars[static_cast<std::size_t>(id)].carName
               : "Bike " + std::to_string(id + 1);
  };
  o.formatDistance = [](double metres) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f km", metres / 1000);
    return std::string(buf);
  };
  o.map = MapManagerRk::Instance().CurrentMap()->id;
  o.mode = RaceModeName(GameMgrRk::Instance().game.gameMode);
  racing::replay::OpenRankings(std::move(o));
}

}  // namespace bike

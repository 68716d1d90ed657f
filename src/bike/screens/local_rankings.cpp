/*
 * Tells whether the game runs on a phone, and opens the shared rankings screen with this game's
 * map names, vehicle names, distance format, current map and mode.
 */
#include "bike/screens/local_rankings.h"

#include "bike/catalogue/car_manager_rk.h"
#include "bike/catalogue/game_data_rk.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/catalogue/map_manager_rk.h"
#include "bike/race/race_program.h"
#include "platform/app/application.h"
#include "platform/i18n/number_format.h"
#include "platform/i18n/text_format.h"
#include "platform/i18n/translate.h"
#include "racing/replay/ranking_table.h"

namespace bike {

bool OnPhone() {
  const auto p = platform::Application::platform();
  return p == platform::RuntimePlatform::Android || p == platform::RuntimePlatform::IPhone;
}

void OpenLocalRankings() {
  racing::replay::RankingOptions o;
  o.variant = "bike";
  for (const char* name : GameDataRk::mapName) o.mapNames.push_back(platform::TrRuntime(name));
  // The catalogue is read on each call, and the id is checked before it is used as an index. An id
  // out of range or without a name gets a number counted from one: id 4 becomes "Bike 5".
  o.vehicleName = [](int id) {
    const auto& cars = CarManagerRk::Instance().cars;
    return id >= 0 && id < static_cast<int>(cars.size()) &&
                   !cars[static_cast<std::size_t>(id)].carName.empty()
               ? cars[static_cast<std::size_t>(id)].carName
               // TRANSLATORS: a bike without a name in the rankings; %d is its number
               : platform::FormatText(platform::Tr("Bike %d"), {id + 1});
  };
  // The formatter takes kilometres, so 1500 metres goes in as 1.5.
  o.formatDistance = [](double metres) { return platform::FormatKilometres(metres / 1000, 2); };
  o.map = MapManagerRk::Instance().CurrentMap()->id;
  o.mode = RaceModeName(GameMgrRk::Instance().game.gameMode);
  racing::replay::OpenRankings(std::move(o));
}

}  // namespace bike

/*
 * Holds the two sheet sets, fetched through the shared racing loader on first use and kept until
 * the process ends.
 */
#include "bike/catalogue/game_data_get_rk.h"

namespace bike {

GameDataGetRk& GameDataGetRk::Instance() {
  static GameDataGetRk instance;
  return instance;
}

GameDataGetRk::GameDataGetRk()
    : carInfoSet(racing::LoadSheetSet<CarInfoConfigSheetSerializableSet>()),
      mapInfoSet(racing::LoadSheetSet<MapInfoConfigSheetSerializableSet>()) {}

}  // namespace bike

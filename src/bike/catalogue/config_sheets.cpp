/*
 * Loads the two configuration sheet sets by resource name on the first Instance() call and keeps
 * them until the process ends.
 */
#include "bike/catalogue/config_sheets.h"

#include "platform/log/log.h"

namespace bike {

namespace {

template <class Set>
std::shared_ptr<Set> LoadSet() {
  auto loaded = platform::Resources::Load(Set::kResourceName);
  auto set = std::dynamic_pointer_cast<Set>(loaded);
  // Only a resource of another type is reported here; one that did not load gives a null set
  // without this warning.
  if (loaded && !set)
    platform::LogWarning(std::string(Set::kResourceName) + " is not a sheet set; ignored");
  return set;
}

}  // namespace

GameDataGetRk& GameDataGetRk::Instance() {
  static GameDataGetRk instance;
  return instance;
}

GameDataGetRk::GameDataGetRk()
    : carInfoSet(LoadSet<CarInfoConfigSheetSerializableSet>()),
      mapInfoSet(LoadSet<MapInfoConfigSheetSerializableSet>()) {}

}  // namespace bike

/*
 * Builds the map records from the fixed name table on first use and tracks the current one by a
 * pointer into the vector. That pointer holds only while the vector is not refilled or resized.
 */
#include "bike/catalogue/map_manager_rk.h"

#include <memory>
#include <string>

#include "bike/catalogue/game_data_rk.h"
#include "platform/log/log.h"

namespace bike {

namespace {
std::unique_ptr<MapManagerRk>& Slot() {
  static std::unique_ptr<MapManagerRk> instance;
  return instance;
}
}  // namespace

MapManagerRk& MapManagerRk::Instance() {
  auto& instance = Slot();
  if (!instance) {
    instance.reset(new MapManagerRk());
    instance->Init2();
  }
  return *instance;
}

void MapManagerRk::Reset() {
  Slot().reset();
}

void MapManagerRk::Init2() {
  maps.clear();
  maps.reserve(GameDataRk::mapName.size());
  for (int i = 0; i < static_cast<int>(GameDataRk::mapName.size()); ++i) {
    MapRk map;
    // The id must be set before Init() and SetLocked(), which build their storage keys from it;
    // otherwise each map would use map 0's keys.
    map.id = i;
    map.mapName = GameDataRk::mapName[static_cast<size_t>(i)];
    map.price = {MapRk::kLockAdverts, 100};
    map.Init();
    // Map locks never gate play: every map is open at every start.
    map.SetLocked(false);
    maps.push_back(std::move(map));
  }
  // Refilling the vector makes earlier record pointers invalid, so the choice is dropped and
  // CurrentMap() starts again from map 0.
  currentMap = nullptr;
}

MapRk* MapManagerRk::CurrentMap() {
  // This also covers SetCurMap(nullptr): the next query falls back to map 0 and remembers it.
  if (!currentMap) currentMap = &maps[0];
  return currentMap;
}

void MapManagerRk::SetCurMap(int id) {
  // With four maps the valid ids are 0 to 3; for 4 the previous map stays current.
  if (id < 0 || id >= static_cast<int>(maps.size())) {
    platform::LogWarning("SetCurMap: no map " + std::to_string(id));
    return;
  }
  currentMap = &maps[static_cast<size_t>(id)];
}

}  // namespace bike

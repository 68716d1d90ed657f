/*
 * Builds each map from two sources, the sheet for its name and price and the preferences for its
 * lock and advert count. MapManager makes the fixed list in id order, so a map's index is also its
 * id.
 */
#include "car/catalogue/map.h"

#include <algorithm>

#include "car/catalogue/game_data_get.h"
#include "car/catalogue/stored_value.h"
#include "platform/log/log.h"
#include "racing/persisted_field.h"

namespace car {

Map::Map(int mapId) : id(mapId) {
  const std::string suffix = std::to_string(id);
  // Stored as the facade's boolean string, as the key's name does not say.
  locked = ReadStoredBool(kLocked + suffix, true);
  adNum = ReadStoredInt(kAdNum + suffix, 0, 0, 1000);
  const MapData data = CatalogueData().GetMapInfoCoinOrDiaAndPrice(id);
  MapName = data.mapName;
  price = data.price;
  if (data.unLockType >= 0 && data.unLockType <= static_cast<int>(UnLockType::Money)) {
    unLockType = static_cast<UnLockType>(data.unLockType);
  } else {
    platform::LogWarning("The map sheet gives map " + suffix + " the unlock type " +
                         std::to_string(data.unLockType) + "; it cannot be bought");
    // unLockType keeps its default, Coin, so the price is what keeps the map from being bought.
    price = GameDataGet::kUnobtainablePrice;
  }
}

void Map::SetLocked(bool value) {
  racing::WriteThrough(locked, kLocked + std::to_string(id), value);
}

void Map::SetAdNum(int value) {
  racing::WriteThrough(adNum, kAdNum + std::to_string(id), value);
}

float Map::Price() const {
  // Each advert counted takes one off: a price of 5 with adNum 3 leaves 2, and a surplus stops at
  // 0.
  if (unLockType == UnLockType::Ads) return std::max(0.0f, price - static_cast<float>(adNum));
  return price;
}

MapManager::MapManager() {
  Instance = this;
  mapList.reserve(kMapCount);
  for (int i = 0; i < kMapCount; ++i) mapList.emplace_back(i);
  // The first map is opened at every start, whatever the preferences say.
  mapList.front().SetLocked(false);
  // Points into the vector's storage, so mapList must not grow or shrink afterwards.
  currentMap = &mapList.front();
}

MapManager::~MapManager() {
  if (Instance == this) Instance = nullptr;
}

}  // namespace car

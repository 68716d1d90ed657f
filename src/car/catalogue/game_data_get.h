#pragma once
// The car and map sheets, read as the car catalogue needs them. A sheet that
// failed to load is tried again at the next look-up.

#include <memory>
#include <vector>

#include "racing/config_sheets.h"

namespace car {

// What the first row of a car says, one upgrade step of a column, one map row.
struct CarData {
  std::string carName;
  int unLockType = 0;  // UnLockType by number
  float price = 0;     // coins, adverts to watch, or the store's price
};
struct CarUpData {
  int coinDiamond = 0;  // CoinDiamond by number
  int price = 0;
  float theValue = 0;  // top speed, acceleration, brake or nitro at that level
};
struct MapData {
  std::string mapName;
  int unLockType = 0;
  float price = 0;
};

class GameDataGet {
 public:
  static inline GameDataGet* Instance = nullptr;
  GameDataGet();
  ~GameDataGet();
  GameDataGet(const GameDataGet&) = delete;
  GameDataGet& operator=(const GameDataGet&) = delete;

  std::vector<racing::CarInfoConfigSheet> GetCarInfos(int carid);
  CarData GetCarInfoCoinOrDiaAndPrice(int carid);
  CarUpData GetCarInfoSpeed(int carid, int level);
  CarUpData GetCarInfoAcc(int carid, int level);
  CarUpData GetCarInfoBrake(int carid, int level);
  CarUpData GetCarInfoNos(int carid, int level);
  MapData GetMapInfoCoinOrDiaAndPrice(int mapid);

  void InitCarInfo();
  void InitMapInfo();

  std::shared_ptr<racing::CarInfoConfigSheetSerializableSet> carInfoSet;
  std::shared_ptr<racing::MapInfoConfigSheetSerializableSet> mapInfoSet;

  // What a car or map without sheet rows gets: it cannot be bought, so a
  // damaged sheet never hands out a car for nothing.
  static constexpr float kUnobtainablePrice = 9999999;

 private:
  template <class Column>
  CarUpData Upgrade(int carid, int level, Column column);
};

// The live sheets; made on first use when no start-up made them (tests, tools).
GameDataGet& CatalogueData();

}  // namespace car

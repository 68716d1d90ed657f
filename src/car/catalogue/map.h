#pragma once
// The four maps of the catalogue: sheet data and the player's progress.

#include <string>
#include <vector>

#include "car/catalogue/enums.h"

namespace car {

class Map {
 public:
  static constexpr const char* kLocked = "STR_MAPLOCKED";
  static constexpr const char* kAdNum = "AD_NUM";

  explicit Map(int id);

  int id;
  UnLockType unLockType = UnLockType::Coin;
  float price = 0;
  std::string MapName;
  bool locked = true;
  int adNum = 0;
  ModeType type = ModeType::One;  // the mode of the next race; not stored

  int Id() const { return id; }
  bool Locked() const { return locked; }
  void SetLocked(bool value);
  int AdNum() const { return adNum; }
  void SetAdNum(int value);
  float Price() const;
};

class MapManager {
 public:
  static constexpr int kMapCount = 4;
  static inline MapManager* Instance = nullptr;
  MapManager();
  ~MapManager();
  MapManager(const MapManager&) = delete;
  MapManager& operator=(const MapManager&) = delete;

  std::vector<Map> mapList;
  Map* currentMap = nullptr;
};

}  // namespace car

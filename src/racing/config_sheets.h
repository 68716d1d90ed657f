#pragma once
// The vehicle and map configuration sheets: asset records registered as
// resources by name. The car variant builds its catalogue from them; the bike
// catalogue is built from its own tables and only loads them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/resources/resources.h"

namespace racing {

// One row per vehicle and upgrade level.
struct CarInfoConfigSheet {
  std::int32_t objid = 0;
  std::int32_t carid = 0;
  std::string carname;
  std::vector<float> price;        // [0] how it is unlocked, [1] the price
  std::vector<float> carMaxSpeed;  // each statistic: [0] currency, [1] price, [2] value
  std::vector<float> carAcc;
  std::vector<std::int32_t> carBrake;
  std::vector<float> carNos;
};

class CarInfoConfigSheetSerializableSet : public platform::Resource {
 public:
  static constexpr char kResourceName[] = "CarInfoConfigSheetSerializableSet";
  std::vector<CarInfoConfigSheet> CarInfoConfigs;
};

struct MapInfoConfigSheet {
  std::int32_t mapid = 0;
  std::string scene_name;
  std::vector<float> locktype;  // [0] how it is unlocked, [1] the price
};

class MapInfoConfigSheetSerializableSet : public platform::Resource {
 public:
  static constexpr char kResourceName[] = "MapInfoConfigSheetSerializableSet";
  std::vector<MapInfoConfigSheet> MapInfoConfigs;
};

// The set registered under Set::kResourceName, or null when it is missing or
// registered as another type (logged).
template <class Set>
std::shared_ptr<Set> LoadSheetSet();

extern template std::shared_ptr<CarInfoConfigSheetSerializableSet> LoadSheetSet();
extern template std::shared_ptr<MapInfoConfigSheetSerializableSet> LoadSheetSet();

}  // namespace racing

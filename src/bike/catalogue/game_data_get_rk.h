#pragma once
// The bike variant's hold on the two configuration sheets: it loads them and
// keeps them; its catalogue comes from GameDataRk.

#include <memory>

#include "racing/config_sheets.h"

namespace bike {

using racing::CarInfoConfigSheetSerializableSet;
using racing::MapInfoConfigSheetSerializableSet;

// Loads both sets when first obtained; a missing set is held as null.
class GameDataGetRk {
 public:
  static GameDataGetRk& Instance();

  std::shared_ptr<CarInfoConfigSheetSerializableSet> carInfoSet;
  std::shared_ptr<MapInfoConfigSheetSerializableSet> mapInfoSet;

 private:
  GameDataGetRk();
};

}  // namespace bike

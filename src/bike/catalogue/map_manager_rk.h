#pragma once
// The map catalogue: four maps in id order and the current one.

#include <vector>

#include "bike/catalogue/map_rk.h"

namespace bike {

class MapManagerRk {
 public:
  static MapManagerRk& Instance();
  // Forgets this instance: the next Instance() makes it anew.
  static void Reset();

  void Init2();

  // Never null: map 0 until another is chosen.
  MapRk* CurrentMap();
  void SetCurMap(MapRk* map) { currentMap = map; }
  // Ids outside the catalogue are ignored.
  void SetCurMap(int id);

  std::vector<MapRk> maps;  // filled once; records never move afterwards
  MapRk* currentMap = nullptr;

 private:
  MapManagerRk() = default;
};

}  // namespace bike

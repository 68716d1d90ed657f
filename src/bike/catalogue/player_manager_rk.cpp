#include "bike/catalogue/player_manager_rk.h"

namespace bike {

PlayerManagerRk& PlayerManagerRk::Instance() {
  static PlayerManagerRk* instance = [] {
    auto* created = new PlayerManagerRk();  // lives for the process
    created->player.Init();
    return created;
  }();
  return *instance;
}

}  // namespace bike

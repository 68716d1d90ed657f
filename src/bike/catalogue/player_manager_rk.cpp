/*
 * Creates the profile's owner on the first Instance() call and loads the profile before returning
 * it, so callers get stored values.
 */
#include "bike/catalogue/player_manager_rk.h"

#include <memory>

namespace bike {

namespace {
std::unique_ptr<PlayerManagerRk>& Slot() {
  static std::unique_ptr<PlayerManagerRk> instance;
  return instance;
}
}  // namespace

PlayerManagerRk& PlayerManagerRk::Instance() {
  auto& instance = Slot();
  if (!instance) {
    instance.reset(new PlayerManagerRk());
    instance->player.Init();
  }
  return *instance;
}

void PlayerManagerRk::Reset() {
  // The profile goes with its owner, so references to either dangle afterwards.
  Slot().reset();
}

}  // namespace bike

/*
 * Holds one kept-alive object in a static reference; a later copy destroys itself instead.
 */
#include "bike/race/load_level_un_destroy_rk.h"

#include "platform/core/game_object.h"

namespace bike {

void LoadLevelUnDestroyRk::OnCreated() {
  if (Instance) {
    platform::Destroy(gameObject());
    return;
  }
  Instance = gameObject();
  platform::KeepAlive(gameObject());
}

}  // namespace bike

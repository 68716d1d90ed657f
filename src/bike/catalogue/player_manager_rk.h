#pragma once
// Owner of the player's profile; created, and the profile loaded, on first use.

#include "bike/catalogue/player_rk.h"

namespace bike {

class PlayerManagerRk {
 public:
  static PlayerManagerRk& Instance();
  // Forgets this instance: the next Instance() makes it anew.
  static void Reset();

  PlayerRk player;

 private:
  PlayerManagerRk() = default;
};

}  // namespace bike

#pragma once
// The application package id and the life-cycle state the gateway reports.

#include <string>

namespace app {

// The life-cycle state reported to the Android side (independent of the bike
// screens' own state).
enum class GameStateRk {
  NONE = 0,
  MENU = 1,
  EXIT = 2,
  PAUSE = 3,
  GAMEPLAY = 4,
  GAMEOVER = 5,
  MORE = 6
};

class GameRk {
 public:
  // "test" means the start-up has not set it yet.
  static inline std::string packageName = "test";
  static inline GameStateRk gameState = GameStateRk::MENU;
};

}  // namespace app

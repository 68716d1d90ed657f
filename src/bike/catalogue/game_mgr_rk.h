#pragma once
// The process-wide screen state and the settings record. Created on first use
// by whichever screen or race object asks first; lives until the run ends
// (GameContextRk::Reset).

#include "bike/catalogue/enums_rk.h"
#include "bike/catalogue/games_rk.h"

namespace bike {

class GameMgrRk {
 public:
  // Creates the manager (and loads the settings) on the first call.
  static GameMgrRk& Instance();
  // Forgets this instance: the next Instance() makes it anew.
  static void Reset();

  // The current screen state. Setting NONE or the current state changes
  // nothing; any other value moves the current state into PreGameState.
  // That one step is all the history there is: a screen that closes itself
  // hands control back with SetGameState(PreGameState).
  static bike::GameState GameState() { return gameState; }
  static void SetGameState(bike::GameState value);

  // Sets the race mode to One and loads the settings.
  void Init();

  static inline bike::GameState gameState = bike::GameState::NONE;
  static inline bike::GameState PreGameState = bike::GameState::NONE;
  static inline GameTypeRk gameType = GameTypeRk::spee;  // fixed in this variant

  GamesRk game;

 private:
  GameMgrRk() = default;
};

}  // namespace bike

#include "bike/catalogue/game_mgr_rk.h"

namespace bike {

GameMgrRk& GameMgrRk::Instance() {
  static GameMgrRk* instance = [] {
    auto* created = new GameMgrRk();  // lives for the process
    created->Init();
    return created;
  }();
  return *instance;
}

void GameMgrRk::Init() {
  game.gameMode = GameModeRk::One;
  game.Init();
}

void GameMgrRk::SetGameState(bike::GameState value) {
  if (value == bike::GameState::NONE || value == gameState) return;
  PreGameState = gameState;
  gameState = value;
}

}  // namespace bike

/*
 * Keeps the settings in an instance built on first use, and the current and previous screen states
 * in static members that exist without it.
 */
#include "bike/catalogue/game_mgr_rk.h"

#include <memory>

namespace bike {

namespace {
std::unique_ptr<GameMgrRk>& Slot() {
  static std::unique_ptr<GameMgrRk> instance;
  return instance;
}
}  // namespace

GameMgrRk& GameMgrRk::Instance() {
  auto& instance = Slot();
  if (!instance) {
    instance.reset(new GameMgrRk());
    instance->Init();
  }
  return *instance;
}

void GameMgrRk::Reset() {
  Slot().reset();
  // The states are static, so destroying the instance does not clear them.
  gameState = bike::GameState::NONE;
  PreGameState = bike::GameState::NONE;
}

void GameMgrRk::Init() {
  game.gameMode = GameModeRk::One;
  game.Init();
}

void GameMgrRk::SetGameState(bike::GameState value) {
  if (value == bike::GameState::NONE || value == gameState) return;
  // The old state must be saved before it is overwritten. Going from CARS_PANEL to SHOP_PANEL
  // leaves CARS_PANEL in PreGameState; passing that back swaps the two.
  PreGameState = gameState;
  gameState = value;
}

}  // namespace bike

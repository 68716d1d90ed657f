/*
 * Holds race-wide state and reaches the race through hooks and a fresh look-up on each call, so an
 * unregistered hook is simply skipped.
 */
#include "car/catalogue/game_mgr.h"

#include "car/race/game_controller.h"
#include "car/race/game_play.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"

namespace car {

GameController* GameMgr::GameController() const {
  return LiveRace();
}

GameMgr::GameMgr() {
  Instance = this;
}

GameMgr::~GameMgr() {
  if (Instance == this) Instance = nullptr;
}

void GameMgr::LoadGame() {
  if (prepareTrafficPool) prepareTrafficPool(aiNum);
}

void GameMgr::RestartGame() {
  // Set before the reload so that the new scene starts with time running.
  platform::Time::SetTimeScale(1);
  if (const auto* scene = platform::SceneManager::GetActiveScene())
    platform::SceneManager::LoadScene(scene->name());
  if (onRestart) onRestart();
}

}  // namespace car

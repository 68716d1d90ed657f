#pragma once
// Race-wide settings of the run and the live race controller; nothing here is
// stored.

#include <functional>
#include <string>

#include "platform/core/hook.h"
#include "platform/core/object.h"

namespace car {

class GameController;

class GameMgr {
 public:
  static inline GameMgr* Instance = nullptr;
  static inline float HighSpeed = 100;
  static inline float MiddleSpeed = 60;

  GameMgr();
  ~GameMgr();
  GameMgr(const GameMgr&) = delete;
  GameMgr& operator=(const GameMgr&) = delete;

  int aiNum = 12;
  std::string garageName = "Garage";
  // The race in progress, or null (it lives with its race scene).
  car::GameController* GameController() const;
  bool over = false;
  int showOverRateNum = 0;
  float lastGameTime = 0;
  int tgcount = 0;

  // Prepares the traffic pool with the start-up's traffic models and aiNum
  // cars; the race registers the pool that does it.
  void LoadGame();
  static inline platform::Hook<void(int aiNum)> prepareTrafficPool;
  // Time runs again and the active scene loads afresh by its name; the pause
  // screen puts its controls back through onRestart.
  void RestartGame();
  static inline platform::Hook<void()> onRestart;
};

}  // namespace car

#pragma once
// The static service gateway: everything that leaves the game (purchases, the
// game service, store pages, share, legal pages, life-cycle adverts) goes
// through here to U3dCall and the Android side.
//
// Bypass mode (the desktop editor, or bTestMode) calls no Java method: grants
// and continuations happen at once.

#include <cstdint>
#include <string>

#include "app/gateway/game_interface.h"
#include "app/gateway/game_rk.h"

namespace app {

class GameManager {
 public:
  static inline bool bTestMode = false;

  // The platform is the desktop editor, or test mode is on.
  static bool IsBypass();

  // --- Registration and state ----------------------------------------------
  static void SetPackage(const std::string& pn);
  static void SetTestMode(bool bTest);
  static void SetGameState(GameStateRk gs);

  // --- Life-cycle events: set the state, log, then an interstitial that runs
  // `action` afterwards (at once in bypass mode). `action` may be empty. ------
  static void GameStart();
  static void LoadGame(Action action);
  static void GamePause(Action action);
  static void GameOver(Action action);
  static void BackMenu(Action action);
  static void ExitGame(Action action);
  static void MoreGame(Action action);

  // --- Purchases: `action` becomes GameInterface::payAction (also when empty)
  static void OpenPay(const std::string& payItem, Action action, bool bConsume);
  static void OpenPaySub(const std::string& payItem, Action action);

  // --- Game service, store, share and legal pages ----------------------------
  static void submitScore(const std::string& lbItem, std::int64_t score);
  static void unlockAchievement(const std::string& amItem);
  static void ShowLeaderboardsRequested();
  static void ShowAchievementsRequested();
  static void RateGame();
  static void ShareOther();
  // The store page of application `pName`.
  static void OpenDownload(const std::string& pName);
  static void OpenPrivateURL();
  static void OpenTermsOfUse();
};

}  // namespace app

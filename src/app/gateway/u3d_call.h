#pragma once
// The bridge to the Android platform SDK: static calls into the SDK's Java
// classes and the Android framework, through the engine's Java bridge.
// Never called in bypass mode. Each operation that sends the player out of the
// game first switches the resume advert off.
//
// A failing Java call ends the operation with an error line and the game goes
// on; only ChecakPacakge turns failures into a plain false.

#include <cstdint>
#include <string>

namespace app {

class U3dCall {
 public:
  static void OpenPay(const std::string& pName, bool bConsume);
  static void OpenPaySub(const std::string& pName);
  static void submitScore(const std::string& lbItem, std::int64_t score);
  static void unlockAchievement(const std::string& amItem);
  static void ShowLeaderboardsRequested();
  static void ShowAchievementsRequested();
  static void RateGame();
  static void OpenDownload(const std::string& pName);
  static void ShareOther();
  // The store page of `pName`: through the store application when it is
  // installed, else the deep link with the platform's URL opener.
  static void OpenGooglePlay(const std::string& pName);
  // Whether an application with package id `pName` is installed.
  static bool ChecakPacakge(const std::string& pName);

  static constexpr const char* kIabManager = "rk.rksdk.IabManager";
  static constexpr const char* kPlayGameManager = "rk.rksdk.PlayGameManager";
};

}  // namespace app

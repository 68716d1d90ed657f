/*
 * Carries out the game's outward requests by first asking IsBypass. In bypass mode a request is
 * answered on the spot or dropped, with no Java call; otherwise it goes on to U3dCall, the
 * interstitial hook or the Java bridge. Life-cycle moments share one helper that sets
 * GameRk::gameState before any advert or continuation runs. Purchases park their continuation in
 * GameInterface::payAction instead of running it here. Requests that show another application's
 * screen fire LeavingApplication before the call that leaves.
 */
#include "app/gateway/game_manager.h"

#include "app/gateway/gateway_events.h"
#include "app/gateway/screen_log.h"
#include "app/gateway/u3d_call.h"
#include "platform/app/application.h"
#include "platform/java/java_bridge.h"
#include "platform/log/log.h"

namespace app {

using platform::java::Java;
using platform::java::JavaResult;
namespace sig = platform::java::sig;

namespace {

constexpr const char* kAdsIdClass = "rk.rksdk.ads.AdsId";
constexpr const char* kConsentClass = "com.admob.eu.consent.AdMobEUConsent";

// Calling an empty std::function throws, hence the test. Unlike RunAndClear this leaves `action`
// filled, which is harmless for LifeCycle's own by-value copy.
void RunNow(Action& action) {
  if (action) action();
}

// A life-cycle moment: the state, its log line, then an interstitial that
// hands on to `action` (at once in bypass mode).
void LifeCycle(GameStateRk state, const char* line, Action action, bool noAdRk) {
  // Set first, so that a continuation run below already sees the new state: LoadGame's action
  // finds GAMEPLAY.
  GameRk::gameState = state;
  platform::LogDebug(line);
  if (GameManager::IsBypass()) {
    RunNow(action);
  } else if (auto& interstitial = GatewayEvents::LifeCycleInterstitial()) {
    // The listener owns the continuation from here on; running it here as well would do it twice.
    interstitial(std::move(action), noAdRk);
  } else {
    // With no listener the game must still move on, so the action runs without an advert.
    RunNow(action);
  }
}

// The error report of a failed call; the caller abandons its operation.
bool Check(const JavaResult& r, const std::string& what) {
  if (r.ok) return true;
  platform::LogError("Java call " + what + " failed: " + r.error);
  return false;
}

// Opens the address held in a static string field of the ads class. A failed read and a null value
// are separate cases: the read can succeed and still yield null, so isNull is tested before
// AsString.
void OpenPageFromField(const char* field) {
  const JavaResult url = Java::GetStaticField(kAdsIdClass, field, sig::kStringField);
  if (!Check(url, std::string("AdsId.") + field)) return;
  if (url.value.isNull()) {
    platform::LogError(std::string("AdsId.") + field + " is null");
    return;
  }
  platform::Application::OpenURL(url.value.AsString());
}

}  // namespace

// Worked out afresh on each call, so SetTestMode takes effect from the next request.
bool GameManager::IsBypass() {
  return bTestMode || platform::Application::platform() == platform::RuntimePlatform::Editor;
}

void GameManager::SetPackage(const std::string& pn) {
  GameRk::packageName = pn;
}
void GameManager::SetTestMode(bool bTest) {
  bTestMode = bTest;
}
void GameManager::SetGameState(GameStateRk gs) {
  GameRk::gameState = gs;
}

// Unlike the other life-cycle calls, this one has no continuation and asks for no interstitial.
void GameManager::GameStart() {
  GameRk::gameState = GameStateRk::MENU;
  platform::LogDebug("Rk++GameStart");
}

void GameManager::LoadGame(Action action) {
  LifeCycle(GameStateRk::GAMEPLAY, "Rk++LoadGame", std::move(action), false);
}
void GameManager::GamePause(Action action) {
  LifeCycle(GameStateRk::PAUSE, "Rk++GamePause", std::move(action), false);
}
void GameManager::GameOver(Action action) {
  LifeCycle(GameStateRk::GAMEOVER, "Rk++GameOver", std::move(action), false);
}
// The log line reads "ExitMenu"; search for that name when tracing a return to the menu.
void GameManager::BackMenu(Action action) {
  LifeCycle(GameStateRk::MENU, "Rk++ExitMenu", std::move(action), false);
}
// ExitGame and MoreGame pass true for noAdRk, the other moments false; the flag goes to the
// interstitial listener unchanged.
void GameManager::ExitGame(Action action) {
  LifeCycle(GameStateRk::EXIT, "Rk++ExitGame", std::move(action), true);
}
void GameManager::MoreGame(Action action) {
  LifeCycle(GameStateRk::MORE, "Rk++MoreGame", std::move(action), true);
}

void GameManager::OpenPay(const std::string& payItem, Action action, bool bConsume) {
  // Stored before either path, because in bypass mode Pay is called inside this very function and
  // its implementation may want the action. An empty action also replaces a pending one.
  GameInterface::payAction = std::move(action);
  platform::LogDebug("OpenPay:" + payItem);
  if (IsBypass()) {
    if (auto* gi = GameInterface::gameInterface) gi->Pay(payItem);
    return;
  }
  U3dCall::OpenPay(payItem, bConsume);
}

void GameManager::OpenPaySub(const std::string& payItem, Action action) {
  GameInterface::payAction = std::move(action);
  // Same prefix as OpenPay, so the log alone does not tell a subscription from a one-off purchase.
  platform::LogDebug("OpenPay:" + payItem);
  if (IsBypass()) {
    if (auto* gi = GameInterface::gameInterface) gi->Pay(payItem);
    return;
  }
  U3dCall::OpenPaySub(payItem);
}

void GameManager::submitScore(const std::string& lbItem, std::int64_t score) {
  if (IsBypass()) {
    platform::LogDebug("submitScore:" + std::to_string(score));
    return;
  }
  U3dCall::submitScore(lbItem, score);
}

void GameManager::unlockAchievement(const std::string& amItem) {
  if (!IsBypass()) U3dCall::unlockAchievement(amItem);
}

void GameManager::ShowLeaderboardsRequested() {
  if (IsBypass()) return;
  // Comes after the bypass test, since nothing leaves the game in that mode, and before the Java
  // call, so the listener knows before the screen changes hands.
  GatewayEvents::LeavingApplication()();
  U3dCall::ShowLeaderboardsRequested();
}

void GameManager::ShowAchievementsRequested() {
  if (IsBypass()) return;
  GatewayEvents::LeavingApplication()();
  U3dCall::ShowAchievementsRequested();
}

void GameManager::RateGame() {
  if (IsBypass()) return;
  GatewayEvents::LeavingApplication()();
  U3dCall::RateGame();
}

void GameManager::ShareOther() {
  if (IsBypass()) return;
  GatewayEvents::LeavingApplication()();
  U3dCall::ShareOther();
}

void GameManager::OpenDownload(const std::string& pName) {
  if (IsBypass()) return;
  GatewayEvents::LeavingApplication()();
  U3dCall::OpenDownload(pName);
}

void GameManager::OpenPrivateURL() {
  if (IsBypass()) {
    ScreenLog("OpenPrivateURL");
    return;
  }
  // The library's static state is only there once an instance exists.
  const JavaResult consent = Java::NewObject(kConsentClass);
  if (!Check(consent, "new AdMobEUConsent")) return;
  // Location decides the page: inside the EEA the consent dialog is shown, elsewhere the privacy
  // policy opens. Each failed call ends the operation, so an unknown location opens neither.
  const JavaResult inEea = Java::GetStaticField(kConsentClass, "isLocationInEea", sig::kBoolField);
  if (!Check(inEea, "AdMobEUConsent.isLocationInEea")) return;
  if (inEea.value.AsBool()) {
    Check(Java::CallStatic("rk.rksdk.AdsManager", "showConsentDialog", sig::kVoid),
          "AdsManager.showConsentDialog");
    return;
  }
  OpenPageFromField("privacyPolicyUrl");
}

void GameManager::OpenTermsOfUse() {
  if (IsBypass()) {
    ScreenLog("OpenTermsOfUse");
    return;
  }
  OpenPageFromField("termsOfuseUrl");
}

}  // namespace app

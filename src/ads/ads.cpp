/*
 * Carries advert requests to a Java class through static state that outlives any one call. An
 * interstitial request stores its continuation, starts a time-out routine and then calls the SDK;
 * the two callbacks and the time-out each end the wait by lowering bShowAdmobIng and running the
 * stored action. The requests also set preTime and bAdShowing, which the base class reads when the
 * application comes back from the background.
 */
#include "ads/ads.h"

#include "ads/ads_manager.h"
#include "app/gateway/game_manager.h"
#include "app/gateway/screen_log.h"
#include "app/player_prefs.h"
#include "platform/java/java_bridge.h"
#include "platform/log/log.h"
#include "platform/routine/routine.h"
#include "platform/time/time.h"

namespace ads {

using platform::java::Java;
using platform::java::JavaResult;
namespace sig = platform::java::sig;

namespace {
double Now() {
  return platform::Time::realtimeSinceStartup();
}
}  // namespace

void Ads::OnStart() {
  ads = this;
  // Loaded ahead of the bypass check, so a bypass run knows the entitlement too.
  bRemoveAds = LoadRemoveAds();
  if (app::GameManager::IsBypass()) return;
  if (jc.empty()) jc = adsManagerClass;
  if (bRemoveAds) hideBanner();
}

void Ads::OnDestroyed() {
  // If ads refers to another instance, the shared state is that one's and must not be reset. An
  // empty reference falls through to the reset.
  if (ads && ads.get() != this) return;  // another one lives on
  // A continuation of this run must not reach the next one, and the last
  // request's time was read on a clock that starts again with the next engine.
  bShowAdmobIng = false;
  action = nullptr;
  bAdShowing = false;
  bLeft = false;
  bShowAdsFromResume = true;
  preTime = 0;
  ads = nullptr;
}

bool Ads::LoadRemoveAds() {
  return app::PlayerPrefs::GetString(kRemoveAdsKey, "false") != "false";
}

// --- SDK calls -------------------------------------------------------------------

void Ads::CallSdk(const char* method) {
  // Static callers can get here before OnStart has filled jc.
  if (jc.empty()) jc = adsManagerClass;
  const JavaResult r = Java::CallStatic(jc, method, sig::kVoid);
  if (!r.ok)
    platform::LogError(std::string("Java call AdsManager.") + method + " failed: " + r.error);
}

// A failed Java call is logged and reads as false, so callers see it as no advert available.
bool Ads::CallSdkBool(const char* method) {
  if (jc.empty()) jc = adsManagerClass;
  const JavaResult r = Java::CallStatic(jc, method, sig::kBool);
  if (!r.ok) {
    platform::LogError(std::string("Java call AdsManager.") + method + " failed: " + r.error);
    return false;
  }
  return r.value.AsBool();
}

// --- Interstitials ---------------------------------------------------------------

void Ads::showInterstitialAd(app::Action act) {
  RequestInterstitial(std::move(act), bShowRkAd ? "showInterstitialAd" : "showInterstitialAdOnly");
}

void Ads::showInterstitialAdNoAdRk(app::Action act) {
  RequestInterstitial(std::move(act), "showInterstitialAdOnly");
}

void Ads::RequestInterstitial(app::Action act, const char* method) {
  bAdShowing = true;
  // With adverts removed the continuation runs inside this call, and no timer or SDK call follows.
  if (bRemoveAds) {
    if (act) act();
    return;
  }
  app::ScreenLog("showInterstitialAd");
  preTime = Now();
  // Action and flag are in place before the SDK is called, so a callback arriving during that call
  // finds a request to release.
  action = std::move(act);
  bShowAdmobIng = true;
  StartRoutine(CheckTimeOutAdmobShow());
  // A failed call leaves the request pending: the time-out releases it.
  CallSdk(method);
}

// Checks once a frame on real time: a request made at 10.0 s is released on the first check at or
// after 12.0 s, unless a callback lowered the flag earlier.
platform::Routine Ads::CheckTimeOutAdmobShow() {
  const double startTime = Now();
  bShowAdmobIng = true;
  while (bShowAdmobIng && Now() - startTime < kInterstitialTimeout) co_await platform::EndOfFrame();
  if (bShowAdmobIng) {
    bShowAdmobIng = false;
    app::RunAndClear(action);
  }
}

void Ads::OnInterstitialOpened() {
  // A report that comes after the time-out stops here, because the continuation has already run.
  if (!bShowAdmobIng) return;
  bShowAdmobIng = false;
  app::RunAndClear(action);
}

void Ads::OnInterstitialNotShown() {
  bShowAdmobIng = false;
  app::RunAndClear(action);
}

// --- Rewarded videos, promotion screens, banner ---------------------------------

void Ads::showRewardedVideoAd() {
  app::ScreenLog("showRewardedVideoAd");
  preTime = Now();
  bAdShowing = true;
  CallSdk("showRewardedVideoAd");
}

void Ads::ShowAdsRk() {
  preTime = Now();
  bAdShowing = true;
  CallSdk("showAdsRk");
}

void Ads::ShowAdsExitRk() {
  preTime = Now();
  bAdShowing = true;
  CallSdk("showAdsExitRk");
}

void Ads::displayBanner() {
  if (bRemoveAds) return;
  app::ScreenLog("displayBanner");
  CallSdk("displayBanner");
}

void Ads::hideBanner() {
  app::ScreenLog("hideBanner");
  CallSdk("hideBanner");
}

bool Ads::hasRewardAds() {
  const bool has = CallSdkBool("hasRewardAds");
  app::ScreenLog(std::string("HasRewardAds") + (has ? "True" : "False"));
  return has;
}

bool Ads::hasInterstitialAds() {
  const bool has = CallSdkBool("hasInterstitialAds");
  app::ScreenLog(std::string("hasInterstitialAds") + (has ? "True" : "False"));
  return has;
}

void Ads::setbRemoveAds(bool b) {
  // Goes through AdsManager so that bypass mode makes no SDK call. Passing false does not bring
  // the banner back.
  if (b) AdsManager::HideBanner();
  bRemoveAds = b;
  app::PlayerPrefs::SetString(kRemoveAdsKey, b ? "true" : "false");
  app::PlayerPrefs::Flush();
}

}  // namespace ads

#pragma once
// The component that talks to the advert SDK and owns the pending interstitial.
//
// An interstitial request keeps its continuation in `action` until the advert
// opens ("AdmobFullOpened"), the SDK reports none ("NotAdmobFull"), or
// kInterstitialTimeout seconds of real time pass, whichever comes first; the
// game goes on behind an advert that has opened.

#include <string>

#include "ads/ads_from_resume.h"
#include "app/gateway/game_interface.h"
#include "platform/core/object.h"

namespace ads {

class Ads : public AdsFromResume {
 public:
  // The live instance, set when the component starts.
  static inline platform::Ref<Ads> ads;
  static inline bool bRemoveAds = false;
  // An interstitial request is pending: its continuation has not run yet.
  static inline bool bShowAdmobIng = false;
  static inline app::Action action;
  // An advert request was made and the application has not returned from it.
  static inline bool bAdShowing = false;
  // Interstitials include the SDK's own promotional interstitial.
  static inline bool bShowRkAd = true;
  static inline std::string adsManagerClass = "rk.rksdk.AdsManager";
  // The SDK class, looked up on first use (empty until then).
  static inline std::string jc;

  static constexpr double kInterstitialTimeout = 2.0;
  // Preference key of the entitlement, stored as "true"/"false".
  const std::string strRemoveAds = "bRemoveAdsStrSDK";
  static constexpr const char* kRemoveAdsKey = "bRemoveAdsStrSDK";

  void OnStart() override;
  // The live instance goes with its run: what it was waiting for goes too.
  void OnDestroyed() override;

  void showInterstitialAd(app::Action act);
  void showInterstitialAdNoAdRk(app::Action act);
  // These touch only the shared state, so they work before the component
  // starts (a purchase restored at start-up may remove adverts).
  static void showRewardedVideoAd();
  static void ShowAdsRk();
  static void ShowAdsExitRk();
  static void displayBanner();
  static void hideBanner();
  static bool hasRewardAds();
  static bool hasInterstitialAds();
  static void setbRemoveAds(bool b);

  // Reads the entitlement from the store (default "false"; anything else
  // counts as removed).
  static bool LoadRemoveAds();

  // Closes the pending interstitial: "AdmobFullOpened" only while one is
  // pending, "NotAdmobFull" always.
  static void OnInterstitialOpened();
  static void OnInterstitialNotShown();

 private:
  void RequestInterstitial(app::Action act, const char* method);
  platform::Routine CheckTimeOutAdmobShow();
  static void CallSdk(const char* method);
  static bool CallSdkBool(const char* method);
};

}  // namespace ads

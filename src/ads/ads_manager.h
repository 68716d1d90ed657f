#pragma once
// The advert scheduler's static facade, called by both variants' screens and
// by the service gateway. Outside bypass mode it forwards to the live `Ads`
// component, which talks to the Android SDK.

#include "app/gateway/game_interface.h"

namespace ads {

class AdsManager {
 public:
  // An interstitial, then `action` (when it opens, reports no fill, or after
  // the time-out). `bNoAdrk` leaves out the SDK's own promotional interstitial.
  static void ShowFullAds(app::Action action, bool bNoAdrk);
  static void ShowFullAdsNoAdRk(app::Action action);

  static void ShowBanner();
  static void HideBanner();
  static bool HasRewardAds();
  static bool HasInterstitialAds();

  // Rewarded videos. A completed video calls Reward on the registered
  // GameInterface; `action` waits in GameInterface::rewardAction until then.
  static void ShowRewardAds();
  static void ShowRewardAds(int i);
  static void ShowRewardAds(app::Action action, int i);

  // The persistent entitlement that removes interstitials and the banner.
  static void SetRemoveAds(bool b);
  // Arms (true) or suppresses (false) the interstitial shown on the next return
  // from the background.
  static void SetResumeAd(bool b);
  // The SDK's own promotion screens (more games, exit).
  static void ShowAdsRk();
  static void ShowAdsExitRk();
};

}  // namespace ads

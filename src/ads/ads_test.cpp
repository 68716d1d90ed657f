/*
 * Sets up the advert test scene and ties its buttons straight to Ads, so neither passes the bypass
 * check in AdsManager.
 */
#include "ads/ads_test.h"

#include "ads/ads.h"
#include "ads/ads_id.h"
#include "app/gateway/game_manager.h"
#include "platform/log/log.h"

namespace ads {

void AdsTest::OnCreated() {
  app::GameInterface::SetInterface(makeInterface ? makeInterface()
                                                 : std::make_unique<app::GameInterface>());
  app::GameManager::SetPackage(AdsId::game1);
}

void AdsTest::FullAdsBtn() {
  // The interstitial needs a live instance to run its time-out routine.
  if (auto* live = Ads::ads.get())
    live->showInterstitialAd(nullptr);
  else
    platform::LogWarning("FullAdsBtn: no Ads component");
}

void AdsTest::RewardAdsBtn() {
  Ads::showRewardedVideoAd();
}

}  // namespace ads

/*
 * Pairs a pause with the return that follows and decides whether that return requests an
 * interstitial; coming back from something the game opened only resets the flags.
 */
#include "ads/ads_from_resume.h"

#include "ads/ads.h"
#include "ads/ads_manager.h"
#include "app/gateway/screen_log.h"
#include "platform/time/time.h"

namespace ads {

void AdsFromResume::OnAppPause(bool paused) {
  if (paused) {
    bLeft = true;
    app::ScreenLog("OnApplicationPause:True");
    return;
  }
  if (Ads::bAdShowing && bLeft) {
    // Back from an advert, a promotion screen or a purchase the game opened.
    Ads::bAdShowing = false;
    bLeft = false;
    bShowAdsFromResume = true;
    return;
  }
  bLeft = false;
  Ads::bAdShowing = false;
  if (Ads::ads) {
    const double now = platform::Time::realtimeSinceStartup();
    // With preTime at 100.0, a return at 101.5 shows nothing and re-arms, while one at 102.0 may
    // show.
    if (now - preTime >= kResumeGapSeconds && bShowAdsFromResume && !Ads::bRemoveAds) {
      preTime = now;
      AdsManager::ShowFullAds(nullptr, false);
    } else {
      bShowAdsFromResume = true;
    }
  }
  app::ScreenLog("OnApplicationPause:False");
}

}  // namespace ads

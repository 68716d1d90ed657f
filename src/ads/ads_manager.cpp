/*
 * Routes the screens' advert calls either to the Ads component or, in bypass mode, past it, where
 * continuations and rewards run at once. Interstitials need the live component, which holds the
 * waiting continuation, while banners and rewarded videos go through static calls that work
 * without one. Reward requests pass their number and action through GameInterface's shared fields,
 * which are set before the request is made.
 */
#include "ads/ads_manager.h"

#include "ads/ads.h"
#include "app/gateway/game_manager.h"
#include "platform/log/log.h"

namespace ads {

namespace {

bool Bypass() {
  return app::GameManager::IsBypass();
}

void RunNow(const app::Action& action) {
  if (action) action();
}

void RewardNow() {
  if (auto* gi = app::GameInterface::gameInterface)
    gi->Reward("");
  else
    platform::LogWarning("Reward with no GameInterface registered");
}

// Without the scene's Ads component the continuation cannot wait for an
// advert; it runs at once rather than being lost.
void Interstitial(app::Action action, bool noAdRk) {
  Ads* live = Ads::ads.get();
  if (!live) {
    platform::LogWarning("interstitial requested with no Ads component; continuing at once");
    RunNow(action);
    return;
  }
  if (noAdRk)
    live->showInterstitialAdNoAdRk(std::move(action));
  else
    live->showInterstitialAd(std::move(action));
}

}  // namespace

void AdsManager::ShowFullAds(app::Action action, bool bNoAdrk) {
  if (Bypass()) return RunNow(action);
  Interstitial(std::move(action), bNoAdrk);
}

void AdsManager::ShowFullAdsNoAdRk(app::Action action) {
  if (Bypass()) return RunNow(action);
  Interstitial(std::move(action), true);
}

void AdsManager::ShowBanner() {
  if (!Bypass()) Ads::displayBanner();
}

void AdsManager::HideBanner() {
  if (!Bypass()) Ads::hideBanner();
}

// Bypass answers true because ShowRewardAds then grants the reward without a video, so a caller
// that checks first still gets it.
bool AdsManager::HasRewardAds() {
  return Bypass() || Ads::hasRewardAds();
}

bool AdsManager::HasInterstitialAds() {
  return Bypass() || Ads::hasInterstitialAds();
}

void AdsManager::ShowRewardAds() {
  if (Bypass()) return RewardNow();
  Ads::showRewardedVideoAd();
}

void AdsManager::ShowRewardAds(int i) {
  app::GameInterface::fr = i;
  platform::LogDebug("Rk++GetFreeCoint");
  ShowRewardAds();
}

// The action is stored before the request because in bypass mode Reward is called before this
// returns. A later request with an action overwrites one still waiting.
void AdsManager::ShowRewardAds(app::Action action, int i) {
  app::GameInterface::rewardAction = std::move(action);
  ShowRewardAds(i);
}

void AdsManager::SetRemoveAds(bool b) {
  Ads::setbRemoveAds(b);
}

void AdsManager::SetResumeAd(bool b) {
  AdsFromResume::bShowAdsFromResume = b;
}

void AdsManager::ShowAdsRk() {
  // Cleared before the SDK call, so the return from the promotion screen does not itself bring up
  // an interstitial.
  SetResumeAd(false);
  if (!Bypass()) Ads::ShowAdsRk();
}

void AdsManager::ShowAdsExitRk() {
  SetResumeAd(false);
  if (!Bypass()) Ads::ShowAdsExitRk();
}

}  // namespace ads

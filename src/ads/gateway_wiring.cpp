// The advert side's answers to the gateway's events, wired once for the whole
// process when the program loads. The build links this file into every
// program of the game (it is referenced by nothing, so an archive would drop it).

#include "ads/ads.h"
#include "ads/ads_manager.h"
#include "app/gateway/gateway_events.h"
#include "platform/core/game_object.h"

namespace ads {
namespace {

bool Wire() {
  using app::GatewayEvents;
  GatewayEvents::LeavingApplication().SetForProcess([] { AdsManager::SetResumeAd(false); });
  GatewayEvents::LifeCycleInterstitial().SetForProcess([](app::Action action, bool noAdRk) {
    if (noAdRk)
      AdsManager::ShowFullAdsNoAdRk(std::move(action));
    else
      AdsManager::ShowFullAds(std::move(action), true);
  });
  GatewayEvents::InterstitialAnswered().SetForProcess([](bool opened) {
    if (opened)
      Ads::OnInterstitialOpened();
    else
      Ads::OnInterstitialNotShown();
  });
  GatewayEvents::ServicesObjectCreated().SetForProcess(
      [](platform::GameObject& go) { go.AddComponent<Ads>(); });
  return true;
}

[[maybe_unused]] const bool kWired = Wire();

}  // namespace
}  // namespace ads

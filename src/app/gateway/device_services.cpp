/*
 * Sets up what answers the game's device calls during a run. A command-line choice is checked,
 * then either switches to the editor without Java calls or installs a simulator filled with the
 * SDK's names and the build's addresses. CreateServicesObject builds its object under the same
 * receiver name the simulator is given, so the two must keep using one constant.
 */
#include "app/gateway/device_services.h"

#include "app/build_settings.h"
#include "app/gateway/android_rec_msg.h"
#include "app/gateway/game_rk.h"
#include "app/gateway/gateway_events.h"
#include "app/gateway/u3d_call.h"
#include "platform/app/application.h"
#include "platform/core/game_object.h"
#include "platform/java/java_bridge.h"
#include "platform/java/simulator/device_simulator.h"
#include "platform/log/log.h"

namespace app {

// These texts must equal the ones the callers use, and the compiler checks that only where a
// shared constant stands. The braced groups are filled by position, so their order matters as much
// as their spelling.
platform::java::SimulatedSdk SimulatedSdkNames() {
  platform::java::SimulatedSdk sdk;
  sdk.store = {U3dCall::kIabManager, "payItem", "payItemNoC", "paySubItem"};
  auto& ads = sdk.ads;
  ads.className = "rk.rksdk.AdsManager";
  ads.interstitial = "showInterstitialAd";
  ads.interstitialOnly = "showInterstitialAdOnly";
  ads.rewardedVideo = "showRewardedVideoAd";
  ads.hasRewardedVideo = "hasRewardAds";
  ads.hasInterstitial = "hasInterstitialAds";
  ads.showBanner = "displayBanner";
  ads.hideBanner = "hideBanner";
  ads.moreGames = "showAdsRk";
  ads.exitOffer = "showAdsExitRk";
  ads.consentDialog = "showConsentDialog";
  sdk.gameService = {U3dCall::kPlayGameManager, "submitScore", "unlockAchievement",
                     "showLeaderboard", "showAchievements"};
  sdk.legalPages = {"rk.rksdk.ads.AdsId", "privacyPolicyUrl", "termsOfuseUrl"};
  // The consent class as ads/consent_admob.h names it; the gateway does not
  // include the adverts.
  sdk.consent = {"com.admob.eu.consent.AdMobEUConsent",
                 "isLocationInEea",
                 "bConsentUpdated",
                 "checkConsentStatus",
                 "setConsentStatusNonP",
                 "setConsentStatusP"};
  sdk.messages = {"ReceiveFromAndroid",        "PayItemFromAndroid",
                  "PayedItemFromAndroid",      AndroidRecMsg::AdmobFullOpened,
                  AndroidRecMsg::NotAdmobFull, AndroidRecMsg::AdmobReward};
  return sdk;
}

std::string InstallDeviceServices(const DeviceServicesChoice& choice) {
  if (choice.services == "editor") {
    // Also removes a simulator that an earlier choice in this process installed.
    platform::java::Java::Uninstall();
    platform::Application::SetPlatform(platform::RuntimePlatform::Editor);
    platform::LogInfo("device services: editor bypass (no Java calls, grants at once)");
    return {};
  }
  // Both checks come before any change, so a mistyped choice returns its error with the platform
  // and the installed services as they were. The editor branch returns earlier and never looks at
  // the policy.
  if (choice.services != "simulator") return "unknown --services: " + choice.services;
  const auto policy = platform::java::ParseServicesPolicy(choice.policy);
  if (!policy) return "unknown --services-policy: " + choice.policy + " (grant|cancel|nofill|slow)";

  // An earlier editor choice in this process must not keep the game in bypass.
  platform::Application::SetPlatform(platform::RuntimePlatform::Desktop);
  platform::java::SimulatorOptions options;
  options.policy = *policy;
  options.inConsentArea = choice.inConsentArea;
  options.sdk = SimulatedSdkNames();
  options.receiverObject = build::kAndroidReceiverObject;
  // A function and not a copied text, so the package name is read when it is asked for and a later
  // change to it is seen.
  options.packageName = [] { return GameRk::packageName; };
  options.installedPackages = {build::kStorePackage};
  options.privacyPolicyUrl = build::kPrivacyPolicyUrl;
  options.termsOfUseUrl = build::kTermsOfUseUrl;
  options.drawOverlays = choice.drawOverlays;
  platform::java::InstallSimulator(std::move(options));
  platform::LogInfo(std::string("device services: simulator, policy ") + choice.policy);
  return {};
}

void UninstallDeviceServices() {
  // The platform set by InstallDeviceServices stays in force until the next choice sets it again.
  platform::java::Java::Uninstall();
}

platform::GameObject* CreateServicesObject() {
  auto* go = platform::GameObject::Create(build::kAndroidReceiverObject);
  go->AddComponent<AndroidRecMsg>();
  // Raised once the receiver is in place, so listeners can add components of their own to a ready
  // object without the gateway including their headers.
  GatewayEvents::ServicesObjectCreated()(*go);
  platform::KeepAlive(go);
  return go;
}

}  // namespace app

// The simulated SDK: store, adverts, game service, the legal pages' addresses
// and the consent library, under the class and message names the options
// bring (SimulatedSdk). Answers follow the policy (device_simulator.h).

#include "platform/java/simulator/device_simulator.h"
#include "platform/java/simulator/sim_objects.h"
#include "platform/log/log.h"

namespace platform::java {

void DeviceSimulator::DefineSdk() {
  // Handlers read the messages through options_ when they answer.
  const SimulatedSdk& sdk = options_.sdk;
  const std::string& adsClass = sdk.adsClass;
  const std::string& storeClass = sdk.storeClass;
  const std::string& gameServiceClass = sdk.gameServiceClass;
  const std::string& legalClass = sdk.legalPagesClass;
  const std::string& consentClass = sdk.consentClass;

  // --- Store -----------------------------------------------------------------------
  // kind: "consumable", "item" (stays owned) or "subscription".
  auto purchase = [this](const std::string& id, bool staysOwned) {
    const ServicesPolicy p = options_.policy;
    if (staysOwned && owned_.count(id)) {
      After(0.2, [this, id] {
        Cover("Store", "Already owned: " + id, 1.0,
              [this, id] { SendToGame(options_.sdk.ownedAgainMessage, id); });
      });
      return;
    }
    const double shown = p == ServicesPolicy::Slow ? 4.0 : p == ServicesPolicy::Cancel ? 1.0 : 1.2;
    After(0.2, [this, id, p, shown, staysOwned] {
      Cover("Store", (p == ServicesPolicy::Cancel ? "Purchase cancelled: " : "Buying ") + id, shown,
            [this, id, p, staysOwned] {
              if (p == ServicesPolicy::Cancel) return;
              if (staysOwned) owned_.insert(id);
              SendToGame(options_.sdk.purchasedMessage, id);
            });
    });
  };
  Define(storeClass, "payItem", sig::kStringToVoid,
         [purchase](const JavaObject&, const JavaArgs& a) {
           purchase(a[0].AsString(), false);
           return JavaResult::Void();
         });
  Define(storeClass, "payItemNoC", sig::kStringToVoid,
         [purchase](const JavaObject&, const JavaArgs& a) {
           purchase(a[0].AsString(), true);
           return JavaResult::Void();
         });
  Define(storeClass, "paySubItem", sig::kStringToVoid,
         [purchase](const JavaObject&, const JavaArgs& a) {
           purchase(a[0].AsString(), true);
           return JavaResult::Void();
         });

  // --- Interstitials, rewarded videos, banner, promotion screens ---------------------
  auto interstitial = [this](const std::string& kind) {
    switch (options_.policy) {
      case ServicesPolicy::NoFill:
        After(0.3, [this] {
          SendToGame(options_.sdk.adMessage, options_.sdk.noInterstitial);
          Toast("No advert available");
        });
        break;
      case ServicesPolicy::Slow:
        LogInfo("[device] interstitial request left unanswered");
        break;
      default:
        // The SDK reports the advert open; the advert then covers the game.
        After(0.3, [this, kind] {
          SendToGame(options_.sdk.adMessage, options_.sdk.interstitialOpened);
          After(0, [this, kind] { Cover("Advert", kind, 1.5, nullptr); });
        });
        break;
    }
    return JavaResult::Void();
  };
  Define(adsClass, "showInterstitialAd", sig::kVoid,
         [interstitial](const JavaObject&, const JavaArgs&) {
           return interstitial("interstitial with promotion");
         });
  Define(
      adsClass, "showInterstitialAdOnly", sig::kVoid,
      [interstitial](const JavaObject&, const JavaArgs&) { return interstitial("interstitial"); });

  Define(adsClass, "showRewardedVideoAd", sig::kVoid, [this](const JavaObject&, const JavaArgs&) {
    switch (options_.policy) {
      case ServicesPolicy::NoFill:
        After(0.2, [this] { Toast("No video available"); });
        break;
      case ServicesPolicy::Cancel:
        After(0.2, [this] {
          Cover("Rewarded video", "closed early", 1.0,
                [this] { Toast("Video closed early: no reward"); });
        });
        break;
      default: {
        const double length = options_.policy == ServicesPolicy::Slow ? 5.0 : 2.0;
        After(0.2, [this, length] {
          Cover("Rewarded video", "watch to the end for the reward", length,
                [this] { SendToGame(options_.sdk.adMessage, options_.sdk.rewardEarned); });
        });
        break;
      }
    }
    return JavaResult::Void();
  });
  auto available = [this](const JavaObject&, const JavaArgs&) {
    return JavaResult::Value(options_.policy != ServicesPolicy::NoFill);
  };
  Define(adsClass, "hasRewardAds", sig::kBool, available);
  Define(adsClass, "hasInterstitialAds", sig::kBool, available);
  Define(adsClass, "displayBanner", sig::kVoid, [this](const JavaObject&, const JavaArgs&) {
    bannerShown_ = options_.policy != ServicesPolicy::NoFill;
    return JavaResult::Void();
  });
  Define(adsClass, "hideBanner", sig::kVoid, [this](const JavaObject&, const JavaArgs&) {
    bannerShown_ = false;
    return JavaResult::Void();
  });
  auto screen = [this](std::string title) {
    return [this, title](const JavaObject&, const JavaArgs&) {
      After(0.1, [this, title] { Cover(title, "", 1.5, nullptr); });
      return JavaResult::Void();
    };
  };
  Define(adsClass, "showAdsRk", sig::kVoid, screen("More games"));
  Define(adsClass, "showAdsExitRk", sig::kVoid, screen("Exit offer"));
  Define(adsClass, "showConsentDialog", sig::kVoid, screen("Consent dialog"));

  // --- Game service ------------------------------------------------------------------
  Define(gameServiceClass, "submitScore", sig::kTwoStringsToVoid,
         [this](const JavaObject&, const JavaArgs& a) {
           Toast("Score " + a[1].AsString() + " submitted");
           return JavaResult::Void();
         });
  Define(gameServiceClass, "unlockAchievement", sig::kStringToVoid,
         [this](const JavaObject&, const JavaArgs& a) {
           Toast("Achievement unlocked: " + a[0].AsString());
           return JavaResult::Void();
         });
  Define(gameServiceClass, "showLeaderboard", sig::kVoid, screen("Leaderboard"));
  Define(gameServiceClass, "showAchievements", sig::kVoid, screen("Achievements"));

  // --- Legal pages -------------------------------------------------------------------
  Define(legalClass, "privacyPolicyUrl", sig::kStringField,
         [this](const JavaObject&, const JavaArgs&) {
           return JavaResult::Value(options_.privacyPolicyUrl);
         });
  Define(legalClass, "termsOfuseUrl", sig::kStringField,
         [this](const JavaObject&, const JavaArgs&) {
           return JavaResult::Value(options_.termsOfUseUrl);
         });

  // --- Consent library ---------------------------------------------------------------
  Define(consentClass, "<init>", sig::kVoid, [consentClass](const JavaObject&, const JavaArgs&) {
    return JavaResult::Value(MakeSimObject<SimObject>(consentClass));
  });
  Define(consentClass, "isLocationInEea", sig::kBoolField,
         [this](const JavaObject&, const JavaArgs&) {
           return JavaResult::Value(consent_.updated && consent_.inArea);
         });
  Define(
      consentClass, "bConsentUpdated", sig::kBoolField,
      [this](const JavaObject&, const JavaArgs&) { return JavaResult::Value(consent_.updated); });
  Define(consentClass, "checkConsentStatus", sig::kVoid,
         [this](const JavaObject&, const JavaArgs&) {
           if (consent_.checking || consent_.updated) return JavaResult::Void();
           consent_.checking = true;
           const double delay = options_.policy == ServicesPolicy::Slow ? 6.0 : 1.5;
           After(delay, [this] {
             consent_.checking = false;
             consent_.updated = true;
             consent_.inArea = options_.inConsentArea;
             LogInfo(std::string("[device] consent: ") +
                     (consent_.inArea ? "in the area" : "outside the area"));
           });
           return JavaResult::Void();
         });
  Define(consentClass, "setConsentStatusNonP", sig::kVoid,
         [this](const JavaObject&, const JavaArgs&) {
           consent_.nonPersonalised = true;
           return JavaResult::Void();
         });
  Define(consentClass, "setConsentStatusP", sig::kVoid, [this](const JavaObject&, const JavaArgs&) {
    consent_.nonPersonalised = false;
    return JavaResult::Void();
  });
}

}  // namespace platform::java

// The simulated SDK: store, adverts, game service, the legal pages' addresses
// and the consent library, under the class and message names the options
// bring (SimulatedSdk). Answers follow the policy (device_simulator.h).

#include "platform/java/simulator/device_simulator.h"
#include "platform/java/simulator/sim_objects.h"
#include "platform/log/log.h"

namespace platform::java {

// Binds each SDK name to a handler that returns at once and lets the outcome follow later through
// After, Cover and, where the game is to hear of it, SendToGame. What outlives a call sits in the
// simulator itself: owned_ for purchases, bannerShown_ for the banner and consent_ for the consent
// check. Most answers depend on options_.policy as it stands when the handler runs, not when it is
// registered.
void DeviceSimulator::DefineSdk() {
  // Handlers read the messages through options_ when they answer.
  const SimulatedSdk& sdk = options_.sdk;
  const SimulatedSdk::Store& store = sdk.store;
  const SimulatedSdk::Adverts& ads = sdk.ads;
  const SimulatedSdk::GameService& play = sdk.gameService;
  const SimulatedSdk::LegalPages& legal = sdk.legalPages;
  const SimulatedSdk::Consent& consent = sdk.consent;

  // --- Store -----------------------------------------------------------------------
  // kind: "consumable", "item" (stays owned) or "subscription".
  auto purchase = [this](const std::string& id, bool staysOwned) {
    // Copied once, so the wording, the duration and the outcome of one purchase agree even if the
    // policy changes while it is on screen.
    const ServicesPolicy p = options_.policy;
    // Ownership is tested before the policy, so an owned id gets the ownedAgain message even under
    // Cancel. Consumables skip the test and can be bought repeatedly.
    if (staysOwned && owned_.count(id)) {
      After(0.2, [this, id] {
        Cover("Store", "Already owned: " + id, 1.0,
              [this, id] { SendToGame(options_.sdk.messages.ownedAgain, id); });
      });
      return;
    }
    // With the 0.2 second lead, a Slow purchase ends after about 4.2 seconds and an ordinary one
    // after about 1.4. NoFill concerns adverts only, so purchases still succeed under it.
    const double shown = p == ServicesPolicy::Slow ? 4.0 : p == ServicesPolicy::Cancel ? 1.0 : 1.2;
    After(0.2, [this, id, p, shown, staysOwned] {
      Cover("Store", (p == ServicesPolicy::Cancel ? "Purchase cancelled: " : "Buying ") + id, shown,
            [this, id, p, staysOwned] {
              // A cancelled purchase sends the game no message and leaves owned_ untouched, so the
              // same id can be tried again.
              if (p == ServicesPolicy::Cancel) return;
              // Recorded before the message goes out, so a repeat purchase made in response
              // already finds the id owned.
              if (staysOwned) owned_.insert(id);
              SendToGame(options_.sdk.messages.purchased, id);
            });
    });
  };
  Define(store.className, store.buy, sig::kStringToVoid,
         [purchase](const JavaObject&, const JavaArgs& a) {
           purchase(a[0].AsString(), false);
           return JavaResult::Void();
         });
  Define(store.className, store.buyToKeep, sig::kStringToVoid,
         [purchase](const JavaObject&, const JavaArgs& a) {
           purchase(a[0].AsString(), true);
           return JavaResult::Void();
         });
  // Subscriptions share owned_ with kept items: subscribing twice to one id reports it as already
  // owned the second time.
  Define(store.className, store.subscribe, sig::kStringToVoid,
         [purchase](const JavaObject&, const JavaArgs& a) {
           purchase(a[0].AsString(), true);
           return JavaResult::Void();
         });

  // --- Interstitials, rewarded videos, banner, promotion screens ---------------------
  auto interstitial = [this](const std::string& kind) {
    // Cancel has no case of its own here and behaves like the default: the advert opens.
    switch (options_.policy) {
      case ServicesPolicy::NoFill:
        After(0.3, [this] {
          SendToGame(options_.sdk.messages.adverts, options_.sdk.messages.noInterstitial);
          Toast("No advert available");
        });
        break;
      case ServicesPolicy::Slow:
        // Nothing is scheduled, so the game hears neither that an advert opened nor that there was
        // none.
        LogInfo("[device] interstitial request left unanswered");
        break;
      default:
        // The SDK reports the advert open; the advert then covers the game.
        After(0.3, [this, kind] {
          SendToGame(options_.sdk.messages.adverts, options_.sdk.messages.interstitialOpened);
          // No callback is passed, so the game is told of the opening but not of the closing.
          After(0, [this, kind] { Cover("Advert", kind, 1.5, nullptr); });
        });
        break;
    }
    return JavaResult::Void();
  };
  Define(ads.className, ads.interstitial, sig::kVoid,
         [interstitial](const JavaObject&, const JavaArgs&) {
           // The text only changes what the cover shows; both interstitial calls send the same
           // messages.
           return interstitial("interstitial with promotion");
         });
  Define(
      ads.className, ads.interstitialOnly, sig::kVoid,
      [interstitial](const JavaObject&, const JavaArgs&) { return interstitial("interstitial"); });

  Define(ads.className, ads.rewardedVideo, sig::kVoid, [this](const JavaObject&, const JavaArgs&) {
    switch (options_.policy) {
      case ServicesPolicy::NoFill:
        // Unlike an interstitial without fill, this sends the game no message; only the toast
        // shows it.
        After(0.2, [this] { Toast("No video available"); });
        break;
      case ServicesPolicy::Cancel:
        After(0.2, [this] {
          Cover("Rewarded video", "closed early", 1.0,
                [this] { Toast("Video closed early: no reward"); });
        });
        break;
      default: {
        // Slow still pays out here, only later: the reward comes after about 5.2 seconds instead
        // of 2.2.
        const double length = options_.policy == ServicesPolicy::Slow ? 5.0 : 2.0;
        After(0.2, [this, length] {
          Cover("Rewarded video", "watch to the end for the reward", length, [this] {
            // Sent from the cover's callback rather than when the video starts, so the reward
            // depends on the video running its length.
            SendToGame(options_.sdk.messages.adverts, options_.sdk.messages.rewardEarned);
          });
        });
        break;
      }
    }
    return JavaResult::Void();
  });
  // Serves both availability queries. Cancel and Slow still answer true, so the game can go on to
  // request an advert and meet those outcomes.
  auto available = [this](const JavaObject&, const JavaArgs&) {
    return JavaResult::Value(options_.policy != ServicesPolicy::NoFill);
  };
  Define(ads.className, ads.hasRewardedVideo, sig::kBool, available);
  Define(ads.className, ads.hasInterstitial, sig::kBool, available);
  Define(ads.className, ads.showBanner, sig::kVoid, [this](const JavaObject&, const JavaArgs&) {
    // Under NoFill a show request also clears a banner that was already up.
    bannerShown_ = options_.policy != ServicesPolicy::NoFill;
    return JavaResult::Void();
  });
  Define(ads.className, ads.hideBanner, sig::kVoid, [this](const JavaObject&, const JavaArgs&) {
    bannerShown_ = false;
    return JavaResult::Void();
  });
  // Builds a handler that keeps its own copy of the title, since it runs long after this function
  // has returned. These screens ignore the policy and report nothing back; the game service below
  // uses them too.
  auto screen = [this](std::string title) {
    return [this, title](const JavaObject&, const JavaArgs&) {
      After(0.1, [this, title] { Cover(title, "", 1.5, nullptr); });
      return JavaResult::Void();
    };
  };
  Define(ads.className, ads.moreGames, sig::kVoid, screen("More games"));
  Define(ads.className, ads.exitOffer, sig::kVoid, screen("Exit offer"));
  Define(ads.className, ads.consentDialog, sig::kVoid, screen("Consent dialog"));

  // --- Game service ------------------------------------------------------------------
  Define(play.className, play.submitScore, sig::kTwoStringsToVoid,
         [this](const JavaObject&, const JavaArgs& a) {
           // The score is the second argument; the first is not used, and nothing is stored.
           Toast("Score " + a[1].AsString() + " submitted");
           return JavaResult::Void();
         });
  Define(play.className, play.unlockAchievement, sig::kStringToVoid,
         [this](const JavaObject&, const JavaArgs& a) {
           Toast("Achievement unlocked: " + a[0].AsString());
           return JavaResult::Void();
         });
  Define(play.className, play.leaderboard, sig::kVoid, screen("Leaderboard"));
  Define(play.className, play.achievements, sig::kVoid, screen("Achievements"));

  // --- Legal pages -------------------------------------------------------------------
  Define(legal.className, legal.privacyPolicyUrl, sig::kStringField,
         [this](const JavaObject&, const JavaArgs&) {
           // Read from the options at each access, so a changed address shows up without
           // registering again.
           return JavaResult::Value(options_.privacyPolicyUrl);
         });
  Define(legal.className, legal.termsOfUseUrl, sig::kStringField,
         [this](const JavaObject&, const JavaArgs&) {
           return JavaResult::Value(options_.termsOfUseUrl);
         });

  // --- Consent library ---------------------------------------------------------------
  Define(consent.className, "<init>", sig::kVoid,
         [className = consent.className](const JavaObject&, const JavaArgs&) {
           // The object carries no consent state. The handlers below ignore which instance they
           // are called on and share consent_, so a second instance sees the same answers.
           return JavaResult::Value(MakeSimObject<SimObject>(className));
         });
  Define(consent.className, consent.inArea, sig::kBoolField,
         [this](const JavaObject&, const JavaArgs&) {
           // False until the check has finished, whatever the area, so false means "outside" only
           // once the updated field reads true.
           return JavaResult::Value(consent_.updated && consent_.inArea);
         });
  Define(
      consent.className, consent.updated, sig::kBoolField,
      [this](const JavaObject&, const JavaArgs&) { return JavaResult::Value(consent_.updated); });
  Define(consent.className, consent.check, sig::kVoid, [this](const JavaObject&, const JavaArgs&) {
    // A call during a running check, or after a finished one, does nothing: calling again one
    // second into the 1.5 second delay neither restarts it nor queues another.
    if (consent_.checking || consent_.updated) return JavaResult::Void();
    consent_.checking = true;
    const double delay = options_.policy == ServicesPolicy::Slow ? 6.0 : 1.5;
    After(delay, [this] {
      consent_.checking = false;
      consent_.updated = true;
      // The option is read when the check ends, not when it was requested.
      consent_.inArea = options_.inConsentArea;
      LogInfo(std::string("[device] consent: ") +
              (consent_.inArea ? "in the area" : "outside the area"));
    });
    return JavaResult::Void();
  });
  Define(consent.className, consent.setNonPersonalised, sig::kVoid,
         [this](const JavaObject&, const JavaArgs&) {
           // Only records the choice, whether or not a check has run; the last of the two setters
           // called wins, and the advert handlers above do not consult it.
           consent_.nonPersonalised = true;
           return JavaResult::Void();
         });
  Define(consent.className, consent.setPersonalised, sig::kVoid,
         [this](const JavaObject&, const JavaArgs&) {
           consent_.nonPersonalised = false;
           return JavaResult::Void();
         });
}

}  // namespace platform::java

// The gateway, the advert scheduler and consent over the real JNI bridge,
// against the Java stand-ins: each flow from the game's call through Java and
// back through the message channel.

#include <gtest/gtest.h>

#include "ads/ads_manager.h"
#include "ads/consent_admob.h"
#include "ads/consent_ui.h"
#include "app/build_settings.h"
#include "bike/catalogue/game_imp.h"
#include "gateway/services_fixture.h"
#include "jni_fixture.h"
#include "platform/ui/canvas.h"

namespace {

using app::GameManager;
using platform::Engine;
using redline_test::CallStandIn;
using redline_test::InstallJniBridge;
using redline_test::ServicesWorld;
using redline_test::SetStandIn;
using redline_test::StandInCalls;
using Lines = std::vector<std::string>;

// The world with the bike variant's handler and the JNI bridge.
struct JniWorld : ServicesWorld {
  bike::GameImp imp;
  JniWorld() {
    InstallJniBridge();
    // The base constructor has already made the recording game the handler; this puts the bike
    // variant's in its place. `game` stays at hand for a test that wants to switch back to
    // recording.
    app::GameInterface::SetInterface(&imp);
    CreateServices();
  }
};

TEST(JniJourney, PurchaseFromOpenPayToTheGrant) {
  struct Case {
    bool consume;
    const char* answer;
    const char* javaCall;
    int grants;
  } cases[] = {
      {true, "grant", "payItem(tm.supergift)", 1},
      {false, "grant", "payItemNoC(tm.supergift)", 1},
      {true, "owned", "payItem(tm.supergift)", 1},  // already paid: Payed grants as Pay
      {true, "cancel", "payItem(tm.supergift)", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.javaCall) + " " + c.answer);
    JniWorld world;
    SetStandIn("purchase", c.answer);
    int grants = 0;
    GameManager::OpenPay(
        "tm.supergift", [&] { ++grants; }, c.consume);
    // The Java method is called inside OpenPay itself, and `consume` picks between payItem and
    // payItemNoC. Only the answer travels as a message.
    EXPECT_EQ(StandInCalls(), Lines{c.javaCall});
    EXPECT_EQ(grants, 0);  // the answer arrives with the next frame
    Engine::Get().RunFrames(2);
    EXPECT_EQ(grants, c.grants);
    // Running the continuation also clears it. After a cancel nothing ran, so payAction still
    // holds it: grants 0 goes with a filled payAction, grants 1 with an empty one.
    EXPECT_EQ(static_cast<bool>(app::GameInterface::payAction), c.grants == 0);
    EXPECT_TRUE(world.Logged("OpenPay:tm.supergift"));
  }
}

TEST(JniJourney, SubscriptionAndRestoredItemsReachTheHandler) {
  JniWorld world;
  int grants = 0;
  GameManager::OpenPaySub("tm.vipclub", [&] { ++grants; });
  Engine::Get().RunFrames(1);
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(StandInCalls(), Lines{"paySubItem(tm.vipclub)"});

  // A restored item grants without any continuation.
  app::GameInterface::SetInterface(&world.game);
  // The restore starts on the Java side with no purchase open. The subscription above was granted
  // through `imp`, so the recorder holds the Owed call alone.
  CallStandIn("rk.rksdk.IabManager", "restore", "(Ljava/lang/String;)V", {"tm.vipclub"});
  Engine::Get().RunFrames(1);
  EXPECT_EQ(world.game.calls, Lines{"Owed(tm.vipclub)"});
}

TEST(JniJourney, RewardedAdvertFromRequestToPayOut) {
  JniWorld world;
  int paid = 0;
  ads::AdsManager::ShowRewardAds([&] { ++paid; }, -1);
  EXPECT_EQ(StandInCalls(), Lines{"showRewardedVideoAd()"});
  Engine::Get().RunFrames(1);
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(static_cast<bool>(app::GameInterface::rewardAction));

  // Closed early: no message, the continuation waits for the next request.
  SetStandIn("rewarded", "closed");
  ads::AdsManager::ShowRewardAds([&] { ++paid; }, -1);
  // Several frames rather than one, so that a late pay-out would show. The total staying at 1 also
  // proves that the first continuation was not run again.
  Engine::Get().RunFrames(5);
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(static_cast<bool>(app::GameInterface::rewardAction));
}

TEST(JniJourney, InterstitialContinuationRunsOnceWhateverTheSdkAnswers) {
  // "open" and "nofill" are answers, and the continuation runs with the next frame. "silent" and
  // "throw" bring none, so a timeout has to run it: at 60 frames a second, 118 to 122 frames
  // bracket two seconds, with a little room for rounding in the clock.
  struct Case {
    const char* answer;
    int quietFrames;  // frames after the request with the continuation still waiting
    int byFrame;      // it has run by then
  } cases[] = {{"open", 0, 1}, {"nofill", 0, 1}, {"silent", 118, 122}, {"throw", 118, 122}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    JniWorld world;
    SetStandIn("interstitial", c.answer);
    int ran = 0;
    GameManager::GameOver([&] { ++ran; });
    EXPECT_EQ(StandInCalls(), Lines{"showInterstitialAdOnly()"});
    // With quietFrames at 0 no frame runs, and the check then shows that the continuation was not
    // called from inside GameOver.
    Engine::Get().RunFrames(c.quietFrames);
    EXPECT_EQ(ran, 0);
    Engine::Get().RunFrames(c.byFrame - c.quietFrames);
    EXPECT_EQ(ran, 1);
    // 200 frames are longer than a second wait of about 120, so a timer left running after an
    // answer would show up as a second call.
    Engine::Get().RunFrames(200);
    EXPECT_EQ(ran, 1);
    if (std::string(c.answer) == "throw") {
      EXPECT_EQ(world.LoggedContaining("advert SDK not ready"), 1);
    }
  }
}

TEST(JniJourney, ScoreAndAchievementsReachTheGameService) {
  JniWorld world;
  GameManager::submitScore(app::build::kLeadHighestScore, 12345);
  GameManager::unlockAchievement(app::build::kAchPrimary);
  GameManager::ShowLeaderboardsRequested();
  // Whole lists are compared, so the order of the calls and the absence of others are checked too.
  // The extra parentheses are needed because the macro would split its arguments at the commas
  // inside the braces.
  EXPECT_EQ(StandInCalls(),
            (Lines{std::string("submitScore(") + app::build::kLeadHighestScore + ",12345)",
                   std::string("unlockAchievement(") + app::build::kAchPrimary + ")",
                   "showLeaderboard()"}));
}

TEST(JniJourney, StorePageThroughTheStoreAppOrAsALink) {
  JniWorld world;
  GameManager::SetPackage(app::build::kBikePackageName);
  const std::string link = std::string("market://details?id=") + app::build::kBikePackageName;

  // This makes the launch-intent query succeed for the store application, which sends RateGame to
  // startActivity instead of the URL opener.
  CallStandIn("android.app.Activity", "setInstalled", "(Ljava/lang/String;Z)V",
              {"com.android.vending", true});
  GameManager::RateGame();
  EXPECT_EQ(StandInCalls(), (Lines{"getLaunchIntentForPackage(com.android.vending)",
                                   "startActivity(Intent(action=android.intent.action.VIEW, "
                                   "package=com.android.vending, data=" +
                                       link + "))"}));
  EXPECT_TRUE(world.opened.empty());

  // Not installed: the store application is asked for and the link opened.
  CallStandIn("redline.standin.StandIns", "reset", "()V");
  GameManager::RateGame();
  EXPECT_EQ(StandInCalls(), Lines{"getLaunchIntentForPackage(com.android.vending)"});
  EXPECT_EQ(world.opened, Lines{link});

  // The query throws: logged, and the link again.
  SetStandIn("packageManager", "throw");
  // Emptied so that the next comparison sees one link. OpenDownload builds it from its own
  // argument and not from the package set above.
  world.opened.clear();
  GameManager::OpenDownload("com.other.game");
  EXPECT_EQ(world.opened, Lines{"market://details?id=com.other.game"});
  EXPECT_TRUE(world.Logged("exceptionjava.lang.SecurityException: package query refused"));
}

TEST(JniJourney, ShareSheetIntent) {
  JniWorld world;
  GameManager::SetPackage(app::build::kBikePackageName);
  // The outer chooser intent carries the title and wraps the SEND intent. The new-task flag, the
  // subject and the text all sit on the inner one.
  GameManager::ShareOther();
  EXPECT_EQ(
      StandInCalls(),
      Lines{std::string("startActivity(Intent(action=android.intent.action.CHOOSER, "
                        "title=Share Games, target=Intent(action=android.intent.action.SEND, "
                        "type=text/plain, flags=0x10000000, android.intent.extra.SUBJECT=Redline, "
                        "android.intent.extra.TEXT=Redline Great Game. Download Url "
                        "https://play.google.com/store/apps/details?id=") +
            app::build::kBikePackageName + ")))"});
}

TEST(JniJourney, PrivacyAndTermsPagesFromTheSdkAddresses) {
  JniWorld world;
  GameManager::OpenPrivateURL();
  GameManager::OpenTermsOfUse();
  EXPECT_EQ(world.opened,
            (Lines{"https://standin.example/privacy", "https://standin.example/terms"}));
  // Once the consent class has reported true, the privacy entry opens the consent dialog instead
  // of the page. The list of opened addresses therefore stays at two. No frame is needed in
  // between.
  CallStandIn("com.admob.eu.consent.AdMobEUConsent", "report", "(Z)V", {true});
  GameManager::OpenPrivateURL();
  EXPECT_EQ(world.opened.size(), 2u);
  EXPECT_EQ(StandInCalls().back(), "showConsentDialog()");
}

TEST(JniJourney, ConsentFirstStartInsideTheArea) {
  JniWorld world;
  auto* canvas = platform::GameObject::Create("Canvas");
  canvas->AddComponent<platform::Canvas>();
  ads::ConsentUI* ui = ads::BuildConsentDialog(canvas);
  platform::GameObject::Create("Consent")->AddComponent<ads::ConsentAdmob>();
  // Adding the component is enough to create the Java object and start the status check; no frame
  // has run since.
  EXPECT_EQ(StandInCalls(), (Lines{"new AdMobEUConsent()", "checkConsentStatus()"}));
  // Without a report the dialog stays hidden however long the wait, here five seconds of virtual
  // time.
  Engine::Get().RunSeconds(5);
  EXPECT_FALSE(ui->consentObj->activeSelf());
  CallStandIn("com.admob.eu.consent.AdMobEUConsent", "report", "(Z)V", {true});
  Engine::Get().RunSeconds(2.1);
  EXPECT_TRUE(ui->consentObj->activeSelf());
  EXPECT_FALSE(ui->closeObj->activeSelf());
  // A refusal goes two ways: to the Java consent class and into the preferences, where both flags
  // are stored as the text "true" and not as numbers.
  ui->ConsentNo();
  EXPECT_EQ(StandInCalls().back(), "setConsentStatusNonP()");
  EXPECT_EQ(platform::Prefs::GetString("mShowNonPersonalizedAdRequestsStr"), "true");
  EXPECT_EQ(platform::Prefs::GetString("isLocationInEeaStr"), "true");
}

}  // namespace

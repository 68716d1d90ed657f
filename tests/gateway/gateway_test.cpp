// The service gateway: bypass mode, the life-cycle moments, purchases, the
// game service and the store, share and legal pages, through the simulator.

#include <gtest/gtest.h>

#include "ads/ads_from_resume.h"
#include "app/build_settings.h"
#include "app/gateway/game_rk.h"
#include "app/gateway/u3d_call.h"
#include "gateway/services_fixture.h"

namespace {

using app::GameManager;
using app::GameRk;
using app::GameStateRk;
using platform::java::DeviceSimulator;
using redline_test::ServicesWorld;

// Drives the GameManager operations and checks what they leave behind: the Java calls recorded by
// the device simulator, the log and screen log, the opened links and the granted items. Describe
// turns the recorded calls into text, so a whole sequence can be compared in order. Answers from
// adverts and the store come later, when RunLoopSeconds lets simulated time pass; in bypass mode a
// purchase is granted inside the call. Game state, the resume advert flag and the pending purchase
// are static, so several tests set them before they measure.
std::vector<std::string> Describe(const std::vector<platform::java::SimulatedCall>& calls) {
  std::vector<std::string> out;
  for (const auto& c : calls) out.push_back(c.Describe());
  return out;
}

TEST(GatewayBypass, PurchasesGrantAtOnceAndNothingReachesJava) {
  ServicesWorld world;
  // Installed although bypass must not use it: its empty list of calls is the proof that nothing
  // went to Java.
  DeviceSimulator* sim = world.InstallSimulator();
  GameManager::SetTestMode(true);
  world.CreateServices();

  int ran = 0;
  GameManager::OpenPay(
      "tm.supergift", [&] { ++ran; }, true);
  GameManager::OpenPaySub("tm.vipclub", [&] { ++ran; });
  // Both have run before any frame or simulated second has passed, so the grant happened inside
  // the calls.
  EXPECT_EQ(ran, 2);
  EXPECT_EQ(world.game.calls, (std::vector<std::string>{"Pay(tm.supergift)", "Pay(tm.vipclub)"}));
  EXPECT_TRUE(world.Logged("OpenPay:tm.supergift"));
  EXPECT_TRUE(world.Logged("OpenPay:tm.vipclub"));

  // Every other operation stays off the Java side too.
  GameManager::submitScore("board", 12345);
  GameManager::unlockAchievement("ach");
  GameManager::ShowLeaderboardsRequested();
  GameManager::RateGame();
  GameManager::ShareOther();
  GameManager::OpenDownload("com.other");
  GameManager::OpenPrivateURL();
  GameManager::OpenTermsOfUse();
  // gtest evaluates the streamed text only when the check fails; the list then has an entry, so
  // front() is never called on an empty one.
  EXPECT_TRUE(sim->calls().empty()) << sim->calls().front().Describe();
  EXPECT_TRUE(world.Logged("submitScore:12345"));
  EXPECT_TRUE(world.ScreenLogged("OpenPrivateURL"));
  EXPECT_TRUE(world.ScreenLogged("OpenTermsOfUse"));
  // Bypass also holds back the two pages, which are logged on the screen instead of opened.
  EXPECT_TRUE(world.opened.empty());
}

TEST(GatewayBypass, EditorModeIsBypassWithoutABridge) {
  ServicesWorld world;
  app::DeviceServicesChoice choice;
  choice.services = "editor";
  // The result is an error text; empty means the choice was accepted.
  ASSERT_EQ(app::InstallDeviceServices(choice), "");
  EXPECT_TRUE(GameManager::IsBypass());
  EXPECT_EQ(platform::java::Java::bridge(), nullptr);
  int ran = 0;
  GameManager::OpenPay(
      "vespa", [&] { ++ran; }, true);
  // There is no bridge the purchase could go through, so the continuation can run only because
  // bypass grants it directly.
  EXPECT_EQ(ran, 1);
}

// The editor's bypass belongs to the run that chose it.
TEST(GatewayBypass, TheSimulatorChosenAfterTheEditorReachesJavaAgain) {
  ServicesWorld world;
  app::DeviceServicesChoice editor;
  editor.services = "editor";
  ASSERT_EQ(app::InstallDeviceServices(editor), "");
  ASSERT_TRUE(GameManager::IsBypass());
  // Choosing the simulator has to undo the bypass itself; nothing else in the test switches it
  // off.
  DeviceSimulator* sim = world.InstallSimulator();
  EXPECT_FALSE(GameManager::IsBypass());
  GameManager::OpenPay("tm.supergift", nullptr, true);
  EXPECT_FALSE(sim->calls().empty()) << "the purchase went to the Java side";
}

TEST(GatewayBypass, PauseSetsTheStateAndDoesNothingElse) {
  ServicesWorld world;
  DeviceSimulator* sim = world.InstallSimulator();
  GameManager::SetTestMode(true);
  // The check below compares the whole log, so lines from the set-up must not be in it.
  world.log.clear();
  GameManager::GamePause(nullptr);
  EXPECT_EQ(GameRk::gameState, GameStateRk::PAUSE);
  EXPECT_EQ(world.log, (std::vector<std::string>{"Rk++GamePause"}));
  EXPECT_TRUE(world.screenLog.empty());
  EXPECT_TRUE(sim->calls().empty());
}

TEST(GatewayLifeCycle, EachMomentSetsItsStateLogsAndAsksForItsInterstitial) {
  struct Case {
    // Plain function pointers let one loop run the six moments. GameStart takes no continuation
    // and is checked after the loop.
    void (*op)(app::Action);
    GameStateRk state;
    const char* line;
  } cases[] = {
      {GameManager::LoadGame, GameStateRk::GAMEPLAY, "Rk++LoadGame"},
      {GameManager::GamePause, GameStateRk::PAUSE, "Rk++GamePause"},
      {GameManager::GameOver, GameStateRk::GAMEOVER, "Rk++GameOver"},
      {GameManager::BackMenu, GameStateRk::MENU, "Rk++ExitMenu"},
      {GameManager::ExitGame, GameStateRk::EXIT, "Rk++ExitGame"},
      {GameManager::MoreGame, GameStateRk::MORE, "Rk++MoreGame"},
  };
  ServicesWorld world;
  DeviceSimulator* sim = world.InstallSimulator(platform::java::ServicesPolicy::NoFill);
  world.CreateServices();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    sim->ClearCalls();
    // Reset so that a moment that fails to set its state is not covered by the one before.
    GameRk::gameState = GameStateRk::NONE;
    // The continuation holds a reference to it, so the answer must arrive, through RunLoopSeconds
    // below, before this turn of the loop ends.
    int ran = 0;
    c.op([&] { ++ran; });
    EXPECT_EQ(GameRk::gameState, c.state);
    EXPECT_TRUE(world.Logged(c.line));
    // Every life-cycle interstitial leaves out the SDK's promotional one.
    EXPECT_EQ(Describe(sim->calls()),
              (std::vector<std::string>{"rk.rksdk.AdsManager.showInterstitialAdOnly()"}));
    EXPECT_EQ(ran, 0);  // waits for the advert's answer
    sim->RunLoopSeconds(0.5);
    // No advert was available, yet the continuation runs: the game goes on without one.
    EXPECT_EQ(ran, 1);
  }
  GameManager::GameStart();
  EXPECT_EQ(GameRk::gameState, GameStateRk::MENU);
  EXPECT_TRUE(world.Logged("Rk++GameStart"));
}

TEST(GatewayPurchases, ConsumeFlagChoosesTheStoreCallAndTheResumeAdvertIsSwitchedOff) {
  struct Case {
    bool sub;
    // Not read for the subscription row, because OpenPaySub takes no such flag.
    bool consume;
    const char* call;
  } cases[] = {
      {false, true, "rk.rksdk.IabManager.payItem(tm.supergift)"},
      {false, false, "rk.rksdk.IabManager.payItemNoC(tm.supergift)"},
      {true, false, "rk.rksdk.IabManager.paySubItem(tm.supergift)"},
  };
  ServicesWorld world;
  DeviceSimulator* sim = world.InstallSimulator(platform::java::ServicesPolicy::Cancel);
  world.CreateServices();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    sim->ClearCalls();
    // Set again for each case, since the purchase before has switched it off and the check would
    // pass by itself.
    ads::AdsFromResume::bShowAdsFromResume = true;
    world.log.clear();
    if (c.sub)
      GameManager::OpenPaySub("tm.supergift", [] {});
    else
      GameManager::OpenPay(
          "tm.supergift", [] {}, c.consume);
    EXPECT_EQ(Describe(sim->calls()), (std::vector<std::string>{c.call}));
    EXPECT_FALSE(ads::AdsFromResume::bShowAdsFromResume);
    EXPECT_TRUE(world.Logged("OpenPay:tm.supergift"));
    // A cancelled purchase sends nothing: the continuation stays pending.
    sim->RunLoopSeconds(3);
    EXPECT_TRUE(static_cast<bool>(app::GameInterface::payAction));
  }
  EXPECT_TRUE(world.game.calls.empty());
}

TEST(GatewayGameService, ScoreTravelsAsPlainDecimalText) {
  ServicesWorld world;
  DeviceSimulator* sim = world.InstallSimulator();
  GameManager::submitScore(app::build::kLeadHighestScore, 12345);
  GameManager::unlockAchievement(app::build::kAchElite);
  GameManager::ShowAchievementsRequested();
  // Arguments are compared as text: 12345 must arrive as those five digits, without separators or
  // a fraction.
  EXPECT_EQ(Describe(sim->calls()),
            (std::vector<std::string>{std::string("rk.rksdk.PlayGameManager.submitScore(") +
                                          app::build::kLeadHighestScore + ", 12345)",
                                      std::string("rk.rksdk.PlayGameManager.unlockAchievement(") +
                                          app::build::kAchElite + ")",
                                      "rk.rksdk.PlayGameManager.showAchievements()"}));
  EXPECT_FALSE(ads::AdsFromResume::bShowAdsFromResume);
}

TEST(GatewayStorePage, StoreAppGetsTheDeepLinkElseTheLinkIsOpened) {
  ServicesWorld world;
  DeviceSimulator* sim = world.InstallSimulator();
  GameManager::SetPackage(app::build::kBikePackageName);
  const std::string link = std::string("market://details?id=") + app::build::kBikePackageName;

  GameManager::RateGame();
  // The order counts: the package manager is asked for the store first, and the intent is built
  // after it has answered with a launch intent.
  EXPECT_EQ(Describe(sim->calls()),
            (std::vector<std::string>{
                "redline.platform.GamePlayer.currentActivity()",
                "android.app.Activity.getPackageManager()",
                "android.content.pm.PackageManager.getLaunchIntentForPackage(com.android.vending)",
                "android.content.Intent.<init>()", "android.content.Intent.ACTION_VIEW()",
                "android.content.Intent.setAction(android.intent.action.VIEW)",
                "android.net.Uri.parse(" + link + ")",
                "android.content.Intent.setPackage(com.android.vending)",
                "android.content.Intent.setData(<object>)",
                "redline.platform.GamePlayer.currentActivity()",
                "android.app.Activity.startActivity(<object>)"}));
  EXPECT_EQ(world.opened, (std::vector<std::string>{link}));  // the simulated store page

  // Without the store application the same deep link goes to the URL opener.
  sim->SetInstalled(app::build::kStorePackage, false);
  sim->ClearCalls();
  world.opened.clear();
  GameManager::OpenDownload("com.other.game");
  EXPECT_EQ(world.opened, (std::vector<std::string>{"market://details?id=com.other.game"}));
  // opened gets the link either way, as the simulated store page fills it too; the absence of
  // startActivity tells the two routes apart.
  EXPECT_TRUE(sim->CallsOf("android.app.Activity", "startActivity").empty());

  // A package query that throws counts as "not installed".
  sim->SetInstalled(app::build::kStorePackage, true);
  sim->FailNext("android.content.pm.PackageManager", "getLaunchIntentForPackage",
                "java.lang.SecurityException: refused");
  world.opened.clear();
  EXPECT_FALSE(app::U3dCall::ChecakPacakge(app::build::kStorePackage));
  EXPECT_TRUE(world.Logged("exceptionjava.lang.SecurityException: refused"));
  // A prepared failure is used up by one call, so it is armed again for RateGame, which makes its
  // own package query.
  sim->FailNext("android.content.pm.PackageManager", "getLaunchIntentForPackage", "x");
  GameManager::RateGame();
  EXPECT_EQ(world.opened, (std::vector<std::string>{link}));
}

TEST(GatewayShare, ShareSheetCarriesTitleTextAndChooser) {
  ServicesWorld world;
  DeviceSimulator* sim = world.InstallSimulator();
  GameManager::SetPackage("com.redline.moto");
  GameManager::ShareOther();
  // Kept in the order of the calls: the subject is put first, then the text, each as a key and a
  // value.
  const auto extras = sim->CallsOf("android.content.Intent", "putExtra");
  ASSERT_EQ(extras.size(), 2u);
  EXPECT_EQ(extras[0].args, (std::vector<std::string>{"android.intent.extra.SUBJECT", "Redline"}));
  EXPECT_EQ(extras[1].args, (std::vector<std::string>{
                                "android.intent.extra.TEXT",
                                "Redline Great Game. Download Url "
                                "https://play.google.com/store/apps/details?id=com.redline.moto"}));
  EXPECT_EQ(sim->CallsOf("android.content.Intent", "setType")[0].args[0], "text/plain");
  // Numbers are recorded in decimal, so the flag is compared as 268435456.
  EXPECT_EQ(sim->CallsOf("android.content.Intent", "setFlags")[0].args[0],
            std::to_string(0x10000000));
  EXPECT_EQ(sim->CallsOf("android.content.Intent", "createChooser")[0].args[1], "Share Games");
  EXPECT_EQ(sim->CallsOf("android.app.Activity", "startActivity").size(), 1u);
  EXPECT_FALSE(ads::AdsFromResume::bShowAdsFromResume);
}

TEST(GatewayLegalPages, PrivacyOpensTheConsentDialogInsideTheAreaElseThePage) {
  ServicesWorld world;
  DeviceSimulator* sim = world.InstallSimulator();
  GameManager::OpenPrivateURL();
  GameManager::OpenTermsOfUse();
  EXPECT_EQ(world.opened,
            (std::vector<std::string>{app::build::kPrivacyPolicyUrl, app::build::kTermsOfUseUrl}));
  EXPECT_TRUE(sim->CallsOf("rk.rksdk.AdsManager", "showConsentDialog").empty());

  // Once these two are set, the same call that opened the page above shows the dialog and opens
  // nothing.
  sim->consent().updated = true;
  sim->consent().inArea = true;
  world.opened.clear();
  GameManager::OpenPrivateURL();
  EXPECT_TRUE(world.opened.empty());
  EXPECT_EQ(sim->CallsOf("rk.rksdk.AdsManager", "showConsentDialog").size(), 1u);
}

TEST(GatewayFailures, AFailingJavaCallEndsTheOperationWithAnErrorAndTheGameGoesOn) {
  ServicesWorld world;
  DeviceSimulator* sim = world.InstallSimulator();
  world.CreateServices();
  sim->FailNext("rk.rksdk.IabManager", "payItem", "java.lang.IllegalStateException: no store");
  GameManager::OpenPay(
      "vespa", [] {}, true);
  // The Java exception stops at the gateway: OpenPay returns normally and leaves one log line with
  // its text.
  EXPECT_EQ(world.LoggedContaining("java.lang.IllegalStateException: no store"), 1);
  sim->FailNext("android.content.Intent", "createChooser", "java.lang.RuntimeException: gone");
  GameManager::ShareOther();
  // createChooser fails before the sheet is started, so the remaining step is skipped.
  EXPECT_TRUE(sim->CallsOf("android.app.Activity", "startActivity").empty());
  EXPECT_EQ(world.LoggedContaining("java.lang.RuntimeException: gone"), 1);
  // The next purchase goes through as usual.
  int ran = 0;
  GameManager::OpenPay(
      "vespa", [&] { ++ran; }, true);
  sim->RunLoopSeconds(3);
  // The failed purchase had an empty continuation, so this 1 comes from the second purchase alone.
  EXPECT_EQ(ran, 1);
}

}  // namespace

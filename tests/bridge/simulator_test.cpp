// The device-services simulator: its policies, the device screens that cover
// the game, and its checks of what the game asks for.

#include <gtest/gtest.h>

#include <cstdint>

#include "ads/ads_manager.h"
#include "app/build_settings.h"
#include "app/gateway/device_services.h"
#include "app/gateway/game_manager.h"
#include "app/gateway/u3d_call.h"
#include "gateway/services_fixture.h"
#include "platform/render/ui_draw_list.h"
#include "platform/time/time.h"

namespace {

using platform::Engine;
using platform::java::DeviceSimulator;
using platform::java::Java;
using platform::java::ServicesPolicy;
using redline_test::ServicesWorld;

// Counts game frames and application pause hooks.
class Watcher : public platform::Component {
 public:
  // Sampled before and after a simulator step, so a test can tell whether that step ran a game
  // frame.
  int frames = 0;
  // Kept in order of arrival, so a test can check that one pause was followed by one resume, with
  // nothing extra.
  std::vector<bool> pauses;
  void OnFrame() override { ++frames; }
  void OnAppPause(bool paused) override { pauses.push_back(paused); }
};

Watcher* AddWatcher() {
  return platform::GameObject::Create("Watcher")->AddComponent<Watcher>();
}

// Names must survive a round trip through the name and parse functions, and parsing is
// case-sensitive: "Grant" yields no policy although "grant" is valid. A bad launch choice comes
// back from InstallDeviceServices as message text, which is compared word for word.
TEST(Simulator, PolicyNamesParse) {
  for (auto p : {ServicesPolicy::Grant, ServicesPolicy::Cancel, ServicesPolicy::NoFill,
                 ServicesPolicy::Slow})
    EXPECT_EQ(platform::java::ParseServicesPolicy(platform::java::ServicesPolicyName(p)), p);
  EXPECT_EQ(platform::java::ParseServicesPolicy("Grant"), std::nullopt);
  app::DeviceServicesChoice bad;
  bad.policy = "sometimes";
  EXPECT_EQ(app::InstallDeviceServices(bad),
            "unknown --services-policy: sometimes (grant|cancel|nofill|slow)");
  // Clears the bad policy first, so the message that follows can come only from the unknown
  // services name.
  bad = {};
  bad.services = "phone";
  EXPECT_EQ(app::InstallDeviceServices(bad), "unknown --services: phone");
}

// Steps the loop by hand for 480 steps instead of running a span of seconds, because the watcher's
// frame count has to be compared around each single step.
TEST(Simulator, PurchaseCoversTheGameThenGrantsOrCancels) {
  struct Case {
    ServicesPolicy policy;
    std::vector<std::string> granted;
  } cases[] = {{ServicesPolicy::Grant, {"Pay(frodx)"}},
               {ServicesPolicy::Slow, {"Pay(frodx)"}},
               {ServicesPolicy::Cancel, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(platform::java::ServicesPolicyName(c.policy));
    ServicesWorld world;
    DeviceSimulator* sim = world.InstallSimulator(c.policy);
    world.CreateServices();
    Watcher* watcher = AddWatcher();
    int ran = 0;
    app::GameManager::OpenPay(
        "frodx", [&] { ++ran; }, true);
    // The count starts at -1 and becomes 0 at the first covered step. A dialog that never opened
    // would leave it at -1 and satisfy the upper bound below, so coveredLoops has to be checked as
    // well.
    int framesWhileCovered = -1, coveredLoops = 0;
    for (int i = 0; i < 60 * 8; ++i) {
      // Read before the step, while covering() is asked after it. The step that opens the dialog
      // may therefore have run a frame already, which is why one frame is tolerated below.
      const int before = watcher->frames;
      sim->LoopStep();
      if (sim->covering()) {
        ++coveredLoops;
        if (framesWhileCovered < 0) framesWhileCovered = 0;
        framesWhileCovered += watcher->frames - before;
      }
    }
    EXPECT_GT(coveredLoops, 30);
    // The paused game ran no frame behind the store dialog.
    EXPECT_LE(framesWhileCovered, 1);
    // The same pair is expected for all three policies: the game is resumed after a cancelled
    // purchase just as after a granted one.
    EXPECT_EQ(watcher->pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(world.game.calls, c.granted);
    // The continuation runs once per grant, so a cancelled purchase leaves it at 0.
    EXPECT_EQ(ran, static_cast<int>(c.granted.size()));
    // The world is still alive here, as it is destroyed at the end of the loop body. Shutting the
    // engine down now keeps this case's watcher out of the next one.
    Engine::Shutdown();
  }
}

TEST(Simulator, ItemsThatStayOwnedComeBackAsAlreadyPaid) {
  ServicesWorld world;
  DeviceSimulator* sim = world.InstallSimulator();
  world.CreateServices();
  app::GameManager::OpenPaySub("tm.vipclub", nullptr);
  // Three seconds let the store dialog finish before the next request is made, so the four
  // purchases are answered one after another and in order.
  sim->RunLoopSeconds(3);
  app::GameManager::OpenPaySub("tm.vipclub", nullptr);
  sim->RunLoopSeconds(3);
  app::GameManager::OpenPay("vespa", nullptr, true);
  sim->RunLoopSeconds(3);
  app::GameManager::OpenPay("vespa", nullptr, true);  // consumed: bought again
  sim->RunLoopSeconds(3);
  EXPECT_EQ(world.game.calls, (std::vector<std::string>{"Pay(tm.vipclub)", "Payed(tm.vipclub)",
                                                        "Pay(vespa)", "Pay(vespa)"}));
}

TEST(Simulator, InterstitialAnswersFollowThePolicyAndTheContinuationRunsOnce) {
  struct Case {
    ServicesPolicy policy;
    double before, by;  // the continuation has not run at `before`, has by `by`
    bool covers;
  } cases[] = {{ServicesPolicy::Grant, 0.2, 0.5, true},
               {ServicesPolicy::Cancel, 0.2, 0.5, true},
               {ServicesPolicy::NoFill, 0.2, 0.5, false},
               {ServicesPolicy::Slow, 1.9, 2.1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(platform::java::ServicesPolicyName(c.policy));
    ServicesWorld world;
    DeviceSimulator* sim = world.InstallSimulator(c.policy);
    world.CreateServices();
    int ran = 0;
    ads::AdsManager::ShowFullAds([&] { ++ran; }, true);
    sim->RunLoopSeconds(c.before);
    EXPECT_EQ(ran, 0);
    bool covered = false;
    for (int i = 0; i < 60 * 5; ++i) {
      sim->LoopStep();
      covered = covered || sim->covering();
      // Checked on every step from here on, not once, so a late run and a second run both fail.
      // For Grant the checks start at 0.55 and for Slow at 2.15; the extra 0.05 leaves room for
      // the loop's step size.
      if (sim->now() >= c.by + 0.05) {
        EXPECT_EQ(ran, 1);
      }
    }
    EXPECT_EQ(ran, 1);
    // Slow expects no cover even though the continuation runs: the game goes on without an advert
    // having been shown.
    EXPECT_EQ(covered, c.covers);
    EXPECT_FALSE(sim->covering());
    Engine::Shutdown();
  }
}

TEST(Simulator, RewardedVideoPaysOutOnlyWhenWatched) {
  struct Case {
    ServicesPolicy policy;
    std::vector<std::string> calls;
  } cases[] = {{ServicesPolicy::Grant, {"Reward(AdmobReward)"}},
               {ServicesPolicy::Slow, {"Reward(AdmobReward)"}},
               {ServicesPolicy::Cancel, {}},
               {ServicesPolicy::NoFill, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(platform::java::ServicesPolicyName(c.policy));
    ServicesWorld world;
    DeviceSimulator* sim = world.InstallSimulator(c.policy);
    world.CreateServices();
    int ran = 0;
    ads::AdsManager::ShowRewardAds([&] { ++ran; }, -1);
    sim->RunLoopSeconds(8);
    EXPECT_EQ(world.game.calls, c.calls);
    // The continuation and the Reward call go together: one of each when the video pays out, none
    // when it is cancelled or there is no fill.
    EXPECT_EQ(ran, static_cast<int>(c.calls.size()));
    Engine::Shutdown();
  }
}

TEST(Simulator, ResumeAfterACoverDoesNotCountThePausedSpan) {
  ServicesWorld world;
  DeviceSimulator* sim = world.InstallSimulator();
  world.CreateServices();
  std::int64_t nanos = 0;
  // The engine reads its time from this variable, which moves only when the test adds to it. The
  // simulator's own time is advanced separately through Update, so the two can be set apart.
  Engine::Get().UseSteadyClock([&] { return nanos; });
  // Two frames 16 ms apart give the engine a previous frame time to measure from before the dialog
  // opens.
  Engine::Get().Frame();
  nanos += 16'000'000;
  Engine::Get().Frame();
  app::GameManager::OpenPay("zx", nullptr, true);
  sim->Update(0.3);  // the store dialog opens
  ASSERT_TRUE(sim->covering());
  nanos += 150'000'000;  // the player looks at the dialog
  sim->Update(2.0);      // ...and closes it
  ASSERT_FALSE(sim->covering());
  Engine::Get().Frame();
  // The clock moved 0.15 s while the game was covered. Had that span been counted, the delta would
  // be at least 0.15 and break the 0.1 limit.
  EXPECT_LT(platform::Time::unscaledDeltaTime(), 0.1f);
}

TEST(Simulator, CallsThatWouldNotFindTheirJavaMethodFail) {
  ServicesWorld world;
  world.InstallSimulator();
  struct Case {
    const char* cls;
    const char* method;
    const char* descriptor;
    platform::java::JavaArgs args;
    // A part of the expected error text, searched for within the message. A wrong descriptor or
    // class counts as a missing method, while a right descriptor with the wrong type or number of
    // arguments is an illegal argument. The createChooser case fails because Android declares its
    // title as CharSequence, and a lookup by descriptor does not accept String in its place.
    const char* error;
  } cases[] = {
      {"rk.rksdk.IabManager", "payItem", "(I)V", {3}, "java.lang.NoSuchMethodError"},
      {"rk.rksdk.IabManager", "payItem", "(Ljava/lang/String;)V", {3}, "IllegalArgumentException"},
      {"rk.rksdk.IabManager", "payItem", "(Ljava/lang/String;)V", {}, "IllegalArgumentException"},
      {"rk.rksdk.Nothing", "x", "()V", {}, "java.lang.NoSuchMethodError"},
      {"android.content.Intent",
       "createChooser",
       "(Landroid/content/Intent;Ljava/lang/String;)Landroid/content/Intent;",
       {nullptr, "t"},
       "java.lang.NoSuchMethodError"},
  };
  for (const auto& c : cases) {
    const auto r = Java::CallStatic(c.cls, c.method, c.descriptor, c.args);
    EXPECT_FALSE(r.ok) << c.cls << "." << c.method << " " << c.descriptor;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
  }
  // An instance call on an empty receiver also reports failure through its result.
  EXPECT_FALSE(Java::CallInstance({}, "setAction", "()V").ok);
}

TEST(Simulator, StorePagesOpenOnlyThroughTheUrlOpener) {
  ServicesWorld world;
  DeviceSimulator* sim = world.InstallSimulator();
  world.CreateServices();
  app::GameManager::OpenDownload("com.redline.cars");
  EXPECT_EQ(world.opened, (std::vector<std::string>{"market://details?id=com.redline.cars"}));
  sim->RunLoopSeconds(0.5);
  EXPECT_EQ(sim->coverTitle(), "Store page");
  // Sharing is requested while the store page is still up, and its chooser is the cover found 1.5
  // seconds later.
  app::GameManager::ShareOther();
  sim->RunLoopSeconds(1.5);
  EXPECT_EQ(sim->coverTitle(), "Share Games");
  sim->RunLoopSeconds(3);
  EXPECT_FALSE(sim->covering());
  // Still one address: the share chooser did not go through the opener.
  EXPECT_EQ(world.opened.size(), 1u);
}

// Takes Java messages for a test, by the receiver's name.
class Till : public platform::Component, public platform::java::MessageReceiver {
 public:
  std::vector<std::string> heard;
  bool OnJavaMessage(const std::string& method, const std::optional<std::string>& text) override {
    // A message without text is recorded as "null", which keeps it distinct from one with empty
    // text.
    heard.push_back(method + "(" + text.value_or("null") + ")");
    return true;
  }
};

// The simulator plays whatever SDK the services hand it: another store's class
// and method are answered with its own message, and the game's own is unknown.
TEST(Simulator, PlaysTheSdkItIsHandedAndNoOther) {
  ServicesWorld world;
  platform::java::SimulatorOptions options;
  options.sdk.store = {"com.example.Store", "buy", "keep", "subscribe"};
  options.sdk.messages.purchased = "Bought";
  // Must match the name of the object created below, since messages are delivered by receiver
  // name.
  options.receiverObject = "Till";
  options.drawOverlays = false;
  DeviceSimulator* sim = platform::java::InstallSimulator(options);
  Till* till = platform::GameObject::Create("Till")->AddComponent<Till>();
  const platform::java::JavaArgs item{platform::java::JavaValue(std::string("gold"))};
  EXPECT_TRUE(
      Java::CallStatic("com.example.Store", "buy", platform::java::sig::kStringToVoid, item).ok);
  const platform::java::JavaResult theGames = Java::CallStatic(
      app::U3dCall::kIabManager, "payItem", platform::java::sig::kStringToVoid, item);
  EXPECT_FALSE(theGames.ok);
  EXPECT_NE(theGames.error.find("NoSuchMethodError"), std::string::npos) << theGames.error;
  // The accepted call returns before its answer arrives; the loop has to run for the purchase to
  // finish and the message to reach the till.
  sim->RunLoopSeconds(3);
  EXPECT_EQ(till->heard, (std::vector<std::string>{"Bought(gold)"}));
}

TEST(Simulator, CoveringScreenAndBannerAreDrawnOverTheGame) {
  ServicesWorld world;
  platform::java::SimulatorOptions options;
  options.sdk = app::SimulatedSdkNames();
  options.receiverObject = app::build::kAndroidReceiverObject;
  DeviceSimulator* sim = platform::java::InstallSimulator(options);  // draws overlays
  world.CreateServices();
  auto quads = [] {
    std::size_t n = 0;
    // A quad is two triangles, so six indices: a list of 60 indices counts as 10 quads.
    for (const auto& list : platform::BuildOverlays(1280, 720)) n += list.indices.size() / 6;
    return n;
  };
  // The baseline is taken before any advert is shown, so later counts measure what the simulator
  // adds.
  const std::size_t idle = quads();
  ads::AdsManager::ShowBanner();
  const std::size_t withBanner = quads();
  EXPECT_GT(withBanner, idle);
  ads::AdsManager::ShowAdsRk();
  sim->RunLoopSeconds(0.3);
  ASSERT_TRUE(sim->covering());
  EXPECT_GT(quads(), idle + 10);  // the screen, its panel and its text
  // Uninstalled while the screen is still covering, so the return to the idle count shows that the
  // overlays go with the simulator.
  platform::java::Java::Uninstall();
  EXPECT_EQ(quads(), idle);
}

}  // namespace

// The pending interstitial: its continuation runs exactly once, when the
// advert opens, when the SDK reports none, or after 2.0 s of real time,
// whichever comes first.

#include <gtest/gtest.h>

#include "ads/ads_id.h"
#include "ads/ads_manager.h"
#include "ads/ads_test.h"
#include "app/gateway/game_rk.h"
#include "gateway/services_fixture.h"
#include "platform/time/time.h"

namespace {

using ads::Ads;
using ads::AdsManager;
using platform::Engine;
using platform::Time;
using platform::java::ServicesPolicy;
using redline_test::SendFromAndroid;
using redline_test::ServicesWorld;

// Frames at 1/60 s: frame n ends at n/60 s after the request.
TEST(Interstitial, ContinuationRunsOnceWhicheverAnswerComesFirst) {
  // Frame numbers turn into seconds at 60 a second: 30 is 0.5 s and 12 is 0.2 s, both ahead of the
  // 2.0 s time-out, while 150 is 2.5 s and comes after it.
  struct Case {
    const char* name;
    int answerFrame;  // the frame whose start delivers the answer; -1 none
    const char* answer;
    double expectRunAt;  // seconds after the request, to the frame
  } cases[] = {
      {"opened after 0.5 s", 30, "AdmobFullOpened", 0.5},
      {"no fill after 0.2 s", 12, "NotAdmobFull", 0.2},
      {"no answer: the time-out", -1, nullptr, 2.0},
      {"opened after the time-out", 150, "AdmobFullOpened", 2.0},
      {"no fill after the time-out", 150, "NotAdmobFull", 2.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ServicesWorld world;
    world.InstallSimulator(ServicesPolicy::Slow);  // the simulator itself never answers
    world.CreateServices();
    // Some frames pass first, so the request is not made at time zero and ranAt has to be measured
    // from start.
    Engine::Get().RunFrames(10);
    int runs = 0;
    double ranAt = -1;
    const double start = Time::realtimeSinceStartup();
    AdsManager::ShowFullAds([&] { ++runs, ranAt = Time::realtimeSinceStartup() - start; }, true);
    EXPECT_TRUE(Ads::bShowAdmobIng);
    // 200 frames are about 3.3 s, beyond both the time-out and the late answers at 2.5 s, so a
    // second run of the continuation would show up in runs.
    for (int frame = 1; frame <= 200; ++frame) {
      if (frame == c.answerFrame) SendFromAndroid("ReceiveFromAndroid", c.answer);
      Engine::Get().RunFrames(1);
    }
    EXPECT_EQ(runs, 1);
    // The answer is sent before its frame runs, when the clock still shows the frame before, so
    // one frame of difference is allowed; 1e-6 absorbs rounding.
    EXPECT_NEAR(ranAt, c.expectRunAt, 1.0 / 60 + 1e-6);
    EXPECT_FALSE(Ads::bShowAdmobIng);
    // The continuation is released as well as run, so a later answer finds nothing to call.
    EXPECT_FALSE(static_cast<bool>(Ads::action));
    Engine::Shutdown();
  }
}

TEST(Interstitial, TimeOutRunsAtTheFirstEndOfFrameAtTwoSecondsEvenWithTimeFrozen) {
  ServicesWorld world;
  world.InstallSimulator(ServicesPolicy::Slow);
  world.CreateServices();
  Time::SetTimeScale(0);  // a frozen race: the time-out counts real time
  int runs = 0;
  const double start = Time::realtimeSinceStartup();
  AdsManager::ShowFullAds([&] { ++runs; }, true);
  // The check comes before each frame, so the continuation may not run early; when the loop ends,
  // the frame that reached 2.0 s must already have run it.
  while (Time::realtimeSinceStartup() - start < 2.0) {
    EXPECT_EQ(runs, 0);
    Engine::Get().RunFrames(1);
  }
  EXPECT_EQ(runs, 1);
  Engine::Get().RunFrames(200);
  EXPECT_EQ(runs, 1);
}

TEST(Interstitial, RemovedAdsContinueAtOnceWithoutJava) {
  ServicesWorld world;
  auto* sim = world.InstallSimulator();
  world.CreateServices();
  AdsManager::SetRemoveAds(true);
  sim->ClearCalls();
  int runs = 0;
  // Cleared by hand so that the check below proves ShowFullAds sets it even when adverts are
  // removed and none appears.
  Ads::bAdShowing = false;
  AdsManager::ShowFullAds([&] { ++runs; }, true);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(sim->calls().empty());
  EXPECT_TRUE(Ads::bAdShowing);
  EXPECT_FALSE(Ads::bShowAdmobIng);
  AdsManager::ShowBanner();
  EXPECT_TRUE(sim->calls().empty());
}

TEST(Interstitial, ASecondRequestReplacesTheFirstContinuation) {
  ServicesWorld world;
  world.InstallSimulator(ServicesPolicy::Slow);
  world.CreateServices();
  std::vector<std::string> ran;
  AdsManager::ShowFullAds([&] { ran.push_back("first"); }, true);
  // The second request comes 0.5 s after the first. The 300 frames that follow last 5 s, past the
  // time-out of either request, so a surviving first continuation would be recorded.
  Engine::Get().RunFrames(30);
  AdsManager::ShowFullAds([&] { ran.push_back("second"); }, true);
  Engine::Get().RunFrames(300);
  EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
}

// A run that ends while an interstitial is pending: the next run in the
// process neither runs that continuation nor measures its resume gap from it.
TEST(Interstitial, ARunEndingWithOnePendingLeavesNothingToTheNext) {
  int ran = 0;
  {
    ServicesWorld world;
    world.InstallSimulator(ServicesPolicy::Slow);
    world.CreateServices();
    // The request is made about 3 s into this run. Were that time carried over, the return at 2.5
    // s in the next run would seem to come before it, and no interstitial would follow.
    Engine::Get().RunSeconds(3);
    AdsManager::ShowFullAds([&] { ++ran; }, true);
    Engine::Get().RunFrames(10);
    ASSERT_TRUE(Ads::bShowAdmobIng);
  }
  // The inner world is gone here, and the static advert state must have been cleared with it.
  EXPECT_FALSE(Ads::bShowAdmobIng);
  EXPECT_FALSE(static_cast<bool>(Ads::action));

  ServicesWorld world;
  auto* sim = world.InstallSimulator(ServicesPolicy::NoFill);
  world.CreateServices();
  SendFromAndroid("ReceiveFromAndroid", "AdmobFullOpened");  // late, for the last run
  Engine::Get().RunFrames(1);
  EXPECT_EQ(ran, 0);
  Engine::Get().RunSeconds(2.5);
  Engine::Get().SetAppPaused(true);
  Engine::Get().SetAppPaused(false);
  EXPECT_EQ(sim->CallsOf("rk.rksdk.AdsManager", "showInterstitialAd").size(), 1u)
      << "2.5 s into this run is past the gap";
  EXPECT_EQ(ran, 0);
}

TEST(Interstitial, TheResumeRequestIncludesThePromotionUnlessSwitchedOff) {
  ServicesWorld world;
  auto* sim = world.InstallSimulator(ServicesPolicy::NoFill);
  world.CreateServices();
  // A null continuation is accepted, for requests with nothing to resume.
  AdsManager::ShowFullAds(nullptr, false);
  Ads::bShowRkAd = false;
  AdsManager::ShowFullAds(nullptr, false);
  AdsManager::ShowFullAdsNoAdRk(nullptr);
  std::vector<std::string> methods;
  for (const auto& c : sim->calls()) methods.push_back(c.member);
  EXPECT_EQ(methods, (std::vector<std::string>{"showInterstitialAd", "showInterstitialAdOnly",
                                               "showInterstitialAdOnly"}));
  // The screen log reads the same for both Java methods, so only the recorded calls tell whether
  // the promotion was included.
  EXPECT_EQ(world.screenLog, (std::vector<std::string>{"showInterstitialAd", "showInterstitialAd",
                                                       "showInterstitialAd"}));
}

}  // namespace

namespace {

// Creating the component is enough to build the handler, register it in place of the world's game
// and set the package name; the two buttons then go through the ordinary advert requests.
TEST(AdsTestScene, RegistersAHandlerPosesAsThePromotedGameAndShowsBothKinds) {
  ServicesWorld world;
  auto* sim = world.InstallSimulator(ServicesPolicy::NoFill);
  world.CreateServices();
  int made = 0;
  ads::AdsTest::makeInterface = [&] {
    ++made;
    return std::make_unique<redline_test::RecordingGame>();
  };
  auto* scene = platform::GameObject::Create("AdsTest")->AddComponent<ads::AdsTest>();
  EXPECT_EQ(made, 1);
  EXPECT_EQ(app::GameRk::packageName, ads::AdsId::game1);
  EXPECT_NE(app::GameInterface::gameInterface, &world.game);
  scene->FullAdsBtn();
  scene->RewardAdsBtn();
  std::vector<std::string> methods;
  for (const auto& c : sim->calls()) methods.push_back(c.member);
  EXPECT_EQ(methods, (std::vector<std::string>{"showInterstitialAd", "showRewardedVideoAd"}));
  // The factory is static and its lambda refers to the local made, so it must not outlive this
  // test.
  ads::AdsTest::makeInterface = nullptr;
}

}  // namespace

// Returning to the application: an interstitial may follow, except right
// after an advert request or a visit to something the game opened itself.

#include <gtest/gtest.h>

#include "ads/ads_manager.h"
#include "app/gateway/game_manager.h"
#include "gateway/services_fixture.h"
#include "platform/time/time.h"

namespace {

using ads::Ads;
using ads::AdsFromResume;
using ads::AdsManager;
using platform::Engine;
using platform::java::DeviceSimulator;
using platform::java::ServicesPolicy;
using redline_test::ServicesWorld;

int ResumeInterstitials(const DeviceSimulator& sim) {
  return static_cast<int>(sim.CallsOf("rk.rksdk.AdsManager", "showInterstitialAd").size());
}

// The player switches away and back, without the simulator's help.
void BackgroundAndReturn() {
  Engine::Get().SetAppPaused(true);
  Engine::Get().SetAppPaused(false);
}

TEST(ResumeAdvert, ShowsAfterTwoSecondsSinceTheLastRequestAndLogsBothWays) {
  ServicesWorld world;
  DeviceSimulator* sim = world.InstallSimulator(ServicesPolicy::NoFill);
  world.CreateServices();
  Engine::Get().RunSeconds(2.5);
  BackgroundAndReturn();
  EXPECT_EQ(ResumeInterstitials(*sim), 1);
  EXPECT_EQ(world.screenLog,
            (std::vector<std::string>{"OnApplicationPause:True", "showInterstitialAd",
                                      "OnApplicationPause:False"}));
  // Straight back again: less than 2 s since that request, so none, and re-armed.
  Engine::Get().RunSeconds(1.0);
  BackgroundAndReturn();
  EXPECT_EQ(ResumeInterstitials(*sim), 1);
  EXPECT_TRUE(AdsFromResume::bShowAdsFromResume);
  Engine::Get().RunSeconds(1.5);
  BackgroundAndReturn();
  EXPECT_EQ(ResumeInterstitials(*sim), 2);
}

TEST(ResumeAdvert, StoreVisitSuppressesExactlyOneAndReArms) {
  ServicesWorld world;
  DeviceSimulator* sim = world.InstallSimulator();
  world.CreateServices();
  app::GameManager::SetPackage("com.redline.moto");
  Engine::Get().RunSeconds(3);

  // The rate button sends the player to the store page; the simulated store
  // covers the game (application paused) and then returns.
  app::GameManager::RateGame();
  bool sawCover = false;
  for (int i = 0; i < 200; ++i) {
    sim->LoopStep();
    sawCover = sawCover || sim->covering();
  }
  EXPECT_TRUE(sawCover);
  EXPECT_EQ(ResumeInterstitials(*sim), 0);
  EXPECT_TRUE(AdsFromResume::bShowAdsFromResume);

  // The next ordinary return shows one, the time since the last request being long past.
  BackgroundAndReturn();
  EXPECT_EQ(ResumeInterstitials(*sim), 1);
}

TEST(ResumeAdvert, ReturnFromAnAdvertTheGameOpenedShowsNoneAndReArms) {
  struct Case {
    const char* name;
    void (*request)();
  } cases[] = {
      {"rewarded video", [] { AdsManager::ShowRewardAds(nullptr, -1); }},
      {"promotion screen", [] { AdsManager::ShowAdsRk(); }},
      {"exit screen", [] { AdsManager::ShowAdsExitRk(); }},
      {"interstitial", [] { AdsManager::ShowFullAds(nullptr, true); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ServicesWorld world;
    DeviceSimulator* sim = world.InstallSimulator();
    world.CreateServices();
    Engine::Get().RunSeconds(3);
    c.request();
    EXPECT_TRUE(Ads::bAdShowing);
    // Far longer than the resume gap, so only the "back from our own advert" rule holds it.
    AdsFromResume::preTime = -100;
    sim->RunLoopSeconds(8);
    EXPECT_FALSE(sim->covering());
    EXPECT_EQ(ResumeInterstitials(*sim), 0);
    EXPECT_FALSE(Ads::bAdShowing);
    EXPECT_FALSE(AdsFromResume::bLeft);
    EXPECT_TRUE(AdsFromResume::bShowAdsFromResume);
    Engine::Shutdown();
  }
}

TEST(ResumeAdvert, RemovedAdsNeverShowOnReturn) {
  ServicesWorld world;
  DeviceSimulator* sim = world.InstallSimulator();
  world.CreateServices();
  AdsManager::SetRemoveAds(true);
  Engine::Get().RunSeconds(3);
  BackgroundAndReturn();
  EXPECT_EQ(ResumeInterstitials(*sim), 0);
  EXPECT_TRUE(AdsFromResume::bShowAdsFromResume);
}

}  // namespace

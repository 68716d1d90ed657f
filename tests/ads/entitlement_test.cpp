// The remove-ads entitlement, the rewarded-video facade and the offer visual
// that hides itself once adverts are removed.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "ads/ads_manager.h"
#include "ads/video_ad_play2.h"
#include "gateway/services_fixture.h"

namespace {

using ads::Ads;
using ads::AdsManager;
using platform::Engine;
using platform::Prefs;
using redline_test::ServicesWorld;

// A copy of the store file as it is on disk now (with its write-ahead log).
void CopyStore(const std::filesystem::path& from, const std::filesystem::path& to) {
  namespace fs = std::filesystem;
  // The target is removed even when the source has no such file, since a log left by an earlier
  // copy would otherwise be paired with the new main file.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    fs::remove(to.string() + suffix);
    if (fs::exists(from.string() + suffix))
      fs::copy_file(from.string() + suffix, to.string() + suffix);
  }
}

// The flush is proved by copying the file while the first store is still open and starting the
// second run from that copy, so nothing written on closing can help the test pass.
TEST(RemoveAds, StoredFlushedAndReadBackAfterARestart) {
  const auto dir = std::filesystem::temp_directory_path();
  // The process id keeps test processes that run at the same time off each other's files.
  const auto path = dir / ("redline-removeads-" + std::to_string(::getpid()) + ".db");
  const auto onDisk = dir / ("redline-removeads-" + std::to_string(::getpid()) + "-copy.db");
  std::filesystem::remove(path);
  {
    ServicesWorld world;
    auto* sim = world.InstallSimulator();
    Prefs::OpenFile(path.string());
    world.CreateServices();
    EXPECT_FALSE(Ads::bRemoveAds);
    // Creating the services may have made calls of its own; clearing them makes the count of one
    // belong to SetRemoveAds.
    sim->ClearCalls();
    AdsManager::SetRemoveAds(true);
    EXPECT_TRUE(Ads::bRemoveAds);
    EXPECT_EQ(sim->CallsOf("rk.rksdk.AdsManager", "hideBanner").size(), 1u);
    EXPECT_TRUE(world.ScreenLogged("hideBanner"));
    EXPECT_EQ(Prefs::GetString("bRemoveAdsStrSDK"), "true");
    // Flushed at once: the file holds it before the store is ever closed.
    CopyStore(path, onDisk);
  }
  Engine::Shutdown();
  Prefs::Close();
  // The flag is static and outlives the engine, so it is reset by hand; otherwise the second run
  // could pass without loading anything from the file.
  Ads::bRemoveAds = false;
  {
    ServicesWorld world;
    auto* sim = world.InstallSimulator();
    Prefs::OpenFile(onDisk.string());
    world.CreateServices();
    EXPECT_TRUE(Ads::bRemoveAds);
    // Removed at start: the banner is hidden right away.
    EXPECT_EQ(sim->CallsOf("rk.rksdk.AdsManager", "hideBanner").size(), 1u);
  }
  // The store is closed first, so that its files are no longer in use when they are deleted.
  Prefs::Close();
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::filesystem::remove(path.string() + suffix);
    std::filesystem::remove(onDisk.string() + suffix);
  }
}

// The stored text is compared with "false", not parsed as a boolean, so "yes" counts as removed
// just as "true" does. A key that was never written means not removed.
TEST(RemoveAds, AnyStoredValueButFalseCountsAsRemoved) {
  struct Case {
    const char* stored;  // null: no key
    bool removed;
  } cases[] = {{nullptr, false}, {"false", false}, {"true", true}, {"yes", true}, {"", true}};
  for (const auto& c : cases) {
    // A fresh in-memory store for each row, so that no key carries over from the row before.
    Prefs::OpenMemory();
    if (c.stored) Prefs::SetString("bRemoveAdsStrSDK", c.stored);
    EXPECT_EQ(Ads::LoadRemoveAds(), c.removed) << (c.stored ? c.stored : "(none)");
  }
}

TEST(RemoveAds, BannerFollowsTheEntitlement) {
  ServicesWorld world;
  auto* sim = world.InstallSimulator();
  world.CreateServices();
  AdsManager::ShowBanner();
  EXPECT_TRUE(sim->bannerShown());
  AdsManager::SetRemoveAds(true);
  EXPECT_FALSE(sim->bannerShown());
  // Once adverts are removed, an explicit request must not bring the banner back either.
  AdsManager::ShowBanner();
  EXPECT_FALSE(sim->bannerShown());
  AdsManager::SetRemoveAds(false);
  // Giving the entitlement back writes "false" over the key instead of deleting it.
  EXPECT_EQ(Prefs::GetString("bRemoveAdsStrSDK"), "false");
  AdsManager::ShowBanner();
  EXPECT_TRUE(sim->bannerShown());
}

TEST(RewardedAds, RequestStoresTheContinuationAndPlacementAndBypassPaysAtOnce) {
  ServicesWorld world;
  auto* sim = world.InstallSimulator(platform::java::ServicesPolicy::Cancel);
  world.CreateServices();
  int ran = 0;
  // The placement, 4 here, is kept in GameInterface::fr, and the continuation in rewardAction
  // until a reward arrives.
  AdsManager::ShowRewardAds([&] { ++ran; }, 4);
  EXPECT_EQ(app::GameInterface::fr, 4);
  EXPECT_TRUE(world.Logged("Rk++GetFreeCoint"));
  EXPECT_TRUE(world.ScreenLogged("showRewardedVideoAd"));
  EXPECT_EQ(sim->CallsOf("rk.rksdk.AdsManager", "showRewardedVideoAd").size(), 1u);
  // Closed early: nothing pays out, the continuation waits.
  sim->RunLoopSeconds(5);
  EXPECT_EQ(ran, 0);
  EXPECT_TRUE(static_cast<bool>(app::GameInterface::rewardAction));

  app::GameManager::SetTestMode(true);
  sim->ClearCalls();
  // In test mode the reward is paid inside the call, without Java. The count reaches 1 and not 2,
  // so the continuation left by the cancelled video does not run along with the new one.
  AdsManager::ShowRewardAds([&] { ++ran; }, -1);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(world.game.calls, (std::vector<std::string>{"Reward()"}));
  EXPECT_TRUE(AdsManager::HasRewardAds());
  EXPECT_TRUE(sim->calls().empty());
}

TEST(RewardedAds, AvailabilityIsAskedAndLogged) {
  ServicesWorld world;
  world.InstallSimulator(platform::java::ServicesPolicy::NoFill);
  world.CreateServices();
  EXPECT_FALSE(AdsManager::HasRewardAds());
  EXPECT_FALSE(AdsManager::HasInterstitialAds());
  EXPECT_EQ(world.screenLog,
            (std::vector<std::string>{"HasRewardAdsFalse", "hasInterstitialAdsFalse"}));
}

TEST(VideoAdPlay2, TheOfferHidesOnceAdvertsAreRemoved) {
  ServicesWorld world;
  world.InstallSimulator();
  world.CreateServices();
  auto* offer = platform::GameObject::Create("btnWatch");
  // The component sits on a child, yet it is the parent offer that has to disappear.
  auto* visual = platform::GameObject::Create("imgVideo", &offer->transform());
  visual->AddComponent<ads::VideoAdPlay2>();
  Engine::Get().RunFrames(2);
  EXPECT_TRUE(offer->activeSelf());

  AdsManager::SetRemoveAds(true);
  Engine::Get().RunFrames(1);
  EXPECT_FALSE(offer->activeSelf());
  // Shown again while adverts are removed, it hides itself at once.
  offer->SetActive(true);
  // No frame runs after SetActive, so the hiding has to happen during activation and not in a
  // later update.
  EXPECT_FALSE(offer->activeSelf());
}

}  // namespace

// The receiver of the Android side's messages: the dispatch table, the store
// messages and the texts that must be ignored.

#include "app/gateway/android_rec_msg.h"

#include <gtest/gtest.h>

#include "gateway/services_fixture.h"

namespace {

using app::AndroidRecMsg;
using redline_test::SendFromAndroid;
using redline_test::ServicesWorld;

// Sends messages as the Android side would and checks what the receiver makes of them.
// SendFromAndroid queues a method name and a text; the next engine frame hands them to the
// receiver object, which picks a case for the text and calls the registered game handler, recorded
// here in world.game.calls. The world, the simulator and the services object are set up in that
// order before a message can arrive. The pending reward and purchase continuations are static
// members of GameInterface, so they outlive single objects and have to be emptied between runs.
TEST(AndroidRecMsg, DispatchTableHasSevenCasesInOrder) {
  const char* texts[] = {"AdmobFullOpened",    "NotAdmobFull",        "AdmobReward",
                         "UnityAdsReward",     "ChartboostAdsReward", "Reward",
                         "FirstInterstitialAd"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(AndroidRecMsg::DispatchCase(texts[i]), i) << texts[i];
  // Matching is exact: a different case or one trailing space already gives -1.
  for (const char* other : {"AdAdmobLoaded", "NoAdmobAdLoaded", "", "admobreward", "Reward "})
    EXPECT_EQ(AndroidRecMsg::DispatchCase(other), -1) << other;
}

TEST(AndroidRecMsg, MessagesReachTheRegisteredHandler) {
  struct Case {
    const char* method;
    std::optional<std::string> text;
    std::vector<std::string> calls;
  } cases[] = {
      {"ReceiveFromAndroid", "AdmobReward", {"Reward(AdmobReward)"}},
      {"ReceiveFromAndroid", "UnityAdsReward", {"Reward(UnityAdsReward)"}},
      {"ReceiveFromAndroid", "ChartboostAdsReward", {"Reward(ChartboostAdsReward)"}},
      {"ReceiveFromAndroid", "Reward", {"Reward(Reward)"}},
      {"PayItemFromAndroid", "vespa", {"Pay(vespa)"}},
      {"PayedItemFromAndroid", "tm.vipclub", {"Payed(tm.vipclub)"}},
      {"OwnedItemFromAndroid", "tm.supergift", {"Owed(tm.supergift)"}},
      // Ignored: not in the table, the two load notices, "FirstInterstitialAd", null.
      {"ReceiveFromAndroid", "FirstInterstitialAd", {}},
      {"ReceiveFromAndroid", "AdAdmobLoaded", {}},
      {"ReceiveFromAndroid", "NoAdmobAdLoaded", {}},
      {"ReceiveFromAndroid", "something else", {}},
      {"ReceiveFromAndroid", std::nullopt, {}},
      {"PayItemFromAndroid", std::nullopt, {}},
      {"NoSuchMethod", "vespa", {}},
  };
  ServicesWorld world;
  world.InstallSimulator();
  world.CreateServices();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + c.text.value_or("(null)"));
    // One world serves the whole table, so the record must be emptied or a case would also see the
    // calls before it.
    world.game.calls.clear();
    SendFromAndroid(c.method, c.text);
    EXPECT_TRUE(world.game.calls.empty());  // nothing before the next frame
    platform::Engine::Get().RunFrames(1);
    EXPECT_EQ(world.game.calls, c.calls);
  }
}

TEST(AndroidRecMsg, RewardRunsThePendingContinuationOnce) {
  ServicesWorld world;
  world.InstallSimulator();
  world.CreateServices();
  int ran = 0;
  app::GameInterface::rewardAction = [&] { ++ran; };
  SendFromAndroid("ReceiveFromAndroid", "AdmobReward");
  SendFromAndroid("ReceiveFromAndroid", "Reward");
  platform::Engine::Get().RunFrames(1);
  // The first reward uses up the continuation; the second finds none, yet the handler still hears
  // of both: 1 run, 2 calls.
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(world.game.calls.size(), 2u);
}

// A reward or a purchase asked for in one run and answered after it ended
// (a second run in the process) grants nothing into the new run.
TEST(AndroidRecMsg, ARunEndingWithAnswersPendingLeavesNothingToTheNext) {
  // Declared outside the block because the continuations capture it by reference and could
  // otherwise be called after it is gone.
  int ran = 0;
  {
    ServicesWorld world;
    world.InstallSimulator();
    world.CreateServices();
    app::CreateServicesObject();  // a second receiver: the first going clears nothing
    platform::Engine::Get().RunFrames(1);
    app::GameInterface::rewardAction = [&] { ++ran; };
    app::GameInterface::payAction = [&] { ++ran; };
    platform::DestroyNow(world.services);
    // The second receiver is still there, so destroying the first must leave the continuations in
    // place; they go with the end of the world.
    EXPECT_TRUE(static_cast<bool>(app::GameInterface::rewardAction));
  }
  EXPECT_FALSE(static_cast<bool>(app::GameInterface::rewardAction));
  EXPECT_FALSE(static_cast<bool>(app::GameInterface::payAction));
  ServicesWorld world;
  world.InstallSimulator();
  world.CreateServices();
  SendFromAndroid("ReceiveFromAndroid", "AdmobReward");
  SendFromAndroid("PayItemFromAndroid", "vespa");
  platform::Engine::Get().RunFrames(1);
  EXPECT_EQ(world.game.calls, (std::vector<std::string>{"Reward(AdmobReward)", "Pay(vespa)"}));
  // The handler gets the new messages, but the old continuations, which would have raised ran to
  // 2, are gone.
  EXPECT_EQ(ran, 0);
}

TEST(AndroidRecMsg, NotAdmobFullWithNothingPendingChangesNothing) {
  ServicesWorld world;
  world.InstallSimulator();
  world.CreateServices();
  SendFromAndroid("ReceiveFromAndroid", "NotAdmobFull");
  SendFromAndroid("ReceiveFromAndroid", "AdmobFullOpened");
  platform::Engine::Get().RunFrames(1);
  EXPECT_FALSE(ads::Ads::bShowAdmobIng);
  EXPECT_FALSE(static_cast<bool>(ads::Ads::action));
  // Both texts are in the dispatch table (cases 1 and 0), yet neither is passed on to the handler.
  EXPECT_TRUE(world.game.calls.empty());
}

TEST(AndroidRecMsg, MessagesWithoutReceiverOrHandlerAreDroppedWithALogLine) {
  ServicesWorld world;
  world.InstallSimulator();
  // No receiver object yet: the message is dropped, not kept or crashed on.
  SendFromAndroid("PayItemFromAndroid", "vespa");
  platform::Engine::Get().RunFrames(1);
  EXPECT_EQ(world.LoggedContaining("missing object \"AndroidRecMsg\""), 1);

  // Takes the handler away before the receiver is created, so that the next message gets one step
  // further and is dropped there instead.
  app::GameInterface::SetInterface(static_cast<app::GameInterface*>(nullptr));
  world.CreateServices();
  SendFromAndroid("PayItemFromAndroid", "vespa");
  platform::Engine::Get().RunFrames(1);
  // Exactly 1: had the first message been kept for the new receiver, it would have been logged
  // here as well.
  EXPECT_EQ(world.LoggedContaining("before a GameInterface was registered"), 1);
  EXPECT_TRUE(world.game.calls.empty());
}

}  // namespace

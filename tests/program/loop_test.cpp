// The program's loop with the device services in it.

#include "program/loop.h"

#include <gtest/gtest.h>

#include "ads/ads_manager.h"
#include "gateway/services_fixture.h"

namespace {

using platform::Engine;
using platform::java::DeviceSimulator;
using redline_test::ServicesWorld;

// Counts game frames.
class Watcher : public platform::Component {
 public:
  int frames = 0;
  void OnFrame() override { ++frames; }
};

Watcher* AddWatcher() {
  return platform::GameObject::Create("Watcher")->AddComponent<Watcher>();
}

TEST(ProgramLoop, RunsNoFrameWhileADeviceScreenCoversTheGame) {
  ServicesWorld world;
  Watcher* watcher = AddWatcher();
  EXPECT_TRUE(program::LoopIteration(1.0 / 60));  // no simulator: just a frame
  DeviceSimulator* sim = world.InstallSimulator();
  world.CreateServices();
  ads::AdsManager::ShowAdsRk();
  int framed = 0, covered = 0;
  for (int i = 0; i < 180; ++i) {
    const int before = watcher->frames;
    const bool ran = program::LoopIteration(1.0 / 60);
    // The return value and the counter must agree on each pass: one game frame when it ran, none
    // while covered.
    EXPECT_EQ(watcher->frames - before, ran ? 1 : 0);
    (ran ? framed : covered)++;
  }
  // The 180 passes are three seconds at 60 per second. More than 60 must fall on each side, so a
  // screen that never opens fails, and so does one that stays too long.
  EXPECT_GT(covered, 60);
  EXPECT_GT(framed, 60);
  // The device screen must also have closed by the end.
  EXPECT_FALSE(sim->covering());
}

}  // namespace

// The program's loop with the device services in it.

#include "program/loop.h"

#include <gtest/gtest.h>
#include <time.h>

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
  // The count rises once per frame the engine runs, so the difference across one iteration tells
  // whether a frame took place.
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
  // 180 steps of 1/60 make three seconds of game time, in which the ad has to open, cover the game
  // and close again.
  for (int i = 0; i < 180; ++i) {
    const int before = watcher->frames;
    const bool ran = program::LoopIteration(1.0 / 60);
    // The return value has to agree with what the component saw: one frame when true, none when
    // false.
    EXPECT_EQ(watcher->frames - before, ran ? 1 : 0);
    (ran ? framed : covered)++;
  }
  EXPECT_GT(covered, 60);
  EXPECT_GT(framed, 60);
  EXPECT_FALSE(sim->covering());
}

double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

// Spends the given CPU time in the frame it is asked to.
class Busy : public platform::Component {
 public:
  // Frames count from 0, so -1 matches none and the component stays idle until a test picks one.
  int busyFrame = -1;
  double busyMs = 0;
  int frames = 0;
  void OnFrame() override {
    // Compares the count before raising it, so a busyFrame of 5 means the sixth frame.
    if (frames++ != busyFrame) return;
    // By this thread's own CPU time, which a busy machine does not stretch.
    const double end = ThreadCpuMs() + busyMs;
    // Volatile keeps the compiler from dropping the work in the loop.
    volatile double sink = 0;
    while (ThreadCpuMs() < end) sink = sink + 1;
  }
};

TEST(ProgramLoop, FrameTimingFindsTheSlowFrameAndForgetsTheLastRun) {
  ServicesWorld world;
  auto* busy = platform::GameObject::Create("Busy")->AddComponent<Busy>();
  busy->busyFrame = 5;
  // 60 ms is well over a frame's 16.7 ms, and the limit of 50 below leaves some slack. The median
  // stays under 50 because one slow frame in 20 hardly moves it.
  busy->busyMs = 60;
  program::SetFrameTiming(true);
  for (int i = 0; i < 20; ++i) program::LoopIteration(1.0 / 60);
  const program::FrameWork& work = program::LoopFrameWork();
  EXPECT_EQ(work.iterations, 20);
  EXPECT_GT(work.longest.cpuMs, 50);
  // Wall and CPU time come from different clocks, so one percent of disagreement is allowed.
  EXPECT_GE(work.longest.wallMs, work.longest.cpuMs * 0.99);
  ASSERT_EQ(work.over.size(), 1u);
  EXPECT_EQ(work.over[0].frame, work.longest.frame);
  const nlohmann::json report = program::FrameWorkReport();
  EXPECT_LT(report["medianCpuMs"].get<double>(), 50);
  EXPECT_EQ(report["slow"].size(), 1u);
  program::SetFrameTiming(false);
  program::SetFrameTiming(true);  // a new run starts afresh
  EXPECT_EQ(program::LoopFrameWork().iterations, 0);
  EXPECT_TRUE(program::LoopFrameWork().over.empty());
  // Timing is a process-wide switch, so it is left off for later tests.
  program::SetFrameTiming(false);
}

}  // namespace

// How a window's loop is told to pace a calm scene.

#include "platform/time/frame_pace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::FramePace;

// Checks how a request for a calm scene and the time since the last input together decide the pace
// of one frame. Times are passed in by hand as seconds, so nothing here waits on a real clock.
// FramePace is static state shared by the tests, which is why the fixture resets it on both sides
// of each one. A test calls AskForCalm before the Update of the frame it is meant for, then reads
// the pace that Update returns.
class FramePaceTest : public ::testing::Test {
 protected:
  void SetUp() override { FramePace::Reset(); }
  void TearDown() override { FramePace::Reset(); }
};

TEST_F(FramePaceTest, ACalmSceneIsDrawnAtItsScaleAndAtItsRateOnceNobodyTouchesTheGame) {
  struct Case {
    std::string name;
    bool ask;
    double lastInputAt;  // seconds before the frame
    bool asked;
    float scale;
    double frameSeconds;
  };
  const std::vector<Case> cases = {
      {"no scene asks", false, 5.0, false, 1.0f, 0.0},
      {"asked, input this frame", true, 0.0, true, 0.5f, 0.0},
      {"asked, input just under the calm time ago", true, 0.9, true, 0.5f, 0.0},
      {"asked, nobody there for the calm time", true, 1.0, true, 0.5f, 0.1},
      {"asked, nobody there for long", true, 60.0, true, 0.5f, 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FramePace::Reset();
    // An earlier frame with input sets the idle time: for 0.9 it is fed at 99.1, so the frame at
    // 100 comes 0.9 s later.
    FramePace::Update(100.0 - c.lastInputAt, true);
    if (c.ask) FramePace::AskForCalm({10, 0.5f});
    const FramePace::Pace pace = FramePace::Update(100.0, false);
    EXPECT_EQ(pace.asked, c.asked);
    if (pace.asked) {
      EXPECT_FLOAT_EQ(pace.renderScale, c.scale);
    }
    // A calm rate of 10 gives 1 / 10 = 0.1 s a frame; 0 means the frame is not held back.
    EXPECT_DOUBLE_EQ(pace.frameSeconds, c.frameSeconds);
    EXPECT_NEAR(FramePace::idleSeconds(), c.lastInputAt, 1e-9);
  }
}

TEST_F(FramePaceTest, ARequestHoldsForOneFrameAndInputEndsTheCalmAtOnce) {
  FramePace::Update(0, false);
  FramePace::AskForCalm({10, 0.5f});
  EXPECT_GT(FramePace::Update(5, false).frameSeconds, 0);
  // Not asked again: the next frame is a full one.
  EXPECT_FALSE(FramePace::Update(5.02, false).asked);
  FramePace::AskForCalm({10, 0.5f});
  // Input in the same frame leaves the request standing but drops the slower rate.
  const FramePace::Pace touched = FramePace::Update(5.04, true);
  EXPECT_TRUE(touched.asked);
  EXPECT_EQ(touched.frameSeconds, 0);
  EXPECT_EQ(FramePace::idleSeconds(), 0);
}

TEST_F(FramePaceTest, WithNoLoopFeedingItNobodyIsEverIdle) {
  FramePace::AskForCalm({10, 0.5f});
  EXPECT_EQ(FramePace::idleSeconds(), 0);
  // The first frame a loop feeds starts the idle time from there.
  FramePace::Update(40, false);
  // Idle time counts from the first fed frame, so this is 0 and not 40.
  EXPECT_EQ(FramePace::idleSeconds(), 0);
  FramePace::Update(42, false);
  EXPECT_DOUBLE_EQ(FramePace::idleSeconds(), 2);
}

}  // namespace

/*
 * Drives the static input state through its Inject calls and reads it back through the getters,
 * with engine frames marking the border between what is new and what is merely held. Because that
 * state is shared by the whole process, it is reset and the engine put on a virtual clock before
 * each test, and the engine is shut down afterwards. Within a test the order counts: edges, typed
 * text and wheel movement have to be read before the next RunFrames, since that frame consumes
 * them.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"

namespace {

using namespace platform;

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Get().UseVirtualClock();
    Input::Reset();
  }
  void TearDown() override { Engine::Shutdown(); }
};

TEST_F(InputTest, KeyEdgesLastOneFrameAndRepeatsAreNotNewPresses) {
  Input::InjectKey(Key::Space, true);
  Input::InjectKey(Key::Space, true);  // auto-repeat from the OS
  EXPECT_TRUE(Input::GetKey(Key::Space));
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
  // The frame drops the edge but keeps the level: Space still reads as held while GetKeyDown turns
  // false.
  Engine::Get().RunFrames(1);
  EXPECT_TRUE(Input::GetKey(Key::Space));
  EXPECT_FALSE(Input::GetKeyDown(Key::Space));
  Input::InjectKey(Key::Space, false);
  EXPECT_TRUE(Input::GetKeyUp(Key::Space));
  Engine::Get().RunFrames(1);
  EXPECT_FALSE(Input::GetKeyUp(Key::Space));
  EXPECT_FALSE(Input::GetKey(Key::Space));
}

TEST_F(InputTest, TapWithinOneFrameStillReportsDownAndUp) {
  Input::InjectMouseMove({10, 20});
  // Press and release both land before a frame runs. The edges are kept apart from the held state,
  // so a fast tap is not lost although the button already reads as up.
  Input::InjectMouseButton(0, true);
  Input::InjectMouseButton(0, false);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vec2(10, 20));
  // Out-of-range buttons are ignored, not undefined.
  Input::InjectMouseButton(7, true);
  EXPECT_FALSE(Input::GetMouseButton(7));
  EXPECT_FALSE(Input::GetMouseButton(-1));
}

TEST_F(InputTest, TouchPhasesFollowTheFrames) {
  Input::InjectTouch(1, {5, 5}, Touch::Phase::Began);
  Input::InjectTouch(1, {6, 5}, Touch::Phase::Moved);  // same frame: still a new touch
  ASSERT_EQ(Input::touches().size(), 1u);
  EXPECT_EQ(Input::touches()[0].phase, Touch::Phase::Began);
  EXPECT_EQ(Input::touches()[0].position, Vec2(6, 5));
  Engine::Get().RunFrames(1);
  EXPECT_EQ(Input::touches()[0].phase, Touch::Phase::Stationary);
  Input::InjectTouch(1, {9, 5}, Touch::Phase::Moved);
  EXPECT_EQ(Input::touches()[0].phase, Touch::Phase::Moved);
  // An ended touch stays in the list for the rest of its frame, so that readers can see Ended; the
  // next frame removes it.
  Input::InjectTouch(1, {9, 5}, Touch::Phase::Ended);
  EXPECT_EQ(Input::touches()[0].phase, Touch::Phase::Ended);
  Engine::Get().RunFrames(1);
  EXPECT_TRUE(Input::touches().empty());
}

TEST_F(InputTest, PadAxesHaveDeadZoneAndDisconnectReleasesEverything) {
  Input::InjectPadConnected(true);
  struct Case {
    PadAxis axis;
    float in, out;
  };
  // The 0.575 row pins the dead zone at 0.15: (0.575 - 0.15) / (1 - 0.15) = 0.425 / 0.85 = 0.5.
  // Without the rescaling the axis would jump as it leaves the zone.
  const Case cases[] = {
      {PadAxis::LeftX, 0.1f, 0.0f},         // inside the dead zone
      {PadAxis::LeftX, 1.0f, 1.0f},         // full travel stays full
      {PadAxis::LeftX, -2.0f, -1.0f},       // out-of-range clamps
      {PadAxis::LeftY, 0.575f, 0.5f},       // rescaled from the zone's edge
      {PadAxis::TriggerLeft, -0.5f, 0.0f},  // triggers are 0..1, no dead zone
      {PadAxis::TriggerRight, 0.3f, 0.3f},
  };
  for (const Case& c : cases) {
    Input::InjectPadAxis(c.axis, c.in);
    EXPECT_NEAR(Input::GetPadAxis(c.axis), c.out, 1e-4f) << c.in;
  }
  Input::InjectPadButton(PadButton::A, true);
  EXPECT_TRUE(Input::GetPadButtonDown(PadButton::A));
  // Button A is down and the right trigger still holds 0.3 from the last case. Both must fall back
  // to rest, or a pad pulled out mid-press would leave them stuck.
  Input::InjectPadConnected(false);
  EXPECT_FALSE(Input::gamepadConnected());
  EXPECT_FALSE(Input::GetPadButton(PadButton::A));
  EXPECT_EQ(Input::GetPadAxis(PadAxis::TriggerRight), 0.0f);
}

TEST_F(InputTest, TiltComesFromOverrideStickOrSmoothedKeys) {
  EXPECT_EQ(Input::tiltX(), 0.0f);
  // Keys: the tilt eases towards full and does not jump there.
  Input::InjectKey(Key::E, true);
  Engine::Get().RunFrames(1);
  const float first = Input::tiltX();
  EXPECT_GT(first, 0.0f);
  Engine::Get().RunFrames(60);
  const float settled = Input::tiltX();
  EXPECT_GT(settled, first);
  // Full key tilt is past the 0.2 that steering treats as full lock.
  EXPECT_GE(settled * 5, 1.0f);
  Input::InjectKey(Key::E, false);
  Input::InjectKey(Key::Q, true);
  Engine::Get().RunFrames(60);
  // Sixty frames are enough to swing from one side to the other, so the two keys settle at
  // mirrored values.
  EXPECT_NEAR(Input::tiltX(), -settled, 1e-3f);
  Input::InjectKey(Key::Q, false);

  // A stick wins over the keys while it is pushed.
  Input::InjectPadConnected(true);
  Input::InjectPadAxis(PadAxis::LeftX, -1.0f);
  EXPECT_LT(Input::tiltX(), -0.2f);
  // An injected tilt (tests, the autopilot) overrides both until cleared.
  Input::InjectTilt(0.05f);
  EXPECT_FLOAT_EQ(Input::tiltX(), 0.05f);
  Input::ClearTilt();
  EXPECT_LT(Input::tiltX(), -0.2f);
}

TEST_F(InputTest, TextAndWheelCoverOneFrame) {
  Input::InjectText("ab");
  // These two bytes form one UTF-8 character. Text is appended in the order it comes, and wheel
  // steps add up: 1 + 0.5 = 1.5.
  Input::InjectText("\xC3\xA9");
  Input::InjectMouseWheel(1);
  Input::InjectMouseWheel(0.5f);
  EXPECT_EQ(Input::textInput(), "ab\xC3\xA9");
  EXPECT_FLOAT_EQ(Input::mouseWheel(), 1.5f);
  Engine::Get().RunFrames(1);
  EXPECT_TRUE(Input::textInput().empty());
  EXPECT_EQ(Input::mouseWheel(), 0.0f);
}

}  // namespace

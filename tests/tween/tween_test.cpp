// The tween service: clocks, ids and kills, exact ends, easing, destroyed
// targets and the rotation shake.
#include "platform/tween/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"

using namespace platform;

namespace {

// Runs tweens frame by frame through the engine and checks the values, callbacks and counts they
// leave behind. A virtual clock moves 0.1 s a frame unless a test picks another step, so the
// expected numbers follow from the count of frames run. The tweens, the time scale and the engine
// are global, so the teardown puts them back for the next test. Callbacks hold references to
// locals of the test body, so frames are run only while that body is still active.
class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Get().UseVirtualClock(0.1); }
  void TearDown() override {
    Tween::Clear();
    Time::SetTimeScale(1);
    Engine::Shutdown();
  }
};

TEST_F(TweenTest, RealTimeRunsWhileFrozenAndGameTimeWaits) {
  float real = 0, game = 0;
  Tween::Value(0, 10, 1, [&](float v) { real = v; }).SetRealTime();
  Tween::Value(0, 10, 1, [&](float v) { game = v; });
  // A scale of 0 stops game time only: five frames are 0.5 s of real time, half of the 1 s tween,
  // so the real-time value reaches 5.
  Time::SetTimeScale(0);
  Engine::Get().RunFrames(5);
  EXPECT_NEAR(real, 5, 1e-4);
  EXPECT_EQ(game, 0);

  // Unfrozen, the game-time tween picks up from where it stood.
  Time::SetTimeScale(1);
  Engine::Get().RunFrames(5);
  // Compared exactly, because a finished tween must land on its end value whatever the frame steps
  // add up to.
  EXPECT_EQ(real, 10);
  EXPECT_NEAR(game, 5, 1e-4);
}

TEST_F(TweenTest, DelayCountsOnTheTweensOwnClock) {
  float v = -1;
  bool started = false;
  Tween::Value(0, 1, 1, [&](float x) { v = x; }).SetDelay(0.25f).SetRealTime().OnStart([&] {
    started = true;
  });
  Time::SetTimeScale(0);
  Engine::Get().RunFrames(2);  // 0.2 s: still waiting
  EXPECT_FALSE(started);
  // The setter is not called during the delay, not even with the start value.
  EXPECT_EQ(v, -1);
  Engine::Get().RunFrames(1);  // 0.3 s: the 0.05 s past the delay counts
  EXPECT_TRUE(started);
  EXPECT_NEAR(v, 0.05f, 1e-4);
}

TEST_F(TweenTest, KillByIdRunsTheRightCallbacks) {
  struct Case {
    bool complete;
    std::vector<std::string> expected;
    float value;
  };
  // One 0.1 s frame of a 2 s tween from 0 to 8 gives 8 * 0.05 = 0.4. A plain kill leaves the value
  // there; a completing kill moves it to 8 and reports complete before kill.
  const Case cases[] = {
      {false, {"start", "kill"}, 0.4f},
      {true, {"start", "complete", "kill"}, 8},
  };
  for (const Case& c : cases) {
    std::vector<std::string> log;
    float v = 0;
    Tween::Value(0, 8, 2, [&](float x) { v = x; })
        .SetId("ShowContinue")
        .OnStart([&] { log.push_back("start"); })
        .OnComplete([&] { log.push_back("complete"); })
        .OnKill([&] { log.push_back("kill"); });
    // A bystander under another id, to show that the kill picks by id.
    Tween::Value(0, 1, 2, [](float) {}).SetId("other");
    Engine::Get().RunFrames(1);
    // The result is the number of tweens killed, so the bystander must not be counted.
    EXPECT_EQ(Tween::Kill("ShowContinue", c.complete), 1);
    EXPECT_EQ(log, c.expected) << "complete=" << c.complete;
    EXPECT_NEAR(v, c.value, 1e-4);
    EXPECT_FALSE(Tween::IsTweening("ShowContinue"));
    EXPECT_TRUE(Tween::IsTweening("other"));
    // Nothing moves or calls back after the kill.
    Engine::Get().RunFrames(30);
    EXPECT_EQ(log, c.expected);
    EXPECT_NEAR(v, c.value, 1e-4);
    // The callbacks refer to this pass's log and v, so no tween may run on into the next case.
    Tween::KillAll();
  }
}

TEST_F(TweenTest, LongFramesEndExactlyOnTheTarget) {
  // A step that does not divide 0.6 s evenly, so the last frame overshoots the end.
  Engine::Get().UseVirtualClock(0.25);
  GameObject* go = GameObject::Create("txtMsg");
  // Fractions with no exact float form: an end value reached by rounding arithmetic could miss the
  // exact comparison below.
  const Vec3 target(-300.3f, 70.7f, 0.1f);
  int completes = 0;
  Tween::LocalMove(go->transform(), target, 0.6f).SetRealTime().OnComplete([&] { ++completes; });
  Engine::Get().RunFrames(2);  // 0.5 of 0.6 s
  EXPECT_NE(go->transform().localPosition(), target);
  Engine::Get().RunFrames(1);  // 0.75 s: past the end
  EXPECT_EQ(go->transform().localPosition(), target);
  EXPECT_EQ(completes, 1);
  Engine::Get().RunFrames(4);
  EXPECT_EQ(completes, 1);
  // A finished tween leaves the list by itself, without a kill.
  EXPECT_EQ(Tween::activeCount(), 0);
}

TEST_F(TweenTest, PropertyTweensStartFromTheValueAtTheirStart) {
  GameObject* go = GameObject::Create("imgOk");
  auto* img = go->AddComponent<Image>();
  go->transform().SetLocalScale(Vec3(0));
  // 0 to 3 in 0.4 s, then back to 1 in 0.4 s: the second reads 3 when it starts.
  Tween::Scale(go->transform(), 3, 0.4f);
  Tween::Scale(go->transform(), 1, 0.4f).SetDelay(0.4f);
  Tween::Fade(*img, 0, 0.8f);
  Tween::Fill(*img, 0.25f, 0.4f);
  Engine::Get().RunFrames(2);
  // Halfway through the first 0.4 s, on the way from 0 to 3.
  EXPECT_NEAR(go->transform().localScale().x, 1.5f, 1e-4);
  Engine::Get().RunFrames(2);
  // The first tween ends and the delay of the second runs out at the same 0.4 s, so the scale must
  // still be exactly 3 here.
  EXPECT_EQ(go->transform().localScale(), Vec3(3));
  EXPECT_EQ(img->fillAmount(), 0.25f);
  Engine::Get().RunFrames(2);
  // At 0.6 s the second tween is halfway from 3 to 1, which is 2, and the fade is 0.6 / 0.8 = 0.75
  // done, which leaves an alpha of 0.25.
  EXPECT_NEAR(go->transform().localScale().y, 2, 1e-4);
  EXPECT_NEAR(img->color.a, 0.25f, 1e-4);
  Engine::Get().RunFrames(2);
  EXPECT_EQ(go->transform().localScale(), Vec3(1));
  EXPECT_EQ(img->color.a, 0);
}

TEST_F(TweenTest, EasingCurves) {
  struct Case {
    Ease ease;
    float at, expected;
  };
  // The in-out curves are taken at a quarter, where they are half the in curve at twice the
  // progress: InOutQuad at 0.25 is 0.5 * 0.5 / 2 = 0.125.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
      {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
      {Ease::InOutSine, 0.25f, (1 - std::sqrt(0.5f)) / 2},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(EaseValue(c.ease, c.at), c.expected, 1e-5)
        << "ease " << static_cast<int>(c.ease) << " at " << c.at;
  // Every curve is pinned at both ends, so tweens land exactly.
  for (int e = 0; e <= static_cast<int>(Ease::OutElastic); ++e) {
    // The loop casts plain numbers to Ease, so it relies on the values running without gaps from 0
    // to OutElastic; a curve added after that one needs the bound moved.
    EXPECT_EQ(EaseValue(static_cast<Ease>(e), 0), 0);
    EXPECT_EQ(EaseValue(static_cast<Ease>(e), 1), 1);
  }
  // An eased tween applies the curve to its progress.
  float v = 0;
  Tween::Value(0, 100, 1, [&](float x) { v = x; }).SetEase(Ease::OutQuad);
  Engine::Get().RunFrames(5);
  // Five frames are half of the second, and OutQuad turns 0.5 into 0.75.
  EXPECT_NEAR(v, 75, 1e-3);
}

TEST_F(TweenTest, DestroyedTargetEndsWithoutBeingTouched) {
  GameObject* go = GameObject::Create("imgComboTime");
  auto* img = go->AddComponent<Image>();
  int callbacks = 0;
  Tween::Fill(*img, 0, 4).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
  GameObject* owner = GameObject::Create("screen");
  // This tween has no object of its own to act on; the link alone ties its life to the owner.
  Tween::Value(0, 1, 4, [](float) {}).SetLink(owner).OnKill([&] { ++callbacks; });
  Engine::Get().RunFrames(2);
  // Both ways of destroying are covered. Only 0.2 s of the 4 s have run, so the tweens cannot have
  // ended by finishing.
  DestroyNow(go);
  Destroy(owner);
  Engine::Get().RunFrames(2);
  EXPECT_EQ(Tween::activeCount(), 0);
  // Losing the target is neither a completion nor a kill, so no callback runs.
  EXPECT_EQ(callbacks, 0);
  // Killing by target or id after the fact is harmless.
  EXPECT_EQ(Tween::KillAll(true), 0);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
  std::vector<std::string> log;
  float second = -1;
  Tween::Value(0, 1, 0.2f, [](float) {}).SetId("a").OnComplete([&] {
    log.push_back("a done");
    Tween::Kill("b");
    // Made during the pass: it first moves in the next frame.
    Tween::Value(0, 1, 0.2f, [&](float x) { second = x; }).OnComplete([&] {
      log.push_back("c done");
    });
  });
  Tween::Value(0, 1, 5, [](float) {}).SetId("b").OnKill([&] { log.push_back("b killed"); });
  // The second frame reaches 0.2 s and completes a, whose callback kills b and makes a new tween
  // inside the same update.
  Engine::Get().RunFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a done", "b killed"}));
  EXPECT_EQ(second, -1);
  Engine::Get().RunFrames(2);
  // Two more frames cover the whole 0.2 s of the new tween.
  EXPECT_EQ(second, 1);
  EXPECT_EQ(log.back(), "c done");
}

TEST_F(TweenTest, YoyoLoopsEndWhereTheyBegan) {
  float v = 0;
  int completes = 0;
  // Two loops are one pass out and one back, 0.5 s each, so the whole tween takes 1 s.
  Tween::Value(0, 1, 0.5f, [&](float x) { v = x; }).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
    ++completes;
  });
  Engine::Get().RunFrames(7);  // 0.7 s: 0.2 s into the way back
  // The way back is 0.2 / 0.5 = 0.4 done, so the value is 1 - 0.4 = 0.6.
  EXPECT_NEAR(v, 0.6f, 1e-4);
  Engine::Get().RunFrames(5);
  EXPECT_EQ(v, 0);
  // Completion is reported once for the whole tween, not once for each pass.
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, RotationShakeSwingsAboutTheViewAxisAndSettles) {
  Engine::Get().UseVirtualClock(1.0 / 60);
  GameObject* go = GameObject::Create("txtMsgPlay0");
  const Quat origin = EulerDegrees(0, 0, 5);
  go->transform().SetLocalRotation(origin);
  // Each run seeds the generator and restores the rotation first, so two runs with one seed start
  // from the same state.
  const auto run = [&](std::uint64_t seed) {
    Random::Seed(seed);
    go->transform().SetLocalRotation(origin);
    Tween::ShakeRotation(go->transform(), 1.5f, {0, 0, 25}, 8, 90, true).SetRealTime();
    std::vector<float> angles;
    for (int i = 0; i < 95; ++i) {  // a few frames past the end
      Engine::Get().RunFrames(1);
      const Vec3 e = go->transform().localEulerAngles();
      // The remainder folds angles around zero, so a reading of 359.9999 counts as a tiny negative
      // angle and not as a full turn.
      EXPECT_NEAR(std::remainder(e.x, 360.0f), 0, 1e-3);
      EXPECT_NEAR(std::remainder(e.y, 360.0f), 0, 1e-3);
      // The swing is measured from the 5 degrees the object started at.
      angles.push_back(std::remainder(e.z - 5, 360.0f));
    }
    return angles;
  };
  const auto a = run(7);
  float early = 0, late = 0;
  // The first third of the 95 samples, 31 of them, feeds the early peak and the rest feeds the
  // late one.
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The strength of 25 degrees is a hard limit on the swing; the extra 0.001 is for float
    // rounding.
    EXPECT_LE(std::abs(a[i]), 25.001f);
    (i < a.size() / 3 ? early : late) = std::max(i < a.size() / 3 ? early : late, std::abs(a[i]));
  }
  EXPECT_GT(early, 5);     // it really shakes
  EXPECT_LT(late, early);  // and fades out
  // The end restores the starting rotation exactly, so repeated shakes cannot add up to a drift.
  EXPECT_EQ(go->transform().localRotation(), origin);
  // The same seed shakes the same way.
  EXPECT_EQ(run(7), a);
}

}  // namespace

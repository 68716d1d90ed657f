// The screens' animation service: the tweens' timing rules (scaled time, an
// exact end whatever the frame length, the wait), the counting text, the tip
// and the shake.

#include "ui/anim/ui_animation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/anim/effects.h"

namespace {

using platform::GameObject;
using platform::Vec3;

// Runs the animation service on a virtual clock of 60 frames a second, so a count of frames is an
// exact stretch of game time: 30 frames are half a second. Each test starts an animation on a
// shared target object, steps the frames to a point before or after its end, and checks the target
// there. Time scale, running tweens and the engine are global, so they are put back after each
// test.
class UiAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Engine::Get().UseVirtualClock(1.0 / 60.0);
    anim = GameObject::Create("UIAnimation")->AddComponent<ui::UIAnimation>();
    target = GameObject::Create("Target");
    target->AddComponent<platform::RectTransform>();
    // One frame passes so that the new component is running before a test calls it.
    platform::Engine::Get().RunFrames(1);
  }
  void TearDown() override {
    platform::Time::SetTimeScale(1);
    platform::Tween::Clear();
    platform::Engine::Shutdown();
  }
  void Frames(int n) { platform::Engine::Get().RunFrames(n); }
  platform::Transform& t() { return target->transform(); }

  ui::UIAnimation* anim = nullptr;
  GameObject* target = nullptr;
};

TEST_F(UiAnimationTest, SlidesEndExactlyOnTheirTargetWhateverTheFrameLength) {
  // Frame lengths that do not divide the 0.2 s of the slide, one longer than it.
  for (double frame : {1.0 / 60.0, 0.07, 0.15, 0.5}) {
    platform::Engine::Get().UseVirtualClock(frame);
    t().SetLocalPosition({0, 0, 0});
    anim->TransfromPosition(t(), {0, 0, 0}, {80.3f, -17.1f, 0}, 0.2f, 0);
    Frames(1);
    // A frame of 0.5 s is already past the end of the slide, so there is no midway position to
    // check.
    if (frame < 0.2) {
      EXPECT_GT(t().localPosition().x, 0.0f) << frame;
      EXPECT_LT(t().localPosition().x, 80.3f) << frame;
    }
    // Enough frames to pass the end in every case: at 0.07 s this gives 3 more, 0.28 s in all. The
    // comparison below is exact, so an overshoot or a rounding remainder would fail.
    Frames(static_cast<int>(0.2 / frame) + 1);
    EXPECT_EQ(t().localPosition(), Vec3(80.3f, -17.1f, 0)) << frame;
  }
}

TEST_F(UiAnimationTest, NothingMovesWhileTheTimeScaleIsZero) {
  anim->TransfromScale(t(), {1, 1, 1}, {2, 2, 2}, 0.5f, 0);
  Frames(6);  // 0.1 s of 0.5
  const Vec3 held = t().localScale();
  EXPECT_GT(held.x, 1.0f);
  platform::Time::SetTimeScale(0);
  Frames(120);
  EXPECT_EQ(t().localScale(), held);
  // The wait counts game time too.
  anim->TransfromPosition(t(), {0, 0, 0}, {10, 0, 0}, 0.1f, 0.2f);
  Frames(120);
  EXPECT_EQ(t().localPosition(), Vec3(0, 0, 0));
  platform::Time::SetTimeScale(1);
  // One second covers both: the scaling has about 0.4 s left, and the slide needs its 0.2 s wait
  // plus 0.1 s.
  Frames(60);
  EXPECT_EQ(t().localScale(), Vec3(2, 2, 2));
  EXPECT_EQ(t().localPosition(), Vec3(10, 0, 0));
}

TEST_F(UiAnimationTest, TheWaitComesFirstAndARotationStartsFromItsFirstAngles) {
  t().SetLocalPosition({5, 5, 0});
  anim->TransfromPosition(t(), {0, 0, 0}, {100, 0, 0}, 0.2f, 0.5f);
  Frames(24);  // 0.4 s: still waiting, untouched
  EXPECT_EQ(t().localPosition(), Vec3(5, 5, 0));
  Frames(30);
  EXPECT_EQ(t().localPosition(), Vec3(100, 0, 0));

  // A card turning in after a wait shows edge-on during the wait.
  anim->TransfromRatote(t(), {0, -90, 0}, {0, 0, 0}, 0.2f, 0.6f);
  EXPECT_NEAR(std::fmod(t().localEulerAngles().y + 360, 360), 270, 0.01f);
  Frames(60);
  // The half degree added and taken away keeps an angle just below zero from wrapping round:
  // -0.001 stays -0.001 instead of becoming 359.999.
  EXPECT_NEAR(std::fmod(t().localEulerAngles().y + 360.5f, 360) - 0.5f, 0, 0.01f);
}

TEST_F(UiAnimationTest, ACountingTextOnlyCountsUpward) {
  auto* text = target->AddComponent<platform::Text>();
  // A target equal to or below the start leaves the text unwritten. Fractions are cut, not
  // rounded, so 12.6 ends as "12".
  struct Case {
    float from, to;
    const char* end;
  } cases[] = {
      {100, 50, "unchanged"}, {50, 50, "unchanged"}, {0, 1250, "1250"}, {7.9f, 12.6f, "12"}};
  for (const Case& c : cases) {
    text->text = "unchanged";
    anim->TransFontNum(*text, c.from, c.to, 0.5f, 0);
    Frames(60);
    EXPECT_EQ(text->text, c.end) << c.from << " -> " << c.to;
  }
  // Counted in whole numbers on the way.
  text->text = "";
  anim->TransFontNum(*text, 0, 1000, 1.0f, 0);
  Frames(30);
  EXPECT_FALSE(text->text.empty());
  EXPECT_EQ(text->text.find('.'), std::string::npos);
}

TEST_F(UiAnimationTest, FontSizesGrowInWholeStepsAndMayHideTheTextAtTheEnd) {
  auto* text = target->AddComponent<platform::Text>();
  anim->TransFontSize(*text, 10, 40.7f, 0.3f, true);
  Frames(1);
  EXPECT_GE(text->fontSize, 10);
  EXPECT_TRUE(target->activeSelf());
  Frames(30);
  // 40.7 is cut to 40; rounding would give 41.
  EXPECT_EQ(text->fontSize, 40);
  EXPECT_FALSE(target->activeSelf());
}

TEST_F(UiAnimationTest, FadesAndDelayedShowsSwitchTheirObjectOn) {
  auto* image = target->AddComponent<platform::Image>();
  target->SetActive(false);
  anim->TransfromColor(*image, {1, 0, 0, 0}, {0, 0, 1, 1}, 0.25f, 0);
  Frames(30);
  EXPECT_TRUE(target->activeSelf());
  EXPECT_EQ(image->color.b, 1.0f);
  EXPECT_EQ(image->color.a, 1.0f);
  anim->ShowOrHideDelayed(*target, 0.5f, false);
  // 24 frames are 0.4 s, short of the 0.5 s delay; the next 12 bring it to 0.6 s.
  Frames(24);
  EXPECT_TRUE(target->activeSelf());
  Frames(12);
  EXPECT_FALSE(target->activeSelf());
}

TEST_F(UiAnimationTest, ASecondTipWhileOneShowsIsIgnored) {
  anim->tipTime = 1;
  // The curve reaches full size halfway through the one-second tip, which is why the scale is near
  // 1 after 30 frames.
  anim->anic = platform::AnimationCurve({{0, 0}, {0.5f, 1}, {1, 1}});
  GameObject* other = GameObject::Create("OtherTip");
  anim->TipViewAni(t());
  EXPECT_TRUE(anim->showing);
  Frames(30);
  EXPECT_NEAR(t().localScale().x, 1.0f, 0.05f);
  EXPECT_EQ(t().localScale().z, 0.0f);
  anim->TipViewAni(other->transform());
  // The first tip is now 70 frames old and over. A second tip would be only 40 frames into its 60
  // and still showing, so the cleared flag proves that it never started.
  Frames(40);
  // The first one ended on time and took its object away; the second never ran.
  EXPECT_FALSE(target->activeSelf());
  EXPECT_FALSE(anim->showing);
  EXPECT_TRUE(other->activeSelf());
  EXPECT_EQ(other->transform().localScale(), Vec3(1, 1, 1));
  // Once the first is over, a new tip shows.
  anim->TipViewAni(other->transform());
  EXPECT_TRUE(anim->showing);
}

TEST_F(UiAnimationTest, AShakeSwingsFor45FramesThenRestsStraight) {
  anim->Rotateeee(t());
  bool swung = false;
  for (int i = 0; i < ui::UIAnimation::kShakeFrames - 1; ++i) {
    Frames(1);
    float z = t().localEulerAngles().z;
    // Angles come back as 0 to 360, so a swing to the other side, such as 358, is turned into -2
    // before its size is checked.
    if (z > 180) z -= 360;
    EXPECT_LE(std::abs(z), ui::UIAnimation::kShakeDegrees + 0.01f);
    // Without this a shake that never moved would pass the limit check on every frame.
    swung = swung || std::abs(z) > 0.5f;
  }
  EXPECT_TRUE(swung);
  Frames(2);
  EXPECT_NEAR(t().localEulerAngles().z, 0, 0.001f);
}

TEST_F(UiAnimationTest, ATweenOfADestroyedTargetEndsQuietly) {
  anim->TransfromPosition(t(), {0, 0, 0}, {10, 0, 0}, 1, 0);
  Frames(2);
  platform::Destroy(target);
  // 90 frames run past the tween's one-second length, so its natural end is covered as well as the
  // steps before it.
  Frames(90);  // nothing touches the dead object
  EXPECT_EQ(platform::Tween::activeCount(), 0);
}

TEST_F(UiAnimationTest, AFadeRunsItsActionOnceWhenItIsDone) {
  auto* image = target->AddComponent<platform::Image>();
  auto* fade = target->AddComponent<ui::FadeAni>();
  fade->image = image;
  fade->seconds = 0.3f;
  // A counter rather than a flag, so that an action run twice is caught too.
  int done = 0;
  fade->Play([&] { ++done; });
  Frames(10);
  EXPECT_EQ(done, 0);
  Frames(30);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(image->color.a, fade->to.a);
}

}  // namespace

// The race information screen: the needle's range, the formats, and the two
// indicators sharing their two slots.

#include <gtest/gtest.h>

#include "car/screens/game_info_view.h"
#include "car/screens/race_screens_link.h"
#include "content/car/ui/car_screens.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens_fixture.h"

namespace car_test {
namespace {

using car::GameInfoViewPresenter;

// Builds the race information canvas on its own and feeds its presenter figures directly, with no
// race running. The tests then read back what a player would see: texts, the needle's angle, which
// indicators are shown and where they stand. One test goes through RaceScreensLink instead, which
// writes to the same presenter instance. The floating score depends on game time, so that test
// moves the clock with Loop and freezes it with the time scale.
class GameInfoTest : public CarScreens {
 protected:
  void SetUp() override {
    CarScreens::SetUp();
    platform::BeginDeferCreated();
    content::car_ui::BuildRaceInfoCanvas();
    platform::EndDeferCreated();
    Loop(0.1);
    ASSERT_TRUE(GameInfoViewPresenter::Instance);
  }
  GameInfoViewPresenter& info() { return *GameInfoViewPresenter::Instance; }
  bool Shown(const platform::Ref<platform::Image>& img) { return img->gameObject()->activeSelf(); }
  platform::Vec3 At(const platform::Ref<platform::Image>& img) {
    return img->transform()->position();
  }
};

TEST_F(GameInfoTest, TheNeedleSweepsFrom165To10DegreesOverTheFirst150) {
  struct Case {
    float speed, angle;
    const char* text;
  } cases[] = {{0, 165, "00"},   {7.4f, 157.353f, "07"}, {75, 87.5f, "75"},
               {150, 10, "150"}, {200, 10, "200"},       {-5, 165, "-5"}};
  for (const Case& c : cases) {
    // The needle falls 155 degrees over 150 units of speed: 7.4 gives 165 - 7.4 / 150 x 155 =
    // 157.353. Outside 0 to 150 the needle stops at its end while the text still shows the real
    // figure, as with 200 and -5.
    info().UpdateCurrentSpeed(c.speed);
    EXPECT_NEAR(info().temp.z, c.angle, 0.01f) << c.speed;
    EXPECT_EQ(info().txtCurrentSpeed->text, c.text) << c.speed;
  }
  info().UpdateDistance(3.456f);
  EXPECT_EQ(info().txtDistance->text, "3.46");
  info().UpdateHighSpeed(12.94f);
  EXPECT_EQ(info().txtHighSpeed->text, "12.9");
  info().ShowOrHideOverTake(true, 4);
  EXPECT_EQ(info().txtCombo->text, "X4");
  EXPECT_TRUE(Shown(info().imgOverTake));
}

TEST_F(GameInfoTest, TheIndicatorShownFirstTakesTheFirstSlotAndTheOtherMovesUpWhenItGoes) {
  const platform::Vec3 pos0 = info().pos0, pos1 = info().pos1;
  ASSERT_NE(pos0, pos1);
  EXPECT_FALSE(Shown(info().imgErrorRoad));
  // High speed first, wrong side second, high speed gone: wrong side in slot 0.
  info().ShowOrHideHighSpeed(true);
  EXPECT_EQ(At(info().imgHighSpeed), pos0);
  info().UpdateErrorRoad(1.25f);
  EXPECT_EQ(At(info().imgErrorRoad), pos1);
  // 1.25 is exact in binary, so this is a true tie; formatting that rounds ties to even would
  // print 1.2.
  EXPECT_EQ(info().txtErrorRoadTime->text, "1.3");  // halves round away from zero
  info().ShowOrHideHighSpeed(false);
  EXPECT_FALSE(Shown(info().imgHighSpeed));
  EXPECT_EQ(At(info().imgErrorRoad), pos0);
  // Now the other way round: high speed comes second, takes slot 1, then moves up.
  info().ShowOrHideHighSpeed(true);
  EXPECT_EQ(At(info().imgHighSpeed), pos1);
  // A time of zero is what hides the wrong-side indicator; there is no separate call for it.
  info().UpdateErrorRoad(0);
  EXPECT_FALSE(Shown(info().imgErrorRoad));
  EXPECT_EQ(At(info().imgHighSpeed), pos0);
  // Repeats change nothing.
  info().ShowOrHideHighSpeed(true);
  // Calling again for an indicator already in its state must not claim a second slot or free one
  // twice.
  info().UpdateErrorRoad(0);
  EXPECT_EQ(At(info().imgHighSpeed), pos0);
}

TEST_F(GameInfoTest, TheRaceWritesTheDistanceToBothDistanceTexts) {
  platform::BeginDeferCreated();
  auto* link = platform::GameObject::Create("RaceScreens")->AddComponent<car::RaceScreensLink>();
  platform::EndDeferCreated();
  struct Case {
    float km;
    const char* distance;
    const char* dis;
  } cases[] = {{0, "0.00", "0 M"},
               {1.2346f, "1.23", "1,234 M"},
               {-0.01f, "-0.01", "0 M"},
               {12.5f, "12.50", "12,500 M"}};
  for (const Case& c : cases) {
    // One call fills both texts. The kilometres are rounded to two decimals, but the metres are
    // cut to whole ones and held at zero: 1.2346 km reads 1,234 M, and -0.01 km reads 0 M.
    link->UpdateDistance(c.km);
    EXPECT_EQ(info().txtDistance->text, c.distance) << c.km;
    EXPECT_EQ(info().txtDis->text, c.dis) << c.km;
  }
}

TEST_F(GameInfoTest, AFloatingScoreRisesFadesAndGoesAndAPauseHoldsIt) {
  platform::Text& right = *info().RightScoreAni;
  platform::Text& left = *info().LeftScoreAni;
  const platform::Vec3 rest = right.transform()->localPosition();
  // The flag picks the side: true uses the right text and leaves the left one hidden.
  info().ShowOverTakeScore(true, "+200");
  EXPECT_TRUE(right.gameObject()->activeSelf());
  EXPECT_FALSE(left.gameObject()->activeSelf());
  EXPECT_EQ(right.text, "+200");
  Loop(0.3);
  const float risen = right.transform()->localPosition().y;
  EXPECT_GT(risen, rest.y);
  EXPECT_FLOAT_EQ(right.color.a, 1);
  // Paused: it stays where it is.
  platform::Time::SetTimeScale(0);
  // Three seconds of frames at time scale 0 must neither move the score nor use up its life.
  Loop(3);
  EXPECT_TRUE(right.gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(right.transform()->localPosition().y, risen);
  platform::Time::SetTimeScale(1);
  Loop(0.5);
  // By now 0.8 s of game time has passed, 0.3 before the pause and 0.5 after it, and the fade has
  // begun.
  EXPECT_LT(right.color.a, 1);
  // A new score starts again from the bottom, at full strength.
  info().ShowOverTakeScore(true, "+300");
  EXPECT_EQ(right.transform()->localPosition(), rest);
  EXPECT_FLOAT_EQ(right.color.a, 1);
  // Runs just past the score's whole life, counted from the restart. The text must be back at
  // rest, since the next score rises from there.
  Loop(GameInfoViewPresenter::kScoreSeconds + 0.1);
  EXPECT_FALSE(right.gameObject()->activeSelf());
  EXPECT_EQ(right.transform()->localPosition(), rest);
}

}  // namespace
}  // namespace car_test

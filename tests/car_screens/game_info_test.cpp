// The race information screen: the needle's range, the formats, and the two
// indicators sharing their two slots.

#include <gtest/gtest.h>

#include "car/screens/game_info_view.h"
#include "content/car/ui/car_screens.h"
#include "platform/ui/image.h"
#include "screens_fixture.h"

namespace car_test {
namespace {

using car::GameInfoViewPresenter;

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
  EXPECT_EQ(info().txtErrorRoadTime->text, "1.2");
  info().ShowOrHideHighSpeed(false);
  EXPECT_FALSE(Shown(info().imgHighSpeed));
  EXPECT_EQ(At(info().imgErrorRoad), pos0);
  // Now the other way round: high speed comes second, takes slot 1, then moves up.
  info().ShowOrHideHighSpeed(true);
  EXPECT_EQ(At(info().imgHighSpeed), pos1);
  info().UpdateErrorRoad(0);
  EXPECT_FALSE(Shown(info().imgErrorRoad));
  EXPECT_EQ(At(info().imgHighSpeed), pos0);
  // Repeats change nothing.
  info().ShowOrHideHighSpeed(true);
  info().UpdateErrorRoad(0);
  EXPECT_EQ(At(info().imgHighSpeed), pos0);
}

}  // namespace
}  // namespace car_test

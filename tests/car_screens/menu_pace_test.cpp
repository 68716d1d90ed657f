// The car menu's showroom as a window's loop paces it: drawn calmly while the
// menu is the screen on top, coming to rest when nobody is there, turning
// again at a touch.

#include <gtest/gtest.h>

#include "car/menu/menu_view.h"
#include "car/screens/cars_view.h"
#include "car_screens/screens_fixture.h"
#include "platform/core/engine.h"
#include "platform/time/frame_pace.h"

namespace car_test {
namespace {

using platform::FramePace;

class CarMenuPace : public CarScreens {
 protected:
  void TearDown() override {
    FramePace::Reset();  // the idle time fed here is not the next test's
    CarScreens::TearDown();
  }
  // Frames as the window's loop runs them, telling the pace about input.
  FramePace::Pace Frames(double seconds, bool touchFirst = false) {
    FramePace::Pace pace;
    for (double t = 0; t < seconds; t += kFrame) {
      Loop(kFrame);
      now += kFrame;
      pace = FramePace::Update(now, touchFirst && t == 0);
    }
    return pace;
  }
  static float StandAngle() {
    auto stands = platform::FindObjectsOfType<car::CarContainerRotate>();
    EXPECT_EQ(stands.size(), 8u);
    return stands.empty() ? 0 : stands.front()->transform()->localEulerAngles().y;
  }
  bool Turning() {
    const float before = StandAngle();
    Frames(0.5);
    return StandAngle() != before;
  }
  double now = 0;
};

TEST_F(CarMenuPace, TheMenuIsDrawnCalmlyAndItsShowroomComesToRestWhenNobodyIsThere) {
  ASSERT_EQ(State(), "MENU");
  const FramePace::Pace touched = Frames(0.5, true);
  EXPECT_TRUE(touched.asked);
  EXPECT_FLOAT_EQ(touched.renderScale, car::MenuViewPresenter::kShowroomPace.renderScale);
  EXPECT_EQ(touched.frameSeconds, 0);  // someone is there: every frame
  const FramePace::Pace idle = Frames(2);
  EXPECT_DOUBLE_EQ(idle.frameSeconds, 1.0 / car::MenuViewPresenter::kShowroomPace.framesPerSecond);
  EXPECT_TRUE(Turning());

  Frames(car::MenuViewPresenter::kRestAfterSeconds + car::MenuViewPresenter::kComeToRestSeconds);
  EXPECT_FALSE(Turning());

  Frames(kFrame, true);
  EXPECT_TRUE(Turning());
}

TEST_F(CarMenuPace, APopupOrTheWayIntoTheGarageIsDrawnAtTheFullRate) {
  Frames(2);
  ASSERT_TRUE(Press("btnDaily"));
  ASSERT_EQ(State(), "SIGN");
  EXPECT_FALSE(Frames(2).asked);
  ASSERT_TRUE(Press("btnClose"));
  ASSERT_EQ(State(), "MENU");
  EXPECT_TRUE(Frames(0.2).asked);
  ASSERT_TRUE(Click("btnPlay"));
  EXPECT_FALSE(Frames(kFrame).asked);
}

TEST_F(CarMenuPace, WithNoWindowLoopTheShowroomNeverRests) {
  Loop(car::MenuViewPresenter::kRestAfterSeconds + 5);
  const float before = StandAngle();
  Loop(0.5);
  EXPECT_NE(StandAngle(), before);
}

}  // namespace
}  // namespace car_test

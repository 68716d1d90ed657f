// The race controls: which held button moves which input, and the nitro gauge.

#include "car/screens/game_view.h"

#include <gtest/gtest.h>

#include "car/race/input_system.h"
#include "car/screens/race_screens_link.h"
#include "content/car/ui/car_screens.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "racing/steering_wheel_control.h"
#include "screens_fixture.h"

namespace car_test {
namespace {

using car::GameViewPresenter;

// Drives the race's on-screen controls against a live InputSystem: presses go in through BtnAlways
// or as injected touches and keys, and the tests read the input's public fields back. The view's
// canvas and the input are created in one deferred block, and frames must run before the
// singletons are used. WheelSchemeTest adds the RaceScreensLink, after which the wheel's angle and
// steerInput are expected to follow each other in both directions.
class GameViewTest : public CarScreens {
 protected:
  void SetUp() override {
    CarScreens::SetUp();
    platform::BeginDeferCreated();
    content::car_ui::BuildGameViewCanvas();
    input = platform::GameObject::Create("Input")->AddComponent<car::InputSystem>();
    // The touch controls are tested with the desktop ones off; the key test switches them on
    // before it injects a key.
    input->desktopControls = false;
    platform::EndDeferCreated();
    Loop(0.1);
    ASSERT_TRUE(GameViewPresenter::Instance);
    // The tests read this pointer, so it has to be the same object that the game reaches through
    // the singleton.
    ASSERT_EQ(car::InputSystem::Instance.get(), input);
  }
  GameViewPresenter& view() { return *GameViewPresenter::Instance; }
  car::InputSystem* input = nullptr;
};

// Each row names its button by pointer to member, so one loop can press it and check all four
// inputs, the ones that must stay untouched included. For btnBrakeW that means handBrake 1,
// throttle 0 and neither arrow.
TEST_F(GameViewTest, EachSchemesPedalsAndTheArrowsMoveTheirInput) {
  struct Case {
    platform::Ref<platform::Button> GameViewPresenter::*button;
    float throttle;
    int brake;
    bool left, right;
  } cases[] = {
      {&GameViewPresenter::btnThrottleW, 1, 0, false, false},
      {&GameViewPresenter::btnThrottleG, 1, 0, false, false},
      {&GameViewPresenter::btnThrottleA, 1, 0, false, false},
      {&GameViewPresenter::btnBrakeW, 0, 1, false, false},
      {&GameViewPresenter::btnBrakeG, 0, 1, false, false},
      {&GameViewPresenter::btnBrakeA, 0, 1, false, false},  // its object is "btnBrakeA1"
      {&GameViewPresenter::btnSteerLeft, 0, 0, true, false},
      {&GameViewPresenter::btnSteerRight, 0, 0, false, true},
  };
  for (const Case& c : cases) {
    platform::GameObject* go = (view().*c.button)->gameObject();
    view().BtnAlways(go, true);
    EXPECT_EQ(input->speerInput, c.throttle) << go->name;
    EXPECT_EQ(input->handBrake, c.brake) << go->name;
    EXPECT_EQ(input->left, c.left) << go->name;
    EXPECT_EQ(input->right, c.right) << go->name;
    // The release has to clear what the press set. It also gives the next row a neutral start,
    // since all rows share one input.
    view().BtnAlways(go, false);
    EXPECT_EQ(input->speerInput, 0) << go->name;
    EXPECT_EQ(input->handBrake, 0) << go->name;
    EXPECT_FALSE(input->left || input->right) << go->name;
  }
}

// The throttle is a single value and not a count of held buttons: releasing G sets speerInput to 0
// although A was never let go.
TEST_F(GameViewTest, TwoThrottlesHeldAndOneLetGoLeaveNoThrottleAndStrangeNamesDoNothing) {
  view().BtnAlways(view().btnThrottleA->gameObject(), true);
  view().BtnAlways(view().btnThrottleG->gameObject(), true);
  view().BtnAlways(view().btnThrottleG->gameObject(), false);
  EXPECT_EQ(input->speerInput, 0);

  // The object behind the field btnBrakeA is called btnBrakeA1, so one that bears the field's own
  // name must match nothing and leave the brake at 0.
  platform::GameObject* odd = platform::GameObject::Create("btnBrakeA");
  view().BtnAlways(odd, true);
  EXPECT_EQ(input->handBrake, 0);
  view().BtnAlways(nullptr, true);  // a press without an object
}

// The fuel is divided by ten for the fill: 5 gives 0.5, and 0 gives an empty gauge.
TEST_F(GameViewTest, TheNitroGaugeShowsTenthsOfTheFuel) {
  view().UpdateImgFull(5);
  EXPECT_FLOAT_EQ(view().imgFull->fillAmount(), 0.5f);
  view().UpdateImgFull(0);
  EXPECT_FLOAT_EQ(view().imgFull->fillAmount(), 0);
}

// The wheel scheme with the race's screens joined to the race's input, as a
// race scene has them.
class WheelSchemeTest : public GameViewTest {
 protected:
  // The order counts: the view and the input exist first, the link then gets frames to start, and
  // only after that is scheme 2 chosen. The last assertion checks that the input holds the very
  // wheel the view shows.
  void SetUp() override {
    GameViewTest::SetUp();
    platform::BeginDeferCreated();
    platform::GameObject::Create("RaceScreens")->AddComponent<car::RaceScreensLink>();
    platform::EndDeferCreated();
    Loop(0.1);
    input->SwitchController(2);
    Loop(0.1);
    ASSERT_TRUE(view().steeringWheel);
    ASSERT_EQ(input->steeringWheel.get(), view().steeringWheel.get());
  }
  racing::SteeringWheelControl& wheel() { return *view().steeringWheel; }
  // Touches are given as offsets from this point in screen space, where y grows downward: c.y -
  // 100 is the top of the rim.
  platform::Vec2 Centre() {
    return wheel().gameObject()->GetComponent<platform::RectTransform>()->ScreenRect().center();
  }
  // The first argument stays 5, so Moved and Ended carry on the touch that Began. The two frames
  // give the wheel and the input time to take up the change.
  void Touch(platform::Vec2 at, platform::Touch::Phase phase) {
    platform::Input::InjectTouch(5, at, phase);
    Loop(kFrame * 2);
  }
};

TEST_F(WheelSchemeTest, OnlyTheWheelSchemeShowsTheWheel) {
  EXPECT_TRUE(wheel().gameObject()->activeInHierarchy());
  for (int scheme : {0, 1}) {
    input->SwitchController(scheme);
    EXPECT_FALSE(wheel().gameObject()->activeInHierarchy()) << scheme;
  }
}

TEST_F(WheelSchemeTest, AFingerTurningTheWheelSteersAndLettingGoCentresIt) {
  using Phase = platform::Touch::Phase;
  const platform::Vec2 c = Centre();
  // From the top of the rim a quarter turn clockwise: right, by 90 of 200 degrees.
  Touch({c.x, c.y - 100}, Phase::Began);
  // A stop at 45 degrees, since 100 * sin 45 is about 71, keeps the finger on the rim between the
  // top and the right.
  Touch({c.x + 71, c.y - 71}, Phase::Moved);
  Touch({c.x + 100, c.y}, Phase::Moved);
  EXPECT_TRUE(wheel().held());
  EXPECT_NEAR(wheel().angle, 90, 1);
  EXPECT_NEAR(input->steerInput, 0.45f, 0.01f);
  // Back past the top and a quarter the other way: left.
  Touch({c.x, c.y - 100}, Phase::Moved);
  // The angle falls from 90 through 0 to -90, and -90 / 200 gives -0.45.
  Touch({c.x - 100, c.y}, Phase::Moved);
  EXPECT_NEAR(input->steerInput, -0.45f, 0.01f);
  // Let go: the wheel springs back and the steering follows it to the middle.
  Touch({c.x - 100, c.y}, Phase::Ended);
  EXPECT_FALSE(wheel().held());
  // Two frames after the release the wheel is already on its way back; 0.3 s later both values
  // must be exactly 0.
  EXPECT_GT(input->steerInput, -0.45f);
  Loop(0.3);
  EXPECT_EQ(wheel().angle, 0);
  EXPECT_EQ(input->steerInput, 0);
}

TEST_F(WheelSchemeTest, TheKeysSteerThroughTheSameValueAndTurnTheDrawnWheel) {
  input->desktopControls = true;
  platform::Input::InjectKey(platform::Key::Right, true);
  // A second of holding is enough for full lock, and the wheel must reach maxAngle with no finger
  // on it.
  Loop(1.0);
  EXPECT_NEAR(input->steerInput, 1, 0.01f);
  EXPECT_NEAR(wheel().angle, wheel().maxAngle, 1);
  platform::Input::InjectKey(platform::Key::Right, false);
  Loop(1.0);
  EXPECT_EQ(input->steerInput, 0);
  EXPECT_EQ(wheel().angle, 0);
  // What the autopilot sets is shown on the wheel the same way.
  input->desktopControls = false;
  // No key or finger is held now. Half of the 200 degrees to the left puts the wheel at about
  // -100.
  input->wheelValue = -0.5f;
  Loop(kFrame * 2);
  EXPECT_FLOAT_EQ(input->steerInput, -0.5f);
  EXPECT_NEAR(wheel().angle, -100, 10);  // the wheel's own spring may act within a frame
}

}  // namespace
}  // namespace car_test

// The race controls: which held button moves which input, and the nitro gauge.

#include "car/screens/game_view.h"

#include <gtest/gtest.h>

#include "car/race/input_system.h"
#include "content/car/ui/car_screens.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "screens_fixture.h"

namespace car_test {
namespace {

using car::GameViewPresenter;

class GameViewTest : public CarScreens {
 protected:
  void SetUp() override {
    CarScreens::SetUp();
    platform::BeginDeferCreated();
    content::car_ui::BuildGameViewCanvas();
    input = platform::GameObject::Create("Input")->AddComponent<car::InputSystem>();
    input->desktopControls = false;
    platform::EndDeferCreated();
    Loop(0.1);
    ASSERT_TRUE(GameViewPresenter::Instance);
    ASSERT_EQ(car::InputSystem::Instance.get(), input);
  }
  GameViewPresenter& view() { return *GameViewPresenter::Instance; }
  car::InputSystem* input = nullptr;
};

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
    view().BtnAlways(go, false);
    EXPECT_EQ(input->speerInput, 0) << go->name;
    EXPECT_EQ(input->handBrake, 0) << go->name;
    EXPECT_FALSE(input->left || input->right) << go->name;
  }
}

TEST_F(GameViewTest, TwoThrottlesHeldAndOneLetGoLeaveNoThrottleAndStrangeNamesDoNothing) {
  view().BtnAlways(view().btnThrottleA->gameObject(), true);
  view().BtnAlways(view().btnThrottleG->gameObject(), true);
  view().BtnAlways(view().btnThrottleG->gameObject(), false);
  EXPECT_EQ(input->speerInput, 0);

  platform::GameObject* odd = platform::GameObject::Create("btnBrakeA");
  view().BtnAlways(odd, true);
  EXPECT_EQ(input->handBrake, 0);
  view().BtnAlways(nullptr, true);  // a press without an object
}

TEST_F(GameViewTest, TheNitroGaugeShowsTenthsOfTheFuel) {
  view().UpdateImgFull(5);
  EXPECT_FLOAT_EQ(view().imgFull->fillAmount(), 0.5f);
  view().UpdateImgFull(0);
  EXPECT_FLOAT_EQ(view().imgFull->fillAmount(), 0);
}

}  // namespace
}  // namespace car_test

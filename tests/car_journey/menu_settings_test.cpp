// The car's start menu on a desktop: its CONTROLS and DISPLAY pages open from
// the menu and hand it back when closed; Escape there asks before quitting.

#include <gtest/gtest.h>

#include "car_screens/screens_fixture.h"
#include "platform/app/application.h"
#include "platform/input/input.h"

namespace car_test {
namespace {

class CarMenuSettings : public CarScreens {
 protected:
  void TearDown() override {
    platform::Application::ClearQuit();
    CarScreens::TearDown();
  }
  void Escape() {
    platform::Input::InjectKey(platform::Key::Escape, true);
    Loop(0.1);
    platform::Input::InjectKey(platform::Key::Escape, false);
    Loop(0.1);
  }
};

TEST_F(CarMenuSettings, TheSettingsPagesOpenFromTheMenuAndGoBackToIt) {
  ASSERT_EQ(State(), "MENU");
  for (const char* page : {"btnMenuControls", "btnMenuDisplay"}) {
    ASSERT_TRUE(Press(page)) << page;
    EXPECT_NE(State(), "MENU") << page;
    Escape();
    EXPECT_EQ(State(), "MENU") << page;
  }
  EXPECT_FALSE(platform::Application::quitRequested());
  Escape();  // on the menu: the quit dialog (after the gateway's advert), not the end
  EXPECT_TRUE(LoopUntil([] { return State() == "QUIT"; }, 10)) << State();
  EXPECT_FALSE(platform::Application::quitRequested());
}

}  // namespace
}  // namespace car_test

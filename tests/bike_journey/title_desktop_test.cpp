// The bike's title on a desktop: Escape asks before the game quits, and the
// settings open from the title as they do in the garage.

#include <gtest/gtest.h>

#include "bike/catalogue/game_mgr_rk.h"
#include "bike/race/race_program.h"
#include "bike/screens/display_panel.h"
#include "bike/screens/menu_panels.h"
#include "bike/screens/set_panel.h"
#include "bike_journey/bike_world.h"
#include "platform/app/application.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"

namespace bike::testing {
namespace {

// Drives the title with injected Escape keys and clicks on named buttons, then reads the shared
// game state and the quit request to see where they led. The fixture starts a new simulated world
// for each test, loads scene 0 and runs one second before the first input. Injecting a key or
// clicking does not advance time, so frames are run with Loop before the resulting state is
// checked.
class TitleDesktop : public ::testing::Test {
 protected:
  void SetUp() override {
    sim = bike_world::Start(7);
    ASSERT_NE(sim, nullptr);
    bike_world::RegisterTitleGarageAndRace();
    platform::SceneManager::LoadSceneImmediately(0);
    Loop(1.0);
  }
  void TearDown() override {
    // The quit test ends with its request still set, and the settings test expects none, so it is
    // cleared between them.
    platform::Application::ClearQuit();
    bike_world::Stop();
  }
  void Loop(double seconds) { redline_test::LoopFor(*sim, seconds, bike_world::kFrame); }
  // Press and release get 0.1 s of frames each, so the press is seen by some frame and the next
  // call starts from a released key.
  void Escape() {
    platform::Input::InjectKey(platform::Key::Escape, true);
    Loop(0.1);
    platform::Input::InjectKey(platform::Key::Escape, false);
    Loop(0.1);
  }
  bool Shown(platform::Component* panel) {
    return panel && panel->gameObject() && panel->gameObject()->activeInHierarchy();
  }
  platform::java::DeviceSimulator* sim = nullptr;
};

TEST_F(TitleDesktop, EscapeAsksFirstAndOnlyQuitQuits) {
  ASSERT_EQ(GameMgrRk::GameState(), GameState::FIRST_PANEL);
  Escape();
  EXPECT_FALSE(platform::Application::quitRequested()) << "Escape quit without asking";
  EXPECT_EQ(GameMgrRk::GameState(), GameState::EXIT_PANEL);

  Escape();  // the dialog's back: stay
  EXPECT_FALSE(platform::Application::quitRequested());
  EXPECT_EQ(GameMgrRk::GameState(), GameState::FIRST_PANEL);

  // The second Escape closed the dialog, so it has to be opened again before btnYes can be
  // clicked.
  Escape();
  ASSERT_TRUE(platform::EventSystem::Get().ClickByName("btnYes"));
  Loop(0.1);
  EXPECT_TRUE(platform::Application::quitRequested());
}

TEST_F(TitleDesktop, TheSettingsAndTheirDisplayPageOpenFromTheTitle) {
  ASSERT_TRUE(platform::EventSystem::Get().ClickByName("btnSet"));
  Loop(0.5);
  EXPECT_EQ(GameMgrRk::GameState(), GameState::SET_PANEL);
  ASSERT_TRUE(platform::EventSystem::Get().ClickByName("btnDisplay"));
  Loop(0.5);
  // Finding this button to click is the proof that the display page is open, as no game state is
  // checked for it.
  EXPECT_TRUE(platform::EventSystem::Get().ClickByName("btnUiScale"));
  Escape();  // back to the settings, then to the title
  Loop(0.3);
  Escape();
  Loop(0.3);
  EXPECT_EQ(GameMgrRk::GameState(), GameState::FIRST_PANEL);
  EXPECT_FALSE(platform::Application::quitRequested());
}

}  // namespace
}  // namespace bike::testing

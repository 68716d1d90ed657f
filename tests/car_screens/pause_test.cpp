// The race's pause menu: everything falls silent but the button sound, the
// resume countdown runs on real time while the game is frozen, and leaving
// puts the clock back.

#include <gtest/gtest.h>

#include "car/catalogue/set.h"
#include "car/catalogue/sound_manager.h"
#include "car/screens/controls_view.h"
#include "car/screens/display_view.h"
#include "car/screens/pause_view.h"
#include "content/car/ui/car_screens.h"
#include "platform/audio/audio.h"
#include "platform/ui/dropdown.h"
#include "racing/bindings.h"
#include "screens_fixture.h"

namespace car_test {
namespace {

using car::PauseViewPresenter;

class PauseTest : public CarScreens {
 protected:
  void SetUp() override {
    CarScreens::SetUp();
    platform::BeginDeferCreated();
    content::car_ui::BuildPauseCanvas();
    content::car_ui::BuildSettingsScreens(14);
    engine = platform::GameObject::Create("Engine")->AddComponent<platform::AudioSource>();
    engine->loop = true;
    platform::EndDeferCreated();
    Loop(0.1);
    ASSERT_TRUE(PauseViewPresenter::Instance);
  }
  PauseViewPresenter& pause() { return *PauseViewPresenter::Instance; }
  platform::AudioSource* engine = nullptr;
};

TEST_F(PauseTest, PausingSilencesEverySourceButTheButtonsAndTheCountdownResumesOnRealTime) {
  platform::AudioSource* buttons = car::SoundManager::Instance->btnAudioSource.get();
  ASSERT_TRUE(buttons);
  pause().Pause();
  pause().ShowPanel();
  EXPECT_EQ(platform::Time::timeScale(), 0);
  EXPECT_FALSE(engine->enabled());
  EXPECT_TRUE(buttons->enabled());
  EXPECT_FALSE(car::SoundManager::Instance->musicAudioCSource->enabled());
  EXPECT_EQ(State(), "PAUSE");

  pause().UpdatePauseInfo(4321, 2.345f, 9, 17.25f);
  EXPECT_EQ(Text("txtDistance"), "2.3KM");
  EXPECT_EQ(Text("txtHightSpeed"), "17.3SEC");  // halves round away from zero

  ASSERT_TRUE(Press("btnResume"));
  EXPECT_FALSE(pause().uiRoot->activeSelf());
  // Frozen game, running countdown: three, two, one, go, then the race.
  Loop(1.6);
  EXPECT_TRUE(pause().paused());
  EXPECT_EQ(platform::Time::timeScale(), 0);
  ASSERT_TRUE(LoopUntil([&] { return !pause().paused(); }, 1.0));
  EXPECT_EQ(platform::Time::timeScale(), 1);
  EXPECT_TRUE(engine->enabled());
}

TEST_F(PauseTest, TheSettingsPageStoresTheChoicesAndTellsTheRace) {
  int scheme = -1, view = -1;
  PauseViewPresenter::onController = [&](int c) { scheme = c; };
  PauseViewPresenter::onCamera = [&](int c) { view = c; };
  pause().Pause();
  pause().ShowPanel();
  EXPECT_EQ(scheme, 0);
  ASSERT_TRUE(Press("btnShowSet"));
  EXPECT_FALSE(pause().imgPause->activeSelf());
  pause().dropControl->SetValue(2);
  pause().dropCamera->SetValue(3);
  EXPECT_EQ(scheme, 2);
  EXPECT_EQ(view, 3);
  EXPECT_EQ(car::SetManager::Instance->ControlType(), 2);
  EXPECT_EQ(car::SetManager::Instance->CameraType(), 3);
  platform::EventSystem::Get().Back();  // back to the menu page, not out of the pause
  Loop(0.1);
  EXPECT_TRUE(pause().imgPause->activeSelf());
  EXPECT_TRUE(pause().paused());
}

// A player who finds a key awkward mid-race remaps it from the pause, and
// comes back to the pause's settings with the race still frozen.
TEST_F(PauseTest, TheSettingsLinkToTheControlsAndDisplayPagesAndBackToThePause) {
  pause().Pause();
  pause().ShowPanel();
  ASSERT_TRUE(Press("btnShowSet"));
  struct Case {
    const char* link;
    const char* state;
    const char* back;
  } cases[] = {{"btnSetControls", "CONTROLS", "btnControlsBack"},
               {"btnSetDisplay", "DISPLAY", "btnDisplayBack"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    ASSERT_TRUE(Press(c.link));
    EXPECT_EQ(State(), c.state);
    EXPECT_FALSE(pause().imgSet->activeSelf());
    ASSERT_TRUE(Press(c.back));
    EXPECT_EQ(State(), "PAUSE");
    EXPECT_TRUE(pause().imgSet->activeSelf());
    EXPECT_EQ(pause().FocusOrder().front(), c.link);
    EXPECT_TRUE(pause().paused());
    EXPECT_EQ(platform::Time::timeScale(), 0);
  }
  // A binding made there is the race's at once.
  ASSERT_TRUE(Press("btnSetControls"));
  ASSERT_TRUE(Press("btnKeyHORN1"));
  platform::Input::InjectKey(platform::Key::J, true);
  Loop(kFrame);
  platform::Input::InjectKey(platform::Key::J, false);
  Loop(kFrame);
  EXPECT_EQ(racing::Bindings::Current().Of(racing::RaceAction::Horn).keys[1], platform::Key::J);
  platform::EventSystem::Get().Back();
  Loop(0.1);
  EXPECT_EQ(State(), "PAUSE");
  EXPECT_TRUE(pause().imgSet->activeSelf());
}

TEST_F(PauseTest, LeavingForTheGarageStartsTheClockAgain) {
  pause().Pause();
  pause().ShowPanel();
  ASSERT_TRUE(Press("btnQuit"));
  EXPECT_EQ(platform::Time::timeScale(), 1);
  ASSERT_TRUE(LoopUntil([] { return SceneIndex() == car::SceneNames::kGarageIndex; }, 5));
}

}  // namespace
}  // namespace car_test

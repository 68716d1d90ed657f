/*
 * Checks the race HUD in both directions: vehicle values put on it must appear as texts, badges
 * and rings within a frame, and presses on its buttons, pedals and wheel must reach the vehicle as
 * input. Mode, control and bike locks are normally set before StartRace, which builds the screens
 * and runs the countdown to its end. Other tests stop inside the countdown, or cover pausing, the
 * near-miss pop-ups and the time badge. Many checks sit just before and just after the moment
 * something should change.
 */
#include "bike/screens/play_panel.h"

#include <cmath>

#include "bike/catalogue/car_manager_rk.h"
#include "bike/race/steering_wheel_link_rk.h"
#include "bike/screens/pause_panel.h"
#include "bike/screens/screen_links.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "screens_fixture.h"

namespace bike::testing {
namespace {

class PlayPanelTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    car = MakeVehicle();
    // A copy of the locks as the test found them, taken before the body can change any.
    for (const CarRk& c : CarManagerRk::Instance().cars) locks.push_back(c.Locked());
  }
  // The catalogue lives for the process: the next test gets the locks back.
  void TearDown() override {
    auto& cars = CarManagerRk::Instance().cars;
    for (size_t i = 0; i < locks.size(); ++i) cars[i].locked = locks[i];
    ScreensTest::TearDown();
  }
  // The HUD of a race whose vehicle has settled its camera, countdown over.
  void StartRace() {
    BuildUi();
    // The countdown waits for this flag. It then takes 3 s for the digits and 1 s for "GO", so 4.2
    // s leaves the race running at full time with the countdown images gone.
    car->isCompleteMoveCamera = true;
    Run(4.2);
  }
  PlayPanel& hud() { return *PlayPanel::Instance; }
  CarControllerLineRk* car = nullptr;
  std::vector<bool> locks;
};

TEST_F(PlayPanelTest, ReadoutsShowIntegersAndTwoDecimals) {
  GameMgrRk::Instance().game.gameMode = GameModeRk::Timer;
  StartRace();
  struct Case {
    float speed, metres, timer;
    const char *speedText, *distanceText, *timerText;
  };
  const Case cases[] = {
      {99.9f, 1234.5f, 9.876f, "99", "1.23", "9.88"},
      {0, 0, 60, "0", "0.00", "60.00"},
      {459.99f, 10005, -0.01f, "459", "10.01", "0.00"},  // the timer never reads negative
  };
  for (const Case& c : cases) {
    car->speed = c.speed;
    // The distance is given twice, as the way from startPos and in the vehicle's own field. The
    // two agree, so the readout cannot depend on which one a frame uses.
    car->startPos = {0, 0, 0};
    car->transform()->SetPosition({0, 0, c.metres});
    car->distance = c.metres;
    car->gameModeTimerRunTime = c.timer;
    Frames(1);
    EXPECT_EQ(TextOf(hud(), "txtCurrentSpeed"), c.speedText);
    EXPECT_EQ(TextOf(hud(), "txtDistance"), c.distanceText) << "at " << c.metres << " m";
    EXPECT_EQ(TextOf(hud(), "txtTime"), c.timerText);
  }
}

TEST_F(PlayPanelTest, SteeringButtonsSetTheSteerInputOnPressAndRelease) {
  GameMgrRk::Instance().game.SetControl(ControlRk::Button);
  StartRace();
  ASSERT_TRUE(Press("btnSteerRight"));
  EXPECT_EQ(car->SteerBtnInput(), 1);
  // The right button is still held here, so the later press wins; letting go of it then clears the
  // steering instead of falling back to the right.
  ASSERT_TRUE(Press("btnSteerLeft"));
  EXPECT_EQ(car->SteerBtnInput(), -1);
  ASSERT_TRUE(Release("btnSteerLeft"));
  EXPECT_EQ(car->SteerBtnInput(), 0);  // whatever the right button does
  Release("btnSteerRight");

  Press("btnThrottleG2");
  Press("btnFuel2");
  EXPECT_EQ(car->gasInput, 1);
  EXPECT_EQ(car->fuelInput, 1);
  Release("btnThrottleG2");
  // Pedals count only while held: gas returns to 0 on release, whereas the fuel button, never
  // released here, is not checked again.
  EXPECT_EQ(car->gasInput, 0);
  Press("btnBrakeG2");
  EXPECT_EQ(car->brakeInput, 1);
}

TEST_F(PlayPanelTest, OnlyTheChosenControlGroupAndModeStripShow) {
  BuildUi();
  struct Case {
    ControlRk control;
    const char* shown;
  };
  for (const Case& c :
       {Case{ControlRk::Gyro, "GyroControl"}, Case{ControlRk::Button, "LeftRightControll"},
        Case{ControlRk::SteeringWheel, "SteeringWheelControll"}}) {
    GameMgrRk::Instance().game.SetControl(c.control);
    // The control was changed after the screens were built; showing the HUD again is what brings
    // up the matching group.
    PlayPanel::Instance->ShowPanel();
    for (const char* group : {"GyroControl", "LeftRightControll", "SteeringWheelControll"})
      EXPECT_EQ(hud().IsActive(group), std::string(group) == c.shown) << group;
  }
  EXPECT_TRUE(hud().IsActive("imgP2"));  // mode One
  EXPECT_FALSE(hud().IsActive("imgP1"));
}

TEST_F(PlayPanelTest, CountdownFreezesTimeAndStartsTheRaceAtGo) {
  BuildUi();
  Frames(2);
  EXPECT_FALSE(hud().isPlayed321);  // the camera has not settled yet
  car->isCompleteMoveCamera = true;
  // One frame after the camera settles, the countdown has begun and game time stands still, so its
  // own steps must run on real time or "img3" would stay up for ever.
  Frames(1);
  EXPECT_TRUE(hud().isPlayed321);
  EXPECT_EQ(platform::Time::timeScale(), 0);
  EXPECT_TRUE(car->isPaused);
  EXPECT_TRUE(hud().IsActive("img3"));
  // Sampled half-way through each real-time second.
  Run(1.5);
  EXPECT_TRUE(hud().IsActive("img2"));
  EXPECT_FALSE(hud().IsActive("img3"));
  Run(1.0);
  // Now 2.5 s in, with the last digit up: the race must still be frozen and not started. At 3.5 s
  // "GO" releases both the clock and the vehicle, and by 4.5 s its image is gone.
  EXPECT_TRUE(hud().IsActive("img1"));
  EXPECT_FALSE(PlayGameManagerRk::isGameStarted);
  EXPECT_EQ(platform::Time::timeScale(), 0);
  Run(1.0);
  EXPECT_TRUE(hud().IsActive("imgGo"));
  EXPECT_TRUE(PlayGameManagerRk::isGameStarted);
  EXPECT_EQ(platform::Time::timeScale(), 1);
  EXPECT_FALSE(car->isPaused);
  Run(1.0);
  EXPECT_FALSE(hud().IsActive("imgGo"));
}

TEST_F(PlayPanelTest, ButtonsAreDeadDuringTheFirstRacesCountdownOnly) {
  BuildUi();
  car->isCompleteMoveCamera = true;
  Run(0.5);
  // Half a second in, "img3" is still up and no race of this run has started yet, which is what
  // makes the buttons dead.
  const int cameraBefore = car->curCameraPosIndex;
  EXPECT_TRUE(Click("btnPause"));  // the press lands, the HUD ignores it
  Click("btnCamera");
  EXPECT_EQ(GameMgrRk::GameState(), GameState::PLAY_PANEL);
  EXPECT_EQ(car->curCameraPosIndex, cameraBefore);

  // A later race of the same run: the buttons work during the countdown, and
  // "GO" waits until the player is back from the pause screen.
  platform::Engine::Shutdown();
  platform::Engine::Get().UseVirtualClock(1.0 / 60.0);
  // This flag marks a race as having started earlier in the run; it is the difference from the
  // first half of the test.
  PlayGameManagerRk::isGameStarted = true;
  car = MakeVehicle();
  BuildUi();
  car->isCompleteMoveCamera = true;
  Run(0.5);
  ASSERT_TRUE(Click("btnPause"));
  EXPECT_EQ(GameMgrRk::GameState(), GameState::PAUSE_PANEL);
  // With the earlier 0.5 s this makes 3.5 s, past the point where "GO" would have come, yet time
  // must stay frozen while the pause screen is open.
  Run(3.0);
  EXPECT_EQ(platform::Time::timeScale(), 0);
  ASSERT_TRUE(Click("btnResume"));
  Frames(2);
  EXPECT_EQ(GameMgrRk::GameState(), GameState::PLAY_PANEL);
  // Resuming during the countdown must still end in a running race: both the time scale and the
  // vehicle's own pause flag have to be released.
  EXPECT_EQ(platform::Time::timeScale(), 1);
  EXPECT_FALSE(car->isPaused);
}

TEST_F(PlayPanelTest, NearMissRestartsTheComboRing) {
  StartRace();
  car->overtakeCount = 1;
  hud().ShowRightScore(100);
  platform::Image* ring = hud().Img("imgComboTime");
  EXPECT_TRUE(hud().IsActive("imgOverTake"));
  // The label is one more than the overtake count: a count of 1 shows X2 and a count of 2 shows
  // X3.
  EXPECT_EQ(TextOf(hud(), "txtCombo"), "X2");
  Run(2.0);
  // The ring empties over 4 s, so half is left after 2 s.
  EXPECT_NEAR(ring->fillAmount(), 0.5f, 0.02f);

  car->overtakeCount = 2;
  hud().ShowLeftScore(100);
  // The second near miss refills it at once, within the call. The old ring had 2 s to go, and its
  // end must no longer hide the group.
  EXPECT_EQ(ring->fillAmount(), 1.0f);
  EXPECT_EQ(TextOf(hud(), "txtCombo"), "X3");
  Run(3.0);  // the first ring would have ended by now and hidden the group
  EXPECT_TRUE(hud().IsActive("imgOverTake"));
  // 3 s of the new 4 s have gone, leaving a quarter; at 4.1 s the group is hidden.
  EXPECT_NEAR(ring->fillAmount(), 0.25f, 0.02f);
  Run(1.1);
  EXPECT_FALSE(hud().IsActive("imgOverTake"));
}

TEST_F(PlayPanelTest, NearMissPopUpRisesOnItsSideAndGoes) {
  StartRace();
  platform::GameObject* left = hud().Obj("txtScoreLeft");
  // New pop-ups are added after the existing children, so this count is also the index of the next
  // one.
  const int before = left->transform().parent()->childCount();
  hud().ShowLeftScore(100);
  ASSERT_EQ(left->transform().parent()->childCount(), before + 1);
  platform::GameObject* pop = left->transform().parent()->GetChild(before)->gameObject();
  EXPECT_EQ(pop->GetComponent<platform::Text>()->text, "+100");
  EXPECT_TRUE(pop->activeSelf());
  Run(2.1);
  // By 2.1 s it has risen its full 70 units straight up from the original text, with x unchanged;
  // by 3.2 s the copy has been removed.
  EXPECT_NEAR(pop->transform().localPosition().y, left->transform().localPosition().y + 70, 0.1f);
  EXPECT_EQ(pop->transform().localPosition().x, left->transform().localPosition().x);
  Run(1.1);
  EXPECT_EQ(left->transform().parent()->childCount(), before);
}

TEST_F(PlayPanelTest, QuickNearMissesStackTheirPopUpsInsteadOfPilingUp) {
  StartRace();
  platform::GameObject* left = hud().Obj("txtScoreLeft");
  platform::Transform* parent = left->transform().parent();
  const int before = parent->childCount();
  for (int i = 0; i < 3; ++i) {
    hud().ShowLeftScore(100);
    // Much shorter than a pop-up's life, so all three are on screen together and the earlier ones
    // are still moving when the next starts.
    Run(0.25);
  }
  ASSERT_EQ(parent->childCount(), before + 3);
  // Each later one starts under the one before, further than a pop-up is tall.
  for (int i = 1; i < 3; ++i) {
    const float above = parent->GetChild(before + i - 1)->localPosition().y;
    const float below = parent->GetChild(before + i)->localPosition().y;
    EXPECT_GT(above - below, 60.0f) << "pop-up " << i;
  }
  // The other side keeps its own stack: its first starts at the top.
  platform::GameObject* right = hud().Obj("txtScoreRight");
  hud().ShowRightScore(100);
  // The fourth child added, at the index after the three on the left. It is read before any frame,
  // so it has not begun to rise.
  EXPECT_EQ(parent->GetChild(before + 3)->localPosition().y, right->transform().localPosition().y);
  // Counted from the last pop-up, this outlasts all four, and none may be left behind.
  Run(3.1);
  EXPECT_EQ(parent->childCount(), before);
}

TEST_F(PlayPanelTest, TheTimeBadgeStaysUpLongEnoughToRead) {
  GameMgrRk::Instance().game.gameMode = GameModeRk::Timer;
  StartRace();
  struct Case {
    double passedAfter;  // the pickup leaves the bike this long after touching it
    double hiddenBy;     // seconds after the touch
  };
  // A pickup passed after 0.1 s keeps the badge up to a minimum of 1.5 s. One passed after 2.5 s
  // is already beyond that, so the badge goes with it.
  for (const Case c : {Case{0.1, 1.5}, Case{2.5, 2.5}}) {
    hud().ShowAddTime();
    Run(c.passedAfter);
    hud().HideAddTime();
    Frames(1);
    if (c.passedAfter < c.hiddenBy) {
      EXPECT_TRUE(hud().IsActive("imgAddTimeBg")) << "passed after " << c.passedAfter;
      Run(c.hiddenBy - c.passedAfter);
    }
    EXPECT_FALSE(hud().IsActive("imgAddTimeBg")) << "passed after " << c.passedAfter;
  }
  // A second pickup while the badge is held keeps it up from then on.
  hud().ShowAddTime();
  Run(0.1);
  hud().HideAddTime();
  Run(1.0);
  hud().ShowAddTime();
  // Now 2.1 s after the first touch. The first hold would have ended at 1.5 s, so the badge is up
  // only if the second pickup cancelled that.
  Run(1.0);
  EXPECT_TRUE(hud().IsActive("imgAddTimeBg"));
}

TEST_F(PlayPanelTest, BadgesFollowTheVehicle) {
  StartRace();
  car->isHighSpeed = true;
  car->highSpeedRunTime = 3.456f;
  car->isRunErrorRoad = true;
  car->errorRoadRunTime = 1.5f;
  // A single frame is enough, because the HUD reads the flags and times from the vehicle each
  // frame; 3.456 is rounded to 3.46.
  Frames(1);
  EXPECT_TRUE(hud().IsActive("imgHighSpeed"));
  EXPECT_EQ(TextOf(hud(), "txtHighSpeed"), "3.46");
  EXPECT_EQ(TextOf(hud(), "txtErrorRoadTime"), "1.50");
  car->isHighSpeed = false;
  car->isRunErrorRoad = false;
  Frames(1);
  EXPECT_FALSE(hud().IsActive("imgHighSpeed"));
  EXPECT_FALSE(hud().IsActive("imgErrorRoad"));
}

TEST_F(PlayPanelTest, OfferButtonHiddenWhenThereIsNothingToOffer) {
  // Every bike owned: the vehicle offer has nothing left to propose.
  CarManagerRk::Instance().UnLockAllCars();
  // The locks must be settled before this, since the offer is made while the race starts up.
  StartRace();
  EXPECT_FALSE(hud().IsActive("btnReCar"));
  EXPECT_TRUE(hud().IsActive("imgspee1"));  // left as the layout had it
  EXPECT_FALSE(hud().IsActive("imgspee4"));
}

TEST_F(PlayPanelTest, OfferedVehicleShowsItsBadge) {
  // The race's vehicle offer draws among the locked bikes: only bike 3 is.
  CarManagerRk& cars = CarManagerRk::Instance();
  cars.UnLockAllCars();
  cars.cars[3].SetLocked(true);
  StartRace();
  EXPECT_TRUE(hud().IsActive("btnReCar"));
  // Badges are numbered from 1 and the cars from 0, so cars[3] lights "imgspee4" and no other.
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(hud().IsActive("imgspee" + std::to_string(i)), i == 4);
}

TEST_F(PlayPanelTest, PauseFreezesAndResumeRestores) {
  StartRace();
  ASSERT_TRUE(Press("btnThrottleG1"));
  EXPECT_EQ(car->gasInput, 1);
  ASSERT_TRUE(Click("btnPause"));
  EXPECT_EQ(GameMgrRk::GameState(), GameState::PAUSE_PANEL);
  EXPECT_EQ(platform::Time::timeScale(), 0);
  EXPECT_TRUE(car->isPaused);
  EXPECT_FALSE(hud().isShown());
  // The pedal was never released by the test. One frame after the HUD is hidden the gas must be 0,
  // or the bike would resume with the throttle stuck open.
  Frames(1);
  EXPECT_EQ(car->gasInput, 0);  // hiding the HUD let go of the held pedal
  ASSERT_TRUE(Click("btnResume"));
  EXPECT_EQ(GameMgrRk::GameState(), GameState::PLAY_PANEL);
  EXPECT_EQ(platform::Time::timeScale(), 1);
  EXPECT_FALSE(car->isPaused);
  EXPECT_TRUE(hud().isShown());
}

TEST_F(PlayPanelTest, OnScreenWheelTurnsUnderTheFingerAndSpringsBack) {
  GameMgrRk::Instance().game.SetControl(ControlRk::SteeringWheel);
  StartRace();
  platform::GameObject* wheel = hud().Obj("imgSteeringWheel");
  ASSERT_NE(wheel, nullptr);
  // Touch points are worked out from the wheel's rectangle on screen, so the test does not depend
  // on the layout's size or position.
  const platform::UiRect r = wheel->GetComponent<platform::RectTransform>()->ScreenRect();
  const platform::Vec2 c = r.center();
  // A finger from the top of the wheel round to its right side: a quarter turn right.
  using Phase = platform::Touch::Phase;
  platform::Input::InjectTouch(7, {c.x, c.y - r.height * 0.4f}, Phase::Began);
  Frames(1);
  // Ten steps of 9 degrees make the quarter turn. Screen y grows downwards, so the finger starts
  // at c.y minus the radius, and at 90 degrees it is at c.x plus the radius.
  for (int i = 1; i <= 10; ++i) {
    const float a = i * 9.0f * platform::kDegToRad;
    platform::Input::InjectTouch(
        7, {c.x + std::sin(a) * r.width * 0.4f, c.y - std::cos(a) * r.height * 0.4f}, Phase::Moved);
    Frames(1);
  }
  auto* link = wheel->GetComponent<SteeringWheelLinkRk>();
  ASSERT_NE(link, nullptr);
  EXPECT_NEAR(link->wheelAngle, 90, 12);
  EXPECT_GT(car->steerInput, 0.3f);
  // The finger lifts where the last move left it, so the release adds no turn; half a second later
  // angle and steering must be exactly 0, not merely close.
  platform::Input::InjectTouch(7, {c.x + r.width * 0.4f, c.y}, Phase::Ended);
  Run(0.5);
  EXPECT_EQ(link->wheelAngle, 0);
  EXPECT_EQ(car->steerInput, 0);
}

TEST_F(PlayPanelTest, DestroyedVehicleHidesTheHud) {
  StartRace();
  car->isDestroyed = true;
  // The test never hides the HUD itself; it must notice the destroyed vehicle within one frame.
  Frames(1);
  EXPECT_FALSE(hud().isShown());
}

}  // namespace
}  // namespace bike::testing

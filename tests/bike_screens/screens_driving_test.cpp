// The race screens driven without a finger: the autopilot's answers at the
// continue offer, and the keyboard.

#include "bike/race/race_program.h"
#include "bike/screens/over_panel.h"
#include "bike/screens/play_panel.h"
#include "bike/screens/screen_keys.h"
#include "bike/screens/screens_autopilot.h"
#include "bike/screens/screens_report.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "screens_fixture.h"

namespace bike::testing {
namespace {

class ScreensDrivingTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    car = MakeVehicle();
    PlayGameManagerRk::isGameStarted = true;
    BuildUi();
    Frames(1);
  }
  void TearDown() override {
    EnableAutopilot(false);
    ScreensTest::TearDown();
  }
  void Crash() {
    // A revive switches the vehicle back on; the stand-in has no road to ride,
    // so it goes back out of the frame, and the race runs at full time again.
    car->SetEnabled(false);
    platform::Time::SetTimeScale(1);
    car->isDestroyed = true;
    PlayPanel::Instance->HidePanel();
    OverPanel::Instance->ShowBrokenPanel();
  }
  void Key(platform::Key k) {
    platform::Input::InjectKey(k, true);
    Frames(1);
    platform::Input::InjectKey(k, false);
    Frames(1);
  }
  CarControllerLineRk* car = nullptr;
};

TEST_F(ScreensDrivingTest, AutopilotRevivesOnceThenDeclinesAndStopsAtTheResults) {
  EnableAutopilot(true);
  auto* pilot = platform::FindObjectOfType<ScreensAutopilot>();
  ASSERT_NE(pilot, nullptr);

  Crash();
  Run(2.5);  // crash screen, then the offer for half a second
  EXPECT_EQ(OverPanel::Instance->stage(), OverPanel::Stage::Continue);
  Run(1.0);  // it has read the offer and taken the video
  EXPECT_EQ(pilot->revivesTaken(), 1);
  EXPECT_EQ(GameMgrRk::GameState(), GameState::PLAY_PANEL);
  EXPECT_FALSE(car->isDestroyed);

  Crash();
  Run(3.5);
  EXPECT_EQ(pilot->declines(), 1);
  EXPECT_EQ(OverPanel::Instance->stage(), OverPanel::Stage::Results);
  Run(0.1);
  EXPECT_TRUE(pilot->stopped());
  EXPECT_EQ(OverPanel::Instance->resultsShownCount(), 1);

  const nlohmann::json report = ScreensReport();
  EXPECT_EQ(report["gameState"], "OVER_PANEL");
  EXPECT_EQ(report["profile"]["playCount"], 1);
  EXPECT_EQ(report["texts"]["txtScoreValue"], "0");
  EXPECT_EQ(report["raceEnd"], "Results");
}

TEST_F(ScreensDrivingTest, WithoutTheAutopilotTheOfferWaitsForThePlayer) {
  Crash();
  Run(3.0);
  EXPECT_EQ(OverPanel::Instance->stage(), OverPanel::Stage::Continue);
}

TEST_F(ScreensDrivingTest, KeyboardPausesResumesAndAnswersTheOffer) {
  Key(platform::Key::P);
  EXPECT_EQ(GameMgrRk::GameState(), GameState::PAUSE_PANEL);
  Key(platform::Key::Escape);
  EXPECT_EQ(GameMgrRk::GameState(), GameState::PLAY_PANEL);
  Key(platform::Key::Escape);
  EXPECT_EQ(GameMgrRk::GameState(), GameState::PAUSE_PANEL);
  Key(platform::Key::Enter);  // the focus starts on "btnResume"
  EXPECT_EQ(GameMgrRk::GameState(), GameState::PLAY_PANEL);

  Crash();
  Run(2.2);
  Key(platform::Key::Enter);  // the focus starts on the video
  EXPECT_EQ(GameMgrRk::GameState(), GameState::PLAY_PANEL);
  EXPECT_FALSE(car->isDestroyed);

  Crash();
  Run(2.2);
  Key(platform::Key::Escape);  // back declines
  EXPECT_EQ(OverPanel::Instance->stage(), OverPanel::Stage::Results);
}

TEST_F(ScreensDrivingTest, ReportListsTheShownScreensTexts) {
  car->speed = 123.4f;
  car->score = 4321;
  Frames(1);
  const nlohmann::json report = ScreensReport();
  EXPECT_EQ(report["gameState"], "PLAY_PANEL");
  EXPECT_EQ(report["profile"]["coins"], 500);
  EXPECT_EQ(report["texts"]["txtCurrentSpeed"], "123");
  EXPECT_EQ(report["texts"]["txtScore"], "4321");
  EXPECT_FALSE(report["texts"].contains("txtTotalCoins"));  // the results are hidden
}

}  // namespace
}  // namespace bike::testing

// A race played through its screens with the autopilot, in every mode, against
// the device-services simulator: "GO", a crash (or the timer's end), one
// continue by rewarded advert, a second end, a decline through an
// interstitial, the results. Coins and the best score are stored once.

#include <gtest/gtest.h>

#include <string>

#include "app/gateway/device_services.h"
#include "bike/audio/audio_manager_in_play_rk.h"
#include "bike/catalogue/game_context_rk.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/catalogue/player_manager_rk.h"
#include "bike/catalogue/player_rk.h"
#include "bike/race/autopilot.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/play_game_manager_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "bike/race/race_program.h"
#include "bike/screens/over_panel.h"
#include "bike/screens/play_panel.h"
#include "bike/screens/screens_autopilot.h"
#include "bike/screens/screens_report.h"
#include "bike_journey/bike_world.h"
#include "content/bike/race/race_content.h"
#include "content/bike/title_scene.h"
#include "platform/app/application.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/java/java_bridge.h"
#include "platform/java/simulator/device_simulator.h"
#include "platform/physics/physics.h"
#include "platform/prefs/store.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "platform/ui/event_system.h"
#include "platform/ui/selectable.h"
#include "support/device_loop.h"

namespace bike::testing {
namespace {

using bike_world::kFrame;
constexpr int kRaceScene = 2;

class RaceJourney : public ::testing::TestWithParam<GameModeRk> {
 protected:
  void SetUp() override {
    sim = bike_world::Start(20261222);
    ASSERT_NE(sim, nullptr);

    platform::SceneManager::Register(0, "Title", [] {
      content::BuildBikeTitleScene();
      app::CreateServicesObject();
    });
    content::RegisterBikeRaceContent();
    SetRaceMode(GetParam());
    // The steering buttons let the test ride into a wall like a player would.
    GameMgrRk::Instance().game.SetControl(ControlRk::Button);
    EnableAutopilot(true);

    platform::SceneManager::LoadSceneImmediately(0);
    Loop(0.5);
    platform::SceneManager::LoadScene(kRaceScene);
    Loop(0.5);
  }
  void TearDown() override { bike_world::Stop(); }

  // Loop time as the program spends it: a frame unless a device screen covers
  // the game, then the simulator's own clock.
  void Loop(double seconds) { redline_test::LoopFor(*sim, seconds, kFrame); }
  template <class Done>
  bool LoopUntil(Done done, double limit) {
    return redline_test::LoopUntil(*sim, done, limit, kFrame);
  }

  CarControllerLineRk* car() { return PlayerCarsInPlayRk::Instance().playerCar.get(); }
  OverPanel::Stage stage() {
    return OverPanel::Instance ? OverPanel::Instance->stage() : OverPanel::Stage::None;
  }

  // Rides until the race ends by itself, or after a while steers into the
  // wall: the autopilot keeps clear of walls and, in mode No, of every crash.
  bool RideToTheEnd() {
    const bool ended = LoopUntil([&] { return stage() != OverPanel::Stage::None; },
                                 GetParam() == GameModeRk::Timer ? 200.0 : 15.0);
    if (ended) return true;
    if (auto* pilot = car()->gameObject()->GetComponent<AutopilotRk>()) pilot->SetEnabled(false);
    EXPECT_TRUE(platform::EventSystem::Get().PressByName("btnThrottleG2"));
    EXPECT_TRUE(platform::EventSystem::Get().PressByName("btnSteerRight"));
    const bool crashed = LoopUntil([&] { return stage() != OverPanel::Stage::None; }, 30.0);
    platform::EventSystem::Get().ReleaseAllNamed();
    if (auto* pilot = car()->gameObject()->GetComponent<AutopilotRk>()) pilot->SetEnabled(true);
    return crashed;
  }

  platform::java::DeviceSimulator* sim = nullptr;
};

TEST_P(RaceJourney, CrashContinueCrashDeclineResults) {
  PlayerRk& player = PlayerManagerRk::Instance().player;
  const int coinsBefore = player.Coins();

  ASSERT_TRUE(LoopUntil([] { return PlayGameManagerRk::isGameStarted; }, 10.0)) << "no GO";
  ASSERT_NE(car(), nullptr);
  EXPECT_EQ(GameMgrRk::GameState(), GameState::PLAY_PANEL);
  Loop(3.0);
  EXPECT_GT(car()->speed, 28.0f);

  // First end, and the autopilot's revive by rewarded advert.
  ASSERT_TRUE(RideToTheEnd()) << "destroyed " << car()->isDestroyed << ", state "
                              << GameStateName(GameMgrRk::GameState());
  ASSERT_TRUE(LoopUntil([&] { return GameMgrRk::GameState() == GameState::PLAY_PANEL; }, 20.0))
      << "no revive";
  EXPECT_FALSE(car()->isDestroyed);
  EXPECT_FALSE(OverPanel::Instance->isTicking());
  EXPECT_EQ(platform::Time::timeScale(), 1);
  EXPECT_FALSE(sim->CallsOf("rk.rksdk.AdsManager", "showRewardedVideoAd").empty());

  // Second end: declined, an interstitial, then the results.
  Loop(2.0);
  ASSERT_TRUE(RideToTheEnd());
  ASSERT_TRUE(LoopUntil([&] { return stage() == OverPanel::Stage::Results; }, 20.0));
  EXPECT_EQ(GameMgrRk::GameState(), GameState::OVER_PANEL);
  EXPECT_EQ(OverPanel::Instance->offersShown(), 2);
  EXPECT_EQ(sim->CallsOf("rk.rksdk.AdsManager", "showInterstitialAdOnly").size(), 1u);
  EXPECT_FALSE(OverPanel::Instance->isTicking());

  const auto* pilot = platform::FindObjectOfType<ScreensAutopilot>();
  ASSERT_NE(pilot, nullptr);
  Loop(5.0);  // the results stay; nothing is paid twice
  EXPECT_TRUE(pilot->stopped());
  EXPECT_EQ(pilot->revivesTaken(), 1);
  EXPECT_EQ(pilot->declines(), 1);
  EXPECT_EQ(OverPanel::Instance->resultsShownCount(), 1);
  ASSERT_TRUE(AudioManagerInPlayRk::Instance);
  EXPECT_EQ(AudioManagerInPlayRk::Instance->resultsJingles(), 1)
      << "the results open with their jingle";
  EXPECT_EQ(AudioManagerInPlayRk::Instance->countdownBeeps(), 4) << "3, 2, 1, GO";

  const nlohmann::json report = ScreensReport();
  const int total = std::stoi(report["texts"]["txtTotalCoins"].get<std::string>());
  EXPECT_GT(total, 0);
  EXPECT_EQ(player.Coins(), coinsBefore + total);
  EXPECT_EQ(platform::Prefs::GetInt(PlayerRk::INT_COINS), coinsBefore + total);
  EXPECT_EQ(player.PlayCount(), 1);
  EXPECT_EQ(platform::Prefs::GetInt(PlayerRk::INT_PLAY_COUNT), 1);
  EXPECT_FLOAT_EQ(player.HighScore(), car()->score);
  EXPECT_FLOAT_EQ(platform::Prefs::GetFloat(PlayerRk::FLOAT_HIGH_SCORE), car()->score);
  EXPECT_EQ(report["gameState"], "OVER_PANEL");
  EXPECT_EQ(report["profile"]["playCount"], 1);

  // RATE on the results opens the store's page for a rating, seen on the desktop.
  ASSERT_TRUE(platform::EventSystem::Get().ClickByName("btnRate"));
  Loop(0.5);
  EXPECT_TRUE(sim->covering());
  EXPECT_EQ(sim->coverTitle(), "Store page");
}

INSTANTIATE_TEST_SUITE_P(EveryMode, RaceJourney,
                         ::testing::Values(GameModeRk::One, GameModeRk::Two, GameModeRk::Timer,
                                           GameModeRk::No),
                         [](const auto& info) { return std::string(RaceModeName(info.param)); });

}  // namespace
}  // namespace bike::testing

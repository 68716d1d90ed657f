// Screen-state history, settings and the effective steering sensitivity.
#include <gtest/gtest.h>

#include <vector>

#include "app/player_prefs.h"
#include "bike/catalogue/car_manager_rk.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/catalogue/player_vehicle_probe.h"
#include "catalogue_fixture.h"

using app::PlayerPrefs;
using bike::CameraCarRk;
using bike::ControlRk;
using bike::GameMgrRk;
using bike::GameModeRk;
using bike::GamesRk;
using bike::GameState;
using catalogue_test::MemoryStoreTest;

namespace {

using SettingsTest = MemoryStoreTest;

TEST_F(SettingsTest, FreshInstallDefaults) {
  const GamesRk& game = GameMgrRk::Instance().game;
  EXPECT_FALSE(game.RemoveAds());
  EXPECT_EQ(game.CameraCar(), CameraCarRk::Inside);
  EXPECT_EQ(game.Control(), ControlRk::Gyro);
  EXPECT_TRUE(game.IsMirrorsOpened());
  EXPECT_EQ(game.Volume(), 1.0f);
  EXPECT_EQ(game.Music(), 1.0f);
  EXPECT_EQ(game.sensitivity, 5.5f) << "loaded as is, though the slider only reaches 2..4";
  EXPECT_EQ(game.gameMode, GameModeRk::One);
  EXPECT_EQ(game.gameModeTimerRunTime, 60.0f);
  EXPECT_EQ(GameMgrRk::gameType, bike::GameTypeRk::spee);
  EXPECT_EQ(GameMgrRk::gameState, GameState::NONE);
  EXPECT_EQ(GameMgrRk::PreGameState, GameState::NONE);
  // Reading with -1 as the default shows that the key is absent: a stored Gyro would come back as
  // its own number.
  EXPECT_EQ(PlayerPrefs::GetInt(GamesRk::INT_CONTROL, -1), -1) << "loading writes nothing";
}

// The first half checks the raw keys and the form of the stored values: booleans as the words true
// and false, enumerations as their numbers, so Back is 1 and SteeringWheel is 2. Changing a key or
// an enumerator's number would lose or alter settings already saved.
TEST_F(SettingsTest, SettersWriteThroughUnderTheirKeys) {
  GamesRk& game = GameMgrRk::Instance().game;
  game.SetRemoveAds(true);
  game.SetIsMirrorsOpened(false);
  game.SetVolume(0.25f);
  game.SetMusic(0.75f);
  game.SetCameraCar(CameraCarRk::Back);
  game.SetControl(ControlRk::SteeringWheel);
  game.SetSensitivity(3.5f);
  EXPECT_EQ(PlayerPrefs::GetString("BOOL_REMOVE_ADS"), "true");
  EXPECT_EQ(PlayerPrefs::GetString("BOOL_MIRRORS_OPENED"), "false");
  EXPECT_EQ(PlayerPrefs::GetFloat("FLOAT_VOLUME"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetFloat("FLOAT_MUSIC"), 0.75f);
  EXPECT_EQ(PlayerPrefs::GetInt("INT_CAMERA_CAR"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("INT_CONTROL"), 2);
  EXPECT_EQ(PlayerPrefs::GetFloat("FLOAT_SENSITIVITY"), 3.5f);

  // A second object with its own Init can get these values only from the store, not from the
  // fields the setters changed. The sensitivity is read as a field because Sensitivity() computes
  // its result from the vehicle's speed.
  GamesRk reloaded;
  reloaded.Init();
  EXPECT_TRUE(reloaded.removeAds);
  EXPECT_FALSE(reloaded.isMirrorsOpened);
  EXPECT_EQ(reloaded.volume, 0.25f);
  EXPECT_EQ(reloaded.music, 0.75f);
  EXPECT_EQ(reloaded.cameraCar, CameraCarRk::Back);
  EXPECT_EQ(reloaded.control, ControlRk::SteeringWheel);
  EXPECT_EQ(reloaded.sensitivity, 3.5f);
}

// One value lies above the range and one below it, and both are stored before Init, which is where
// they are replaced.
TEST_F(SettingsTest, StoredEnumerationsOutOfRangeFallBackToTheirDefaults) {
  PlayerPrefs::SetInt("INT_CONTROL", 7);
  PlayerPrefs::SetInt("INT_CAMERA_CAR", -1);
  GamesRk game;
  game.Init();
  EXPECT_EQ(game.control, ControlRk::Gyro);
  EXPECT_EQ(game.cameraCar, CameraCarRk::Inside);
}

// The history is one state deep. A real change moves the current state into PreGameState, while
// NONE or a repeat of the current state leaves both alone. Going back is itself a change: after
// CARS_PANEL and SET_PANEL, back gives CARS_PANEL with SET_PANEL as the one before, so a second
// back would open the settings again.
TEST(GameStateTest, OneStepHistory) {
  // Stands for a screen closing itself: SetGameState(PreGameState).
  constexpr auto kBack = static_cast<GameState>(-1);
  struct Case {
    const char* what;
    std::vector<GameState> steps;
    GameState state, pre;
  };
  const Case cases[] = {
      {"NONE changes nothing",
       {GameState::FIRST_PANEL, GameState::CARS_PANEL, GameState::NONE},
       GameState::CARS_PANEL,
       GameState::FIRST_PANEL},
      {"showing the garage twice keeps the state before the first showing",
       {GameState::FIRST_PANEL, GameState::CARS_PANEL, GameState::CARS_PANEL},
       GameState::CARS_PANEL,
       GameState::FIRST_PANEL},
      {"settings opened from the garage and closed",
       {GameState::CARS_PANEL, GameState::SET_PANEL, kBack},
       GameState::CARS_PANEL,
       GameState::SET_PANEL},
      {"going back twice toggles between the last two",
       {GameState::MAP_PANEL, GameState::MODE_PANEL, kBack, kBack},
       GameState::MODE_PANEL,
       GameState::MAP_PANEL},
  };
  for (const Case& c : cases) {
    // Both states are static and carry over from one case to the next, so they are set directly
    // instead of through SetGameState, which ignores NONE.
    GameMgrRk::gameState = GameState::NONE;
    GameMgrRk::PreGameState = GameState::NONE;
    // The back marker is resolved at the moment of its step, because PreGameState changes as the
    // steps run.
    for (GameState step : c.steps)
      GameMgrRk::SetGameState(step == kBack ? GameMgrRk::PreGameState : step);
    EXPECT_EQ(GameMgrRk::GameState(), c.state) << c.what;
    EXPECT_EQ(GameMgrRk::PreGameState, c.pre) << c.what;
  }
}

class SensitivityTest : public MemoryStoreTest {
 protected:
  void TearDown() override {
    // The probe is global and would go on answering in later tests if it were left set.
    bike::SetPlayerVehicleProbe(nullptr);
    MemoryStoreTest::TearDown();
  }
  // A race vehicle built the way the race builds it: 1 / the current top speed.
  static void RideAt(const bike::CarRk& car, float speed) {
    // The inverse top speed is worked out now and captured by value, so a later change of level
    // does not reach the probe. Call RideAt again after changing speedLevel.
    const float xs = 1.0f / car.CurrentMaxSpeed();
    bike::SetPlayerVehicleProbe([xs, speed]() -> std::optional<bike::PlayerVehicleMotion> {
      return bike::PlayerVehicleMotion{xs, speed};
    });
  }
};

// The result grows evenly with the share of the top speed: for a top of 460, speed 0 gives 2, 230
// gives 3 and 460 gives 4. Both ends are compared exactly, at every level of every vehicle,
// because a speed times a rounded inverse need not come to exactly 1.
TEST_F(SensitivityTest, RunsFromTwoStandingToExactlyFourAtTopSpeed) {
  GamesRk& game = GameMgrRk::Instance().game;
  game.SetSensitivity(3.9f);  // the stored choice does not enter the result
  for (bike::CarRk& car : bike::CarManagerRk::Instance().cars) {
    for (int level = 0; level < car.levelCount; ++level) {
      car.speedLevel = level;
      const float top = car.CurrentMaxSpeed();
      RideAt(car, 0);
      EXPECT_EQ(game.Sensitivity(), 2.0f) << car.carName << " level " << level;
      RideAt(car, top);
      EXPECT_EQ(game.Sensitivity(), 4.0f) << car.carName << " level " << level;
      RideAt(car, top / 2);
      EXPECT_NEAR(game.Sensitivity(), 3.0f, 1e-6f) << car.carName << " level " << level;
    }
  }
}

// Two ways of having no vehicle are covered: no probe set at all, and a probe that returns an
// empty optional.
TEST_F(SensitivityTest, WithoutARaceVehicleItIsTheLowerBound) {
  GamesRk& game = GameMgrRk::Instance().game;
  EXPECT_EQ(game.Sensitivity(), 2.0f);
  bike::SetPlayerVehicleProbe([] { return std::optional<bike::PlayerVehicleMotion>(); });
  EXPECT_EQ(game.Sensitivity(), 2.0f) << "a probe that finds no vehicle";
}

}  // namespace

namespace {

using SettingsRestartTest = catalogue_test::FileStoreTest;

TEST_F(SettingsRestartTest, SettingsComeBackAfterARestart) {
  // The stored values differ from the fresh-install ones (Gyro, 1.0 and 5.5), so a lost write
  // cannot pass for a success.
  RunEarlierSession([] {
    GamesRk& game = GameMgrRk::Instance().game;
    game.SetControl(ControlRk::Button);
    game.SetVolume(0.4f);
    game.SetSensitivity(2.5f);
    game.gameMode = GameModeRk::Timer;
    GameMgrRk::SetGameState(GameState::CARS_PANEL);
  });
  OpenStore();
  const GamesRk& game = GameMgrRk::Instance().game;
  EXPECT_EQ(game.Control(), ControlRk::Button);
  EXPECT_EQ(game.Volume(), 0.4f);
  // The field holds the stored choice; Sensitivity() would give 2 here, with no vehicle to
  // measure.
  EXPECT_EQ(game.sensitivity, 2.5f);
  EXPECT_EQ(game.gameMode, GameModeRk::One) << "the race mode is not stored";
  EXPECT_EQ(GameMgrRk::gameState, GameState::NONE) << "nor is the screen state";
}

}  // namespace

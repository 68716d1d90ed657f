// The whole journey from a fresh data folder, through the device-services
// simulator and the named buttons a player presses: title, garage, map, mode,
// loading, race, results and back to the garage; buying and lending bikes
// through the store and adverts; the paint shop.

#include <gtest/gtest.h>

#include <string>

#include "ads/consent_admob.h"
#include "ads/consent_ui.h"
#include "app/gateway/device_services.h"
#include "bike/catalogue/car_manager_rk.h"
#include "bike/catalogue/game_context_rk.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/catalogue/map_manager_rk.h"
#include "bike/catalogue/player_manager_rk.h"
#include "bike/catalogue/player_rk.h"
#include "bike/race/autopilot.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/play_game_manager_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "bike/race/race_program.h"
#include "bike/screens/cars_panel.h"
#include "bike/screens/menu_panels.h"
#include "bike/screens/over_panel.h"
#include "bike/screens/play_panel.h"
#include "bike/screens/screens_report.h"
#include "bike/screens/top_panel.h"
#include "bike_journey/bike_world.h"
#include "content/bike/garage_scene.h"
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
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/device_loop.h"

namespace bike::testing {
namespace {

using bike_world::kFrame;

class GarageJourney : public ::testing::Test {
 protected:
  void SetUp() override {
    sim = bike_world::Start(20261224);
    ASSERT_NE(sim, nullptr);

    bike_world::RegisterTitleGarageAndRace();

    platform::SceneManager::LoadSceneImmediately(0);
    Loop(0.5);
  }
  void TearDown() override { bike_world::Stop(); }

  void Loop(double seconds) { redline_test::LoopFor(*sim, seconds, kFrame); }
  template <class Done>
  bool LoopUntil(Done done, double limit) {
    return redline_test::LoopUntil(*sim, done, limit, kFrame);
  }
  static int SceneIndex() {
    platform::Scene* s = platform::SceneManager::GetActiveScene();
    return s ? s->buildIndex() : -1;
  }
  static bool Click(const std::string& name) {
    return platform::EventSystem::Get().ClickByName(name);
  }
  static GameState State() { return GameMgrRk::GameState(); }
  static std::string Text(const ScreenPanelBase& panel, const std::string& name) {
    auto* t = panel.Txt(name);
    return t ? t->text : "<missing " + name + ">";
  }
  PlayerRk& player() { return PlayerManagerRk::Instance().player; }
  CarsPanel& garage() { return *CarsPanel::Instance; }

  // Title PLAY, then the garage scene once it has started.
  void EnterGarage() {
    ASSERT_EQ(State(), GameState::FIRST_PANEL);
    ASSERT_TRUE(Click("btnPlay"));
    ASSERT_TRUE(LoopUntil([] { return SceneIndex() == kGarageScene; }, 5.0));
    Loop(0.2);
    ASSERT_TRUE(CarsPanel::Instance);
    ASSERT_EQ(State(), GameState::CARS_PANEL);
  }

  platform::java::DeviceSimulator* sim = nullptr;
};

TEST_F(GarageJourney, UpgradeToMaxThenRaceTimerOnMapTwoAndBackWithTheCoins) {
  // The title's best is the stored best race.
  player().SetHighScore(1234.9f);
  platform::SceneManager::LoadScene(0);
  Loop(0.2);
  ASSERT_TRUE(FirstPanel::Instance);
  EXPECT_EQ(Text(*FirstPanel::Instance, "txtBest"), "BEST  1234");

  EnterGarage();
  // Fresh install: the Vespa, owned, no buy buttons, bars at a fifth, 300 everywhere.
  EXPECT_EQ(Text(garage(), "txtCarName"), "Vespa");
  EXPECT_FALSE(garage().IsActive("imgLock"));
  EXPECT_FALSE(garage().IsActive("btnBuyCarMoney"));
  EXPECT_FALSE(garage().IsActive("btnWatchAdGet"));
  for (const char* price :
       {"txtAccUpCoins", "txtFuelUpCoins", "txtBrakeUpCoins", "txtSpeedUpCoins"})
    EXPECT_EQ(Text(garage(), price), "300") << price;
  EXPECT_FLOAT_EQ(garage().Img("imgSpeed")->fillAmount(), 0.2f);
  ASSERT_NE(garage().displayCopy(), nullptr);
  EXPECT_EQ(garage().displayCopy()->GetComponentInChildren<CarControllerLineRk>(true), nullptr);
  EXPECT_EQ(GameMgrRk::PreGameState, GameState::FIRST_PANEL) << "no offer before the first race";

  // 300 + 600 + 900 + 1200 from the fixture's coins, then the fifth press.
  player().SetCoins(3000);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(Click("btnUpSpeed"));
  EXPECT_EQ(player().Coins(), 0);
  EXPECT_EQ(Text(garage(), "txtSpeedUpCoins"), "MAX");
  EXPECT_FLOAT_EQ(garage().Img("imgSpeed")->fillAmount(), 1.0f);
  EXPECT_EQ(CarManagerRk::Instance().CurrentCar()->SpeedLevel(), 4);
  ASSERT_TRUE(Click("btnUpSpeed"));
  EXPECT_EQ(player().Coins(), 0);
  EXPECT_EQ(CarManagerRk::Instance().CurrentCar()->SpeedLevel(), 4);
  // Too poor for the next acceleration level: nothing changes.
  ASSERT_TRUE(Click("btnUpAcc"));
  EXPECT_EQ(CarManagerRk::Instance().CurrentCar()->AccLevel(), 0);

  // The top bar's back button walks mode -> map -> garage.
  ASSERT_TRUE(Click("btnNext"));
  EXPECT_EQ(State(), GameState::MAP_PANEL);
  ASSERT_TRUE(Click("btnMap2"));
  EXPECT_EQ(State(), GameState::MODE_PANEL);
  ASSERT_TRUE(Click("btnBack"));
  EXPECT_EQ(State(), GameState::MAP_PANEL);
  ASSERT_TRUE(Click("btnBack"));
  EXPECT_EQ(State(), GameState::CARS_PANEL);
  ASSERT_TRUE(Click("btnNext"));
  ASSERT_TRUE(Click("btnMap2"));
  EXPECT_EQ(MapManagerRk::Instance().CurrentMap()->id, 2);
  ASSERT_TRUE(Click("btnType2"));
  EXPECT_EQ(GameMgrRk::Instance().game.gameMode, GameModeRk::Timer);

  const int coinsBefore = player().Coins();
  EnableAutopilot(true);  // the race's own rider, and the continue offer's answers
  ASSERT_TRUE(Click("btnPlay"));
  EXPECT_EQ(State(), GameState::LOAD_PANEL);
  LoadPanel& load = *LoadPanel::Instance;
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(load.IsActive("imgMap" + std::to_string(i)), i == 3);
  ASSERT_TRUE(load.operation);
  ASSERT_TRUE(LoopUntil([] { return SceneIndex() == 4; }, 5.0)) << "the race of map 2";

  ASSERT_TRUE(LoopUntil([] { return PlayGameManagerRk::isGameStarted; }, 10.0));
  CarControllerLineRk* car = PlayerCarsInPlayRk::Instance().playerCar.get();
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->gameMode, GameModeRk::Timer);
  // Into the wall twice: a revive by advert, then a decline and the results.
  auto stage = [] {
    return OverPanel::Instance ? OverPanel::Instance->stage() : OverPanel::Stage::None;
  };
  for (int end = 0; end < 2; ++end) {
    Loop(1.0);
    if (auto* pilot = car->gameObject()->GetComponent<AutopilotRk>()) pilot->SetEnabled(false);
    EXPECT_TRUE(platform::EventSystem::Get().PressByName("btnThrottleG2"));
    EXPECT_TRUE(platform::EventSystem::Get().PressByName("btnSteerRight"));
    ASSERT_TRUE(LoopUntil([&] { return stage() != OverPanel::Stage::None; }, 30.0));
    platform::EventSystem::Get().ReleaseAllNamed();
    if (end == 0) {
      ASSERT_TRUE(LoopUntil([] { return State() == GameState::PLAY_PANEL; }, 20.0)) << "revive";
    }
  }
  ASSERT_TRUE(LoopUntil([&] { return stage() == OverPanel::Stage::Results; }, 20.0));
  EnableAutopilot(false);
  const int total = std::stoi(Text(*OverPanel::Instance, "txtTotalCoins"));
  EXPECT_GT(total, 0);

  // The results' garage button leads to the garage, the race's coins added.
  ASSERT_TRUE(Click("btnMenu"));
  ASSERT_TRUE(LoopUntil([] { return SceneIndex() == kGarageScene; }, 5.0));
  Loop(0.2);
  EXPECT_EQ(player().Coins(), coinsBefore + total);
  EXPECT_EQ(platform::Prefs::GetInt(PlayerRk::INT_COINS), coinsBefore + total);
  EXPECT_EQ(Text(*TopPanel::Instance, "txtPlayerCoin"), std::to_string(coinsBefore + total));
  // After the first race one of the two offers opens over the garage.
  EXPECT_TRUE(State() == GameState::Subscribe_Panel || State() == GameState::SuperGift_Panel)
      << GameStateName(State());
  ASSERT_TRUE(Click("btnClose"));
  EXPECT_EQ(State(), GameState::CARS_PANEL);
  EXPECT_EQ(platform::Time::timeScale(), 1);
}

// With the autopilot on, the menus are left the way a player leaves them,
// each after a moment: PLAY, RIDE, the current map, the chosen mode, RIDE.
TEST_F(GarageJourney, AutopilotPressesFromTheTitleToTheRaceOnlyWhenOn) {
  Loop(2.0);
  EXPECT_EQ(SceneIndex(), 0) << "off: the title waits";
  SetRaceMode(GameModeRk::Two);
  MapManagerRk::Instance().SetCurMap(1);
  EnableAutopilot(true);
  Loop(0.5);
  EXPECT_EQ(SceneIndex(), 0) << "a moment first";
  ASSERT_TRUE(LoopUntil([] { return SceneIndex() == kGarageScene; }, 3.0));
  ASSERT_TRUE(LoopUntil([] { return SceneIndex() == 3; }, 10.0)) << GameStateName(State());
  EXPECT_EQ(GameMgrRk::Instance().game.gameMode, GameModeRk::Two);
  ASSERT_TRUE(LoopUntil([] { return PlayGameManagerRk::isGameStarted; }, 10.0));
  CarControllerLineRk* car = PlayerCarsInPlayRk::Instance().playerCar.get();
  ASSERT_NE(car, nullptr);
  EXPECT_NE(car->gameObject()->GetComponent<AutopilotRk>(), nullptr);
}

// The pause screen's settings and mode buttons open their screens in the race;
// its garage button leads to the garage.
TEST_F(GarageJourney, PauseOpensSettingsAndModeAndQuitsToTheGarage) {
  platform::SceneManager::LoadScene(2);
  ASSERT_TRUE(LoopUntil([] { return PlayGameManagerRk::isGameStarted; }, 10.0));
  ASSERT_TRUE(Click("btnPause"));
  ASSERT_EQ(State(), GameState::PAUSE_PANEL);
  ASSERT_TRUE(Click("btnSet"));
  EXPECT_EQ(State(), GameState::SET_PANEL);
  ASSERT_TRUE(Click("btnClose"));
  EXPECT_EQ(State(), GameState::PAUSE_PANEL);

  ASSERT_TRUE(Click("btnNext"));
  EXPECT_EQ(State(), GameState::MODE_PANEL);
  platform::EventSystem::Get().Back();  // back closes it again
  EXPECT_EQ(State(), GameState::PAUSE_PANEL);
  ASSERT_TRUE(Click("btnNext"));
  ASSERT_TRUE(Click("btnType3"));
  EXPECT_EQ(GameMgrRk::Instance().game.gameMode, GameModeRk::No);
  ASSERT_TRUE(Click("btnPlay"));
  EXPECT_EQ(State(), GameState::LOAD_PANEL);
  platform::Ref<CarControllerLineRk> oldCar = PlayerCarsInPlayRk::Instance().playerCar.get();
  ASSERT_TRUE(LoopUntil([&] { return !oldCar && PlayerCarsInPlayRk::Instance().playerCar; }, 10.0));
  Loop(0.5);
  EXPECT_EQ(PlayerCarsInPlayRk::Instance().playerCar->gameMode, GameModeRk::No);
  // The new race counts down and runs: the pause's frozen clock did not come along.
  EXPECT_TRUE(LoopUntil([] { return platform::Time::timeScale() == 1; }, 10.0));

  ASSERT_TRUE(Click("btnPause"));
  ASSERT_TRUE(Click("btnQuit"));
  ASSERT_TRUE(LoopUntil([] { return SceneIndex() == kGarageScene; }, 5.0));
  Loop(0.2);
  // A race has been ridden: the garage opens with one of its offers over it.
  EXPECT_EQ(GameMgrRk::PreGameState, GameState::CARS_PANEL);
  ASSERT_TRUE(Click("btnClose"));
  EXPECT_EQ(State(), GameState::CARS_PANEL);
}

// In the consent area the title asks first, over everything; the answer is
// stored and passed to the library, and the title is free again.
TEST_F(GarageJourney, ConsentAskedOverTheTitleInTheAreaOnly) {
  Loop(3.0);
  EXPECT_FALSE(platform::Prefs::HasKey(ads::ConsentAdmob::isShowNonPersonalizedAdRequestsStr));
  ASSERT_TRUE(ads::ConsentUI::consentUI);
  EXPECT_FALSE(ads::ConsentUI::consentUI->consentObj->activeSelf()) << "outside: no dialog";

  platform::Engine::Shutdown();
  platform::java::Java::Uninstall();
  platform::Prefs::OpenMemory();
  platform::Engine::Get().UseVirtualClock(kFrame);
  app::DeviceServicesChoice services;
  services.drawOverlays = false;
  services.inConsentArea = true;
  ASSERT_EQ(app::InstallDeviceServices(services), "");
  sim = dynamic_cast<platform::java::DeviceSimulator*>(platform::java::Java::bridge());
  platform::SceneManager::Register(0, "Title", [] {
    content::BuildBikeTitleScene();
    app::CreateServicesObject();
  });
  platform::SceneManager::LoadSceneImmediately(0);
  ASSERT_TRUE(LoopUntil([] { return ads::ConsentUI::consentUI->consentObj->activeSelf(); }, 10));
  EXPECT_FALSE(Click("btnPlay")) << "the dialog covers the title";
  platform::EventSystem::Get().Back();  // no close button on the first asking
  EXPECT_TRUE(ads::ConsentUI::consentUI->consentObj->activeSelf());
  ASSERT_TRUE(Click("btnConsentNo"));
  EXPECT_FALSE(ads::ConsentUI::consentUI->consentObj->activeSelf());
  EXPECT_EQ(platform::Prefs::GetString(ads::ConsentAdmob::isShowNonPersonalizedAdRequestsStr, ""),
            "true");
  EXPECT_FALSE(sim->CallsOf("com.admob.eu.consent.AdMobEUConsent", "setConsentStatusNonP").empty());
  Loop(0.2);
  EXPECT_TRUE(Click("btnPlay"));
}

// The race's offer button proposes the bike its badge shows; one race on it
// for an advert restarts the race on that bike, and the results give it back.
TEST_F(GarageJourney, RaceOfferLendsTheBadgedBikeForOneRace) {
  platform::SceneManager::LoadScene(2);
  ASSERT_TRUE(LoopUntil([] { return PlayGameManagerRk::isGameStarted; }, 10.0));
  Loop(0.5);
  int badge = -1;
  for (int i = 1; i <= 8; ++i)
    if (platform::FindUiObject(*PlayPanel::Instance->panelObj, "imgspee" + std::to_string(i),
                               false))
      badge = i - 1;
  ASSERT_GE(badge, 1);
  ASSERT_TRUE(Click("btnReCar"));
  EXPECT_EQ(State(), GameState::ShopCar_Panel);
  EXPECT_EQ(platform::Time::timeScale(), 0);
  EXPECT_EQ(ShopCarPanel::Instance->curCar, badge);

  platform::Ref<CarControllerLineRk> oldCar = PlayerCarsInPlayRk::Instance().playerCar.get();
  ASSERT_TRUE(Click("btnWatch"));
  ASSERT_TRUE(LoopUntil([&] { return !oldCar && PlayerCarsInPlayRk::Instance().playerCar; }, 10));
  EXPECT_EQ(SceneIndex(), 2);
  EXPECT_EQ(platform::Time::timeScale(), 1);
  EXPECT_EQ(CarManagerRk::Instance().CurrentCar()->id, badge);
  EXPECT_TRUE(CarManagerRk::Instance().CurrentCar()->isPlayOnce);
  EXPECT_TRUE(CarManagerRk::Instance().CurrentCar()->Locked());
}

}  // namespace
}  // namespace bike::testing

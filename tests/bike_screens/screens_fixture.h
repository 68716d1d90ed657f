#pragma once
// A race's screens on their own: the real layouts on a headless canvas, a
// stand-in vehicle whose read-outs a test sets by hand, adverts answered at
// once (bypass mode), and the virtual clock.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/gateway/game_interface.h"
#include "app/gateway/game_manager.h"
#include "bike/catalogue/game_context_rk.h"
#include "bike/catalogue/game_imp.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/play_game_manager_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "bike/screens/base_panel.h"
#include "content/bike/ui/race_ui.h"
#include "platform/app/application.h"
#include "platform/core/engine.h"
#include "platform/prefs/store.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace bike::testing {

class ScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Prefs::OpenMemory();
    GameContextRk::Reset();  // the catalogue and settings as a fresh install has them
    PlayGameManagerRk::isGameStarted = false;  // the run's first race
    platform::Engine::Get().UseVirtualClock(1.0 / 60.0);
    platform::Application::SetScreenSize(1280, 720);
    app::GameManager::bTestMode = true;
    app::GameInterface::SetInterface(std::make_unique<GameImp>());
  }
  void TearDown() override {
    platform::Engine::Shutdown();
    // The event system outlives the engine: no press a test left held reaches the next.
    platform::EventSystem::Get().Reset();
  }

  // A vehicle that takes no part in the frame: the test sets its read-outs.
  CarControllerLineRk* MakeVehicle() {
    auto* go = platform::GameObject::Create("TestBike");
    auto* car = go->AddComponent<CarControllerLineRk>();
    car->SetEnabled(false);
    PlayerCarsInPlayRk::NewInstance().playerCar = car;
    return car;
  }

  void BuildUi() { canvas_ = content::BuildBikeRaceUi(); }

  static void Run(double seconds) { platform::Engine::Get().RunSeconds(seconds); }
  static void Frames(int n) { platform::Engine::Get().RunFrames(n); }

  static std::string TextOf(const ScreenPanelBase& panel, const std::string& name) {
    platform::Text* t = panel.Txt(name);
    return t ? t->text : "<missing " + name + ">";
  }
  static bool Click(const char* name) { return platform::EventSystem::Get().ClickByName(name); }
  static bool Press(const char* name) { return platform::EventSystem::Get().PressByName(name); }
  static bool Release(const char* name) { return platform::EventSystem::Get().ReleaseByName(name); }

  platform::GameObject* canvas_ = nullptr;
};

}  // namespace bike::testing

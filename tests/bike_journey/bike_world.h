#pragma once
// A fresh bike game for a journey, as a first launch finds it: an empty
// store, the catalogue and settings of a new install, no race run yet, the
// autopilot off, the virtual clock, physics, a 1280x720 screen and the
// device-services simulator answering with the policy given.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/gateway/device_services.h"
#include "bike/catalogue/game_context_rk.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/race/autopilot.h"
#include "bike/race/play_game_manager_rk.h"
#include "content/bike/garage_scene.h"
#include "content/bike/race/race_content.h"
#include "content/bike/title_scene.h"
#include "platform/app/application.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/java/java_bridge.h"
#include "platform/physics/physics.h"
#include "platform/prefs/store.h"
#include "platform/scene/scene.h"
#include "support/device_loop.h"

namespace bike_world {

inline constexpr double kFrame = 1.0 / 60.0;

// Null (with a test failure) when the simulator could not be installed.
inline platform::java::DeviceSimulator* Start(std::uint64_t seed,
                                              const std::string& policy = "grant") {
  platform::Prefs::OpenMemory();
  bike::GameContextRk::Reset();                    // a fresh install's catalogue and settings
  bike::PlayGameManagerRk::isGameStarted = false;  // the run's first race
  bike::EnableAutopilot(false);                    // on only where a test turns it on
  platform::Random::Seed(seed);
  platform::Engine::Get().UseVirtualClock(kFrame);
  platform::Physics::Install();
  platform::Application::SetScreenSize(1280, 720);
  platform::Application::SetUrlOpener([](const std::string&) { return true; });
  std::string error;
  platform::java::DeviceSimulator* sim = redline_test::InstallJourneyServices(policy, &error);
  EXPECT_NE(sim, nullptr) << error;
  return sim;
}

// The title (with the device services' object), the garage and the race
// scenes, with the steering buttons, so that a test can ride into a wall
// like a player would.
inline void RegisterTitleGarageAndRace() {
  platform::SceneManager::Register(0, "Title", [] {
    content::BuildBikeTitleScene();
    app::CreateServicesObject();
  });
  platform::SceneManager::Register(1, "Garage", [] { content::BuildBikeGarageScene(); });
  content::RegisterBikeRaceContent();
  bike::GameMgrRk::Instance().game.SetControl(bike::ControlRk::Button);
}

inline void Stop() {
  bike::EnableAutopilot(false);
  platform::Engine::Shutdown();
  platform::java::Java::Uninstall();
}

}  // namespace bike_world

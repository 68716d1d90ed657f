/*
 * Starts the game anew for every test and plays it by button names, all in one process. SetUp puts
 * the process-wide services in place, loads the start scene and lets it settle; TearDown takes
 * them down again, so that no test sees what another left. Time passes only through Loop and
 * LoopUntil, which step the simulated device frame by frame: a test acts, lets frames run, then
 * reads the state, the texts or the managers. A fixture that overrides SetUp or TearDown has to
 * call these as well.
 */
#pragma once
// The car game from its first scene, headless: a store in memory, the
// virtual clock, silent sound, a 1280x720 screen, the car's content and the
// device services (the simulator, with a policy the test chooses). Buttons
// are pressed by name, as a player's finger would.

#include <gtest/gtest.h>

#include <string>

#include "app/gateway/device_services.h"
#include "app/gateway/game_interface.h"
#include "app/gateway/game_manager.h"
#include "car/catalogue/car.h"
#include "car/catalogue/game_context.h"
#include "car/catalogue/map.h"
#include "car/catalogue/player.h"
#include "car/screens/panel_base.h"
#include "content/car/car_content.h"
#include "platform/app/application.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/java/java_bridge.h"
#include "platform/java/simulator/device_simulator.h"
#include "platform/log/log.h"
#include "platform/prefs/store.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "support/device_loop.h"

namespace car_test {

// The virtual clock and both loops share this step, so 60 looped frames make one second of game
// time.
constexpr double kFrame = 1.0 / 60.0;

class CarScreens : public ::testing::Test {
 protected:
  // What the simulated device answers adverts and purchases with.
  virtual const char* Policy() const { return "grant"; }

  void SetUp() override {
    platform::Prefs::OpenMemory();
    // A fixed seed gives each run the same random draws.
    platform::Random::Seed(20261224);
    platform::Engine::Get().UseVirtualClock(kFrame);
    platform::Audio::Install(platform::Audio::Backend::Silent);
    platform::Application::SetScreenSize(1280, 720);
    // Reports success and opens nothing, so a link in the game can't start a browser.
    platform::Application::SetUrlOpener([](const std::string&) { return true; });
    // The capture holds this fixture, so TearDown must clear it before the object goes.
    platform::SetLogCapture([this](platform::LogLevel, const std::string& l) { log.push_back(l); });
    car::Player::today = [] { return 12; };
    std::string error;
    sim = redline_test::InstallJourneyServices(Policy(), &error);
    // On failure SetUp ends here and gtest skips the test's body, but TearDown still runs.
    ASSERT_NE(sim, nullptr) << error;
    content::RegisterCarContent();
    // The content has to be registered before the first scene is loaded from it.
    platform::SceneManager::LoadSceneImmediately(car::SceneNames::kStartIndex);
    app::CreateServicesObject();
    Loop(0.5);
  }
  void TearDown() override {
    car::ResetCarStartUpForTests();
    platform::Engine::Shutdown();
    platform::java::Java::Uninstall();
    platform::Audio::Shutdown();
    platform::Resources::ClearRegistry();
    platform::SceneManager::ClearRegistry();
    platform::EventSystem::Get().Reset();
    app::GameInterface::SetInterface(static_cast<app::GameInterface*>(nullptr));
    platform::Time::SetTimeScale(1);
    platform::SetLogCapture(nullptr);
    platform::Prefs::Close();
  }

  void Loop(double seconds) { redline_test::LoopFor(*sim, seconds, kFrame); }
  template <class Done>
  bool LoopUntil(Done done, double limit) {
    return redline_test::LoopUntil(*sim, done, limit, kFrame);
  }
  // Gives -1 while no scene is active, so a wait for a scene's index simply goes on.
  static int SceneIndex() {
    platform::Scene* s = platform::SceneManager::GetActiveScene();
    return s ? s->buildIndex() : -1;
  }
  // Lets no frame pass, unlike Press, so the caller decides what to wait for after the click.
  static bool Click(const std::string& name) {
    const bool ok = platform::EventSystem::Get().ClickByName(name);
    return ok;
  }
  // A click and the frames a finger takes to lift.
  bool Press(const std::string& name) {
    const bool ok = Click(name);
    // Six frames run even when no button was found; the result still tells of the click alone.
    Loop(0.1);
    return ok;
  }
  static std::string State() {
    car::ScreenBase* top = car::ScreenBase::Top();
    return top ? top->StateName() : "NONE";
  }
  static std::string Text(const std::string& name) {
    for (const auto& t : platform::EventSystem::Get().ActiveTexts())
      if (t.name == name) return t.text;
    // A missing text comes back as a marker such as "<no txtMode>", so a failed comparison names
    // what was not on screen.
    return "<no " + name + ">";
  }
  bool Logged(const std::string& part) const {
    for (const auto& l : log)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  static car::PlayerManager& players() { return *car::PlayerManager::Instance; }
  static car::CarManager& cars() { return *car::CarManager::Instance; }
  static car::MapManager& maps() { return *car::MapManager::Instance; }

  // Menu PLAY, then the garage once it has started.
  void EnterGarage() {
    ASSERT_EQ(State(), "MENU");
    // Click and not Press, so that the wait below covers every frame from the click on.
    ASSERT_TRUE(Click("btnPlay"));
    ASSERT_TRUE(LoopUntil([] { return SceneIndex() == car::SceneNames::kGarageIndex; }, 5.0));
    Loop(0.3);
    ASSERT_EQ(State(), "GARAGE");
  }

  // Set in SetUp and needed by every loop, so no frame can be run before it.
  platform::java::DeviceSimulator* sim = nullptr;
  std::vector<std::string> log;
};

}  // namespace car_test

// With the autopilot on, the title is left the way a player leaves it: RIDE
// is pressed once the menu has been up for a moment, and the race begins.
#include <gtest/gtest.h>

#include "app/gateway/device_services.h"
#include "bike/menu/title_menu.h"
#include "bike/race/race_program.h"
#include "content/bike/race/race_content.h"
#include "content/bike/title_scene.h"
#include "platform/app/application.h"
#include "platform/core/engine.h"
#include "platform/java/java_bridge.h"
#include "platform/physics/physics.h"
#include "platform/prefs/store.h"
#include "platform/scene/scene.h"

namespace {

TEST(TitleAutopilot, RidesFromTheTitleAfterAMomentAndOnlyWhenOn) {
  platform::Prefs::OpenMemory();
  platform::Engine::Get().UseVirtualClock(1.0 / 60.0);
  platform::Physics::Install();
  platform::Application::SetScreenSize(1280, 720);
  app::DeviceServicesChoice services;
  services.drawOverlays = false;
  ASSERT_EQ(app::InstallDeviceServices(services), "");
  platform::SceneManager::Register(0, "Title", [] {
    content::BuildBikeTitleScene();
    app::CreateServicesObject();
  });
  content::RegisterBikeRaceContent();

  platform::SceneManager::LoadSceneImmediately(0);
  platform::Engine::Get().RunSeconds(2);
  EXPECT_EQ(platform::SceneManager::GetActiveScene()->buildIndex(), 0) << "off: the menu waits";

  bike::EnableAutopilot(true);
  platform::Engine::Get().RunSeconds(0.5);
  EXPECT_EQ(platform::SceneManager::GetActiveScene()->buildIndex(), 0) << "a moment first";
  platform::Engine::Get().RunSeconds(1);
  EXPECT_EQ(platform::SceneManager::GetActiveScene()->buildIndex(),
            bike::TitleMenu::RaceSceneIndex());

  bike::EnableAutopilot(false);
  platform::Engine::Shutdown();
  platform::java::Java::Uninstall();
}

}  // namespace

// The garage's screens in the player's language: a change of language while
// a screen is shown relabels its captions and the texts it wrote itself (the
// top bar's title, the map names, the settings' choices), names stay as they
// are, and a refusal is still told from a success once translated.

#include <gtest/gtest.h>

#include <string>

#include "bike/catalogue/car_manager_rk.h"
#include "bike/catalogue/game_context_rk.h"
#include "bike/catalogue/player_manager_rk.h"
#include "bike/catalogue/string_rk.h"
#include "bike/race/race_program.h"
#include "bike/screens/cars_panel.h"
#include "bike/screens/menu_panels.h"
#include "bike/screens/msg_panel.h"
#include "bike/screens/set_panel.h"
#include "bike/screens/top_panel.h"
#include "bike_journey/bike_world.h"
#include "content/bike/garage_scene.h"
#include "platform/i18n/language.h"
#include "platform/i18n/pseudo.h"
#include "platform/i18n/text_format.h"
#include "platform/scene/scene.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "support/device_loop.h"

namespace bike::testing {
namespace {

using platform::Pseudolocalise;

// Loads the garage alone, in English, over a freshly reset game, so each test changes the language
// from the same start. The language outlives a test, so TearDown puts English back before the
// world is stopped; gtest runs TearDown after a failed assertion too.
class GarageLanguage : public ::testing::Test {
 protected:
  void SetUp() override {
    sim = bike_world::Start(7);
    ASSERT_NE(sim, nullptr);
    // The title scene is skipped here, so this builder adds the context object and the services
    // object itself; in the full journeys the services object comes with the title.
    platform::SceneManager::Register(1, "Garage", [] {
      platform::GameObject::Create("GameContextInit")->AddComponent<GameContextInitRk>();
      content::BuildBikeGarageScene();
      app::CreateServicesObject();
    });
    platform::SetLanguage("en");
    platform::SceneManager::LoadSceneImmediately(kGarageScene);
    Loop(0.2);
    ASSERT_TRUE(CarsPanel::Instance);
  }
  void TearDown() override {
    platform::SetLanguage("en");
    bike_world::Stop();
  }
  void Loop(double seconds) { redline_test::LoopFor(*sim, seconds, bike_world::kFrame); }
  static bool Click(const std::string& name) {
    return platform::EventSystem::Get().ClickByName(name);
  }
  // A missing label gives a marker with its name instead of a null dereference, so the failed
  // comparison says which object was not found.
  static std::string Text(const ScreenPanelBase& p, const std::string& name) {
    auto* t = p.Txt(name);
    return t ? t->text : "<missing " + name + ">";
  }
  platform::java::DeviceSimulator* sim = nullptr;
};

TEST_F(GarageLanguage, TheGarageRelabelsWhileShownAndKeepsTheBikesName) {
  CarsPanel& garage = *CarsPanel::Instance;
  TopPanel& top = *TopPanel::Instance;
  const std::string bikeName = Text(garage, "txtCarName");
  ASSERT_FALSE(bikeName.empty());
  struct Case {
    const ScreenPanelBase* panel;
    const char* object;
    const char* english;
  };
  const Case cases[] = {
      {&top, "txtTitle", "Bike Selection"},   {&garage, "StatsCardTitle", "UPGRADES"},
      {&garage, "lbltxtAcc", "ACCELERATION"}, {&garage, "btnNextCaption", "RIDE"},
      {&garage, "btnColorCaption", "PAINT"},
  };
  // Going to qps and back checks both directions: a label that translated its own shown text, and
  // not its English source, would fail to return to UPGRADES in the second pass.
  for (const char* language : {"qps", "en"}) {
    // SetLanguage returns the language now in force, so a change that did not take stops the test
    // here and not at a puzzling label mismatch.
    ASSERT_EQ(platform::SetLanguage(language), language);
    const bool pseudo = std::string(language) == "qps";
    for (const Case& c : cases)
      EXPECT_EQ(Text(*c.panel, c.object), pseudo ? Pseudolocalise(c.english) : c.english)
          << c.object << " in " << language;
    EXPECT_EQ(Text(garage, "txtCarName"), bikeName) << "a bike's name is not translated";
  }
}

TEST_F(GarageLanguage, MapNamesAndTheSettingsChoicesFollowTheLanguage) {
  ASSERT_TRUE(Click("btnNext"));
  Loop(0.2);
  ASSERT_TRUE(MapPanel::Instance && MapPanel::Instance->isShown());
  ASSERT_EQ(platform::SetLanguage("qps"), "qps");
  EXPECT_EQ(Text(*MapPanel::Instance, "txtMapName0"), Pseudolocalise("Desert Road"));
  EXPECT_EQ(Text(*MapPanel::Instance, "txtMapName3"), Pseudolocalise("Sunny Winter"));
  EXPECT_EQ(Text(*TopPanel::Instance, "txtTitle"), Pseudolocalise("Map Selection"));
  ASSERT_EQ(platform::SetLanguage("en"), "en");
  EXPECT_EQ(Text(*MapPanel::Instance, "txtMapName0"), "Desert Road");

  SetPanel& set = *SetPanel::Instance;
  set.ShowPanel();
  Loop(0.2);
  ASSERT_EQ(platform::SetLanguage("qps"), "qps");
  // The test does not pick a camera, so either choice is accepted; what matters is that the label
  // is in pseudo text, and a plain RIDER VIEW would fail.
  const std::string camera = Text(set, "dropCameraLabel");
  EXPECT_TRUE(camera == Pseudolocalise("RIDER VIEW") || camera == Pseudolocalise("CHASE VIEW"))
      << camera;
  EXPECT_EQ(SetPanel::CameraChoices().front(), Pseudolocalise("RIDER VIEW"));

  // Changed while the settings are hidden, the choices catch up when they show.
  set.HidePanel();
  ASSERT_EQ(platform::SetLanguage("en"), "en");
  set.ShowPanel();
  // No frame runs between ShowPanel and this read, so the label has to be refreshed by the time
  // ShowPanel returns and cannot wait for a later update.
  const std::string english = Text(set, "dropCameraLabel");
  EXPECT_TRUE(english == "RIDER VIEW" || english == "CHASE VIEW") << english;
}

TEST_F(GarageLanguage, ATranslatedRefusalStillShowsItsCross) {
  ASSERT_EQ(platform::SetLanguage("qps"), "qps");
  MsgPanel& popup = *MsgPanel::Instance;
  // With no coins, the first acceleration upgrade, priced at 300 on a fresh install, is sure to be
  // refused when the button is pressed.
  PlayerManagerRk::Instance().player.SetCoins(0);
  ASSERT_TRUE(Click("btnUpAcc"));
  Loop(1.5);
  EXPECT_EQ(Text(popup, "txtMsg"), Pseudolocalise(StringRk::NotEnoughCoins));
  // The shown text no longer equals the English constant, so a popup that chose its icon by
  // comparing the two would miss the cross here.
  EXPECT_TRUE(popup.IsActive("imgOkCross")) << "not enough coins is a refusal in any language";
  EXPECT_FALSE(popup.IsActive("imgOkTick"));
}

// The title writes its best score through the catalogue and writes it again
// on a change of language; its game name stays as it is.
TEST(TitleLanguage, TheBestScoreFollowsTheLanguage) {
  platform::java::DeviceSimulator* sim = bike_world::Start(7);
  ASSERT_NE(sim, nullptr);
  platform::SetLanguage("en");
  // Set before the scene is loaded, so the title finds the score when it first writes its text.
  PlayerManagerRk::Instance().player.SetHighScore(4321);
  bike_world::RegisterTitleGarageAndRace();
  platform::SceneManager::LoadSceneImmediately(0);
  redline_test::LoopFor(*sim, 1.0, bike_world::kFrame);
  ASSERT_TRUE(FirstPanel::Instance);
  const FirstPanel& title = *FirstPanel::Instance;
  EXPECT_EQ(title.Txt("txtBest")->text, "BEST  4321");
  ASSERT_EQ(platform::SetLanguage("qps"), "qps");
  // The pattern is translated while it still holds %s and the score goes in afterwards, so the
  // digits 4321 stay as they are in qps.
  EXPECT_EQ(title.Txt("txtBest")->text, platform::FormatText(Pseudolocalise("BEST  %s"), {"4321"}));
  EXPECT_EQ(title.Txt("txtTitle")->text, "REDLINE");
  EXPECT_EQ(title.Txt("txtSubtitle")->text, Pseudolocalise("MOTORBIKES ON THE OPEN HIGHWAY"));
  // This test has no fixture, so it restores the language and stops the world itself.
  platform::SetLanguage("en");
  bike_world::Stop();
}

}  // namespace
}  // namespace bike::testing

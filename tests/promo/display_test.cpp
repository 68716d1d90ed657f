// The promotion display: where the row stands and how big, when the
// full-screen promotion comes back, what a click opens, and the bike title
// showing what the service sent.

#include "app/gateway/device_services.h"
#include "content/bike/title_scene.h"
#include "platform/java/java_bridge.h"
#include "platform/physics/physics.h"
#include "platform/prefs/store.h"
#include "platform/scene/scene.h"
#include "promo_fixture.h"

namespace promo_test {
namespace {

using ads::AdsWL;
using ads::RkAds;

// An entry of adtype 1 with no image address. Nothing can be downloaded for it, so it shows only
// if the test has put the picture into the data folder first. The interval is in seconds of game
// time.
std::string Full(const std::string& package, const std::string& filename, int count, int interval) {
  return "<ad><adtype>1</adtype><package>" + package + "</package><filename>" + filename +
         "</filename><showcount>" + std::to_string(count) + "</showcount><showinterval>" +
         std::to_string(interval) + "</showinterval></ad>";
}

// The list comes from the cache; the service only says "nothing new".
class DisplayTest : public PromoTest {
 protected:
  // The cache and the answer must be in place before StartDisplay, which reads the one and asks
  // for the other. The code 1 is not 0, so the answer's data is not parsed and the cached list
  // stays in force.
  RkAds* StartWithCache(const std::string& adsXml) {
    WriteCache("<game><id>1</id><ads>" + adsXml + "</ads></game>");
    SetAnswer(R"({"rc":1,"msg":"no change"})");
    return StartDisplay();
  }
  // The stream is a temporary, so the file is closed and complete when this line ends.
  void WritePicture(const std::string& name, int w, int h) {
    std::ofstream(data / name, std::ios::binary) << Png(w, h);
  }
  std::vector<RkAds::Drawn> FullScreens(const RkAds* d) {
    std::vector<RkAds::Drawn> out;
    for (const auto& x : d->drawn())
      if (x.fullScreen) out.push_back(x);
    return out;
  }
  // Moves the virtual clock in steps of 0.1 s, so minutes of game time cost little real time. It
  // can stop up to one step past t, which is why callers leave half a second on either side of a
  // limit.
  void RunGameSecondsTo(double t) {
    while (platform::Time::time() < t) platform::Engine::Get().Frame(0.1);
  }
};

TEST_F(DisplayTest, TheRowScalesWithTheScreenWidth) {
  // Twice the fixture's 800 x 480 in both directions, which gives the scale of 2 checked below.
  platform::Application::SetScreenSize(1600, 960);
  WritePicture("wide.png", 100, 50);
  RkAds* d = StartWithCache(Ad("com.a.wide", "wide.png", Pic("none")) +
                            Ad("com.a.none", "none.png", Pic("none")));
  EXPECT_FLOAT_EQ(RkAds::xScale, 2);
  EXPECT_FLOAT_EQ(RkAds::yScale, 2);
  ASSERT_EQ(d->drawn().size(), 2u);
  // The default corner 25, 25 and the picture's 100 x 50 are both doubled. The next button starts
  // after this one plus the doubled spacing: 50 + 200 + 2 x 5 = 260.
  EXPECT_EQ(d->drawn()[0].rect, (platform::GuiRect{50, 50, 200, 100}));
  // A picture that never arrived shows the placeholder, at 60 x 60 scaled.
  EXPECT_TRUE(d->drawn()[1].placeholder);
  EXPECT_EQ(d->drawn()[1].rect, (platform::GuiRect{50 + 200 + 10, 50, 120, 120}));

  // The row follows the reported state: in a race it uses the play position
  // and the play flag.
  app::GameRk::gameState = app::GameStateRk::GAMEPLAY;
  platform::Engine::Get().RunFrames(1);
  ASSERT_EQ(d->drawn().size(), 2u);
  // 410 is the default y of the play position, so the row stands at 820 on this screen.
  EXPECT_EQ(d->drawn()[0].rect.y, 410 * 2);
  app::GameRk::gameState = app::GameStateRk::EXIT;  // bExitShow is off by default
  platform::Engine::Get().RunFrames(1);
  EXPECT_TRUE(d->drawn().empty());
}

TEST_F(DisplayTest, FullScreenShowsAtOnceThenAfterTheIntervalAndAtMostShowCountTimes) {
  WritePicture("full.png", 400, 240);
  RkAds* d = StartWithCache(Full("com.a.full", "full.png", 2, 180));
  ASSERT_EQ(FullScreens(d).size(), 1u) << "first showing at once";
  const platform::GuiRect picture = FullScreens(d)[0].rect;
  // On the 800 x 480 screen the scale is 1, so the corner is (800 - 400) / 2 = 200 and (480 - 240)
  // / 2 = 120.
  EXPECT_EQ(picture, (platform::GuiRect{200, 120, 400, 240})) << "centred";

  auto close = [&] {
    // The close button sits in the picture's top right corner.
    Tap({picture.x + picture.width - 10, picture.y + 10});
    EXPECT_TRUE(FullScreens(d).empty());
  };
  close();
  EXPECT_TRUE(opened.empty()) << "closing opens nothing";
  const double closedAt = platform::Time::time();
  RunGameSecondsTo(closedAt + 179.5);
  EXPECT_TRUE(FullScreens(d).empty()) << "not before the interval";
  RunGameSecondsTo(closedAt + 180.5);
  ASSERT_EQ(FullScreens(d).size(), 1u) << "again once more than the interval has passed";
  close();
  // 600 s is more than three intervals of 180 s, so only the show count can be what holds a third
  // showing back.
  RunGameSecondsTo(platform::Time::time() + 600);
  EXPECT_TRUE(FullScreens(d).empty()) << "never a third time in a run";
  EXPECT_EQ(AdsWL::gameWLManager.gameWLS[0].hasShowCount, 2);
}

TEST_F(DisplayTest, FullScreenWaitsWhileRacingAndNeedsItsPicture) {
  WritePicture("full.png", 400, 240);
  // The state is set before the start, so a promotion that would show at once is held back by the
  // race alone. One frame after the state changes it appears.
  app::GameRk::gameState = app::GameStateRk::GAMEPLAY;
  RkAds* d = StartWithCache(Full("com.a.full", "full.png", 2, 180) +
                            Full("com.a.nopic", "missing.png", 2, 180));
  EXPECT_TRUE(FullScreens(d).empty());
  app::GameRk::gameState = app::GameStateRk::GAMEOVER;
  platform::Engine::Get().RunFrames(1);
  ASSERT_EQ(FullScreens(d).size(), 1u);
  EXPECT_EQ(FullScreens(d)[0].entry, 0) << "the entry without a picture is never shown";
  // A click on the picture opens the entry's store page.
  Tap({400, 240});
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "market://details?id=com.a.full");
}

TEST_F(DisplayTest, AClickOpensAWebAddressOrAStorePageAndNothingElse) {
  struct Case {
    const char* package;
    const char* opens;  // empty: refused
  };
  // The refused entries come close to good ones: httpx shares its first four letters with http,
  // and the & in the last one would add a second parameter to the store address.
  const Case cases[] = {
      {"https://redline-games.example/drift", "https://redline-games.example/drift"},
      {"http://redline-games.example/", "http://redline-games.example/"},
      {"com.redline.cars", "market://details?id=com.redline.cars"},
      {"httpx://redline-games.example/", ""},
      {"javascript:alert(1)", ""},
      {"file:///etc/passwd", ""},
      {"intent://scan/#Intent;end", ""},
      {"com.redline.cars&referrer=x", ""},
  };
  std::string row;
  // No picture is served, so each entry is a 60 x 60 placeholder. Eight of them with 5 between,
  // starting at x 25, end at 25 + 480 + 35 = 540, inside the 800 wide screen, so each can be
  // tapped.
  for (const Case& c : cases) row += Ad(c.package, "none.png", Pic("none"));
  RkAds* d = StartWithCache(row);
  // Refused packages are drawn like the others; the refusal comes at the click.
  ASSERT_EQ(d->drawn().size(), std::size(cases));
  // A copy, because each Tap runs frames that draw the row anew.
  const std::vector<RkAds::Drawn> buttons = d->drawn();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    opened.clear();
    const platform::GuiRect r = buttons[i].rect;
    Tap({r.x + r.width / 2, r.y + r.height / 2});
    if (*cases[i].opens) {
      ASSERT_EQ(opened.size(), 1u) << cases[i].package;
      EXPECT_EQ(opened[0], cases[i].opens);
    } else {
      EXPECT_TRUE(opened.empty()) << cases[i].package << " opened " << opened[0];
    }
  }
}

TEST_F(DisplayTest, TheBikeTitleShowsWhatTheServiceSent) {
  pictures["cars.png"] = Png(100, 100);
  pictures["full.png"] = Png(400, 240);
  // Both pictures come over the network here, and the full-screen entry leaves out its count and
  // interval, so it runs on the defaults. The answer is set before the scene loads, since the
  // display asks for the list when it starts.
  SetAnswer(Envelope("<game><id>9</id><ads>" + Ad("com.redline.cars", "cars.png", Pic("cars.png")) +
                     "<ad><adtype>1</adtype><package>com.redline.cars.full</package><img>" +
                     Pic("full.png") + "</img><filename>full.png</filename></ad></ads></game>"));
  platform::Prefs::OpenMemory();
  platform::Physics::Install();
  app::DeviceServicesChoice services;
  services.drawOverlays = false;
  ASSERT_EQ(app::InstallDeviceServices(services), "");
  // The display is not added by the test: it has to come from the scene's own builder, as in the
  // real title.
  platform::SceneManager::Register(0, "Title", [] {
    content::BuildBikeTitleScene();
    app::CreateServicesObject();
  });
  platform::SceneManager::LoadSceneImmediately(0);
  RunUntilQuiet();

  auto* display = platform::FindObjectOfType<RkAds>();
  ASSERT_NE(display, nullptr);
  ASSERT_EQ(display->drawn().size(), 2u);
  EXPECT_EQ(display->drawn()[0].rect, (platform::GuiRect{25, 25, 100, 100}));
  EXPECT_FALSE(display->drawn()[0].placeholder);
  EXPECT_TRUE(display->drawn()[1].fullScreen) << "the full-screen promotion over the title";
  // The download is stored byte for byte under the entry's file name.
  EXPECT_EQ(ReadAll(data / "full.png"), pictures["full.png"]);
  platform::Engine::Shutdown();
  // TearDown does not undo the Java side, so this test does it itself, once the engine and its
  // scene are gone.
  platform::java::Java::Uninstall();
}

}  // namespace
}  // namespace promo_test

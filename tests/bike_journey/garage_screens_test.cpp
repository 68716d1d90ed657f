// The garage scene's screens against the device-services simulator: the
// store and adverts answer as the chosen policy says, the buttons are pressed
// by name.

#include <gtest/gtest.h>

#include <string>

#include "ads/ads.h"
#include "app/gateway/device_services.h"
#include "bike/audio/i_audio_manager.h"
#include "bike/catalogue/car_manager_rk.h"
#include "bike/catalogue/game_context_rk.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/catalogue/games_rk.h"
#include "bike/catalogue/player_manager_rk.h"
#include "bike/catalogue/player_rk.h"
#include "bike/catalogue/string_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/car_paint_material_rk.h"
#include "bike/race/play_game_manager_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "bike/race/race_program.h"
#include "bike/screens/cars_panel.h"
#include "bike/screens/menu_panels.h"
#include "bike/screens/msg_panel.h"
#include "bike/screens/offer_panels.h"
#include "bike/screens/set_panel.h"
#include "bike_journey/bike_world.h"
#include "content/bike/garage_scene.h"
#include "content/bike/race/race_content.h"
#include "platform/app/application.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/java/java_bridge.h"
#include "platform/java/simulator/device_simulator.h"
#include "platform/physics/physics.h"
#include "platform/prefs/store.h"
#include "platform/render/material.h"
#include "platform/scene/scene.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "racing/replay/race_ghost.h"
#include "support/device_loop.h"

namespace bike::testing {
namespace {

using bike_world::kFrame;
using platform::java::ServicesPolicy;

// Drives the garage scene end to end by pressing buttons by name, running the frame loop, then
// reading the game state, the visible widgets, the catalogue and the stored preferences. The
// fixture starts a fresh simulator for each test and registers the scenes, while OpenGarage does
// the loading, so a test calls it before touching a panel. A test that needs a certain store or
// advert answer sets the simulator's policy before the press and loops afterwards so the answer
// can arrive. The catalogue and the player profile are reached through singletons, so the fixture
// saves the bikes' locks before a test and puts them back after it.
class GarageScreens : public ::testing::Test {
 protected:
  // The scene builder is only registered here and runs when OpenGarage loads the scene. The
  // simulator comes first, and a failure to start it ends the set-up before anything else is
  // touched.
  void SetUp() override {
    sim = bike_world::Start(7);
    ASSERT_NE(sim, nullptr);
    platform::SceneManager::Register(1, "Garage", [] {
      platform::GameObject::Create("GameContextInit")->AddComponent<GameContextInitRk>();
      content::BuildBikeGarageScene();
      app::CreateServicesObject();
    });
    content::RegisterBikeRaceContent();
    // Taken before a test can buy anything, in catalogue order, so that entry i belongs to cars[i]
    // when TearDown writes it back.
    for (const CarRk& c : CarManagerRk::Instance().cars) locks.push_back(c.Locked());
  }
  void TearDown() override {
    // The catalogue lives for the process: the next test gets it back as it was.
    auto& cars = CarManagerRk::Instance();
    // Bounded by what was saved, not by the catalogue: if SetUp stopped early the list is empty
    // and no lock is overwritten.
    for (size_t i = 0; i < locks.size(); ++i) cars.cars[i].locked = locks[i];
    // The selection outlives the test as well; without this the next garage would open on the bike
    // the last test stepped to or was given.
    cars.SetCurrentCar(&cars.cars[0]);
    bike_world::Stop();
  }
  // The load is immediate, but the panel is checked only after 0.2 seconds of frames, which give
  // the new scene's objects time to start.
  void OpenGarage() {
    platform::SceneManager::LoadSceneImmediately(kGarageScene);
    Loop(0.2);
    ASSERT_TRUE(CarsPanel::Instance);
  }
  // Purchases and adverts are answered while the loop runs, not inside the click, which is why
  // tests loop for 4 seconds between such a press and its checks.
  void Loop(double seconds) { redline_test::LoopFor(*sim, seconds, kFrame); }
  // The result says whether the press took place; tests wrap it in ASSERT_TRUE so that a missing
  // button stops them at the press instead of failing in later checks.
  static bool Click(const std::string& name) {
    return platform::EventSystem::Get().ClickByName(name);
  }
  static GameState State() { return GameMgrRk::GameState(); }
  // A missing label yields a marked string rather than a null dereference, so the failed
  // comparison prints the name that was not found.
  static std::string Text(const ScreenPanelBase& p, const std::string& name) {
    auto* t = p.Txt(name);
    return t ? t->text : "<missing " + name + ">";
  }
  CarsPanel& garage() { return *CarsPanel::Instance; }
  PlayerRk& player() { return PlayerManagerRk::Instance().player; }
  CarManagerRk& cars() { return CarManagerRk::Instance(); }
  // Shows bike id in the garage by its arrows.
  void StepTo(int id) {
    // Presses nothing if the bike is already shown. The cap of 8 presses keeps an id that never
    // comes up from looping for ever, and the check after the loop turns that case into a failure.
    for (int i = 0; i < 8 && cars().CurrentCar()->id != id; ++i) ASSERT_TRUE(Click("btnNextCar"));
    ASSERT_EQ(cars().CurrentCar()->id, id);
  }
  // Reads the material of the model on display, not a catalogue value, so a mere preview counts as
  // well as a bought colour. The model is looked up on each call rather than kept between them.
  platform::Color Paint() {
    auto* paint = garage().displayCopy()->GetComponent<CarPaintMaterialRk>();
    return paint->carPoint[0]->GetColor(CarPaintMaterialRk::kPaintProperty);
  }

  // Handed out by bike_world::Start and given up through bike_world::Stop; the fixture does not
  // delete it.
  platform::java::DeviceSimulator* sim = nullptr;
  std::vector<bool> locks;
};

// One bike goes through every answer in a single session, so each step starts from what the last
// one left: refused, lent, then bought while still lent.
TEST_F(GarageScreens, LockedBikeCannotBeRiddenUntilBoughtOrLent) {
  OpenGarage();
  StepTo(2);  // ZX
  EXPECT_TRUE(garage().IsActive("imgLock"));
  EXPECT_TRUE(garage().IsActive("btnBuyCarMoney"));
  EXPECT_EQ(Text(garage(), "txtUnlockMoney"), "$1.99") << "the same price text as the offer";
  EXPECT_TRUE(garage().IsActive("btnWatchAdGet"));
  EXPECT_FALSE(garage().IsActive("btnPlayOnce"));
  EXPECT_FALSE(garage().IsActive("btnNext")) << "a locked bike is never taken into a race";
  EXPECT_FALSE(garage().CanRide());

  // A cancelled purchase and an advert with no fill change nothing.
  sim->SetPolicy(ServicesPolicy::Cancel);
  ASSERT_TRUE(Click("btnBuyCarMoney"));
  Loop(4);
  sim->SetPolicy(ServicesPolicy::NoFill);
  ASSERT_TRUE(Click("btnWatchAdGet"));
  Loop(4);
  // Both refusals are judged together: the lock, the loan flag and the missing ride button would
  // each give away a grant made by mistake.
  EXPECT_TRUE(cars().cars[2].Locked());
  EXPECT_FALSE(cars().cars[2].isPlayOnce);
  EXPECT_FALSE(garage().IsActive("btnNext"));
  EXPECT_EQ(State(), GameState::CARS_PANEL);

  // The advert lends it for one race: RIDE ONCE instead of the advert.
  sim->SetPolicy(ServicesPolicy::Grant);
  ASSERT_TRUE(Click("btnWatchAdGet"));
  Loop(4);
  EXPECT_TRUE(cars().cars[2].isPlayOnce);
  EXPECT_TRUE(garage().IsActive("btnPlayOnce"));
  EXPECT_FALSE(garage().IsActive("btnWatchAdGet"));
  // The loan and the lock are separate flags: lending sets isPlayOnce and must leave the bike
  // unowned.
  EXPECT_TRUE(cars().cars[2].Locked());

  // Bought through the store, it is owned and can be ridden.
  ASSERT_TRUE(Click("btnBuyCarMoney"));
  Loop(4);
  EXPECT_FALSE(cars().cars[2].Locked());
  // The key is the prefix followed by the bike's number, here 2, and the value is the word false
  // as text, not a number.
  EXPECT_EQ(platform::Prefs::GetString("BOOL_LOCKED2", ""), "false");
  EXPECT_TRUE(garage().IsActive("btnNext"));
  EXPECT_FALSE(garage().IsActive("imgLock"));
  // Shows that the purchase went out through the Java bridge to the store and was not just marked
  // as owned inside the game.
  EXPECT_FALSE(sim->CallsOf("rk.rksdk.IabManager", "payItem").empty());
}

// No policy is set, so the purchase relies on the simulator's starting policy granting it; the
// same holds for the other tests that buy without choosing one.
TEST_F(GarageScreens, BoughtBikeIsTheOneRaced) {
  OpenGarage();
  StepTo(2);
  ASSERT_TRUE(Click("btnBuyCarMoney"));
  Loop(4);
  ASSERT_TRUE(Click("btnNext"));
  ASSERT_TRUE(Click("btnMap0"));
  ASSERT_TRUE(Click("btnPlay"));
  // Steps singly so the wait ends on the very step the race starts; the cap of 600 ends it even if
  // the race never does.
  for (int i = 0; i < 600 && !PlayGameManagerRk::isGameStarted; ++i) sim->LoopStep();
  Loop(1);
  ASSERT_TRUE(PlayerCarsInPlayRk::Instance().playerCar);
  // rfind with position 0 is a prefix test: a name that begins with spee2 gives 0 whatever follows
  // it, and any other name gives npos.
  EXPECT_EQ(PlayerCarsInPlayRk::Instance().playerCar->gameObject()->name.rfind("spee2", 0), 0u)
      << PlayerCarsInPlayRk::Instance().playerCar->gameObject()->name;
}

TEST_F(GarageScreens, VipFromTheGarageGrantsSfzAndRemovesAdverts) {
  OpenGarage();
  ASSERT_TRUE(Click("btnVip"));
  EXPECT_EQ(State(), GameState::Subscribe_Panel);
  EXPECT_TRUE(SubscribePanel::Instance->IsActive("btnBuy"));
  EXPECT_FALSE(SubscribePanel::Instance->IsActive("imgOwnd"));

  sim->SetPolicy(ServicesPolicy::Cancel);
  ASSERT_TRUE(Click("btnBuy"));
  Loop(4);
  EXPECT_EQ(State(), GameState::Subscribe_Panel) << "a cancelled purchase leaves the offer open";
  EXPECT_FALSE(player().IsVipClub());

  sim->SetPolicy(ServicesPolicy::Grant);
  ASSERT_TRUE(Click("btnBuy"));
  Loop(4);
  EXPECT_EQ(State(), GameState::CARS_PANEL);
  EXPECT_TRUE(player().IsVipClub());
  // No arrow was pressed: the purchase itself brings bike 7 onto the display.
  EXPECT_EQ(cars().CurrentCar()->id, 7);
  EXPECT_FALSE(cars().cars[7].Locked());
  EXPECT_EQ(Text(garage(), "txtCarName"), "SFZ");
  EXPECT_TRUE(garage().IsActive("btnVipOwned"));
  EXPECT_FALSE(garage().IsActive("btnVip"));
  // This is the flag in memory; LoadRemoveAds below checks the stored one, and both have to agree.
  EXPECT_TRUE(ads::Ads::bRemoveAds);
  // What a restart reads back: the stored flags.
  EXPECT_EQ(platform::Prefs::GetString(PlayerRk::BOOL_VIP_CLUB, ""), "true");
  EXPECT_EQ(platform::Prefs::GetString("BOOL_LOCKED7", ""), "false");
  EXPECT_TRUE(ads::Ads::LoadRemoveAds());

  // Opened again while owned: no buy button.
  ASSERT_TRUE(Click("btnVipOwned"));
  EXPECT_TRUE(SubscribePanel::Instance->IsActive("imgOwnd"));
  EXPECT_FALSE(SubscribePanel::Instance->IsActive("btnBuy"));
  ASSERT_TRUE(Click("btnClose"));
  EXPECT_EQ(State(), GameState::CARS_PANEL);
}

TEST_F(GarageScreens, SuperGiftUnlocksEveryBikeAndLeavesTheGarage) {
  OpenGarage();
  ASSERT_TRUE(Click("btnGift"));
  EXPECT_EQ(State(), GameState::SuperGift_Panel);
  ASSERT_TRUE(Click("btnBuy"));
  Loop(4);
  EXPECT_EQ(State(), GameState::CARS_PANEL);
  for (const CarRk& c : cars().cars) EXPECT_FALSE(c.Locked()) << c.carName;
  EXPECT_FALSE(garage().IsActive("btnGift"));
  // Nothing left to offer: the vehicle offer does not open.
  ASSERT_TRUE(Click("btnMoreCar"));
  // The press itself succeeds, so the button is still there; it is the offer that declines to open
  // once no bike is locked.
  EXPECT_EQ(State(), GameState::CARS_PANEL);
  EXPECT_FALSE(ShopCarPanel::Instance->isShown());
}

TEST_F(GarageScreens, OfferAtGarageStartFollowsTheRule) {
  // The draw r is part of the case and is passed to OfferAtStart, so no row depends on chance.
  struct Case {
    bool vip, gift;
    int r;
    GameState shown;
  };
  // With neither owned, r decides: 1 shows the super gift and 0 the VIP offer. With one owned, the
  // other is shown even against r: the third row has r = 1, which would pick the gift, yet gets
  // the VIP offer because the gift is already owned. With both owned nothing opens.
  const Case cases[] = {
      {false, false, 1, GameState::SuperGift_Panel}, {false, false, 0, GameState::Subscribe_Panel},
      {false, true, 1, GameState::Subscribe_Panel},  {true, false, 0, GameState::SuperGift_Panel},
      {true, true, 1, GameState::CARS_PANEL},        {true, true, 0, GameState::CARS_PANEL},
  };
  OpenGarage();
  for (const Case& c : cases) {
    // The flags are set directly, with no purchase, so rows can go back from owned to not owned.
    player().isVipClub = c.vip;
    player().isGetedSuperGift = c.gift;
    // Shown again first so that the offer is judged from the garage under this row's flags.
    garage().ShowPanel();
    garage().OfferAtStart(c.r);
    EXPECT_EQ(State(), c.shown) << c.vip << c.gift << c.r;
    if (State() != GameState::CARS_PANEL) {
      ASSERT_TRUE(Click("btnClose"));
    }
    // Holds for the rows without an offer too, so every row hands the next one the garage.
    EXPECT_EQ(State(), GameState::CARS_PANEL);
  }
}

TEST_F(GarageScreens, VehicleOfferFromTheGarage) {
  OpenGarage();
  ASSERT_TRUE(Click("btnMoreCar"));
  ASSERT_EQ(State(), GameState::ShopCar_Panel);
  ShopCarPanel& offer = *ShopCarPanel::Instance;
  // Fatal because the next line uses curCar as an index into the catalogue.
  ASSERT_GE(offer.curCar, 1);
  EXPECT_TRUE(cars().cars[offer.curCar].Locked());
  // The offer's buttons count from 1 and the catalogue from 0: btnCar3 and imgSelectedCar3 belong
  // to cars[2], whose id is 2.
  ASSERT_TRUE(Click("btnCar3"));  // ZX
  EXPECT_EQ(Text(offer, "txtName"), "ZX");
  EXPECT_EQ(Text(offer, "txtPrice"), "$1.99");
  EXPECT_EQ(Text(offer, "txtBuy"), "Buy ZX");
  EXPECT_TRUE(offer.IsActive("imgSelectedCar3"));
  EXPECT_FALSE(offer.IsActive("imgSelectedCar1"));

  // One race for an advert: the offer closes onto the garage showing it.
  ASSERT_TRUE(Click("btnWatch"));
  Loop(4);
  EXPECT_EQ(State(), GameState::CARS_PANEL);
  // The garage was opened without stepping to this bike, so it is the offer that selected it.
  EXPECT_EQ(cars().CurrentCar()->id, 2);
  EXPECT_TRUE(garage().IsActive("btnPlayOnce"));

  // Bought: the offer stays open with its purchase buttons gone.
  ASSERT_TRUE(Click("btnMoreCar"));
  ASSERT_TRUE(Click("btnCar3"));
  ASSERT_TRUE(Click("btnBuy"));
  Loop(4);
  EXPECT_EQ(State(), GameState::ShopCar_Panel);
  // The panel reference taken at the start still serves here, after the offer was closed and
  // opened again.
  EXPECT_FALSE(offer.IsActive("imgBtns"));
  EXPECT_FALSE(cars().cars[2].Locked());
  ASSERT_TRUE(Click("btnClose"));
  EXPECT_EQ(State(), GameState::CARS_PANEL);
}

TEST_F(GarageScreens, PaintPreviewsRestoresOnBackAndRefusesWithoutTheCoins) {
  OpenGarage();
  // Taken before the paint shop opens; later comparisons use this sample, so no colour value is
  // written into the test.
  const platform::Color factory = Paint();
  ASSERT_TRUE(Click("btnColor"));
  ASSERT_EQ(State(), GameState::PAINT_PANEL);
  EXPECT_EQ(Text(*PaintPanel::Instance, "txtPrice"), "1000");
  ASSERT_TRUE(Click("btnColor3"));
  const platform::Color chosen = Paint();
  EXPECT_NE(chosen, factory);
  // Colour 3 is on display at this point, so matching the factory paint takes a real change and
  // not just an untouched model.
  ASSERT_TRUE(Click("btnColor1"));
  EXPECT_EQ(Paint(), factory) << "colour 1 previews the factory paint";

  // Leaving through the top bar: the colour before the shop is back.
  ASSERT_TRUE(Click("btnColor3"));
  ASSERT_TRUE(Click("btnBack"));
  EXPECT_EQ(State(), GameState::CARS_PANEL);
  EXPECT_EQ(Paint(), factory);

  // 999 coins: the apply refuses and nothing is spent.
  player().SetCoins(999);
  ASSERT_TRUE(Click("btnColor"));
  ASSERT_TRUE(Click("btnColor3"));
  ASSERT_TRUE(Click("btnApplyColor"));
  EXPECT_EQ(player().Coins(), 999);
  // A refusal keeps the shop open, unlike a purchase, which returns to the garage.
  EXPECT_EQ(State(), GameState::PAINT_PANEL);
  ASSERT_TRUE(Click("btnBack"));
  EXPECT_EQ(Paint(), factory);

  // Nothing chosen yet: nothing to buy.
  player().SetCoins(5000);
  ASSERT_TRUE(Click("btnColor"));
  // With 5000 coins the price of 1000 is covered, so only the missing choice can be what stops the
  // purchase.
  ASSERT_TRUE(Click("btnApplyColor"));
  EXPECT_EQ(player().Coins(), 5000);
  // Bought: the garage shows the new paint, and it stays after the next visit.
  ASSERT_TRUE(Click("btnColor4"));
  const platform::Color bought = Paint();
  ASSERT_TRUE(Click("btnApplyColor"));
  // 5000 less the price of 1000.
  EXPECT_EQ(player().Coins(), 4000);
  EXPECT_EQ(State(), GameState::CARS_PANEL);
  EXPECT_EQ(Paint(), bought);
  // Back restores the colour the shop was entered with, which is now the bought one and no longer
  // the factory paint.
  ASSERT_TRUE(Click("btnColor"));
  ASSERT_TRUE(Click("btnBack"));
  EXPECT_EQ(Paint(), bought);
  // Hiding and showing makes the garage set itself up again, so the colour must come from what was
  // bought and not from a leftover preview.
  garage().HidePanel();
  garage().ShowPanel();
  EXPECT_EQ(Paint(), bought);
}

TEST_F(GarageScreens, SettingsFillWithoutChangingAndListenOncePerControl) {
  OpenGarage();
  GamesRk& game = GameMgrRk::Instance().game;
  // The starting value has to differ from the 2 the screen will show, or the later checks could
  // not tell whether filling the screen had written it back.
  ASSERT_FLOAT_EQ(game.sensitivity, 5.5f);
  ASSERT_TRUE(Click("btnSet"));
  EXPECT_EQ(State(), GameState::SET_PANEL);
  SetPanel& set = *SetPanel::Instance;
  ASSERT_TRUE(set.sensitivitySlider && set.volumeSlider && set.musicSlider);
  // No race vehicle yet: the lower bound, which the first race starts from.
  EXPECT_EQ(Text(set, "txtSensitivityV"), "2");
  EXPECT_FLOAT_EQ(set.sensitivitySlider->value(), 0);
  EXPECT_FLOAT_EQ(game.sensitivity, 5.5f) << "filling the screen stores nothing";
  ASSERT_TRUE(Click("btnClose"));
  EXPECT_EQ(State(), GameState::CARS_PANEL);

  // Shown again: still one listener each, still nothing changed.
  ASSERT_TRUE(Click("btnSet"));
  // A listener added on every showing would make one move of the slider run its handler twice
  // after the second visit.
  EXPECT_EQ(set.volumeSlider->onValueChanged.listenerCount(), 1);
  EXPECT_EQ(set.sensitivitySlider->onValueChanged.listenerCount(), 1);
  EXPECT_FLOAT_EQ(game.sensitivity, 5.5f);

  // Position 0 stood for 2 above and position 0.5 gives 3.0, so the slider holds a place in the
  // range and not the sensitivity itself. A move by hand is stored at once, unlike the filling.
  set.sensitivitySlider->SetValue(0.5f);
  EXPECT_FLOAT_EQ(game.sensitivity, 3.0f);
  EXPECT_FLOAT_EQ(platform::Prefs::GetFloat(GamesRk::FLOAT_SENSITIVITY), 3.0f);

  // Read first so that the switch is tested from whichever side it starts on; the second press
  // brings it back there.
  const bool mirrors = game.IsMirrorsOpened();
  ASSERT_TRUE(Click("btnMirrors"));
  EXPECT_NE(game.IsMirrorsOpened(), mirrors);
  EXPECT_EQ(set.IsActive("imgOnmirrors"), !mirrors);
  ASSERT_TRUE(Click("btnMirrors"));
  EXPECT_EQ(game.IsMirrorsOpened(), mirrors);
  EXPECT_EQ(set.IsActive("imgOnmirrors"), mirrors);
  EXPECT_EQ(set.IsActive("imgOffmirrors"), !mirrors);

  // Dropdowns are set by option index, 1 for the back camera and 2 for the steering wheel, so
  // reordering the options breaks these checks.
  auto* camera = set.Obj("dropCamera")->GetComponent<platform::Dropdown>();
  camera->SetValue(1);
  EXPECT_EQ(game.CameraCar(), CameraCarRk::Back) << "kept for the next race";
  auto* control = set.Obj("dropControl")->GetComponent<platform::Dropdown>();
  control->SetValue(2);
  EXPECT_EQ(game.Control(), ControlRk::SteeringWheel);
}

// The ghost's row stores the very key the race's G key switches, and the
// panel shows it as stored when it opens again.
TEST_F(GarageScreens, TheGhostRowSwitchesTheKeyOfTheRacesGKey) {
  using racing::replay::kGhostPrefKey;
  OpenGarage();
  ASSERT_TRUE(Click("btnSet"));
  SetPanel& set = *SetPanel::Instance;
  EXPECT_TRUE(set.IsActive("imgOnghost")) << "on out of the box";
  EXPECT_FALSE(set.IsActive("imgOffghost"));
  ASSERT_TRUE(Click("btnGhost"));
  // The fallback is the opposite of the expected value: a key that was never written would read 1
  // and fail. The last check of this test does the same with a fallback of 0.
  EXPECT_EQ(platform::Prefs::GetInt(kGhostPrefKey, 1), 0);
  EXPECT_TRUE(set.IsActive("imgOffghost"));
  EXPECT_FALSE(set.IsActive("imgOnghost"));
  ASSERT_TRUE(Click("btnClose"));
  ASSERT_TRUE(Click("btnSet"));
  EXPECT_TRUE(set.IsActive("imgOffghost")) << "kept";
  // Written behind the open panel's back; the row is checked only after closing and opening, which
  // is when it reads the key again.
  platform::Prefs::SetInt(kGhostPrefKey, 1);  // as the race's G key leaves it
  ASSERT_TRUE(Click("btnClose"));
  ASSERT_TRUE(Click("btnSet"));
  EXPECT_TRUE(set.IsActive("imgOnghost"));
  // Two presses in a row go off and then on, so the stored value must end at 1.
  ASSERT_TRUE(Click("btnGhost"));
  ASSERT_TRUE(Click("btnGhost"));
  EXPECT_EQ(platform::Prefs::GetInt(kGhostPrefKey, 0), 1);
}

TEST_F(GarageScreens, MusicSliderTurnsOnlyTheMusicVolumeSliderTheRest) {
  OpenGarage();
  auto* go = platform::GameObject::Create("Sources");
  // Both sources sit on one object and differ only in their clip's name, so the name is all there
  // is to tell music from effects.
  auto* music = go->AddComponent<platform::AudioSource>();
  music->clip = platform::AudioClip::FromFloat("BGM0", 8000, 1, std::vector<float>(80, 0.f));
  auto* effect = go->AddComponent<platform::AudioSource>();
  effect->clip = platform::AudioClip::FromFloat("Crash", 8000, 1, std::vector<float>(80, 0.f));
  // Both start at full volume, so a slider reaching the wrong source shows up as a change from 1.
  music->volume = effect->volume = 1;
  ASSERT_TRUE(Click("btnSet"));
  SetPanel& set = *SetPanel::Instance;
  set.musicSlider->SetValue(0);
  EXPECT_FLOAT_EQ(music->volume, 0);
  EXPECT_FLOAT_EQ(effect->volume, 1);
  // The music stays at 0 although this slider goes to 0.25; had it touched every source, the music
  // would be audible again.
  set.volumeSlider->SetValue(0.25f);
  EXPECT_FLOAT_EQ(music->volume, 0);
  EXPECT_FLOAT_EQ(effect->volume, 0.25f);
  EXPECT_FLOAT_EQ(GameMgrRk::Instance().game.Music(), 0);
  EXPECT_FLOAT_EQ(GameMgrRk::Instance().game.Volume(), 0.25f);
}

// Keyboard and pad: each screen puts the focus on the button a player most
// likely wants, and back walks the menus back.
TEST_F(GarageScreens, FocusStartsOnTheLikeliestButtonAndBackWalksBack) {
  OpenGarage();
  platform::EventSystem& events = platform::EventSystem::Get();
  // With nothing focused this gives no name instead of following a null pointer, and the
  // comparison in the loop then fails normally.
  auto focused = [&] { return events.focused() ? events.focused()->gameObject()->name : ""; };
  struct Step {
    const char* press;  // nullptr: the back key
    GameState state;
    const char* focus;
  };
  // The rows form one walk, each starting on the screen the row before it reached, so they cannot
  // be reordered or dropped singly. The last two go back twice in a row, from the mode screen to
  // the map and on to the garage.
  const Step steps[] = {
      {"btnSet", GameState::SET_PANEL, "btnClose"},
      {nullptr, GameState::CARS_PANEL, "btnNext"},
      {"btnVip", GameState::Subscribe_Panel, "btnBuy"},
      {nullptr, GameState::CARS_PANEL, "btnNext"},
      {"btnColor", GameState::PAINT_PANEL, "btnColor2"},
      {nullptr, GameState::CARS_PANEL, "btnNext"},
      {"btnNext", GameState::MAP_PANEL, "btnMap0"},
      {"btnMap0", GameState::MODE_PANEL, "btnPlay"},
      {nullptr, GameState::MAP_PANEL, "btnMap0"},
      {nullptr, GameState::CARS_PANEL, "btnNext"},
  };
  for (const Step& step : steps) {
    if (step.press)
      ASSERT_TRUE(Click(step.press)) << step.press;
    else
      events.Back();
    // Gives the new screen a moment to place its focus before it is read.
    Loop(0.05);
    EXPECT_EQ(State(), step.state) << (step.press ? step.press : "back");
    EXPECT_EQ(focused(), step.focus) << (step.press ? step.press : "back");
  }
  // Enter presses the focused RIDE.
  events.Submit();
  EXPECT_EQ(State(), GameState::MAP_PANEL);
}

TEST_F(GarageScreens, UpgradeSweepsItsScanBarAcrossAndHome) {
  OpenGarage();
  player().SetCoins(1000);
  platform::GameObject* scan = garage().Obj("imgAccScan");
  ASSERT_NE(scan, nullptr);
  auto* rt = scan->GetComponent<platform::RectTransform>();
  // Remembered before the sweep, since the bar has to end exactly where it began and the layout
  // decides where that is.
  const float home = rt->anchoredPosition().x;
  EXPECT_FALSE(scan->activeSelf());
  ASSERT_TRUE(Click("btnUpAcc"));
  EXPECT_TRUE(scan->activeSelf());
  Loop(0.25);
  // A quarter of a second in, the bar must be well on its way; a bar merely switched on would
  // still be at home.
  EXPECT_GT(rt->anchoredPosition().x, home + 50);
  // With the earlier 0.25 this makes 0.65 seconds, by which time the sweep is over and the bar
  // hidden again.
  Loop(0.4);
  EXPECT_FLOAT_EQ(rt->anchoredPosition().x, home);
  EXPECT_FALSE(scan->activeSelf());
  // The upgrade costs 300: 1000 less 300 leaves 700.
  EXPECT_EQ(player().Coins(), 700);
  EXPECT_FLOAT_EQ(garage().Img("imgAcc")->fillAmount(), 0.4f);
}

}  // namespace
}  // namespace bike::testing

namespace bike::testing {
namespace {

// What is behind a popup or a screen that covers the garage does not read
// through it, and a refusal does not look like a success.
TEST_F(GarageScreens, PopupsAndCoveringScreensHideWhatIsBehindThem) {
  OpenGarage();
  MsgPanel& popup = *MsgPanel::Instance;
  // A part that does not exist counts as fully transparent, so it fails the comparison with 1
  // instead of crashing.
  auto alpha = [&popup](const char* part) {
    platform::GameObject* go = popup.Obj(part);
    return go ? go->GetComponent<platform::Image>()->color.a : 0.0f;
  };
  // With no coins the upgrade press below is certain to be refused, which brings up the popup
  // under test.
  player().SetCoins(0);
  ASSERT_TRUE(Click("btnUpAcc"));
  Loop(1.5);  // grown, its answer shown
  ASSERT_TRUE(popup.Obj("imgMsg")->activeInHierarchy());
  EXPECT_EQ(alpha("imgMsg"), 1.0f);
  EXPECT_EQ(alpha("imgMsgFace"), 1.0f);
  EXPECT_TRUE(popup.IsActive("imgOkCross")) << "not enough coins is a refusal";
  EXPECT_FALSE(popup.IsActive("imgOkTick"));
  // Four seconds in all since the refusal, leaving the first popup time to finish before the next
  // message is posted.
  Loop(2.5);
  MsgPanel::Post(StringRk::SuccessUnlockNewColor);
  Loop(1.5);
  EXPECT_TRUE(popup.IsActive("imgOkTick")) << "a colour bought is a success";
  EXPECT_FALSE(popup.IsActive("imgOkCross"));

  // The map and the mode screens cover the whole window with an opaque
  // backdrop that takes the pointer: the garage's turntable and buttons are gone.
  const platform::UiRect upgrade =
      garage().Obj("btnUpAcc")->GetComponent<platform::RectTransform>()->ScreenRect();
  // Both rows press the same name: from the garage btnNext leads to the map, and from the map it
  // leads to the mode screen, so their order matters.
  const struct {
    const char* press;
    const char* backdrop;
  } covers[] = {{"btnNext", "imgMapBack"}, {"btnNext", "imgModeBack"}};
  for (const auto& c : covers) {
    ASSERT_TRUE(Click(c.press)) << c.backdrop;
    Loop(0.4);
    platform::GameObject* back = nullptr;
    // Searches every image and accepts only one that is active and enabled, since a backdrop that
    // exists but is hidden covers nothing.
    for (auto* img : platform::FindObjectsOfType<platform::Image>())
      if (img->gameObject()->name == c.backdrop && img->isActiveAndEnabled())
        back = img->gameObject();
    ASSERT_NE(back, nullptr) << c.backdrop;
    EXPECT_EQ(back->GetComponent<platform::Image>()->color.a, 1.0f) << c.backdrop;
    const platform::UiRect r = back->GetComponent<platform::RectTransform>()->ScreenRect();
    EXPECT_LE(r.x, 0) << c.backdrop;
    EXPECT_LE(r.y, 0) << c.backdrop;
    EXPECT_GE(r.width, static_cast<float>(platform::Application::screenWidth())) << c.backdrop;
    EXPECT_GE(r.height, static_cast<float>(platform::Application::screenHeight())) << c.backdrop;
    // What takes the press there belongs to the covering screen (its backdrop,
    // or one of its own cards), never to the garage under it.
    const platform::UiHit hit = platform::EventSystem::Get().HitTest(upgrade.center());
    ASSERT_NE(hit.graphic, nullptr);
    // The graphic that was hit may lie several levels deep, such as a label on a button, so each
    // ancestor up to the root is compared with the garage's panel.
    for (platform::Transform* t = &hit.graphic->gameObject()->transform(); t; t = t->parent())
      EXPECT_NE(t->gameObject(), garage().panelObj.get())
          << c.backdrop << " lets the press reach the garage: " << hit.graphic->gameObject()->name;
  }
}

}  // namespace
}  // namespace bike::testing

// The garage's settings open the controls and the display screens: a box
// pressed, then a key, binds it (stored, and read back by a fresh run); a key
// another action holds swaps and the screen says so; Escape cancels a capture
// before it leaves; each display button steps, stores and applies its
// setting; the language row relabels the screens at once. The race follows
// the colour-blind cues and the sound cues.

#include <gtest/gtest.h>

#include "app/player_prefs.h"
#include "car/screens/controls_view.h"
#include "car/screens/display_view.h"
#include "car/screens/offers.h"
#include "car/screens/race_cues.h"
#include "content/car/ui/car_screens.h"
#include "platform/i18n/language.h"
#include "platform/i18n/pseudo.h"
#include "platform/i18n/text_format.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "racing/bindings.h"
#include "racing/cue_palette.h"
#include "racing/display_settings.h"
#include "racing/display_steps.h"
#include "racing/language_setting.h"
#include "racing/sound_cues.h"
#include "screens_fixture.h"

namespace car_test {
namespace {

using platform::Input;
using platform::Key;
using racing::Bindings;
using racing::RaceAction;

// Drives the garage's settings window and the two screens behind it by object name: a test presses
// a button, lets frames run, then compares the shown text, the focus and the state with what the
// settings objects hold. Each test starts in the SETTINGS state, reached in SetUp. Input,
// language, canvas scale and the current bindings are shared by the whole process, so one test's
// change would reach the next unless it is undone. The second fixture builds the race canvases
// directly and checks the cues these settings switch on.
class SettingsScreensTest : public CarScreens {
 protected:
  void SetUp() override {
    CarScreens::SetUp();
    Input::Reset();
    EnterGarage();
    ASSERT_TRUE(Press("btnSet"));
    ASSERT_EQ(State(), "SETTINGS");
  }
  void TearDown() override {
    // Tests leave by different routes, some with the pseudo-language or a 1.25 canvas scale still
    // set, so both are put back here, before the base fixture tears down.
    platform::SetLanguage("en");
    platform::Canvas::SetUiScale(1);
    Input::Reset();
    CarScreens::TearDown();
  }
  // Press and release each get a frame of their own. Without the release frame the key would stay
  // held, and a second Tap of the same key, as with the two Escapes below, would be no new press.
  void Tap(Key k) {
    Input::InjectKey(k, true);
    Loop(kFrame);
    Input::InjectKey(k, false);
    Loop(kFrame);
  }
  static std::string Focused() {
    platform::Selectable* s = platform::EventSystem::Get().focused();
    return s ? s->gameObject()->name : "<none>";
  }
  // Dereferences Instance unchecked, so the controls presenter must exist; the tests here call it
  // after opening that screen.
  static car::ControlsViewPresenter& controls() { return *car::ControlsViewPresenter::Instance; }
};

TEST_F(SettingsScreensTest, EachScreenOpensFromTheSettingsAndBackLandsOnItsButton) {
  struct Case {
    const char* button;
    const char* state;
    const char* focus;  // where the keys and the pad start
    const char* back;
  } cases[] = {{"btnControls", "CONTROLS", "btnKeyGAS0", "btnControlsBack"},
               {"btnDisplay", "DISPLAY", "btnWindowMode", "btnDisplayBack"}};
  // Each round ends back in SETTINGS, which is where the next one has to start.
  for (const Case& c : cases) {
    ASSERT_TRUE(Press(c.button)) << c.button;
    EXPECT_EQ(State(), c.state);
    EXPECT_FALSE(car::SetViewPresenter::Instance->imgSet->activeInHierarchy());
    EXPECT_EQ(Focused(), c.focus);
    ASSERT_TRUE(Press(c.back));
    EXPECT_EQ(State(), "SETTINGS");
    EXPECT_EQ(Focused(), c.button);
  }
  ASSERT_TRUE(Press("btnClose"));
  EXPECT_EQ(State(), "GARAGE");
}

TEST_F(SettingsScreensTest, AKeyBoundOnTheCarScreenIsStoredAndReadBackByAFreshRun) {
  ASSERT_TRUE(Press("btnControls"));
  EXPECT_EQ(Text("btnKeyHORN0Caption"), "H");
  ASSERT_TRUE(Press("btnKeyHORN0"));
  EXPECT_TRUE(controls().capturing());
  EXPECT_EQ(Text("btnKeyHORN0Caption"), "...");
  // Nothing holds focus during a capture; once the key is bound, focus returns to the box that was
  // pressed.
  EXPECT_EQ(Focused(), "<none>");
  Tap(Key::J);
  EXPECT_FALSE(controls().capturing());
  EXPECT_EQ(Text("btnKeyHORN0Caption"), "J");
  EXPECT_EQ(Text("txtControlsHint"), "HORN BOUND");
  EXPECT_EQ(Focused(), "btnKeyHORN0");

  // A separate Bindings object filled by Load, so the check reads the stored value and not the
  // copy in memory that the screen changed.
  Bindings fresh;
  fresh.Load();
  EXPECT_EQ(fresh.Of(RaceAction::Horn).keys[0], Key::J);
  EXPECT_EQ(fresh.Of(RaceAction::Horn), Bindings::Current().Of(RaceAction::Horn));
}

TEST_F(SettingsScreensTest, TheKeyboardAloneBindsAndTheEnterThatOpensTheBoxBindsNothing) {
  ASSERT_TRUE(Press("btnControls"));
  ASSERT_EQ(Focused(), "btnKeyGAS0");
  // Tap runs both the press and the release of Enter, so the capture being open afterwards, with
  // Gas still on Up, shows that neither was taken as the new key.
  Tap(Key::Enter);
  ASSERT_TRUE(controls().capturing());
  EXPECT_EQ(Bindings::Current().Of(RaceAction::Gas).keys[0], Key::Up);
  Tap(Key::Right);  // an arrow is a key to bind now, not a move
  EXPECT_FALSE(controls().capturing());
  EXPECT_EQ(Bindings::Current().Of(RaceAction::Gas).keys[0], Key::Right);
  // RIGHT stands where the clash test below has BRAKE: it names the action that held the key, not
  // the key itself.
  EXPECT_EQ(Text("txtControlsHint"), "GAS SWAPPED WITH RIGHT");
}

TEST_F(SettingsScreensTest, AClashSwapsAndSaysSoAndTheResetPutsTheDefaultsBack) {
  ASSERT_TRUE(Press("btnControls"));
  // Nitro takes brake's Down: brake gets nitro's Space.
  ASSERT_TRUE(Press("btnKeyNITRO0"));
  Tap(Key::Down);
  // The two actions trade keys, so neither is left without one: nitro goes from Space to Down and
  // brake from Down to Space. The other action's caption must change too.
  EXPECT_EQ(Bindings::Current().Of(RaceAction::Nitro).keys[0], Key::Down);
  EXPECT_EQ(Bindings::Current().Of(RaceAction::Brake).keys[0], Key::Space);
  EXPECT_EQ(Text("txtControlsHint"), "NITRO SWAPPED WITH BRAKE");
  EXPECT_EQ(Text("btnKeyBRAKE0Caption"), "Space");

  // The pad column binds the next pad button the same way; Y is camera's.
  Input::InjectPadConnected(true);
  ASSERT_TRUE(Press("btnPadHORN"));
  Input::InjectPadButton(platform::PadButton::Y, true);
  Loop(kFrame);
  Input::InjectPadButton(platform::PadButton::Y, false);
  Loop(kFrame);
  EXPECT_EQ(Bindings::Current().Of(RaceAction::Horn).buttons[0], platform::PadButton::Y);
  // Horn's former button goes to the action that lost Y: horn X and camera Y become horn Y and
  // camera X.
  EXPECT_EQ(Bindings::Current().Of(RaceAction::Camera).buttons[0], platform::PadButton::X);
  EXPECT_EQ(Text("btnPadHORNCaption"), Bindings::ButtonLabel(platform::PadButton::Y));

  ASSERT_TRUE(Press("btnReset"));
  // Compares the whole entry, keys and pad buttons together, so the one reset must undo both swaps
  // above.
  EXPECT_EQ(Bindings::Current().Of(RaceAction::Nitro), Bindings::Defaults().Of(RaceAction::Nitro));
  EXPECT_EQ(Bindings::Current().Of(RaceAction::Horn), Bindings::Defaults().Of(RaceAction::Horn));
  EXPECT_EQ(Text("btnKeyNITRO0Caption"), "Space");
  EXPECT_EQ(Text("txtControlsHint"), "BACK TO THE DEFAULT CONTROLS");
}

TEST_F(SettingsScreensTest, EscapeCancelsTheCaptureThenGoesBackToTheSettings) {
  ASSERT_TRUE(Press("btnControls"));
  ASSERT_TRUE(Press("btnKeyCAMERA0"));
  Tap(Key::Escape);
  EXPECT_FALSE(controls().capturing());
  // The Escape that ends the capture must not also leave the screen; only the second one does.
  EXPECT_EQ(State(), "CONTROLS");
  EXPECT_EQ(Bindings::Current().Of(RaceAction::Camera).keys[0], Key::C);
  EXPECT_EQ(Text("btnKeyCAMERA0Caption"), "C");
  EXPECT_EQ(Focused(), "btnKeyCAMERA0");
  Tap(Key::Escape);
  EXPECT_EQ(State(), "SETTINGS");
}

TEST_F(SettingsScreensTest, EachDisplayButtonStepsStoresAndAppliesItsSetting) {
  ASSERT_TRUE(Press("btnDisplay"));
  // Each caption is the value one press away from the starting one, so a changed default or step
  // order changes this table.
  struct Case {
    const char* button;
    const char* caption;
  } cases[] = {{"btnWindowMode", "FULLSCREEN"}, {"btnVsync", "OFF"},     {"btnFrameCap", "120 FPS"},
               {"btnRenderScale", "90 %"},      {"btnUiScale", "125 %"}, {"btnColourBlind", "ON"},
               {"btnSoundCues", "ON"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(Press(c.button)) << c.button;
    EXPECT_EQ(Text(std::string(c.button) + "Caption"), c.caption) << c.button;
  }
  EXPECT_FLOAT_EQ(platform::Canvas::uiScale(), 1.25f);
  EXPECT_EQ(car::DisplayViewPresenter::Instance->Img("imgCue1")->color,
            racing::CuePalette::ColourBlindSafe().danger);

  // A fresh run reads back what the screen shows.
  racing::DisplaySettings stored;
  // Loaded into a separate object and worded by the same caption function, so each row's stored
  // value is held against the text the screen showed.
  stored.Load();
  for (const Case& c : cases)
    EXPECT_EQ(racing::DisplayRowCaption(stored, *racing::DisplayRowOf(c.button)), c.caption)
        << c.button;
}

TEST_F(SettingsScreensTest, TheLanguageRowRelabelsTheDisplayAndTheControlsAtOnce) {
  // The test language needs no catalogue; the row reaches it from Russian.
  racing::ChooseLanguage("ru");
  // Switches only the running language back; the stored choice stays Russian, as the row's caption
  // shows, so the next press steps to "qps".
  platform::SetLanguage("en");
  ASSERT_TRUE(Press("btnDisplay"));
  EXPECT_EQ(Text("btnLanguageCaption"), "РУССКИЙ");
  ASSERT_TRUE(Press("btnLanguage"));
  EXPECT_EQ(platform::CurrentLanguage(), "qps");
  EXPECT_EQ(Text("btnLanguageCaption"), "qps");
  struct Case {
    const char* name;
    const char* english;
  } display[] = {{"txtbtnLanguage", "LANGUAGE"},
                 {"txtDisplayTitle", "DISPLAY & ACCESSIBILITY"},
                 {"btnDisplayBackCaption", "BACK"},
                 {"btnVsyncCaption", "ON"},
                 {"btnFrameCapCaption", "%d FPS"}};
  // The 60 fills the %d of the frame cap row; the other texts have no placeholder and come through
  // unchanged.
  for (const Case& c : display)
    EXPECT_EQ(Text(c.name), platform::FormatText(platform::Pseudolocalise(c.english), {60}))
        << c.name;

  // A screen opened after the change speaks the language too, its hint and
  // keys' names included.
  Tap(Key::Escape);
  ASSERT_TRUE(Press("btnControls"));
  const Case controls[] = {{"txtActionGAS", "GAS"},
                           {"txtControlsHead2", "PAD"},
                           {"btnKeyGAS0Caption", "Up"},
                           {"txtControlsHint", "CLICK A BOX, THEN PRESS THE KEY"}};
  for (const Case& c : controls)
    EXPECT_EQ(Text(c.name), platform::Pseudolocalise(c.english)) << c.name;
  ASSERT_TRUE(Press("btnKeyGAS0"));
  // The pattern and the action's name are translated separately, then joined, so an untranslated
  // GAS inside a translated hint would fail.
  EXPECT_EQ(Text("txtControlsHint"),
            platform::FormatText(platform::Pseudolocalise("PRESS A KEY FOR %s  -  ESC CANCELS"),
                                 {platform::Pseudolocalise("GAS")}));
  // This Escape ends the capture; the next one leaves the controls screen.
  Tap(Key::Escape);

  // Back round to the system's choice: English again.
  Tap(Key::Escape);
  ASSERT_TRUE(Press("btnDisplay"));
  ASSERT_TRUE(Press("btnLanguage"));
  // The system's choice is kept as the absence of the key, not as a value of its own.
  EXPECT_FALSE(app::PlayerPrefs::HasKey("STR_LANGUAGE"));
  for (const Case& c : display)
    EXPECT_EQ(Text(c.name), platform::FormatText(c.english, {60})) << c.name;
}

// The race's screens built as a race scene builds them.
class RaceCuesTest : public CarScreens {
 protected:
  // The three canvases are created inside one Begin/End pair, and frames then run before a test
  // looks up objects or presenters.
  void BuildRaceScreens() {
    platform::BeginDeferCreated();
    content::car_ui::BuildRaceInfoCanvas();
    content::car_ui::BuildResultsCanvas();
    content::car_ui::BuildRaceCues();
    platform::EndDeferCreated();
    Loop(0.1);
  }
  // Returns the first object of that name that carries a Graphic, looking through the canvases in
  // turn; if there is none, the result is all zeros.
  static platform::Color ColourOf(const std::string& name) {
    for (platform::Canvas* c : platform::FindObjectsOfType<platform::Canvas>(true))
      if (platform::GameObject* go = platform::FindUiObject(*c->gameObject(), name, true))
        if (auto* g = go->GetComponent<platform::Graphic>()) return g->color;
    return {0, 0, 0, 0};
  }
};

TEST_F(RaceCuesTest, TheRaceKeepsItsOwnColoursUntilColourBlindCuesAreOn) {
  const racing::CuePalette safe = racing::CuePalette::ColourBlindSafe();
  struct Case {
    const char* name;
    platform::Color safe;
  } cases[] = {{"txtLeftScore", safe.nearMiss},
               {"imgOverTake", safe.nearMiss},
               {"imgErrorRoad", safe.danger},
               {"txtMissCoins", safe.coin},
               {"txtTotalCoins", safe.coin}};
  BuildRaceScreens();
  for (const Case& c : cases) EXPECT_NE(ColourOf(c.name), c.safe) << c.name;
  EXPECT_EQ(car::RaceCuePalette().danger, ColourOf("imgErrorRoad"));

  // Set on the live settings without storing them; the screens are then built again so that their
  // colours are chosen with the cues on.
  racing::DisplaySettings::Current().colourBlindCues = true;
  BuildRaceScreens();
  for (const Case& c : cases) EXPECT_EQ(ColourOf(c.name), c.safe) << c.name;
  // No object in the table shows timerLow, so the palette is asked directly.
  EXPECT_EQ(car::RaceCuePalette().timerLow, safe.timerLow);
}

TEST_F(RaceCuesTest, AMeaningfulSoundShowsItsCaptionForAMomentWhenSoundCuesAreOn) {
  BuildRaceScreens();
  car::SoundCueCaption& line = *car::SoundCueCaption::Instance;
  racing::SoundCues::Post(racing::SoundCue::Horn);
  // With the setting off a posted sound leaves the caption hidden. Once it is on, Post shows the
  // line at once, with no frame run in between.
  EXPECT_FALSE(line.showing());

  racing::DisplaySettings::Current().soundCues = true;
  racing::SoundCues::Post(racing::SoundCue::Crash);
  EXPECT_TRUE(line.showing());
  EXPECT_EQ(Text("txtSoundCue"), "(( CRASH ))");
  // Runs a tenth of a second past the caption's time, so the check does not fall on the very
  // moment it ends.
  Loop(car::SoundCueCaption::kSeconds + 0.1);
  EXPECT_FALSE(line.showing());
  EXPECT_EQ(Text("txtSoundCue"), "<no txtSoundCue>");
}

}  // namespace
}  // namespace car_test

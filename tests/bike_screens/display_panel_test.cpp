// The display and accessibility screen over the settings: each button steps
// its setting, stores it and applies it at once; Escape goes back. The
// language row relabels the screen (its keyed words and its captions) at once.

#include "bike/screens/display_panel.h"

#include "app/player_prefs.h"
#include "bike/screens/set_panel.h"
#include "platform/i18n/language.h"
#include "platform/i18n/pseudo.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_check.h"
#include "racing/cue_palette.h"
#include "racing/display_settings.h"
#include "racing/language_setting.h"
#include "screens_fixture.h"

namespace bike::testing {
namespace {

// Opens the screen the way a player does, through the settings panel's button. Each assertion in
// SetUp is fatal, so a missing panel ends the test there and no body runs on a null Instance.
class DisplayPanelTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    platform::Input::Reset();
    BuildUi();
    Frames(1);
    ASSERT_TRUE(SetPanel::Instance);
    ASSERT_TRUE(DisplayPanel::Instance);
    SetPanel::Instance->ShowPanel();
    Frames(1);
    ASSERT_TRUE(Click("btnDisplay"));
    Frames(1);
  }
  // Runs after a failed assertion too. The language, the UI scale and the injected keys are static
  // state, so a test that stopped at 125 % or in the pseudo-language would otherwise pass them on
  // to the next one.
  void TearDown() override {
    platform::SetLanguage("en");
    platform::Canvas::SetUiScale(1);
    platform::Input::Reset();
    ScreensTest::TearDown();
  }
};

TEST_F(DisplayPanelTest, EachButtonStepsStoresAndAppliesItsSetting) {
  DisplayPanel& panel = *DisplayPanel::Instance;
  EXPECT_TRUE(panel.isShown());
  EXPECT_EQ(TextOf(panel, "btnUiScaleCaption"), "100 %");
  ASSERT_TRUE(Click("btnUiScale"));
  EXPECT_EQ(TextOf(panel, "btnUiScaleCaption"), "125 %");
  EXPECT_FLOAT_EQ(platform::Canvas::uiScale(), 1.25f);
  EXPECT_EQ(app::PlayerPrefs::GetInt("INT_UI_SCALE"), 125);
  // The steps form a ring: 100, 125, 150, 75, 90 and back to 100. The click above took the first
  // step, and these four close the circle.
  for (const char* shown : {"150 %", "75 %", "90 %", "100 %"}) {
    Click("btnUiScale");
    EXPECT_EQ(TextOf(panel, "btnUiScaleCaption"), shown);
  }
  EXPECT_EQ(TextOf(panel, "btnUiScaleCaption"), "100 %");

  Click("btnFrameCap");
  EXPECT_EQ(TextOf(panel, "btnFrameCapCaption"), "120 FPS");
  Click("btnRenderScale");
  EXPECT_EQ(TextOf(panel, "btnRenderScaleCaption"), "90 %");
  Click("btnWindowMode");
  EXPECT_EQ(TextOf(panel, "btnWindowModeCaption"), "FULLSCREEN");
  Click("btnColourBlind");
  EXPECT_EQ(TextOf(panel, "btnColourBlindCaption"), "ON");
  // The fallback is false, so a key that was never written fails here.
  EXPECT_TRUE(app::PlayerPrefs::GetBool("BOOL_COLOUR_BLIND_CUES", false));
  EXPECT_EQ(panel.Img("imgCue1")->color, racing::CuePalette::ColourBlindSafe().danger);
}

TEST_F(DisplayPanelTest, TheLanguageRowRelabelsTheScreenAtOnceAndIsKept) {
  DisplayPanel& panel = *DisplayPanel::Instance;
  // The test language needs no catalogue; the row reaches it from Russian.
  racing::ChooseLanguage("ru");
  // Changes the language shown but not the stored choice. The labels are therefore English while
  // the row's caption, which follows the stored choice, still names Russian.
  platform::SetLanguage("en");
  panel.Refresh();
  EXPECT_EQ(TextOf(panel, "lblbtnLanguage"), "LANGUAGE");
  EXPECT_EQ(TextOf(panel, "btnLanguageCaption"), "РУССКИЙ");
  EXPECT_EQ(TextOf(panel, "btnVsyncCaption"), "ON");

  ASSERT_TRUE(Click("btnLanguage"));
  EXPECT_EQ(platform::CurrentLanguage(), "qps");
  EXPECT_EQ(app::PlayerPrefs::GetString("STR_LANGUAGE"), "qps");
  Frames(1);
  struct Case {
    const char* name;
    const char* english;
  } relabelled[] = {{"lblbtnLanguage", "LANGUAGE"},
                    {"DisplayCardTitle", "DISPLAY & ACCESSIBILITY"},
                    {"btnCloseCaption", "DONE"},
                    {"btnVsyncCaption", "ON"},
                    {"btnWindowModeCaption", "WINDOWED"}};
  // The expected text is computed from the English original, so a caption that missed the change
  // fails as plain English.
  for (const Case& c : relabelled)
    EXPECT_EQ(TextOf(panel, c.name), platform::Pseudolocalise(c.english)) << c.name;
  EXPECT_EQ(TextOf(panel, "btnLanguageCaption"), "qps");
  EXPECT_EQ(TextOf(panel, "btnResolutionCaption").find('['), std::string::npos)
      << "a size is numbers";
  // Nothing on the card is plain English, a language's own name included.
  for (const char* stored : {"qps", "en"}) {
    // Writes only the stored choice. The screen stays in the pseudo-language while the row has to
    // name each choice in turn.
    app::PlayerPrefs::SetString("STR_LANGUAGE", stored);
    panel.Refresh();
    for (const platform::UntranslatedText& t : platform::FindUntranslatedTexts())
      EXPECT_EQ(t.path.find("DisplayRoot"), std::string::npos) << platform::Describe(t);
  }
  // The loop left "en" stored, and the next click steps on from the stored choice, so "qps" has to
  // be put back first.
  app::PlayerPrefs::SetString("STR_LANGUAGE", "qps");

  // Round to the system's choice: English again, nothing kept.
  ASSERT_TRUE(Click("btnLanguage"));
  Frames(1);
  // Following the system is stored as no key at all, not as a value of its own.
  EXPECT_FALSE(app::PlayerPrefs::HasKey("STR_LANGUAGE"));
  for (const Case& c : relabelled) EXPECT_EQ(TextOf(panel, c.name), c.english) << c.name;
  // rfind from position 0 tests the prefix only, as what follows the bracket depends on the
  // machine.
  EXPECT_EQ(TextOf(panel, "btnLanguageCaption").rfind("SYSTEM (", 0), 0u);
}

TEST_F(DisplayPanelTest, EscapeGoesBackToTheSettings) {
  // The key is held for one frame and released before the next. One press must go back one level
  // only: this screen closes and the settings under it stay open.
  platform::Input::InjectKey(platform::Key::Escape, true);
  Frames(1);
  platform::Input::InjectKey(platform::Key::Escape, false);
  Frames(1);
  EXPECT_FALSE(DisplayPanel::Instance->isShown());
  EXPECT_TRUE(SetPanel::Instance->isShown());
}

}  // namespace
}  // namespace bike::testing

// The race's screens in the player's language: captions and figures follow a
// change of language while they are shown, numbers take the language's
// decimal sign, and no caption shows English the catalogue never saw.

#include "platform/i18n/language.h"

#include <regex>
#include <string>

#include "bike/catalogue/player_manager_rk.h"
#include "bike/catalogue/string_rk.h"
#include "bike/screens/menu_panels.h"
#include "bike/screens/over_panel.h"
#include "bike/screens/pause_panel.h"
#include "bike/screens/play_panel.h"
#include "bike/screens/screen_links.h"
#include "hand_catalogue.h"
#include "platform/i18n/pseudo.h"
#include "racing/input_hints.h"
#include "screens_fixture.h"

namespace bike::testing {
namespace {

// The catalogue's prices and figures, and the popup's telling of a refusal,
// in the language shown.
TEST(BikeTexts, PricesFiguresAndRefusalsInTheLanguageShown) {
  HandCatalogue german({{"Max Level!", "Höchste Stufe!"}, {"Upgraded.", "Verbessert."}});
  struct Case {
    const char* language;
    const char* price;
    const char* stat;
  };
  for (const Case& c :
       {Case{"en", "$1.99", "2.5"}, Case{"de", "$1,99", "2,5"}, Case{"qps", "$1.99", "2.5"}}) {
    ASSERT_EQ(platform::SetLanguage(c.language), c.language);
    EXPECT_EQ(StringRk::Price(1.99f), c.price) << c.language;
    EXPECT_EQ(ShortestDecimal(2.5f), c.stat) << c.language;
    EXPECT_EQ(ShortestDecimal(15), "15") << c.language;
    EXPECT_TRUE(StringRk::IsFailure(platform::TrRuntime(StringRk::MaxLevel))) << c.language;
    EXPECT_FALSE(StringRk::IsFailure(platform::TrRuntime(StringRk::SuccessUpgrade))) << c.language;
  }
  // A notice posted in English before a change is still a refusal after it.
  EXPECT_TRUE(StringRk::IsFailure(StringRk::MaxLevel));
}

class LanguageScreensTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    platform::SetLanguage("en");
    car = MakeVehicle();
    car->score = 2345.6f;
    car->distance = 3456;
    car->nearMiss = 7;
    car->highSpeedRunTime = 12.5f;
    car->errorRoadRunTime = 4.5f;
    ScreenLinks::showRatePanel = [] {};
  }
  void TearDown() override {
    platform::SetLanguage("en");
    PlayerManagerRk::Instance().player.SetIsVipClub(false);
    ScreensTest::TearDown();
  }
  void ToResults() {
    BuildUi();
    Frames(1);
    car->isDestroyed = true;
    if (PlayPanel::Instance) PlayPanel::Instance->HidePanel();
    OverPanel::Instance->ShowBrokenPanel();
    Run(2.05);
    ASSERT_TRUE(Click("btnCancel"));
    ASSERT_EQ(OverPanel::Instance->stage(), OverPanel::Stage::Results);
  }
  OverPanel& over() { return *OverPanel::Instance; }
  CarControllerLineRk* car = nullptr;
};

TEST_F(LanguageScreensTest, PauseCaptionsFollowALanguageChangeWhileShown) {
  BuildUi();
  Frames(1);
  PausePanel::Instance->ShowPanel();
  Frames(1);
  struct Case {
    const char* object;
    const char* english;
  };
  const Case cases[] = {{"PauseCardTitle", "PAUSED"},     {"btnResumeCaption", "RESUME"},
                        {"btnRestartCaption", "RESTART"}, {"btnQuitCaption", "GARAGE"},
                        {"btnNextCaption", "MODE"},       {"btnSetCaption", "SETTINGS"},
                        {"btnAdCaption", "MORE GAMES"}};
  for (const char* language : {"qps", "en", "qps"}) {
    ASSERT_EQ(platform::SetLanguage(language), language);
    for (const Case& c : cases) {
      const std::string expected = std::string(language) == "qps"
                                       ? platform::Pseudolocalise(c.english)
                                       : std::string(c.english);
      EXPECT_EQ(TextOf(*PausePanel::Instance, c.object), expected)
          << c.object << " in " << language;
    }
  }
}

TEST_F(LanguageScreensTest, ResultsWriteTheirFiguresAgainWithoutPayingAgain) {
  HandCatalogue german({{"Score", "Punkte"},
                        {"RACE RESULTS", "RENNERGEBNIS"},
                        {"seconds, short\x04%'ds", "%'d\u00a0s"}});
  PlayerManagerRk::Instance().player.SetIsVipClub(true);
  ToResults();
  const int coinsPaid = PlayerManagerRk::Instance().player.Coins();
  struct Case {
    const char* object;
    const char* english;
    const char* german;
  };
  const Case cases[] = {
      {"txtDistanceValue", "3.46\u00a0km", "3,46\u00a0km"},
      {"txtHighSpeedTime", "12s", "12\u00a0s"},
      {"txtErrorRoadTime", "4s", "4\u00a0s"},
      {"txtX", "X1.5", "X1,5"},
      {"txtTotalCoins", "1050", "1050"},
      {"ResultsCardTitle", "RACE RESULTS", "RENNERGEBNIS"},
      {"lbltxtScoreValue", "Score", "Punkte"},
      // Not in this catalogue: shown in English, as the game does.
      {"lbltxtDistanceValue", "Distance", "Distance"},
  };
  for (const char* language : {"de", "en", "de"}) {
    ASSERT_EQ(platform::SetLanguage(language), language);
    const bool german = std::string(language) == "de";
    for (const Case& c : cases)
      EXPECT_EQ(TextOf(over(), c.object), german ? c.german : c.english)
          << c.object << " in " << language;
  }
  EXPECT_EQ(PlayerManagerRk::Instance().player.Coins(), coinsPaid)
      << "writing the figures again pays nothing";
}

TEST_F(LanguageScreensTest, TheHudTakesTheLanguagesDecimalSign) {
  HandCatalogue german({});
  GameMgrRk::Instance().game.gameMode = GameModeRk::Timer;
  BuildUi();
  car->isCompleteMoveCamera = true;
  Run(4.2);
  ASSERT_EQ(platform::SetLanguage("de"), "de");
  car->startPos = {0, 0, 0};
  car->transform()->SetPosition({0, 0, 1234.5f});
  car->distance = 1234.5f;
  car->gameModeTimerRunTime = 9.876f;
  Frames(1);
  EXPECT_EQ(TextOf(*PlayPanel::Instance, "txtDistance"), "1,23");
  EXPECT_EQ(TextOf(*PlayPanel::Instance, "txtTime"), "9,88");
  GameMgrRk::Instance().game.gameMode = GameModeRk::One;
}

// Under these the texts come from the shared screens and widgets, which
// answer for their own words.
bool FromSharedCode(const platform::Text& t) {
  for (const platform::Transform* at = t.transform(); at; at = at->parent()) {
    const std::string& name = at->gameObject()->name;
    if (name == "ControlsPanel" || name == "DisplayPanel" || name == "plotRace") return true;
  }
  // The steering list's first choice is the shared input hints' tilt label.
  return t.text == racing::TiltChoiceLabel();
}

// Every text of every race screen, shown or hidden, in the pseudo-language:
// a caption with English words that is neither keyed nor a name would stay
// English in every language.
TEST_F(LanguageScreensTest, NoRaceScreenCaptionBypassesTheCatalogue) {
  ASSERT_EQ(platform::SetLanguage("qps"), "qps");
  BuildUi();
  Frames(1);
  const std::regex word("[A-Za-z]{2,}");
  int keyed = 0;
  for (platform::Text* t : canvas_->GetComponentsInChildren<platform::Text>(true)) {
    if (*t->key()) {
      ++keyed;
      continue;
    }
    if (t->verbatim || FromSharedCode(*t)) continue;
    EXPECT_FALSE(std::regex_search(t->text, word))
        << t->gameObject()->name << " shows \"" << t->text << "\" outside the catalogue";
  }
  EXPECT_GT(keyed, 0) << "the layouts key their captions";
}

}  // namespace
}  // namespace bike::testing

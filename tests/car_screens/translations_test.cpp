// The car screens in the player's language: every screen a player reaches
// speaks the pseudo-language (a text left in plain English never went
// through the catalogue), a shown screen writes its figures, prices and
// choices again when the language changes under it, and the prices' counts
// take the language's plural forms.
//
// German and Russian come from hand-made catalogues, so that what is checked
// is the screens' wiring, not the state of po/.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "car/catalogue/car_words.h"
#include "car/menu/menu_view.h"
#include "car/race/game_controller.h"
#include "car/race/game_play.h"
#include "car/screens/cars_view.h"
#include "car/screens/game_info_view.h"
#include "car/screens/map_view.h"
#include "car/screens/offers.h"
#include "car/screens/over_view.h"
#include "car_screens/screens_fixture.h"
#include "content/car/ui/car_screens.h"
#include "platform/core/engine.h"
#include "platform/i18n/language.h"
#include "platform/i18n/pseudo.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout_check.h"
#include "platform/ui/text.h"

// The .mo writer of the translation tests (their fixture's build folder is
// not used here).
#ifndef REDLINE_LOCALE_BUILD_DIR
#define REDLINE_LOCALE_BUILD_DIR ""
#endif
#include "i18n/i18n_fixture.h"

namespace car_test {
namespace {

using i18n_test::MoEntry;

std::string Plural(const std::string& one, const std::string& many) {
  return one + '\0' + many;
}

const char* const kRussianPlural =
    "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
    "n%100>=20) ? 1 : 2);";

class CarTranslations : public CarScreens {
 public:
  // For the walk's steps.
  using CarScreens::EnterGarage;
  using CarScreens::Loop;
  using CarScreens::LoopUntil;
  using CarScreens::State;
  void Go(const std::string& name) { ASSERT_TRUE(Press(name)) << name; }

 protected:
  void SetUp() override {
    CarScreens::SetUp();
    folder_ = ::testing::TempDir() + "redline-car-locale-" + std::to_string(::getpid());
    Write("de", i18n_test::Header(),
          {{"BACK", "ZURÜCK"},
           {Plural("%'d COIN", "%'d COINS"), Plural("%'d MÜNZE", "%'d MÜNZEN")},
           {std::string("steering") + '\x04' + "ARROWS", "PFEILE"}});
    Write("ru", i18n_test::Header(kRussianPlural),
          {{Plural("%'d VIDEO", "%'d VIDEOS"),
            std::string("%'d РОЛИК") + '\0' + "%'d РОЛИКА" + '\0' + "%'d РОЛИКОВ"},
           {Plural("%'d COIN", "%'d COINS"),
            std::string("%'d МОНЕТА") + '\0' + "%'d МОНЕТЫ" + '\0' + "%'d МОНЕТ"}});
    platform::SetCatalogueFolder(folder_);
  }
  void TearDown() override {
    platform::SetLanguage("en");
    platform::SetCatalogueFolder("");
    std::filesystem::remove_all(folder_);
    CarScreens::TearDown();
  }

  void Write(const std::string& language, const std::string& header, std::vector<MoEntry> entries) {
    entries.insert(entries.begin(), MoEntry{"", header});
    std::filesystem::create_directories(folder_ + "/" + language + "/LC_MESSAGES");
    std::ofstream out(folder_ + "/" + language + "/LC_MESSAGES/redline.mo", std::ios::binary);
    out << i18n_test::BuildMo(entries);
  }

  // Every shown text with plain words that is not marked as written the same
  // in every language, one a line.
  static std::string Untranslated() {
    std::string found;
    for (const platform::UntranslatedText& t : platform::FindUntranslatedTexts())
      found += "\n  " + platform::Describe(t);
    return found;
  }

  std::string folder_;
};

using T = CarTranslations;

struct Stop {
  const char* screen;
  const char* state;
  std::function<void(T&)> reach;  // from the stop before
};

// The way a player goes, from the menu into a race and out to its results,
// with the pseudo-language chosen while the menu is up.
TEST_F(CarTranslations, EveryScreenAPlayerReachesSpeaksThePseudoLanguage) {
  ASSERT_EQ(platform::SetLanguage("qps"), "qps");
  Loop(0.1);
  const std::vector<Stop> stops = {
      {"menu", "MENU", [](T&) {}},
      {"sign-in", "SIGN", [](T& t) { t.Go("btnDaily"); }},
      {"quit", "QUIT",
       [](T& t) {
         t.Go("btnClose");
         car::ShareViewPresenter::Instance->ShowPanel();
         t.Loop(0.4);
       }},
      {"more games", "QUIT",
       [](T& t) {
         t.Go("btnNo");
         car::ShareViewPresenter::Instance->ShowPanelAndMore();
         t.Loop(0.4);
       }},
      {"garage", "GARAGE",
       [](T& t) {
         t.Go("btnClose");
         t.EnterGarage();
       }},
      {"special offer", "OFFER", [](T& t) { t.Go("btnGift"); }},
      {"a locked car", "GARAGE",
       [](T& t) {
         t.Go("btnCanel");
         t.Go("btnNextCar");
         t.Loop(0.5);
       }},
      {"short of coins", "MESSAGE", [](T& t) { t.Go("btnBuyCar"); }},
      {"paint", "PAINT",
       [](T& t) {
         t.Go("btnCanel");
         t.Go("btnPreCar");
         t.Loop(0.5);
         t.Go("btnColor");
         t.Go("btnColor2");
       }},
      {"settings", "SETTINGS",
       [](T& t) {
         t.Go("btnBack");
         t.Go("btnSet");
       }},
      {"steering choices", "SETTINGS", [](T& t) { t.Go("dropControl"); }},
      {"map", "MAP",
       [](T& t) {
         platform::EventSystem::Get().Back();  // the list, and maybe the window with it
         t.Loop(0.1);
         if (T::State() == "SETTINGS") t.Go("btnClose");
         t.Go("btnNext");
         t.Loop(1);
       }},
      {"mode", "MODE",
       [](T& t) {
         t.Go("btnNext");
         t.Loop(1);
       }},
      {"loading", "LOADING",
       [](T& t) {
         t.Go("btnPlay");
         t.Loop(0.3);
       }},
      {"first-race tutorial", "REMINDER",
       [](T& t) {
         ASSERT_TRUE(t.LoopUntil([] { return T::State() == "REMINDER"; }, 20));
         t.Loop(0.3);
       }},
      {"its second page", "REMINDER", [](T& t) { t.Go("btnInputOk"); }},
      {"race", "RACE",
       [](T& t) {
         t.Go("btnControlOk");
         ASSERT_TRUE(t.LoopUntil([] { return car::LiveRace() && car::LiveRace()->start; }, 30));
         t.Loop(1);
       }},
      {"pause", "PAUSE",
       [](T& t) {
         t.Go("btnPause");
         ASSERT_TRUE(t.LoopUntil([] { return T::State() == "PAUSE"; }, 6));
       }},
      {"pause settings", "PAUSE", [](T& t) { t.Go("btnShowSet"); }},
      {"continue offer", "CONTINUE",
       [](T& t) {
         t.Go("btnCloseSet");
         t.Go("btnResume");
         ASSERT_TRUE(t.LoopUntil([] { return platform::Time::timeScale() == 1; }, 6));
         t.Loop(2);
         car::GameController* race = car::LiveRace();
         ASSERT_NE(race, nullptr);
         race->CarCollisionOver(nullptr);
         ASSERT_TRUE(t.LoopUntil([] { return T::State() == "CONTINUE"; }, 4));
       }},
      {"results", "RESULTS",
       [](T& t) {
         t.Go("btnCancel");
         ASSERT_TRUE(t.LoopUntil(
             [] {
               return car::OverViewPresenter::Instance->stage() ==
                      car::OverViewPresenter::Stage::Results;
             },
             10));
         t.Loop(0.3);
       }},
      {"lucky strip", "BONUS", [](T& t) { t.Go("btnBonus"); }},
  };
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.screen);
    stop.reach(*this);
    if (HasFatalFailure()) return;
    EXPECT_EQ(State(), stop.state);
    const std::string left = Untranslated();
    EXPECT_TRUE(left.empty()) << "shown in plain English:" << left;
  }
}

// The garage and the map page while they are shown: the captions, the
// figures grouped the language's way and the prices in its words.
TEST_F(CarTranslations, AShownScreenWritesItsTextsAgainWhenTheLanguageChanges) {
  EnterGarage();
  players().AddCoins(12345 - players().Coins());
  car::CarsViewPresenter::Instance->UpdateCoins(false);
  Go("btnNextCar");  // a car of 12,000 coins
  Loop(0.5);
  struct Case {
    const char* name;
    const char* text;
    const char* english;
    const char* german;
  };
  const Case garage[] = {{"the back button", "btnBackCaption", "BACK", "ZURÜCK"},
                         {"the coin balance", "txtPlayerCoin", "12,345", "12.345"},
                         {"a car's price", "txtCarCoinC", "12,000", "12.000"},
                         {"an untranslated caption", "txtCoinCaption", "COINS", "COINS"}};
  for (const Case& c : garage) EXPECT_EQ(Text(c.text), c.english) << c.name;
  ASSERT_EQ(platform::SetLanguage("de"), "de");
  for (const Case& c : garage) EXPECT_EQ(Text(c.text), c.german) << c.name;
  ASSERT_EQ(platform::SetLanguage("qps"), "qps");
  EXPECT_EQ(Text("btnBackCaption"), platform::Pseudolocalise("BACK"));
  EXPECT_EQ(Text("txtPlayerCoin"), "12,345") << "the pseudo-language writes numbers as English";

  ASSERT_EQ(platform::SetLanguage("en"), "en");
  Go("btnPreCar");
  Loop(0.5);
  Go("btnNext");
  Loop(1);
  ASSERT_EQ(State(), "MAP");
  maps().mapList[1].unLockType = car::UnLockType::Coin;
  maps().mapList[1].price = 6000;
  car::MapViewPresenter::Instance->UpdateMapinfo();
  Loop(0.05);
  EXPECT_EQ(Text("txtMapCoinPrice1"), "6,000 COINS");
  const std::string englishName = Text("txtMapName1");
  ASSERT_EQ(platform::SetLanguage("de"), "de");
  EXPECT_EQ(Text("txtMapCoinPrice1"), "6.000 MÜNZEN");
  ASSERT_EQ(platform::SetLanguage("qps"), "qps");
  EXPECT_EQ(Text("txtMapName1"), platform::Pseudolocalise(englishName));
  EXPECT_EQ(Text("txtBiaoTi"), platform::Pseudolocalise("MAP SELECTION"));
}

// The settings window's choices are the stored setting's index in any
// language: relabelled, the chosen one stays chosen.
TEST_F(CarTranslations, TheSettingsChoicesFollowTheLanguageAndKeepTheirChoice) {
  EnterGarage();
  Go("btnSet");
  ASSERT_EQ(State(), "SETTINGS");
  auto* steering = car::SetViewPresenter::Instance->dropControl.get();
  ASSERT_NE(steering, nullptr);
  steering->SetValue(1);
  EXPECT_EQ(Text("dropControlValue"), "ARROWS");
  ASSERT_EQ(platform::SetLanguage("de"), "de");
  EXPECT_EQ(Text("dropControlValue"), "PFEILE");
  EXPECT_EQ(steering->value(), 1);
  EXPECT_EQ(steering->options[2], "WHEEL") << "untranslated, an option shows in English";
  ASSERT_EQ(platform::SetLanguage("qps"), "qps");
  EXPECT_EQ(Text("dropControlValue"), platform::Pseudolocalise("ARROWS"));
  Go("dropControl");
  ASSERT_TRUE(steering->isExpanded());
  std::vector<std::string> items;
  for (platform::Text* t : steering->listObject()->GetComponentsInChildren<platform::Text>())
    items.push_back(t->text);
  EXPECT_EQ(items, (std::vector<std::string>{platform::Pseudolocalise("TILT"),
                                             platform::Pseudolocalise("ARROWS"),
                                             platform::Pseudolocalise("WHEEL")}));
}

// The race information stays up under the pause menu, where the DISPLAY page
// changes the language: its figures are written again, though the paused
// race writes none.
TEST_F(CarTranslations, TheRaceInformationWritesItsLastFiguresAgain) {
  platform::BeginDeferCreated();
  content::car_ui::BuildRaceInfoCanvas();
  platform::EndDeferCreated();
  Loop(0.1);
  car::GameInfoViewPresenter& info = *car::GameInfoViewPresenter::Instance;
  info.UpdateScore(12345);
  info.UpdateDistance(3.456f);
  info.UpdateDis(1.2346f);
  info.UpdateErrorRoad(1.25f);
  struct Case {
    const char* name;
    const platform::Ref<platform::Text>& text;
    const char* english;
    const char* german;
  };
  const Case figures[] = {{"score", info.txtScore, "12,345", "12.345"},
                          {"kilometres", info.txtDistance, "3.46", "3,46"},
                          {"metres", info.txtDis, "1,234 M", "1.234 M"},
                          {"wrong side", info.txtErrorRoadTime, "1.3", "1,3"}};
  for (const Case& c : figures) EXPECT_EQ(c.text->text, c.english) << c.name;
  ASSERT_EQ(platform::SetLanguage("de"), "de");
  for (const Case& c : figures) EXPECT_EQ(c.text->text, c.german) << c.name;
}

TEST_F(CarTranslations, PriceCountsTakeTheLanguagesPluralForms) {
  struct Case {
    const char* name;
    int count;
    const char* english;
    const char* russian;
  };
  const Case videos[] = {{"none", 0, "0 VIDEOS", "0 РОЛИКОВ"},
                         {"one", 1, "1 VIDEO", "1 РОЛИК"},
                         {"two", 2, "2 VIDEOS", "2 РОЛИКА"},
                         {"five", 5, "5 VIDEOS", "5 РОЛИКОВ"},
                         {"eleven, not one", 11, "11 VIDEOS", "11 РОЛИКОВ"},
                         {"twenty-one, as one", 21, "21 VIDEOS", "21 РОЛИК"}};
  for (const Case& c : videos) EXPECT_EQ(car::VideoPriceText(c.count), c.english) << c.name;
  ASSERT_EQ(platform::SetLanguage("ru"), "ru");
  for (const Case& c : videos) EXPECT_EQ(car::VideoPriceText(c.count), c.russian) << c.name;
  // Grouped with a narrow no-break space, as Russian writes thousands.
  EXPECT_EQ(car::CoinPriceText(6000), "6\u202F000 МОНЕТ");
  EXPECT_EQ(car::CoinPriceText(1), "1 МОНЕТА");
}

// The garage's stats and prices in a language with a decimal comma: as short
// as the figure allows, grouped by the language.
TEST_F(CarTranslations, FiguresTakeTheLanguagesDecimalSign) {
  struct Case {
    const char* name;
    double value;
    const char* english;
    const char* german;
  };
  const Case figures[] = {{"a whole number", 5000, "5,000", "5.000"},
                          {"a stat with a tenth", 7.5, "7.5", "7,5"},
                          {"a price with cents", 2500.9, "2,500.9", "2.500,9"},
                          {"no trailing zeros", 12.25, "12.25", "12,25"}};
  for (const Case& c : figures) EXPECT_EQ(car::NumberText(c.value), c.english) << c.name;
  ASSERT_EQ(platform::SetLanguage("de"), "de");
  for (const Case& c : figures) EXPECT_EQ(car::NumberText(c.value), c.german) << c.name;
}

}  // namespace
}  // namespace car_test

// The player's language setting: kept in the preference file across runs,
// applied at once with the listeners told, and a stored code the game does
// not ship read as "follow the system".

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/player_prefs.h"
#include "i18n/i18n_fixture.h"
#include "platform/i18n/language.h"
#include "platform/i18n/translate.h"
#include "platform/prefs/store.h"
#include "racing/display_settings.h"
#include "racing/display_steps.h"
#include "racing/language_setting.h"
#include "racing/shared_words.h"

namespace i18n_test {
namespace {

// Gives each test a fresh install on a German system: an empty preference file in a folder of its
// own, and LANG set to German. Preferences, language and environment all belong to the process, so
// TearDown has to put each of them back for the tests that follow.
class LanguageSetting : public BuildCatalogues {
 protected:
  void SetUp() override {
    BuildCatalogues::SetUp();
    // The process number keeps test programs that run at the same time out of each other's files.
    dir_ =
        std::filesystem::temp_directory_path() / ("redline-language-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "prefs.db").string();
    platform::Prefs::OpenFile(path_);
    // These three take precedence over LANG, so one left over from the developer's shell would
    // hide the German set below.
    unsetenv("LANGUAGE");
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "de_DE.UTF-8", 1);
  }
  void TearDown() override {
    // The preferences move to memory before the folder is removed, so the store is no longer on a
    // file that is being deleted.
    platform::Prefs::OpenMemory();
    std::filesystem::remove_all(dir_);
    unsetenv("LANG");
    BuildCatalogues::TearDown();
  }
  // A new run on the same data folder.
  void Reopen() {
    platform::Prefs::Close();
    // The language outlives the closed store, so it is put back to English; otherwise a test could
    // see the old choice still in force and take it for one read from the file.
    platform::SetLanguage("en");
    platform::Prefs::OpenFile(path_);
  }

  std::filesystem::path dir_;
  std::string path_;
};

TEST_F(LanguageSetting, AChoiceIsKeptForTheNextRunAndEmptyFollowsTheSystemAgain) {
  EXPECT_EQ(racing::ApplyStoredLanguage(), "de") << "a fresh install follows the system";
  EXPECT_EQ(racing::ChooseLanguage("ru"), "ru");
  EXPECT_EQ(racing::WordText(racing::Word::Play), "ИГРАТЬ") << "applied at once";
  Reopen();
  EXPECT_EQ(racing::StoredLanguage(), "ru");
  EXPECT_EQ(racing::ApplyStoredLanguage(), "ru");
  EXPECT_EQ(racing::CoinCountText(22), "22 монеты");

  // Following the system is stored as no key at all, not as an empty value, which the HasKey check
  // after the reopening confirms.
  EXPECT_EQ(racing::ChooseLanguage(""), "de");
  Reopen();
  EXPECT_FALSE(app::PlayerPrefs::HasKey("STR_LANGUAGE"));
  EXPECT_EQ(racing::ApplyStoredLanguage(), "de");
  EXPECT_EQ(racing::WordText(racing::Word::Settings), "EINSTELLUNGEN");
}

TEST_F(LanguageSetting, AStoredCodeTheGameDoesNotShipFollowsTheSystem) {
  // Written past ChooseLanguage, as a damaged or edited file would have it. Reading gives the
  // empty code, which then leads to the system's German.
  app::PlayerPrefs::SetString("STR_LANGUAGE", "../../../etc/passwd");
  EXPECT_EQ(racing::StoredLanguage(), "");
  EXPECT_EQ(racing::ApplyStoredLanguage(), "de");
  // Choosing an unknown code counts as choosing the system's, so it also removes the string stored
  // above.
  EXPECT_EQ(racing::ChooseLanguage("xx"), "de");
  EXPECT_FALSE(app::PlayerPrefs::HasKey("STR_LANGUAGE"));
}

TEST_F(LanguageSetting, TheRowStepsThroughTheSystemEachLanguageAndThePseudoLanguageLast) {
  EXPECT_EQ(racing::LanguageChoices(),
            (std::vector<std::string>{"", "en", "de", "fr", "es", "pt_BR", "ru", "qps"}));
  // The choices form a ring of eight, with the system's at 0 and Russian at 6. Seventeen steps
  // back from 6 is -11, and -11 + 16 = 5 is pt_BR. C++'s % gives -3 for -11 % 8, so a negative
  // remainder has to be brought back into range. An unknown code starts from 0, and two steps lead
  // to German.
  struct Case {
    const char* name;
    const char* from;
    int step;
    const char* to;
  } cases[] = {
      {"the first language after the system's", "", 1, "en"},
      {"the pseudo-language wraps round to the system's", "qps", 1, ""},
      {"back from the system's is the pseudo-language", "", -1, "qps"},
      {"a code that is no choice counts as the system's", "xx", 2, "de"},
      {"a whole round comes back", "fr", 8, "fr"},
      {"steps of more than a round", "ru", -17, "pt_BR"},
  };
  for (const Case& c : cases) EXPECT_EQ(racing::StepLanguage(c.from, c.step), c.to) << c.name;
}

TEST_F(LanguageSetting, TheRowNamesEachLanguageInItsOwnCapitalsAndTheSystemsByItsLanguage) {
  struct Case {
    const char* code;
    const char* shown;
  } cases[] = {{"en", "ENGLISH"}, {"de", "DEUTSCH"}, {"fr", "FRANÇAIS"},
               {"es", "ESPAÑOL"}, {"ru", "РУССКИЙ"}, {"pt_BR", "PORTUGUÊS (BRASIL)"},
               {"qps", "qps"}};
  for (const Case& c : cases) EXPECT_EQ(racing::LanguageChoiceName(c.code), c.shown) << c.code;
  racing::ApplyStoredLanguage();
  EXPECT_EQ(racing::LanguageChoiceName(""), "SYSTEM (DEUTSCH)");
  // The word is the shown language's; the system's language keeps its own name.
  racing::ChooseLanguage("qps");
  // The pseudo-language accents the word for the system, so plain "SYSTEM" must be gone, while the
  // name in brackets stays as it was.
  const std::string system = racing::LanguageChoiceName("");
  EXPECT_NE(system.find("(DEUTSCH)"), std::string::npos) << system;
  EXPECT_EQ(system.find("SYSTEM"), std::string::npos) << system;
  // Only the environment changes here and no language is set, so the name cannot come from a value
  // kept since the start.
  setenv("LANG", "ru_RU.UTF-8", 1);
  EXPECT_NE(racing::LanguageChoiceName("").find("(РУССКИЙ)"), std::string::npos)
      << "the environment is read again";
}

TEST_F(LanguageSetting, APressOnTheDisplayRowAppliesStoresAndNamesTheNextLanguage) {
  racing::ApplyStoredLanguage();
  const racing::DisplaySettings& d = racing::DisplaySettings::Current();
  // Asks for the caption anew at each call, so it follows every press below.
  const auto caption = [&] { return racing::DisplayRowCaption(d, racing::DisplayRow::Language); };
  EXPECT_EQ(caption(), "SYSTEM (DEUTSCH)");
  struct Step {
    const char* shown;    // the language now shown
    const char* caption;  // what the row says
  } steps[] = {{"en", "ENGLISH"},
               {"de", "DEUTSCH"},
               {"fr", "FRANÇAIS"},
               {"es", "ESPAÑOL"},
               {"pt_BR", "PORTUGUÊS (BRASIL)"},
               {"ru", "РУССКИЙ"},
               {"qps", "qps"},
               {"de", "SYSTEM (DEUTSCH)"}};
  int heard = 0;
  // Registered after the stored language was applied, so only the presses are counted.
  platform::LanguageListener listener([&] { ++heard; });
  for (const Step& s : steps) {
    ASSERT_EQ(racing::PressDisplayButton("btnLanguage"), racing::DisplayRow::Language);
    EXPECT_EQ(platform::CurrentLanguage(), s.shown) << s.caption;
    EXPECT_EQ(caption(), s.caption);
  }
  EXPECT_EQ(heard, 8) << "every press tells the screens";
  EXPECT_FALSE(app::PlayerPrefs::HasKey("STR_LANGUAGE")) << "round to the system's: nothing kept";

  // Russian chosen on the row is the next run's language, a caption of
  // another row speaks it at once.
  for (int i = 0; i < 6; ++i) racing::PressDisplayButton("btnLanguage");
  // Six presses from the system's pass en, de, fr, es and pt_BR and end on ru.
  ASSERT_EQ(platform::CurrentLanguage(), "ru");
  EXPECT_EQ(racing::DisplayRowCaption(d, racing::DisplayRow::Vsync),
            racing::WordText(d.vsync ? racing::Word::On : racing::Word::Off));
  // The comparison above would also hold if both sides were still English, so this rules that out.
  EXPECT_NE(racing::DisplayRowCaption(d, racing::DisplayRow::Vsync), d.vsync ? "ON" : "OFF");
  Reopen();
  // Makes sure the new run starts from English, so the Russian below can only have come from the
  // file.
  EXPECT_EQ(platform::CurrentLanguage(), "en");
  EXPECT_EQ(racing::ApplyStoredLanguage(), "ru");
  EXPECT_EQ(caption(), "РУССКИЙ");
}

TEST_F(LanguageSetting, ListenersHearEveryChangeForAsLongAsTheyLive) {
  std::vector<std::string> heard;
  // Held by pointer so that the test can end this listener's life before the last change.
  auto outer = std::make_unique<platform::LanguageListener>(
      [&] { heard.push_back(platform::CurrentLanguage()); });
  {
    // A listener that goes away during a notification is not called after it.
    std::unique_ptr<platform::LanguageListener> inner;
    // Made before the inner listener, so that it can remove that one while the change to French is
    // being told. It is also declared after the pointer it captures, so it is destroyed first and
    // never refers to a pointer that is gone.
    platform::LanguageListener remover([&] { inner.reset(); });
    inner = std::make_unique<platform::LanguageListener>([&] { heard.push_back("inner"); });
    racing::ChooseLanguage("fr");
  }
  racing::ChooseLanguage("es");
  outer.reset();
  racing::ChooseLanguage("ru");
  // "inner" is missing because its listener was removed before its turn came, and "ru" because the
  // outer one was gone by then.
  EXPECT_EQ(heard, (std::vector<std::string>{"fr", "es"}));
}

}  // namespace
}  // namespace i18n_test

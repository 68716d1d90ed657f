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
#include "racing/language_setting.h"
#include "racing/shared_words.h"

namespace i18n_test {
namespace {

class LanguageSetting : public BuildCatalogues {
 protected:
  void SetUp() override {
    BuildCatalogues::SetUp();
    dir_ =
        std::filesystem::temp_directory_path() / ("redline-language-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "prefs.db").string();
    platform::Prefs::OpenFile(path_);
    unsetenv("LANGUAGE");
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "de_DE.UTF-8", 1);
  }
  void TearDown() override {
    platform::Prefs::OpenMemory();
    std::filesystem::remove_all(dir_);
    unsetenv("LANG");
    BuildCatalogues::TearDown();
  }
  // A new run on the same data folder.
  void Reopen() {
    platform::Prefs::Close();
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

  EXPECT_EQ(racing::ChooseLanguage(""), "de");
  Reopen();
  EXPECT_FALSE(app::PlayerPrefs::HasKey("STR_LANGUAGE"));
  EXPECT_EQ(racing::ApplyStoredLanguage(), "de");
  EXPECT_EQ(racing::WordText(racing::Word::Settings), "EINSTELLUNGEN");
}

TEST_F(LanguageSetting, AStoredCodeTheGameDoesNotShipFollowsTheSystem) {
  app::PlayerPrefs::SetString("STR_LANGUAGE", "../../../etc/passwd");
  EXPECT_EQ(racing::StoredLanguage(), "");
  EXPECT_EQ(racing::ApplyStoredLanguage(), "de");
  EXPECT_EQ(racing::ChooseLanguage("xx"), "de");
  EXPECT_FALSE(app::PlayerPrefs::HasKey("STR_LANGUAGE"));
}

TEST_F(LanguageSetting, TheRowStepsThroughTheSystemAndEachTranslationAndNamesThem) {
  EXPECT_EQ(racing::LanguageChoices(),
            (std::vector<std::string>{"", "en", "de", "fr", "es", "pt_BR", "ru"}));
  EXPECT_EQ(racing::StepLanguage("", 1), "en");
  EXPECT_EQ(racing::StepLanguage("ru", 1), "");
  EXPECT_EQ(racing::StepLanguage("", -1), "ru");
  EXPECT_EQ(racing::StepLanguage("qps", 2), "de") << "the pseudo-language counts as the system";
  EXPECT_EQ(racing::LanguageChoiceName("pt_BR"), "Português (Brasil)");
  EXPECT_EQ(racing::LanguageChoiceName("ru"), "Русский");
  racing::ApplyStoredLanguage();
  EXPECT_EQ(racing::LanguageChoiceName(""), "SYSTEM") << "in German too";
  racing::ChooseLanguage("fr");
  EXPECT_EQ(racing::LanguageChoiceName(""), "SYSTÈME");
}

TEST_F(LanguageSetting, ListenersHearEveryChangeForAsLongAsTheyLive) {
  std::vector<std::string> heard;
  auto outer = std::make_unique<platform::LanguageListener>(
      [&] { heard.push_back(platform::CurrentLanguage()); });
  {
    // A listener that goes away during a notification is not called after it.
    std::unique_ptr<platform::LanguageListener> inner;
    platform::LanguageListener remover([&] { inner.reset(); });
    inner = std::make_unique<platform::LanguageListener>([&] { heard.push_back("inner"); });
    racing::ChooseLanguage("fr");
  }
  racing::ChooseLanguage("es");
  outer.reset();
  racing::ChooseLanguage("ru");
  EXPECT_EQ(heard, (std::vector<std::string>{"fr", "es"}));
}

}  // namespace
}  // namespace i18n_test

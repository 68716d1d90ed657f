// Which language the environment asks for: LANGUAGE's list first, then the
// first of LC_ALL, LC_MESSAGES and LANG that is set; tags matched to what the
// game ships, whether or not the machine generated the locale.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "i18n/i18n_fixture.h"
#include "platform/i18n/language.h"
#include "platform/i18n/locale_env.h"
#include "platform/i18n/translate.h"

namespace i18n_test {
namespace {

// Follows a language choice from environment variables to a shipped code. LanguagesFromEnvironment
// turns the variables into a list of wanted tags, and MatchLanguage picks the first that fits the
// shipped codes. The table test feeds a reader of its own, so the machine's settings play no part.
// The fixture tests at the end set the real environment and go through SetLanguage and Tr, so they
// must clear whatever would outrank their values.
std::vector<std::string> Shipped() {
  std::vector<std::string> codes;
  for (const auto& l : platform::Languages()) codes.emplace_back(l.code);
  return codes;
}

TEST(Environment, FollowsTheVariablesInGettextsOrder) {
  using Env = std::map<std::string, std::string>;
  struct Case {
    const char* name;
    Env env;
    const char* language;  // "" for the untranslated game
  };
  // An empty result means nothing matched, while "en" means English was asked for and found: en_GB
  // comes before de and ends the search. In "ja:fr:de" the unshipped ja is passed over and fr is
  // taken. If LANGUAGE yields nothing, the locale variables are still tried, so es_MX gives es.
  const Case cases[] = {
      {"nothing set", {}, ""},
      {"LANG alone", {{"LANG", "de_DE.UTF-8"}}, "de"},
      {"a country the game lacks", {{"LANG", "de_AT.UTF-8"}}, "de"},
      {"Brazilian Portuguese", {{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
      {"European Portuguese reads the Brazilian", {{"LANG", "pt_PT.UTF-8"}}, "pt_BR"},
      {"a modifier", {{"LANG", "fr_FR@euro"}}, "fr"},
      {"another codeset", {{"LANG", "ru_RU.KOI8-R"}}, "ru"},
      {"LC_MESSAGES over LANG", {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr"},
      {"LC_ALL over both",
       {{"LANG", "de_DE"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "es_ES.UTF-8"}},
       "es"},
      {"LANGUAGE over all", {{"LC_ALL", "es_ES"}, {"LANGUAGE", "ru"}}, "ru"},
      {"LANGUAGE's list in order", {{"LANGUAGE", "ja:fr:de"}, {"LANG", "de_DE"}}, "fr"},
      {"LANGUAGE with nothing shipped", {{"LANGUAGE", "ja:zh_CN"}, {"LANG", "es_MX.UTF-8"}}, "es"},
      {"C in force means English", {{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, ""},
      {"C.UTF-8 too", {{"LANG", "C.UTF-8"}}, ""},
      {"POSIX too", {{"LC_MESSAGES", "POSIX"}, {"LANG", "ru_RU"}}, ""},
      {"C in LANGUAGE is skipped", {{"LANGUAGE", "C:de"}}, "de"},
      {"an empty variable is unset", {{"LC_ALL", ""}, {"LANG", "fr_CA.UTF-8"}}, "fr"},
      {"English asked for first", {{"LANGUAGE", "en_GB:de"}}, "en"},
      {"the pseudo-language", {{"LANGUAGE", "qps"}}, "qps"},
      {"garbage", {{"LANG", "1234"}, {"LANGUAGE", "::-:"}}, ""},
  };
  for (const Case& c : cases) {
    // Null stands for a variable that is not set, so one set to an empty string stays a case of
    // its own. The pointer leads into the table's own string, which outlives the call.
    auto reader = [&](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(platform::MatchLanguage(platform::LanguagesFromEnvironment(reader), Shipped()),
              c.language)
        << c.name;
  }
}

TEST(Environment, NormalisesTags) {
  // Letter case is put right, and codeset and modifier are cut off. What can't be a language tag
  // becomes empty, which matters for a path such as "../../etc" because codes name catalogue
  // folders.
  const std::pair<const char*, const char*> cases[] = {
      {"pt_BR.UTF-8", "pt_BR"},
      {"DE_at", "de_AT"},
      {"ru", "ru"},
      {"sr@latin", "sr"},
      {"en-US", "en_US"},
      {"C", ""},
      {"POSIX", ""},
      {"x", ""},
      {"", ""},
      {"../../etc", ""},
  };
  for (auto [in, out] : cases) EXPECT_EQ(platform::NormaliseLanguageTag(in), out) << in;
}

using EnvironmentChoice = BuildCatalogues;

TEST_F(EnvironmentChoice, TheFirstTextAskedForFollowsTheProcessEnvironment) {
  // Either of these would be taken before the LANG set below.
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  setenv("LANG", "C.UTF-8", 1);
  setenv("LANGUAGE", "es_AR:de", 1);
  EXPECT_EQ(platform::SetLanguage(""), "es");
  EXPECT_EQ(platform::Tr("SETTINGS"), "AJUSTES");
  // The request stays empty and is not replaced by the es found for it.
  EXPECT_EQ(platform::RequestedLanguage(), "");
  // An explicit choice overrides the environment, and "" goes back to it.
  EXPECT_EQ(platform::SetLanguage("pt_BR"), "pt_BR");
  EXPECT_EQ(platform::Tr("SETTINGS"), "CONFIGURAÇÕES");
  EXPECT_EQ(platform::SetLanguage(""), "es");
  unsetenv("LANGUAGE");
}

TEST_F(EnvironmentChoice, AnUnknownCodeShowsEnglish) {
  // Here an unmatched code gives "en", where MatchLanguage alone gives an empty string.
  EXPECT_EQ(platform::SetLanguage("tlh"), "en");
  EXPECT_EQ(platform::Tr("PLAY"), "PLAY");
  EXPECT_EQ(platform::SetLanguage("de_CH"), "de") << "matched like the environment's";
}

}  // namespace
}  // namespace i18n_test

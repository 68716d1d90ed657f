#include "racing/language_setting.h"

#include <algorithm>

#include "app/player_prefs.h"
#include "platform/i18n/language.h"
#include "platform/i18n/translate.h"
#include "platform/log/log.h"

namespace racing {

namespace {
const char* const kLanguage = "STR_LANGUAGE";

bool Shipped(std::string_view code) {
  for (const platform::LanguageInfo& l : platform::Languages())
    if (code == l.code) return true;
  return false;
}
}  // namespace

std::string StoredLanguage() {
  if (!app::PlayerPrefs::HasKey(kLanguage)) return {};
  std::string code = app::PlayerPrefs::GetString(kLanguage);
  if (!code.empty() && !Shipped(code)) {
    platform::LogWarning("The stored language \"" + code +
                         "\" is not one the game ships; following the system's");
    return {};
  }
  return code;
}

std::string ChooseLanguage(std::string_view code) {
  if (code.empty() || !Shipped(code)) {
    if (!code.empty())
      platform::LogWarning("Language \"" + std::string(code) +
                           "\" is not shipped; following the system's");
    app::PlayerPrefs::DeleteKey(kLanguage);
    code = {};
  } else {
    app::PlayerPrefs::SetString(kLanguage, std::string(code));
  }
  app::PlayerPrefs::Flush();
  return platform::SetLanguage(code);
}

std::string ApplyStoredLanguage() {
  return platform::SetLanguage(StoredLanguage());
}

std::vector<std::string> LanguageChoices() {
  std::vector<std::string> choices{""};
  for (const platform::LanguageInfo& l : platform::Languages())
    if (!l.pseudo) choices.emplace_back(l.code);
  return choices;
}

std::string StepLanguage(std::string_view current, int step) {
  const std::vector<std::string> choices = LanguageChoices();
  auto at = std::find(choices.begin(), choices.end(), current);
  const int size = static_cast<int>(choices.size());
  const int index = at == choices.end() ? 0 : static_cast<int>(at - choices.begin());
  return choices[static_cast<std::size_t>(((index + step) % size + size) % size)];
}

std::string LanguageChoiceName(std::string_view code) {
  // TRANSLATORS: the language setting's choice "follow the system's language"
  if (code.empty()) return platform::TrC("language choice", "SYSTEM");
  for (const platform::LanguageInfo& l : platform::Languages())
    if (code == l.code) return l.nativeName;
  return std::string(code);
}

}  // namespace racing

#include "racing/language_setting.h"

#include "app/player_prefs.h"
#include "platform/i18n/language.h"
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

}  // namespace racing

#include "racing/language_setting.h"

#include <algorithm>

#include "app/player_prefs.h"
#include "platform/i18n/language.h"
#include "platform/i18n/text_format.h"
#include "platform/i18n/translate.h"
#include "platform/log/log.h"

namespace racing {

namespace {
const char* const kLanguage = kLanguagePrefKey;

const platform::LanguageInfo* Find(std::string_view code) {
  for (const platform::LanguageInfo& l : platform::Languages())
    if (code == l.code) return &l;
  return nullptr;
}

bool Shipped(std::string_view code) {
  return Find(code) != nullptr;
}

// The settings write their choices in capitals, the languages' own names too:
// the letters of the shipped languages (Latin-1 and Cyrillic) have one capital
// each, two bytes wide like their small letter, so the UTF-8 stays valid.
std::string Capitals(std::string_view utf8) {
  std::string out(utf8);
  for (std::size_t i = 0; i < out.size(); ++i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(out[k]); };
    if (byte(i) >= 'a' && byte(i) <= 'z') {
      out[i] = static_cast<char>(byte(i) - 32);
    } else if (i + 1 < out.size() && (byte(i) & 0xE0) == 0xC0) {
      unsigned code = (byte(i) & 0x1Fu) << 6 | (byte(i + 1) & 0x3Fu);
      if ((code >= 0xE0 && code <= 0xFE && code != 0xF7) || (code >= 0x430 && code <= 0x44F))
        code -= 0x20;
      else if (code >= 0x450 && code <= 0x45F)
        code -= 0x50;
      out[i] = static_cast<char>(0xC0 | code >> 6);
      out[i + 1] = static_cast<char>(0x80 | (code & 0x3F));
      ++i;
    }
  }
  return out;
}

// A language as the row names it: by its own name, the test language by its code.
std::string OwnName(std::string_view code) {
  const platform::LanguageInfo* l = Find(code);
  if (!l) return std::string(code);
  return l->pseudo ? std::string(l->code) : Capitals(l->nativeName);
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
  for (const platform::LanguageInfo& l : platform::Languages())
    if (l.pseudo) choices.emplace_back(l.code);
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
  if (code.empty())
    // TRANSLATORS: the language setting's choice "follow the system's language"; %s is the
    // language the system asks for, by its own name: "SYSTEM (DEUTSCH)"
    return platform::FormatText(platform::TrC("language choice", "SYSTEM (%s)"),
                                {OwnName(platform::EnvironmentLanguage())});
  return OwnName(code);
}

}  // namespace racing

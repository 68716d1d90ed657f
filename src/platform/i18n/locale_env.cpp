/*
 * Works out which shipped language fits the user's environment. LanguagesFromEnvironment collects
 * the wanted tags in order, passing each raw value through NormaliseLanguageTag so that spellings
 * compare equal, and MatchLanguage picks an available code for them. An empty result means that
 * nothing suitable was named.
 */
#include "platform/i18n/locale_env.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace platform {

namespace {

bool IsPosixLocale(std::string_view v) {
  return v == "C" || v == "POSIX" || v.substr(0, 2) == "C." || v.substr(0, 2) == "C@";
}

std::string Language(std::string_view tag) {
  return std::string(tag.substr(0, tag.find('_')));
}

}  // namespace

std::string NormaliseLanguageTag(std::string_view value) {
  if (value.empty() || IsPosixLocale(value)) return {};
  std::string_view tag = value.substr(0, value.find_first_of(".@"));
  std::size_t sep = tag.find_first_of("_-");
  std::string_view language = tag.substr(0, sep);
  std::string_view country = sep == std::string_view::npos ? "" : tag.substr(sep + 1);
  auto letters = [](std::string_view s, std::size_t lo, std::size_t hi) {
    return s.size() >= lo && s.size() <= hi && std::all_of(s.begin(), s.end(), [](char c) {
             return std::isalpha(static_cast<unsigned char>(c));
           });
  };
  if (!letters(language, 2, 3)) return {};
  std::string out;
  for (char c : language)
    out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  // A second part that is not two or three letters is dropped and the language kept: "zh_Hans"
  // gives "zh" and "es_419" gives "es".
  if (letters(country, 2, 3)) {
    out.push_back('_');
    for (char c : country)
      out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  }
  return out;
}

std::vector<std::string> LanguagesFromEnvironment(const EnvironmentReader& reader) {
  auto get = [&](const char* name) -> std::string_view {
    const char* v = reader ? reader(name) : std::getenv(name);
    return v ? v : "";
  };
  std::vector<std::string> wanted;
  auto add = [&](std::string_view raw) {
    std::string tag = NormaliseLanguageTag(raw);
    // A repeat is skipped, so a language keeps its earliest place in the order.
    if (!tag.empty() && std::find(wanted.begin(), wanted.end(), tag) == wanted.end())
      wanted.push_back(tag);
  };
  std::string_view list = get("LANGUAGE");
  while (!list.empty()) {
    std::size_t colon = list.find(':');
    add(list.substr(0, colon));
    list = colon == std::string_view::npos ? "" : list.substr(colon + 1);
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string_view v = get(name);
    // A variable set to an empty string counts as unset, so LANG still decides when LC_ALL is
    // empty.
    if (v.empty()) continue;
    add(v);  // C or POSIX adds nothing: the untranslated game
    break;
  }
  return wanted;
}

std::string MatchLanguage(const std::vector<std::string>& wanted,
                          const std::vector<std::string>& available) {
  auto has = [&](const std::string& code) {
    return std::find(available.begin(), available.end(), code) != available.end();
  };
  // Each wanted tag goes through all three tries before the next one is looked at: with "pt_PT"
  // then "de" wanted, and "de" and "pt_BR" available, the answer is "pt_BR".
  for (const std::string& tag : wanted) {
    if (has(tag)) return tag;
    std::string language = Language(tag);
    if (has(language)) return language;
    for (const std::string& code : available)
      if (Language(code) == language) return code;
  }
  return {};
}

}  // namespace platform

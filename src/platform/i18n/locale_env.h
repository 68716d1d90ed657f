#pragma once
// Which language the environment asks for, the way gettext reads it, but
// without needing the locale to be generated on this machine.
//
//   LANGUAGE=fr:de   -> fr, then de            (a list; tried in order)
//   LC_ALL, LC_MESSAGES, LANG                  (the first one set is in force)
//   pt_BR.UTF-8 -> pt_BR; de_AT@euro -> de_AT  (codeset and modifier dropped)
//
// "C" and "POSIX" (also "C.UTF-8") name no language: as a LANGUAGE entry they
// are skipped, and as the variable in force they mean the untranslated game.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Reads a variable; null when unset. Tests hand in a table.
using EnvironmentReader = std::function<const char*(const char*)>;

// "pt_BR.UTF-8" -> "pt_BR", "DE_at" -> "de_AT", "ru" -> "ru"; empty for C,
// POSIX and for what is not a language tag at all.
std::string NormaliseLanguageTag(std::string_view value);

// The languages the environment names, most wanted first (normalised, no
// duplicates). Reads the process environment when reader is empty.
std::vector<std::string> LanguagesFromEnvironment(const EnvironmentReader& reader = {});

// The first of wanted that one of available serves: the tag itself ("pt_BR"),
// its language alone ("de_AT" -> "de"), or another country's form of the
// language ("pt" or "pt_PT" -> "pt_BR", better read than English). Empty when
// none.
std::string MatchLanguage(const std::vector<std::string>& wanted,
                          const std::vector<std::string>& available);

}  // namespace platform

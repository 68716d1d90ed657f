#pragma once
// The player's choice of language, kept with the other settings under
// "STR_LANGUAGE": a language code ("de", "pt_BR", "qps"), or nothing stored
// for "follow the system", which is what a fresh install does.
//
//   racing::ApplyStoredLanguage();          // once the preferences are open
//   racing::ChooseLanguage("ru");           // a DISPLAY row: stored and shown at once
//   racing::ChooseLanguage("");             // back to the system's language

#include <string>
#include <string_view>
#include <vector>

namespace racing {

// Where the choice is kept.
inline constexpr char kLanguagePrefKey[] = "STR_LANGUAGE";

// The stored code; empty for the system's language. A stored code the game
// does not ship (a build that dropped it, an edited file) reads as empty.
std::string StoredLanguage();
// Stores the choice (or deletes it for "") and applies it at once; returns
// the language now shown.
std::string ChooseLanguage(std::string_view code);
// Applies what is stored; returns the language now shown.
std::string ApplyStoredLanguage();

// What a settings row steps through: "" (the system's language), then each
// shipped language, English first, and the pseudo-language last: it is for
// testing how texts fit, so it sits where a player stepping round meets it
// only after every real language.
std::vector<std::string> LanguageChoices();
// The choice step places after current (negative: before), wrapping round;
// a current that is not a choice counts as "".
std::string StepLanguage(std::string_view current, int step);
// How a row shows a choice, in capitals as the settings' captions are: the
// language's own name ("DEUTSCH", "РУССКИЙ"), the pseudo-language's code
// ("qps"), or the system's choice in the current language with the language
// the system asks for ("SYSTEM (DEUTSCH)").
std::string LanguageChoiceName(std::string_view code);

}  // namespace racing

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

namespace racing {

// The stored code; empty for the system's language. A stored code the game
// does not ship (a build that dropped it, an edited file) reads as empty.
std::string StoredLanguage();
// Stores the choice (or deletes it for "") and applies it at once; returns
// the language now shown.
std::string ChooseLanguage(std::string_view code);
// Applies what is stored; returns the language now shown.
std::string ApplyStoredLanguage();

}  // namespace racing

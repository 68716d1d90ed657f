#pragma once
// The language the game speaks: chosen from the environment unless a setting
// names one, and changed at once while the game runs.
//
//   platform::SetLanguage("de");       // from the DISPLAY row; "" follows the environment
//   platform::LanguageListener relabel([this] { Relabel(); });   // lives as long as the screen
//
// Catalogues are the build's .mo files, <folder>/<code>/LC_MESSAGES/redline.mo,
// looked for in: the folder given to SetCatalogueFolder; $REDLINE_LOCALE_DIR;
// locale/ beside the program (the build tree); ../share/locale beside it (an
// installed tree); the install prefix's locale folder. A language whose
// catalogue is missing or damaged is logged and shown in English.
//
// The first translation asked for chooses from the environment if nothing
// was chosen before.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Catalogue;

struct LanguageInfo {
  const char* code;        // "pt_BR"
  const char* nativeName;  // "Português (Brasil)": how the language calls itself
  bool pseudo;             // the text-fit test language, not a translation
};

// Every language the game ships, English (the source) first, the pseudo-language last.
const std::vector<LanguageInfo>& Languages();

// Chooses a language by code ("de", "de_AT" and "pt" are matched as the
// environment's are) and notifies the listeners; "" follows the environment.
// Returns the language now shown: "en" when the code is unknown or its
// catalogue cannot be read.
std::string SetLanguage(std::string_view code);
// The language shown ("en", "de", "qps"...).
const std::string& CurrentLanguage();
// Grows by one at every SetLanguage: a text translated under an older value
// is in a language no longer shown.
std::uint64_t LanguageSerial();
// What was asked for last: "" for the environment's choice.
const std::string& RequestedLanguage();
// The language the environment asks for, among those shipped ("en" when none).
std::string EnvironmentLanguage();

// Where the catalogues are looked for first ("" for the default search);
// takes effect at the next SetLanguage.
void SetCatalogueFolder(std::string folder);

// The catalogue in use; null in English, in the pseudo-language, or when the
// language's file could not be read.
const Catalogue* CurrentCatalogue();

// Called after every SetLanguage, for as long as it lives; the screens relabel
// themselves from it. Listeners added or removed during a notification take
// effect from the next one.
class LanguageListener {
 public:
  explicit LanguageListener(std::function<void()> changed);
  ~LanguageListener();
  LanguageListener(const LanguageListener&) = delete;
  LanguageListener& operator=(const LanguageListener&) = delete;

 private:
  std::size_t id_;
};

}  // namespace platform

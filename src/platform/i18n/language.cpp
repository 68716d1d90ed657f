/*
 * Keeps the one language state of the process and translates texts through it. SetLanguage turns a
 * code or the environment into a shipped language, loads its catalogue if it needs one, updates
 * the state and then calls the listeners. The Tr functions all end in Lookup or LookupPlural,
 * which make the environment's choice first if none was made, and fall back to the English text
 * passed in when the catalogue has no answer.
 */
#include "platform/i18n/language.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/i18n/catalogue.h"
#include "platform/i18n/locale_env.h"
#include "platform/i18n/pseudo.h"
#include "platform/i18n/translate.h"
#include "platform/log/log.h"

#ifndef REDLINE_LOCALE_INSTALL_DIR
#define REDLINE_LOCALE_INSTALL_DIR "/usr/local/share/locale"
#endif

namespace platform {

namespace {

constexpr const char* kEnglish = "en";
constexpr const char* kPseudo = "qps";
constexpr const char* kDomain = "redline";

// Nothing here takes a lock, so choosing, translating and adding listeners must not overlap across
// threads.
struct State {
  bool chosen = false;
  // The code as it was passed in, kept even when it is unknown or its catalogue fails; current
  // holds what is really shown.
  std::string requested;
  std::string current = kEnglish;
  std::optional<Catalogue> catalogue;
  std::string catalogueLanguage;  // whose catalogue is loaded, so a repeated choice reads no file
  std::string folder;
  std::size_t nextListener = 1;
  std::uint64_t serial = 0;  // counts the choices made, so a text knows it is behind
  std::vector<std::pair<std::size_t, std::function<void()>>> listeners;
};
State& S() {
  // Never destroyed: a listener in some other static may outlive it otherwise.
  static State* s = new State;
  return *s;
}

std::vector<std::string> Codes() {
  std::vector<std::string> codes;
  for (const LanguageInfo& l : Languages()) codes.emplace_back(l.code);
  return codes;
}

// Empty when the link cannot be read, and CatalogueFolders then leaves out the two folders beside
// the program.
std::string ProgramFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

// The order is the precedence: LoadCatalogue stops at the first folder that has a file for the
// language.
std::vector<std::string> CatalogueFolders() {
  std::vector<std::string> folders;
  if (!S().folder.empty()) folders.push_back(S().folder);
  if (const char* env = std::getenv("REDLINE_LOCALE_DIR"); env && *env) folders.emplace_back(env);
  if (std::string program = ProgramFolder(); !program.empty()) {
    folders.push_back(program + "/locale");
    folders.push_back(program + "/../share/locale");
  }
  folders.emplace_back(REDLINE_LOCALE_INSTALL_DIR);
  return folders;
}

// The catalogue of a translated language, or nullopt (logged) when none can be read.
std::optional<Catalogue> LoadCatalogue(const std::string& code) {
  std::string tried;
  for (const std::string& folder : CatalogueFolders()) {
    std::string path = folder + "/" + code + "/LC_MESSAGES/" + kDomain + ".mo";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
      tried += (tried.empty() ? "" : ", ") + folder;
      continue;
    }
    std::string why;
    auto cat = Catalogue::Load(path, &why);
    // Only a missing file moves the search on. A file that is refused ends it, so a damaged
    // catalogue is reported and not hidden by another one further down the list.
    if (!cat) {
      LogWarning("The " + code + " catalogue " + path + " is refused (" + why +
                 "); the game is shown in English");
      return std::nullopt;
    }
    if (!cat->warning().empty()) LogWarning("The " + code + " catalogue: " + cat->warning());
    if (cat->dropped() > 0)
      LogWarning(
          "The " + code + " catalogue: " + std::to_string(cat->dropped()) +
          " translations do not keep their original's % conversions and are shown in English");
    LogInfo("Language " + code + " from " + path + " (" + std::to_string(cat->size()) + " texts)");
    return cat;
  }
  LogWarning("No " + code + " catalogue in " + tried + "; the game is shown in English");
  return std::nullopt;
}

// SetLanguage sets chosen before it calls any listener, so a listener that translates does not
// start a second choice from here.
void EnsureChosen() {
  if (!S().chosen) SetLanguage("");
}

// Returns a copy, so the text stays valid after the language changes and the catalogue is
// replaced.
std::string Lookup(std::string_view context, std::string_view msgid) {
  EnsureChosen();
  const State& s = S();
  if (s.current == kPseudo) return Pseudolocalise(msgid);
  if (s.catalogue)
    if (const std::string* t = s.catalogue->Find(context, msgid)) return *t;
  return std::string(msgid);
}

std::string LookupPlural(std::string_view context, std::string_view singular,
                         std::string_view plural, std::int64_t n) {
  // The magnitude is taken in unsigned arithmetic because negating the smallest int64 would
  // overflow: -3 gives 3, and the smallest value gives 2 to the power 63.
  EnsureChosen();
  const State& s = S();
  // Plural rules count magnitudes: -1 coin reads as 1 coin does.
  std::uint64_t count = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  if (s.catalogue)
    if (const std::string* t = s.catalogue->FindPlural(context, singular, count)) return *t;
  // Reached in English, in the pseudo-language and for an entry the catalogue lacks. Only a count
  // of 1 takes the singular, so 0 reads as plural.
  std::string_view english = count == 1 ? singular : plural;
  return s.current == kPseudo ? Pseudolocalise(english) : std::string(english);
}

}  // namespace

// The order matters to MatchLanguage, which takes the first code of the same language: "pt" finds
// "pt_BR". The codes of translated languages are also their folder names.
const std::vector<LanguageInfo>& Languages() {
  static const std::vector<LanguageInfo> languages = {
      {"en", "English", false},
      {"de", "Deutsch", false},
      {"fr", "Français", false},
      {"es", "Español", false},
      {"pt_BR", "Português (Brasil)", false},
      {"ru", "Русский", false},
      {"qps", "Pseudo (qps)", true},
  };
  return languages;
}

std::string EnvironmentLanguage() {
  std::string match = MatchLanguage(LanguagesFromEnvironment(), Codes());
  return match.empty() ? kEnglish : match;
}

std::string SetLanguage(std::string_view code) {
  State& s = S();
  s.chosen = true;
  s.requested = std::string(code);
  std::string chosen;
  if (code.empty()) {
    chosen = EnvironmentLanguage();
  } else {
    // The code goes through the same steps as the environment's, so "de-at" becomes "de_AT" and
    // then matches "de". A value that is no language tag matches nothing and ends in English.
    chosen = MatchLanguage({NormaliseLanguageTag(code)}, Codes());
    if (chosen.empty()) {
      LogWarning("Unknown language \"" + std::string(code) + "\"; the game is shown in English");
      chosen = kEnglish;
    }
  }
  if (chosen == kEnglish || chosen == kPseudo) {
    s.catalogue.reset();
    s.catalogueLanguage.clear();
  } else if (!s.catalogue || s.catalogueLanguage != chosen) {
    s.catalogue = LoadCatalogue(chosen);
    s.catalogueLanguage = s.catalogue ? chosen : "";
    if (!s.catalogue) chosen = kEnglish;
  }
  // The new language and serial are in place before the listeners run, so the texts they fetch are
  // already in it. The serial grows even if the language stays the same.
  s.current = chosen;
  ++s.serial;
  // A snapshot: a listener may add or remove listeners (a screen rebuilt).
  auto listeners = s.listeners;
  // The copied list also keeps each function alive while it runs, even if it destroys its own
  // listener. The live list is searched before each call, so one removed by an earlier listener is
  // skipped.
  for (auto& [id, changed] : listeners) {
    bool stillThere = std::any_of(s.listeners.begin(), s.listeners.end(),
                                  [id = id](const auto& l) { return l.first == id; });
    if (stillThere && changed) changed();
  }
  return s.current;
}

std::uint64_t LanguageSerial() {
  return S().serial;
}

const std::string& CurrentLanguage() {
  EnsureChosen();
  return S().current;
}

const std::string& RequestedLanguage() {
  return S().requested;
}

void SetCatalogueFolder(std::string folder) {
  S().folder = std::move(folder);
  // The loaded catalogue itself stays in use until the next SetLanguage.
  S().catalogueLanguage.clear();  // read again from the new place
}

// Points into the shared state, so it must be fetched again after a SetLanguage.
const Catalogue* CurrentCatalogue() {
  EnsureChosen();
  return S().catalogue ? &*S().catalogue : nullptr;
}

// Ids are counted up and not reused, so an id in SetLanguage's snapshot cannot match a listener
// added later.
LanguageListener::LanguageListener(std::function<void()> changed) : id_(S().nextListener++) {
  S().listeners.emplace_back(id_, std::move(changed));
}

LanguageListener::~LanguageListener() {
  auto& l = S().listeners;
  l.erase(std::remove_if(l.begin(), l.end(), [&](const auto& e) { return e.first == id_; }),
          l.end());
}

std::string Tr(std::string_view msgid) {
  return Lookup({}, msgid);
}
std::string TrC(std::string_view context, std::string_view msgid) {
  return Lookup(context, msgid);
}
std::string TrN(std::string_view singular, std::string_view plural, std::int64_t n) {
  return LookupPlural({}, singular, plural, n);
}
std::string TrNC(std::string_view context, std::string_view singular, std::string_view plural,
                 std::int64_t n) {
  return LookupPlural(context, singular, plural, n);
}
std::string TrRuntime(std::string_view msgid) {
  return Lookup({}, msgid);
}
std::string TrKey(TextKey key) {
  // A key without a msgid gives an empty text, and a null context means no context.
  if (!key.msgid) return {};
  return Lookup(key.context ? std::string_view(key.context) : std::string_view(), key.msgid);
}

}  // namespace platform

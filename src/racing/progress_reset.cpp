#include "racing/progress_reset.h"

#include <ctime>
#include <filesystem>

#include "platform/app/application.h"
#include "platform/i18n/translate.h"
#include "platform/log/log.h"
#include "platform/prefs/store.h"
#include "platform/time/time.h"
#include "racing/bindings.h"
#include "racing/display_settings.h"
#include "racing/language_setting.h"

namespace racing {

namespace {
// A first press stays armed this long (real seconds).
constexpr double kArmedSeconds = 5.0;

struct ResetState {
  double armedUntil = -1;
  bool requested = false;
};
ResetState& S() {
  static ResetState s;
  return s;
}

bool Armed() {
  return S().armedUntil >= 0 && platform::Time::realtimeSinceStartup() < S().armedUntil;
}

std::string Stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}
}  // namespace

std::string ProgressResetCaption() {
  // TRANSLATORS: the progress reset confirmed: the game closes to empty the save
  if (S().requested) return platform::Tr("RESTARTING");
  // TRANSLATORS: the progress reset asks for a second press to confirm it
  if (Armed()) return platform::Tr("PRESS AGAIN");
  // TRANSLATORS: a button that empties the save (a first press asks again)
  return platform::TrC("progress", "RESET");
}

void PressProgressReset() {
  if (S().requested) return;
  if (!Armed()) {
    S().armedUntil = platform::Time::realtimeSinceStartup() + kArmedSeconds;
    return;
  }
  S().armedUntil = -1;
  S().requested = true;
  platform::LogInfo("Progress reset confirmed: the save is kept aside and emptied at the restart");
  platform::Application::Quit();
}

bool ProgressResetRequested() {
  return S().requested;
}

bool TakeProgressResetRequest() {
  const bool was = S().requested;
  S() = ResetState{};
  return was;
}

bool ResetSaveKeepingSettings(const std::string& prefsPath, std::string* backupPath,
                              std::string* error) {
  namespace fs = std::filesystem;
  // The store's own checks come first: a save it would not write (a link, a
  // second name, a locked or read-only file) is neither copied nor emptied.
  const platform::PrefsOpen opened = platform::Prefs::OpenFile(prefsPath);
  if (opened == platform::PrefsOpen::Refused || opened == platform::PrefsOpen::ReadOnly ||
      opened == platform::PrefsOpen::Untouched) {
    if (error) *error = "cannot write " + prefsPath + ": " + platform::Prefs::openMessage();
    platform::Prefs::Close();
    return false;
  }
  std::error_code ec;
  std::string backup = prefsPath + ".before-reset-" + Stamp();
  for (int n = 2; fs::exists(backup, ec); ++n)
    backup = prefsPath + ".before-reset-" + Stamp() + "-" + std::to_string(n);
  if (fs::exists(prefsPath, ec)) {
    fs::copy_file(prefsPath, backup, ec);
    // SQLite opens a copy with its -wal beside it as the same database.
    if (!ec && fs::exists(prefsPath + "-wal"))
      fs::copy_file(prefsPath + "-wal", backup + "-wal", ec);
    if (ec) {
      fs::remove(backup);
      if (error) *error = "cannot copy " + prefsPath + " to " + backup + ": " + ec.message();
      platform::Prefs::Close();
      return false;
    }
  }
  if (backupPath) *backupPath = backup;
  // The settings a player made are not progress: they outlive the reset.
  DisplaySettings display;
  display.Load();
  Bindings bindings;
  bindings.Load();
  bool bindingsStored = false;
  for (int a = 0; a < kRaceActionCount; ++a)
    bindingsStored =
        bindingsStored || platform::Prefs::HasKey(Bindings::PrefKey(static_cast<RaceAction>(a)));
  const bool displayStored = DisplaySettings::AnyStored();
  const std::string language = StoredLanguage();
  platform::Prefs::DeleteAll();
  if (displayStored) display.Save();
  if (bindingsStored) bindings.Save();
  if (!language.empty()) platform::Prefs::SetString(kLanguagePrefKey, language);
  const bool saved = platform::Prefs::Save();
  platform::Prefs::Close();
  if (!saved && error) *error = "cannot save the emptied store at " + prefsPath;
  return saved;
}

}  // namespace racing

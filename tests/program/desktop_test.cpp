// What a desktop player meets before the game starts: no display, the help
// and the manual page.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "platform/app/application.h"
#include "platform/i18n/language.h"
#include "platform/log/log.h"
#include "platform/prefs/store.h"
#include "platform/window/display.h"
#include "program/options.h"
#include "program/program.h"
#include "program/run_program.h"
#include "racing/progress_reset.h"
#include "variants/variants.h"

namespace {

using program_test::RunProgram;

// Runs the program with chosen flags, scripts and environments, then checks its exit code, its
// output and the save it leaves behind. The tests also call the display check, the link opener,
// the reset and the manual page directly. The folder made here is named after the process id, so
// tests in one process share it, and those that need a clean one empty a subfolder of their own
// first. The preference store, the log capture and the language are process-wide, so each test
// that changes one of them has to close or restore it before it ends.
std::string TempDir() {
  auto dir =
      std::filesystem::temp_directory_path() / ("redline-desktop-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir.string();
}

// The variables come from a lookup function, so the cases run without touching the real
// environment. An empty reason means that a window can be opened.
TEST(NoDisplay, TheReasonDependsOnTheDisplayVariablesAndAChosenDriver) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> env;
    bool missing;
  };
  // The first two cases reach the check differently: an unset name gives a null pointer, an empty
  // value gives a pointer to "". Both have to count as no display.
  const Case cases[] = {
      {"nothing set", {}, true},
      {"empty values count as unset", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, true},
      {"X11", {{"DISPLAY", ":0"}}, false},
      {"Wayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, false},
      {"offscreen chosen by hand", {{"SDL_VIDEODRIVER", "offscreen"}}, false},
      {"another driver chosen by hand", {{"SDL_VIDEODRIVER", "kmsdrm"}}, false},
  };
  for (const Case& c : cases) {
    // Answers like getenv, with null for an unset name. The pointer refers to a string inside
    // c.env, which outlives the call.
    const auto lookup = [&c](const char* name) -> const char* {
      const auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(platform::MissingDisplayReason(lookup).empty(), !c.missing) << c.name;
  }
}

// Restores the display variables the test process started with.
class SavedDisplayEnvironment {
 public:
  // The values are copied into strings because a pointer from getenv may stop being valid once the
  // environment changes. A name left out of the map records that it was unset.
  SavedDisplayEnvironment() {
    for (const char* name : kNames)
      if (const char* v = getenv(name)) saved_[name] = v;
  }
  // Being a destructor, this also runs when a failed ASSERT leaves the test early. Unset and empty
  // are kept apart: a name not in the map is removed, not set to "".
  ~SavedDisplayEnvironment() {
    for (const char* name : kNames) {
      const auto it = saved_.find(name);
      if (it == saved_.end())
        unsetenv(name);
      else
        setenv(name, it->second.c_str(), 1);
    }
  }

 private:
  // A display variable that a test changes has to be listed here, or its value is not put back.
  static constexpr const char* kNames[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  std::map<std::string, std::string> saved_;
};

TEST(NoDisplay, AWindowRunWithoutADisplaySaysSoAndExitsWithOne) {
  SavedDisplayEnvironment saved;
  // All three have to go: a driver chosen by hand counts as a display even when the other two are
  // unset.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  // The one-second limit ends the run even if a display is found after all.
  const auto r = RunProgram({"--seconds", "1", "--data-dir", TempDir()});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;

  // The same machine runs headless as before.
  const auto headless = RunProgram({"--headless", "--frames", "3", "--data-dir", TempDir()});
  EXPECT_EQ(headless.code, 0) << headless.err;
}

TEST(StoreLink, AStoreLinkOnTheDesktopIsRecordedNotHandedToAnOpener) {
  std::vector<std::pair<platform::LogLevel, std::string>> lines;
  platform::SetLogCapture([&lines](platform::LogLevel level, const std::string& l) {
    lines.push_back({level, l});
  });
  // With no opener installed, OpenURL has to return false yet still keep the address for
  // lastOpenedUrl.
  platform::Application::SetUrlOpener(nullptr);
  EXPECT_FALSE(platform::Application::OpenURL("market://details?id=com.redline.cars"));
  EXPECT_EQ(platform::Application::lastOpenedUrl(), "market://details?id=com.redline.cars");
  // The capture holds a reference to the local lines, so it has to be removed before that vector
  // goes away. The checks above are EXPECTs, which do not leave the test, so this line is reached.
  platform::SetLogCapture(nullptr);
  for (const auto& [level, line] : lines) {
    EXPECT_NE(level, platform::LogLevel::Warning) << line;
    EXPECT_EQ(line.find("No system opener"), std::string::npos) << line;
  }
}

// RESET PROGRESS, pressed twice on the display screen as a player would: the
// run ends, the old save is kept aside whole and the new one keeps only the
// player's settings (a player's windowed game then starts again; a scripted
// one does not, or its script would reset again).
TEST(ProgressReset, TheResetKeepsABackupOfTheSaveAndTheSettings) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(TempDir()) / "reset";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string db = (dir / "prefs.db").string();
  // The run below opens this file by itself, so the values have to be on disk once Close returns.
  ASSERT_EQ(platform::Prefs::OpenFile(db), platform::PrefsOpen::Ok);
  platform::Prefs::SetInt("PROGRESS_MARK", 7);
  platform::Prefs::SetInt("INT_UI_SCALE", 125);
  platform::Prefs::SetString("STR_LANGUAGE", "fr");
  platform::Prefs::Close();

  const fs::path script = dir / "reset.txt";
  // The two reset presses are half a second apart, close enough for the second to confirm the
  // first.
  std::ofstream(script) << "at 1.5 click btnPlay\nat 3 click btnSet\nat 3.5 click btnDisplay\n"
                           "at 4 click btnResetProgress\nat 4.5 click btnResetProgress\n";
  const auto r = RunProgram({"--headless", "--variant", "bike", "--seconds", "20", "--data-dir",
                             dir.string(), "--script", script.string(), "--report"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_FALSE(program::TakeRestartRequest());
  // At 60 frames a second, 20 seconds would be 1200 frames. The confirming press comes at 4.5
  // seconds, around frame 270, so a count below 1200 shows that the reset ended the run.
  EXPECT_LT(program_test::LastLineJson(r.out)["frames"].get<int>(), 20 * 60) << "the run went on";

  std::vector<fs::path> backups;
  // Counts backups by their name prefix and leaves out SQLite's write-ahead files, which would
  // otherwise look like a second backup beside the first.
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind("prefs.db.before-reset-", 0) == 0 &&
        e.path().extension() != ".db-wal" &&
        e.path().filename().string().find("-wal") == std::string::npos)
      backups.push_back(e.path());
  ASSERT_EQ(backups.size(), 1u);
  // Any result but Refused will do here, since the test only needs to read the backup.
  ASSERT_NE(platform::Prefs::OpenFile(backups[0].string()), platform::PrefsOpen::Refused);
  EXPECT_EQ(platform::Prefs::GetInt("PROGRESS_MARK"), 7) << "the backup lost the progress";
  platform::Prefs::Close();
  ASSERT_EQ(platform::Prefs::OpenFile(db), platform::PrefsOpen::Ok);
  // HasKey shows that the key itself is gone, which reading a number could not tell apart from a
  // stored zero.
  EXPECT_FALSE(platform::Prefs::HasKey("PROGRESS_MARK"));
  EXPECT_EQ(platform::Prefs::GetInt("INT_UI_SCALE"), 125) << "a setting did not outlive the reset";
  EXPECT_EQ(platform::Prefs::GetString("STR_LANGUAGE"), "fr") << "the language did not";
  platform::Prefs::Close();
  // The save used here chose French, so the language is put back to English for the tests that
  // follow in this process.
  platform::SetLanguage("en");
}

// A save the store will not write (here a link to a file elsewhere) is not
// reset: its target stays as it was and no copy is made beside it.
TEST(ProgressReset, ASaveThatIsALinkIsNeitherCopiedNorEmptied) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(TempDir()) / "linked";
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  // The real database lies outside the data folder, and only a link to it stands where the save
  // belongs.
  const std::string victim = (dir / "elsewhere.db").string();
  ASSERT_EQ(platform::Prefs::OpenFile(victim), platform::PrefsOpen::Ok);
  platform::Prefs::SetInt("PROGRESS_MARK", 7);
  platform::Prefs::Close();
  // Measured after Close, when the store has finished with the file, so that a later difference
  // comes from the reset.
  const auto before = fs::file_size(victim);
  fs::create_symlink(victim, dir / "data" / "prefs.db");

  std::string backup, error;
  EXPECT_FALSE(
      racing::ResetSaveKeepingSettings((dir / "data" / "prefs.db").string(), &backup, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(fs::file_size(victim), before);
  // A backup would carry the save's name, so the link's folder is the one searched.
  for (const auto& e : fs::directory_iterator(dir / "data"))
    EXPECT_EQ(e.path().filename().string().find("before-reset"), std::string::npos) << e.path();
  // The size alone would miss a rewrite of equal length, so the stored value is read back as well.
  ASSERT_EQ(platform::Prefs::OpenFile(victim), platform::PrefsOpen::Ok);
  EXPECT_EQ(platform::Prefs::GetInt("PROGRESS_MARK"), 7) << "the link's target was emptied";
  platform::Prefs::Close();
}

// The second press comes at 10 seconds, six after the first, which is too late to confirm it. The
// run therefore lasts its full 12 seconds, 12 * 60 = 720 frames, and leaves no backup.
TEST(ProgressReset, OnePressOnlyArmsIt) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(TempDir()) / "armed";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path script = dir / "once.txt";
  std::ofstream(script) << "at 1.5 click btnPlay\nat 3 click btnSet\nat 3.5 click btnDisplay\n"
                           "at 4 click btnResetProgress\nat 10 click btnResetProgress\n";
  const auto r = RunProgram({"--headless", "--variant", "bike", "--seconds", "12", "--data-dir",
                             dir.string(), "--script", script.string(), "--report"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_FALSE(program::TakeRestartRequest()) << "two presses six seconds apart reset";
  EXPECT_EQ(program_test::LastLineJson(r.out)["frames"].get<int>(), 12 * 60);
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find("before-reset"), std::string::npos) << e.path();
}

// --quiet runs as ever; --verbose lets the game's debug lines (each button
// click) through.
TEST(LogLevels, QuietRunsAndVerboseShowsDebugLines) {
  auto r = RunProgram({"--headless", "--frames", "2", "--quiet", "--data-dir", TempDir()});
  ASSERT_EQ(r.code, 0) << r.err;

  namespace fs = std::filesystem;
  const fs::path script = fs::path(TempDir()) / "click.txt";
  std::ofstream(script) << "at 1 click btnPlay\n";
  // Both runs share these arguments, so --verbose is the only difference between them. The click
  // is missing from the plain run's log, which ties its presence in the other to the flag.
  const std::vector<std::string> run = {"--headless", "--variant", "bike",     "--seconds",    "2",
                                        "--data-dir", TempDir(),   "--script", script.string()};
  const auto plain = RunProgram(run);
  auto verboseArgs = run;
  verboseArgs.push_back("--verbose");
  const auto verbose = RunProgram(verboseArgs);
  EXPECT_EQ(plain.err.find("OnBtnClick:btnPlay"), std::string::npos) << plain.err;
  EXPECT_NE(verbose.err.find("OnBtnClick:btnPlay"), std::string::npos) << verbose.err;
}

// Every long flag named in a text; the manual page writes each hyphen as \-.
std::set<std::string> LongFlags(std::string text) {
  // Must come before the search: a flag written \-\-no\-vsync has no two plain hyphens in a row
  // and would not be found.
  text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
  // A set, so neither the order of the flags nor how often a text repeats them affects the
  // comparison.
  std::set<std::string> out;
  // A letter has to follow the two hyphens, and the match stops at the first character that is
  // neither a lowercase letter nor a hyphen, so --window=640x480 yields --window.
  const std::regex flag(R"(--[a-z][a-z-]*)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), flag); it != std::sregex_iterator();
       ++it)
    out.insert(it->str());
  return out;
}

TEST(ManualPage, ListsTheSameOptionsAsTheHelp) {
  const auto help = RunProgram({"--help"});
  ASSERT_EQ(help.code, 0);
  std::vector<std::string> names;
  for (const auto& v : variants::GameVariants()) names.push_back(v.name);
  const std::string man = program::ManPage(names);
  const auto optionsAt = man.find(".SH OPTIONS");
  // Starts one character on so as not to find the OPTIONS heading again. If no section follows,
  // the result is npos and the substr below runs to the end of the page.
  const auto optionsEnd = man.find(".SH", optionsAt + 1);
  // Has to stand before the substr, which throws when its start is npos.
  ASSERT_NE(optionsAt, std::string::npos);
  const auto fromHelp = LongFlags(help.out);
  EXPECT_EQ(LongFlags(man.substr(optionsAt, optionsEnd - optionsAt)), fromHelp);
  // Two empty sets would also be equal, so a few known flags show that the search found something.
  for (const char* flag : {"--help", "--version", "--headless", "--no-vsync", "--verbose"})
    EXPECT_TRUE(fromHelp.count(flag)) << flag;
  // The page is a page: a title line and the sections a reader looks for.
  EXPECT_EQ(man.rfind(".TH REDLINE 6", 0), 0u);
  for (const char* section : {".SH NAME", ".SH SYNOPSIS", ".SH DESCRIPTION", ".SH FILES"})
    EXPECT_NE(man.find(section), std::string::npos) << section;
}

}  // namespace

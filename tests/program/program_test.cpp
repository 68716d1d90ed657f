// The program's command line and its report, run in-process.
#include "program/program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/i18n/language.h"
#include "platform/prefs/store.h"
#include "platform/scene/scene.h"
#include "program/run_program.h"

namespace {

using program_test::LastLineJson;
using program_test::Run;
using program_test::RunProgram;

// The process id in the name keeps test processes that run side by side apart. Within one process
// every call gives the same folder, so tests that need an empty one make their own folder below
// it.
std::string TempDir() {
  auto dir =
      std::filesystem::temp_directory_path() / ("redline-program-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir.string();
}

TEST(ProgramTest, HeadlessFiveSecondsIsThreeHundredFrames) {
  // Headless time moves in steps of 1/60 s, so 5 seconds come to 5 x 60 = 300 frames however fast
  // the machine is.
  const auto r = RunProgram({"--headless", "--variant", "bike", "--seconds", "5", "--report",
                             "--data-dir", TempDir(), "--seed", "7"});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto report = LastLineJson(r.out);
  // LastLineJson parses without exceptions, so a last line that is not JSON arrives as a discarded
  // value and has to be caught before the fields are read.
  ASSERT_FALSE(report.is_discarded()) << r.out;
  EXPECT_EQ(report["variant"], "bike");
  EXPECT_EQ(report["frames"], 300);
  EXPECT_NEAR(report["gameTime"].get<double>(), 5.0, 1e-6);
  EXPECT_TRUE(report["wallSeconds"].is_number());
  EXPECT_TRUE(report["activeScene"]["buildIndex"].is_number());
  EXPECT_TRUE(report["activeScene"]["name"].is_string());
  EXPECT_EQ(report["seed"], 7);
}

// The early work (the title's music) is for the first scene only: a run that
// starts in another scene must not pay for it before its first frame.
TEST(ProgramTest, EarlyWorkRunsOnlyForARunThatStartsAtTheFirstScene) {
  struct Case {
    std::vector<std::string> flags;
    int expectedCalls;
  };
  // Leaving out --start-scene is what brings the early call: naming scene 0 outright expects none,
  // just like scene 1.
  const Case cases[] = {{{}, 1}, {{"--start-scene", "0"}, 0}, {{"--start-scene", "1"}, 0}};
  for (const Case& c : cases) {
    int calls = 0;
    racing::Variant fake;
    fake.name = "fake";
    fake.prepareEarly = [&calls] { ++calls; };
    // Two scenes are registered because the last case starts at index 1, which has to exist for
    // the run to return 0.
    fake.setUp = [](const racing::VariantOptions&) {
      for (int index : {0, 1})
        platform::SceneManager::Register(index, "Scene" + std::to_string(index),
                                         [] { platform::GameObject::Create("Thing"); });
      return 0;
    };
    std::vector<std::string> args = {"redline", "--headless", "--frames",
                                     "2",       "--data-dir", TempDir()};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    // argv points into the strings of args, so the pointers are taken only after the last insert;
    // a later one could move the strings.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    EXPECT_EQ(program::Run(static_cast<int>(argv.size()), argv.data(), std::span(&fake, 1)), 0);
    EXPECT_EQ(calls, c.expectedCalls) << (c.flags.empty() ? "no flags" : c.flags[1]);
    // The registry outlives a run, so it is emptied before the next case registers the same two
    // indexes.
    platform::SceneManager::ClearRegistry();
  }
}

// Each run in one process starts from its own data folder: the second writes
// its folder's first records as the first run did, not only the first run.
TEST(ProgramTest, ASecondRunInTheProcessFillsItsOwnFolderLikeTheFirst) {
  namespace fs = std::filesystem;
  // A folder of its own keeps records that other tests left in TempDir() out of the count.
  const fs::path base = fs::path(TempDir()) / "two-runs";
  fs::remove_all(base);
  auto keysAfterARun = [&](const std::string& name) {
    const std::string dir = (base / name).string();
    const auto r = RunProgram({"--headless", "--frames", "30", "--data-dir", dir});
    EXPECT_EQ(r.code, 0) << r.err;
    // Opening the file again counts what the run really stored on disk; OpenMemory then lets go of
    // the file before the folder is removed.
    platform::Prefs::OpenFile((fs::path(dir) / "prefs.db").string());
    const int keys = platform::Prefs::keyCount();
    platform::Prefs::OpenMemory();
    return keys;
  };
  const int first = keysAfterARun("first");
  // Without this check two runs that stored nothing would compare equal and pass.
  EXPECT_GT(first, 0);
  EXPECT_EQ(keysAfterARun("second"), first);
  fs::remove_all(base);
}

// The language chosen on the DISPLAY row is the next run's from its first
// screen on; a stored code the game does not ship follows the environment.
TEST(ProgramTest, TheLanguageChosenOnTheDisplayRowOpensTheNextRun) {
  namespace fs = std::filesystem;
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(name);
  setenv("LANG", "C", 1);
  const fs::path dir = fs::path(TempDir()) / "language";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string script = (dir / "choose.script").string();
  {
    // From the system's choice the row reaches the test language, which
    // needs no catalogue, on its seventh press.
    std::ofstream out(script);
    out << "at 2 click btnSet\nat 2.5 click btnDisplay\n";
    for (int i = 0; i < 7; ++i) out << "at " << 3 + i * 0.1 << " click btnLanguage\n";
  }
  const std::vector<std::string> run = {"--headless", "--variant",  "bike",
                                        "--report",   "--data-dir", (dir / "data").string()};
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> args = run;
    args.insert(args.end(), more.begin(), more.end());
    const auto r = RunProgram(args);
    EXPECT_EQ(r.code, 0) << r.err;
    return LastLineJson(r.out);
  };
  const auto chosen = with({"--script", script, "--seconds", "4"});
  EXPECT_EQ(chosen["language"], "qps");
  EXPECT_EQ(chosen["texts"]["btnLanguageCaption"], "qps");
  EXPECT_EQ(with({"--frames", "2"})["language"], "qps") << "kept for the next run";

  platform::Prefs::OpenFile((dir / "data" / "prefs.db").string());
  platform::Prefs::SetString("STR_LANGUAGE", "xx");
  platform::Prefs::Close();
  platform::Prefs::OpenMemory();
  EXPECT_EQ(with({"--frames", "2"})["language"], "en");
  setenv("LANGUAGE", "qps", 1);
  EXPECT_EQ(with({"--frames", "2"})["language"], "qps");

  unsetenv("LANGUAGE");
  unsetenv("LANG");
  platform::SetLanguage("en");
  fs::remove_all(dir);
}

TEST(ProgramTest, FramesFlagStopsAtThatFrame) {
  const auto r = RunProgram({"--headless", "--frames", "12", "--report", "--data-dir", TempDir()});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(LastLineJson(r.out)["frames"], 12);
}

TEST(ProgramTest, BadFlagsExitWithTwoAndSayWhy) {
  const std::vector<std::vector<std::string>> cases = {
      {"--variant", "plane"},
      {"--bogus"},
      {"--seconds", "-3"},
      {"--window", "huge"},
      {"--start-scene", "99", "--headless", "--frames", "1"},
      {"--mode", "Fast"},
  };
  for (const auto& c : cases) {
    auto args = c;
    args.push_back("--data-dir");
    args.push_back(TempDir());
    const auto r = RunProgram(args);
    EXPECT_EQ(r.code, 2) << c[0];
    // The message may go to either stream; the check fails only when both are empty.
    EXPECT_FALSE(r.err.empty() && r.out.empty()) << c[0] << ": no message";
  }
}

TEST(ProgramTest, HelpListsTheFlags) {
  const auto r = RunProgram({"--help"});
  EXPECT_EQ(r.code, 0);
  for (const char* flag : {"--variant", "--headless", "--seconds", "--frames", "--seed",
                           "--data-dir", "--start-scene", "--report", "--screenshot"})
    EXPECT_NE(r.out.find(flag), std::string::npos) << flag;
}

}  // namespace

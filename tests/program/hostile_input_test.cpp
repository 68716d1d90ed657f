// The program against hostile flags and scripts, a second run on the same data
// folder, and saves that fail: each is refused or reported, never taken
// silently.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/prefs/folder_lock.h"
#include "platform/prefs/store.h"
#include "platform/prefs/store_faults.h"
#include "platform/render/ui_draw_list.h"
#include "prefs/store_fixture.h"
#include "program/options.h"
#include "program/program.h"
#include "program/run_program.h"
#include "program/saves.h"
#include "program/script.h"

namespace {

namespace fs = std::filesystem;

using program_test::LastLineJson;
using program_test::Run;
using program_test::RunProgram;

// Feeds bad flag values and scripts to the parsers, and runs the program or a saves session while
// its folder is locked, its database is held or its disk is full. A refusal shows as an exit code
// and a reason on stderr; a failed save shows in the store's health, the report, the on-screen
// overlays and the result of Close. Each test gets a folder named after the process and the test,
// emptied before and removed after. Faults are process-wide, so TearDown clears them. A test that
// needs a second process to hold the database must start it before opening the file itself.
class HostileInput : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("redline-hostile-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A process id can come round again, so a folder left by an earlier run under the same name is
    // emptied first.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  // Runs after a failed ASSERT too, so an injected fault does not reach the next test.
  void TearDown() override {
    platform::prefs_faults::Clear();
    fs::remove_all(dir);
  }
  fs::path dir;
};

TEST_F(HostileInput, FlagValuesThatAreNotWhatTheyClaimExitWithTwo) {
  // The text in says has to appear on stderr, so the message names the flag at fault. The seed
  // 18446744073709551616 is 2^64, one more than 64 unsigned bits can hold.
  const struct {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--seconds", "nan"}, "--seconds"},
      {{"--seconds", "inf"}, "--seconds"},
      {{"--seconds", "1e999"}, "--seconds"},
      {{"--seconds", "5s"}, "--seconds"},
      {{"--seconds", "-1"}, "--seconds"},
      {{"--seed", "-5"}, "--seed"},
      {{"--seed", "18446744073709551616"}, "--seed"},
      {{"--seed", "12x"}, "--seed"},
      {{"--frames", "1e3"}, "--frames"},
      {{"--frames", "-2"}, "--frames"},
      {{"--start-scene", "2.5"}, "--start-scene"},
      {{"--window", "12800x720abc"}, "--window"},
      {{"--window", "1280x"}, "--window"},
      {{"--window", "x720"}, "--window"},
      {{"--window", "+1280x720"}, "--window"},
      {{"--window", "99999999999999999999x720"}, "--window"},
      {{"--data-dir", ""}, "--data-dir"},
      // A flag takes no number; one too long for 64 bits once stopped the program.
      {{"--no-vsync=99999999999999999999", "--headless"}, "--no-vsync"},
  };
  for (const auto& c : cases) {
    // ParseOptions takes arguments in the form main gets them, with the program's name first.
    std::vector<std::string> argv = {"redline"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    // These pointers lead into the strings of argv, so argv must not grow or change while raw is
    // in use.
    std::vector<char*> raw;
    for (auto& a : argv) raw.push_back(a.data());
    program::Options o;
    testing::internal::CaptureStderr();
    // A value means stop with this exit code; an empty result means the options were accepted.
    const auto rc =
        program::ParseOptions(static_cast<int>(raw.size()), raw.data(), {"bike", "car"}, o);
    const std::string err = testing::internal::GetCapturedStderr();
    std::string line;
    for (const std::string& a : c.args) line += (line.empty() ? "" : " ") + a;
    // An ASSERT, because the next check reads the value and there is none when the flag was
    // accepted.
    ASSERT_TRUE(rc.has_value()) << line << " was accepted";
    EXPECT_EQ(*rc, 2) << line;
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
  }
  // The sound forms still pass.
  std::vector<std::string> good = {
      "redline",  "--seconds", "2.5",      "--seed", "18446744073709551615",
      "--window", "640x480",   "--frames", "0",      "--start-scene",
      "0"};
  std::vector<char*> raw;
  for (auto& a : good) raw.push_back(a.data());
  program::Options o;
  EXPECT_FALSE(program::ParseOptions(static_cast<int>(raw.size()), raw.data(), {"bike", "car"}, o)
                   .has_value());
  EXPECT_EQ(*o.seconds, 2.5);
  EXPECT_EQ(*o.seed, 18446744073709551615ull);
  EXPECT_EQ(o.windowWidth, 640);
  EXPECT_EQ(o.windowHeight, 480);
  EXPECT_EQ(*o.frames, 0);
  EXPECT_EQ(*o.startScene, 0);
}

TEST_F(HostileInput, ScriptsMustBeSmallRegularFilesOfSoundLines) {
  // Nothing writes to this pipe, so opening it for reading in the usual way would block. Load has
  // to learn what kind of file it is first.
  const std::string fifo = (dir / "pipe").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string big = (dir / "big.txt").string();
  {
    std::ofstream out(big);
    // One byte over the limit, the smallest size that has to be refused.
    out << std::string(program::kMaxScriptBytes + 1, '#');
  }
  const struct {
    std::string path;
    const char* says;
  } files[] = {
      {dir.string(), "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {fifo, "not a regular file"},
      {big, "larger than"},
      {(dir / "missing.txt").string(), "cannot be read"},
  };
  for (const auto& f : files) {
    program::Script script;
    std::string error;
    EXPECT_FALSE(script.Load(f.path, &error)) << f.path;
    EXPECT_NE(error.find(f.says), std::string::npos) << error;
  }
  // Through the program: exit code 2 and the reason.
  const auto r = RunProgram(
      {"--headless", "--frames", "1", "--data-dir", (dir / "d").string(), "--script", "/dev/zero"});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << r.err;

  // Some of these pass a plain number parser: nan, inf and the hexadecimal 0x10 are all read by
  // strtod, and 1e400 overflows a double. The others have a stray ending, a key outside F1 to F12
  // or written F01, a missing or extra word, or an unknown action.
  const char* badLines[] = {
      "at nan report",   "at inf report", "at -1 report",      "at 1e400 report",
      "at 0x10 report",  "at 5s report",  "at 1 key F1x down", "at 1 key F13 down",
      "at 1 key F01 up", "at 1 press",    "at 1 fly btnPause", "at 1 report now",
  };
  for (const char* line : badLines) {
    program::Script script;
    std::string error;
    // The comment line in front puts the bad line second, so the prefix s.txt:2: also proves that
    // skipped lines are counted.
    EXPECT_FALSE(script.Parse(std::string("# ok\n") + line + "\n", "s.txt", &error)) << line;
    EXPECT_EQ(error.rfind("s.txt:2: ", 0), 0u) << error;
    EXPECT_TRUE(script.finished()) << "a refused script keeps no lines";
  }
  program::Script script;
  std::string error;
  // An exponent is fine (1e1 is 10 seconds), and the times 10, 2.5 and 0 show that lines need not
  // be in order.
  EXPECT_TRUE(
      script.Parse("at 1e1 key F12 down\nat 2.5 click btnPause\nat 0 report\n", "s", &error))
      << error;
}

TEST_F(HostileInput, ASecondRunOnTheSameFolderSaysSoAndLeavesIt) {
  // This process holds the lock, so the process id in the refusal has to be its own.
  platform::FolderLock running;
  ASSERT_EQ(running.Acquire(dir.string()), platform::FolderLock::Result::Held);
  const auto r = RunProgram({"--headless", "--frames", "5", "--data-dir", dir.string()});
  EXPECT_NE(r.code, 0);
  EXPECT_NE(r.err.find("already running with the data folder"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(std::to_string(::getpid())), std::string::npos) << "names the holder";
  EXPECT_FALSE(fs::exists(dir / "prefs.db")) << "the second run touched nothing";
  // The same command now succeeds, which shows that the lock was what stopped it.
  running.Release();
  EXPECT_EQ(RunProgram({"--headless", "--frames", "5", "--data-dir", dir.string()}).code, 0);
}

TEST_F(HostileInput, ASecondRunIsKeptOutWhenTheLockFileIsDeleted) {
  platform::FolderLock running;
  ASSERT_EQ(running.Acquire(dir.string()), platform::FolderLock::Result::Held);
  // Removing the file takes away its name, not the hold on the folder. Were the lock tied to that
  // file alone, a second run could create a new one and lock it.
  ASSERT_TRUE(fs::remove(dir / platform::FolderLock::kFileName));
  const auto r = RunProgram({"--headless", "--frames", "5", "--data-dir", dir.string()});
  EXPECT_NE(r.code, 0);
  EXPECT_NE(r.err.find("already running with the data folder"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(dir / "prefs.db")) << "the second run touched nothing";
}

TEST_F(HostileInput, ASaveHeldUpByAnotherProgramLandsOnTheRetry) {
  const std::string path = (dir / "prefs.db").string();
  {
    program::SavesSession first;
    // This session creates the save and its table, which the holder's UPDATE needs, and closes it
    // before the holder's process is forked.
    ASSERT_FALSE(first.Open(dir.string(), false).has_value());
    platform::Prefs::SetInt("INT_COINS", 100);
    ASSERT_TRUE(platform::Prefs::Save());
    first.Close();
  }
  // Forked now but idle until Take. The transaction is never committed, so it keeps the write
  // lock, and the UPDATE sets each value to itself.
  prefs_test::Holder other(path, "BEGIN IMMEDIATE; UPDATE prefs SET value = value;");
  program::SavesSession saves;
  ASSERT_FALSE(saves.Open(dir.string(), false).has_value());
  ASSERT_TRUE(other.Take());
  platform::Prefs::SetInt("INT_COINS", 250);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(platform::Prefs::Save());
  program::SavesTick(10.0);  // a retry while the lock is still held
  const double took =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Two tries in 2/60 of a second, about 33 ms, leave no room for a long wait on the lock, which
  // the player would see as a stall.
  EXPECT_LT(took, 2.0 / 60) << "a save and its retry each take less than a frame";
  EXPECT_TRUE(platform::Prefs::health().pending);
  // Kills the holder and waits for it to end, so its lock is gone before the next tick tries
  // again.
  other.Release();
  program::SavesTick(10.0);
  EXPECT_FALSE(platform::Prefs::health().pending) << "the retry took the change";
  EXPECT_EQ(saves.Close(), 0);
  // Opens the file again so that the value read comes from disk and not from the session's memory.
  platform::Prefs::OpenFile(path);
  EXPECT_EQ(platform::Prefs::GetInt("INT_COINS"), 250);
  // Lets go of the file before TearDown deletes the folder.
  platform::Prefs::OpenMemory();
}

TEST_F(HostileInput, TheReportCountsTheSaves) {
  auto r = RunProgram({"--headless", "--frames", "30", "--report", "--data-dir", dir.string()});
  ASSERT_EQ(r.code, 0) << r.err;
  auto saves = LastLineJson(r.out)["saves"];
  ASSERT_TRUE(saves.is_object()) << r.out;
  // Even a run of 30 frames without a script has to write something, so a count of zero would mean
  // the report is not counting.
  EXPECT_GT(saves["writesDone"].get<int>(), 0);
  EXPECT_EQ(saves["writesFailed"], 0);
  EXPECT_TRUE(saves["lastError"].is_null());
}

// Its own process (the catalogue's first writes happen once per process).
TEST_F(HostileInput, SavesOnAFullDiskReachTheReportAndTheExitCode) {
  // The fault is in place before the run starts, so it covers the run's first write too.
  platform::prefs_faults::Install();
  platform::prefs_faults::SetDiskFull(true);
  const auto r =
      RunProgram({"--headless", "--frames", "30", "--report", "--data-dir", dir.string()});
  EXPECT_NE(r.code, 0) << "a run whose progress is not on disk does not exit 0";
  EXPECT_NE(r.err.find("could not be saved"), std::string::npos) << r.err;
  const auto saves = LastLineJson(r.out)["saves"];
  ASSERT_TRUE(saves.is_object()) << r.out;
  EXPECT_GT(saves["writesFailed"].get<int>(), 0);
  EXPECT_TRUE(saves["lastError"].is_string());
  EXPECT_TRUE(saves["unsaved"].get<bool>());
}

// Measures what the overlays draw by their number of vertices, so a notice can be detected without
// reading pixels or text.
size_t OverlayVertices() {
  size_t n = 0;
  for (const auto& list : platform::BuildOverlays(1280, 720)) n += list.vertices.size();
  return n;
}

TEST_F(HostileInput, ThePlayerSeesWhenProgressIsNotSaved) {
  platform::prefs_faults::Install();
  {
    program::SavesSession saves;
    ASSERT_FALSE(saves.Open(dir.string(), true).has_value());
    // Taken after Open and before the fault, so a rise can only come from what the failed save
    // adds.
    const size_t quiet = OverlayVertices();
    platform::prefs_faults::SetDiskFull(true);
    platform::Prefs::SetInt("INT_COINS", 900);
    EXPECT_FALSE(platform::Prefs::Save());
    EXPECT_GT(OverlayVertices(), quiet) << "a notice on screen";
    // Capture starts after the failed Save, so the message has to come from Close itself.
    testing::internal::CaptureStderr();
    EXPECT_EQ(saves.Close(), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("could not be saved"), std::string::npos);
    // The child forked below inherits this process's state, so the full disk is lifted first and
    // the read-only folder is its only obstacle.
    platform::prefs_faults::Clear();
  }
  // A read-only folder shows a standing line (as another user when root).
  const pid_t child = ::fork();
  // Dropping root cannot be undone, so it happens in a child. Each step that fails has its own
  // exit code from 3 to 6, and _exit keeps the child from running the rest of the tests.
  if (child == 0) {
    // Permission bits do not stop root, so root becomes user 65534 instead, who may not write to
    // root's folder. The group changes first, because after setuid the process may no longer
    // change it. Any other user takes away the folder's write permission.
    if (::geteuid() == 0 ? (::setgid(65534) != 0 || ::setuid(65534) != 0)
                         : ::chmod(dir.c_str(), 0555) != 0)
      ::_exit(3);
    program::SavesSession saves;
    if (saves.Open(dir.string(), true).has_value()) ::_exit(4);
    if (!platform::Prefs::health().readOnly) ::_exit(5);
    platform::Prefs::TakeNotice();  // once the notice has gone, the line stays
    ::_exit(OverlayVertices() > 0 ? 0 : 6);
  }
  // Holds the raw wait status, which a failure prints: exit code 5 appears as 5 * 256 = 1280. The
  // folder's mode is put back before the check so that TearDown can delete it.
  int status = 0;
  ::waitpid(child, &status, 0);
  ::chmod(dir.c_str(), 0755);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace

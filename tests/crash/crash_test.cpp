// Races killed with SIGKILL at random moments, over and over, on one data
// folder: at a random time, in the middle of a save, and between two saves.
// After every kill the save opens as it is, the balance and the best score
// never go backwards, and a race is counted exactly when it is paid.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/prefs/store.h"
#include "platform/prefs/store_faults.h"
#include "program/program.h"

namespace {

namespace fs = std::filesystem;
namespace faults = platform::prefs_faults;
using platform::Prefs;

enum class Kill { AtTime, MidSave, BetweenSaves };

// Fewer runs under the sanitizers, where a race takes ten times as long.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kRuns = 12;
#else
constexpr int kRuns = 60;
#endif

struct Progress {
  int coins = 500;
  int playCount = 0;
  float highScore = 0;
};

class CrashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("redline-crash-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    faults::Install();  // the children inherit the shim through which they kill themselves
  }
  void TearDown() override {
    Prefs::OpenMemory();
    fs::remove_all(dir);
  }

  // One run of the game: the autopilot rides a race to its results.
  pid_t Start(int seed, Kill kill, long at) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    if (kill == Kill::MidSave) faults::KillAtWrite(at);
    if (kill == Kill::BetweenSaves) faults::KillAfterCommit(at);
    std::vector<std::string> args = {
        "redline", "--headless",        "--variant", "bike",    "--mode",     "One",
        "--bot",   "--seconds",         "150",       "--quiet", "--data-dir", dir.string(),
        "--seed",  std::to_string(seed)};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    ::_exit(program::Main(static_cast<int>(argv.size()), argv.data()));
  }

  // Opens the save as the next run would, and reads the progress.
  Progress Read() {
    const platform::PrefsOpen opened = Prefs::OpenFile((dir / "prefs.db").string());
    EXPECT_EQ(opened, platform::PrefsOpen::Ok) << Prefs::openMessage();
    Progress p;
    p.coins = Prefs::GetInt("INT_COINS", 500);
    p.playCount = Prefs::GetInt("INT_PLAY_COUNT", 0);
    p.highScore = Prefs::GetFloat("FLOAT_HIGH_SCORE", 0);
    Prefs::OpenMemory();
    for (auto& e : fs::directory_iterator(dir))
      EXPECT_EQ(e.path().string().find(".corrupt-"), std::string::npos) << e.path();
    return p;
  }

  fs::path dir;
};

TEST_F(CrashTest, KilledAtRandomMomentsNothingIsLostAndEveryCountedRaceIsPaid) {
  std::mt19937 random(20261224);
  // How long a whole run takes here, to aim the timed kills inside it.
  const auto t0 = std::chrono::steady_clock::now();
  int status = 0;
  ::waitpid(Start(1, Kill::AtTime, 0), &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a run without a kill";
  const double runSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  Progress before = Read();
  ASSERT_EQ(before.playCount, 1);
  ASSERT_GT(before.coins, 500) << "a race pays";

  int killed = 0, completed = 0, racesPaid = 0;
  const Kill kinds[] = {Kill::AtTime, Kill::MidSave, Kill::BetweenSaves};
  for (int i = 0; i < kRuns; ++i) {
    const Kill kind = kinds[i % 3];
    // A run saves a few times (the last one is the payout), each save
    // writing a few pages.
    const long at = kind == Kill::MidSave ? std::uniform_int_distribution<long>(1, 24)(random)
                                          : std::uniform_int_distribution<long>(1, 5)(random);
    SCOPED_TRACE("run " + std::to_string(i) + " kill " + std::to_string(static_cast<int>(kind)) +
                 " at " + std::to_string(at));
    const pid_t child = Start(2 + i, kind, at);
    if (kind == Kill::AtTime) {
      std::this_thread::sleep_for(std::chrono::duration<double>(
          std::uniform_real_distribution<double>(0, runSeconds)(random)));
      ::kill(child, SIGKILL);
    }
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      ++killed;
    else if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
      ++completed;
    else
      ADD_FAILURE() << "the run failed by itself, status " << status;

    const Progress after = Read();
    EXPECT_GE(after.coins, before.coins) << "the balance never goes backwards";
    EXPECT_GE(after.highScore, before.highScore);
    const int counted = after.playCount - before.playCount;
    ASSERT_TRUE(counted == 0 || counted == 1) << counted;
    if (counted == 1) {
      EXPECT_GT(after.coins, before.coins) << "a counted race was paid";
      ++racesPaid;
    } else {
      EXPECT_EQ(after.coins, before.coins) << "a race paid is counted";
    }
    before = after;
  }
  EXPECT_GT(killed, kRuns / 3);
  EXPECT_GT(racesPaid, kRuns / 12) << "kills late enough to follow the payout";
  std::printf("%d runs killed, %d completed, %d races paid and counted\n", killed, completed,
              racesPaid);
}

}  // namespace

// The README's example race, for many seeds: the autopilot plays it to the
// results within its two minutes, through a rewarded continue and a second
// end, and the race pays. A revive among the traffic it crashed into, all at
// one speed across the road, used to keep it crawling behind them for ever.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "program/program.h"

namespace {

namespace fs = std::filesystem;

// Runs the program in a child process (its singletons start fresh) and
// returns the report line.
nlohmann::json BotRace(const std::string& mode, int seed, const fs::path& dir) {
  const std::string out = (dir / ("out-" + mode + std::to_string(seed))).string();
  const pid_t child = ::fork();
  if (child == 0) {
    const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(fd, 1);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 2);
    std::vector<std::string> args = {"redline",
                                     "--headless",
                                     "--variant",
                                     "bike",
                                     "--mode",
                                     mode,
                                     "--bot",
                                     "--seconds",
                                     "120",
                                     "--report",
                                     "--quiet",
                                     "--data-dir",
                                     (dir / (mode + std::to_string(seed))).string(),
                                     "--seed",
                                     std::to_string(seed)};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    const int rc = program::Main(static_cast<int>(argv.size()), argv.data());
    std::fflush(stdout);
    ::_exit(rc);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "seed " << seed;
  std::ifstream in(out);
  std::string line, last;
  while (std::getline(in, line))
    if (!line.empty()) last = line;
  return nlohmann::json::parse(last, nullptr, false);
}

TEST(BotRaceEnd, TheExampleRaceReachesItsResultsForEverySeed) {
  const fs::path dir = fs::temp_directory_path() / ("redline-botend-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const struct {
    const char* mode;
    int seeds;
#if defined(__SANITIZE_ADDRESS__)  // a race takes ten times as long
  } modes[] = {{"One", 3}, {"Two", 1}, {"Timer", 1}};
#else
  } modes[] = {{"One", 10}, {"Two", 3}, {"Timer", 3}};
#endif
  for (const auto& m : modes) {
    for (int seed = 1; seed <= m.seeds; ++seed) {
      SCOPED_TRACE(std::string(m.mode) + " seed " + std::to_string(seed));
      const nlohmann::json report = BotRace(m.mode, seed, dir);
      ASSERT_TRUE(report.is_object());
      EXPECT_EQ(report["raceEnd"], "Results") << report["race"].dump();
      EXPECT_EQ(report["profile"]["playCount"], 1);
      EXPECT_GT(report["profile"]["coins"].get<int>(), 500) << "the race paid";
    }
  }
  fs::remove_all(dir);
}

}  // namespace

// The README's example race, for many seeds: the autopilot plays it to the
// results within its two minutes, through a rewarded continue and a second
// end, and the race pays. A revive among the traffic it crashed into, all at
// one speed across the road, used to keep it crawling behind them for ever.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "program/program.h"

namespace {

namespace fs = std::filesystem;

// Runs the program, as a shell would, and returns the report line. Each run
// starts from its own data folder, whatever ran before it in this process.
nlohmann::json BotRace(const std::string& mode, int seed, const fs::path& dir) {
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
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int rc = program::Main(static_cast<int>(argv.size()), argv.data());
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(rc, 0) << "seed " << seed << "\n" << err;
  std::istringstream in(out);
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

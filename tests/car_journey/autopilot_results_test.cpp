// The autopilot plays the whole car game from the menu to the results, the
// program run as a shell would run it, for seeds whose races once never
// ended: traffic that penned the car in for good, two tips open at once.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "car/race/autopilot.h"
#include "car/screens/screens_autopilot.h"
#include "program/run_program.h"

namespace {

struct BotRace {
  const char* mode;
  int seed;
};

void PrintTo(const BotRace& c, std::ostream* os) {
  *os << c.mode << " seed " << c.seed;
}

class CarBotToTheResults : public ::testing::TestWithParam<BotRace> {
 protected:
  // The program leaves its autopilots on for whatever runs next in this
  // process.
  void TearDown() override {
    car::ScreensAutopilot::enabled = false;
    car::EnableAutopilot(false);
    car::CarAutopilot::crashAfter = 0;
  }
};

TEST_P(CarBotToTheResults, TheRaceEndsAndTheResultsShow) {
  const BotRace c = GetParam();
  const auto dir =
      std::filesystem::temp_directory_path() / ("redline-car-bot-" + std::to_string(::getpid()) +
                                                "-" + c.mode + "-" + std::to_string(c.seed));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto r = program_test::RunProgram(
      {"--headless", "--variant", "car", "--bot", "--mode", c.mode, "--seconds", "200", "--report",
       "--quiet", "--seed", std::to_string(c.seed), "--data-dir", dir.string()});
  std::filesystem::remove_all(dir);
  ASSERT_EQ(r.code, 0) << r.err;
  const nlohmann::json report = program_test::LastLineJson(r.out);
  ASSERT_FALSE(report.is_discarded()) << r.out;
  const nlohmann::json& race = report["race"];
  EXPECT_EQ(report["gameState"], "RESULTS") << race.dump();
  EXPECT_EQ(race["mode"], c.mode);
  EXPECT_TRUE(race["crashed"].get<bool>() || race["timeOver"].get<bool>()) << race.dump();
}

// One 8 and 28: penned in behind traffic at its own speed; One 63: two tips
// at once, one over the other; the others took long run-ups.
INSTANTIATE_TEST_SUITE_P(Seeds, CarBotToTheResults,
                         ::testing::Values(BotRace{"One", 8}, BotRace{"One", 28},
                                           BotRace{"One", 63}, BotRace{"Two", 9},
                                           BotRace{"Timer", 14}),
                         [](const auto& info) {
                           return std::string(info.param.mode) + std::to_string(info.param.seed);
                         });

}  // namespace

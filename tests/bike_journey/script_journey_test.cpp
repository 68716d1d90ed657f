// The program driven by a script, as anyone reproducing a bug would: timed
// presses on the race's named buttons and report lines that show the screens.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "ads/ads.h"
#include "bike/catalogue/player_rk.h"
#include "platform/prefs/store.h"
#include "program/program.h"

namespace {

std::vector<nlohmann::json> ReportLines(const std::string& out) {
  std::vector<nlohmann::json> reports;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] != '{') continue;
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_discarded()) reports.push_back(std::move(j));
  }
  return reports;
}

TEST(ScriptJourney, PlayerPressesThenPausesAndTheReportShowsTheScreens) {
  const std::string dir = ::testing::TempDir() + "script_journey";
  const std::string script = dir + ".txt";
  std::ofstream(script) << "# ride, then pause\n"
                           "at 5 press btnThrottleG1\n"
                           "at 7 report\n"
                           "at 8 release btnThrottleG1\n"
                           "at 9 click btnPause\n"
                           "at 10 report\n";
  std::vector<std::string> args = {
      "redline", "--headless", "--variant", "bike", "--start-scene", "2",
      "--mode",  "One",        "--seconds", "11",   "--seed",        "5",
      "--quiet", "--report",   "--script",  script, "--data-dir",    dir};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());

  ::testing::internal::CaptureStdout();
  const int rc = program::Main(static_cast<int>(argv.size()), argv.data());
  const std::vector<nlohmann::json> reports = ReportLines(::testing::internal::GetCapturedStdout());
  ASSERT_EQ(rc, 0);
  ASSERT_EQ(reports.size(), 3u);  // two script lines and the one at exit

  const nlohmann::json& riding = reports[0];
  EXPECT_EQ(riding["gameState"], "PLAY_PANEL");
  const int shown = std::stoi(riding["texts"]["txtCurrentSpeed"].get<std::string>());
  EXPECT_GT(shown, 28);  // the held throttle pulls away from the start speed
  // The HUD may have read the speed before the vehicle's step of the same frame.
  EXPECT_NEAR(shown, riding["race"]["speed"].get<double>(), 2.0);
  EXPECT_EQ(riding["texts"]["txtDistance"].get<std::string>().size(), 4u);  // "0.12"

  const nlohmann::json& paused = reports[1];
  EXPECT_EQ(paused["gameState"], "PAUSE_PANEL");
  EXPECT_EQ(paused["texts"]["PauseCardTitle"], "PAUSED");
  EXPECT_FALSE(paused["texts"].contains("txtCurrentSpeed"));  // the HUD is hidden
  EXPECT_EQ(paused["profile"]["coins"], 500);
  EXPECT_EQ(reports[2]["race"]["speed"], paused["race"]["speed"]);  // frozen
}

}  // namespace

namespace {

// The VIP club bought in the garage by a player's presses, in a run with its
// own data folder; the folder then holds everything the next start reads.
TEST(ScriptJourney, VipBoughtInTheGarageIsOnDiskForTheNextStart) {
  const std::string dir = ::testing::TempDir() + "vip_journey";
  std::filesystem::remove_all(dir);
  const std::string script = dir + ".txt";
  std::ofstream(script) << "at 1.5 click btnPlay\n"
                           "at 3 click btnVip\n"
                           "at 3.5 click btnBuy\n"
                           "at 8 report\n";
  std::vector<std::string> args = {"redline",  "--headless", "--variant",  "bike",    "--seconds",
                                   "9",        "--seed",     "5",          "--quiet", "--report",
                                   "--script", script,       "--data-dir", dir};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  ::testing::internal::CaptureStdout();
  const int rc = program::Main(static_cast<int>(argv.size()), argv.data());
  const std::vector<nlohmann::json> reports = ReportLines(::testing::internal::GetCapturedStdout());
  ASSERT_EQ(rc, 0);
  ASSERT_GE(reports.size(), 1u);
  const nlohmann::json& garage = reports[0];
  EXPECT_EQ(garage["gameState"], "CARS_PANEL");
  EXPECT_EQ(garage["texts"]["txtCarName"], "SFZ");
  EXPECT_EQ(garage["texts"]["btnVipOwnedCaption"], "VIP");
  EXPECT_FALSE(garage["texts"].contains("btnVipCaption"));
  EXPECT_FALSE(garage["texts"].contains("lblLocked"));

  platform::Prefs::OpenFile(dir + "/prefs.db");
  EXPECT_EQ(platform::Prefs::GetString(bike::PlayerRk::BOOL_VIP_CLUB, ""), "true");
  EXPECT_EQ(platform::Prefs::GetString("BOOL_LOCKED7", ""), "false");
  EXPECT_EQ(platform::Prefs::GetString(ads::Ads::kRemoveAdsKey, ""), "true");
  platform::Prefs::Close();
}

}  // namespace

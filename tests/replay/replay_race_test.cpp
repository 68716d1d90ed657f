// Whole races recorded by the program and played back by it: the replay's
// report of the race is the recorded one, to the byte.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "program/run_program.h"
#include "racing/replay/challenge_code.h"
#include "racing/replay/replay_file.h"
#include "racing/replay/replay_store.h"

namespace {

namespace fs = std::filesystem;
using program_test::LastLineJson;

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each run of the program in a process of its own, as a player's would be:
// what one race leaves in the process's memory must not reach the next.
program_test::Run RunProgram(const std::vector<std::string>& args) {
  const std::string base =
      fs::temp_directory_path() / ("redline-replay-run-" + std::to_string(::getpid()));
  const std::string out = base + ".out", err = base + ".err";
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr))
      ::_exit(99);
    std::vector<std::string> argv = args;
    argv.insert(argv.begin(), "redline");
    std::vector<char*> raw;
    for (auto& a : argv) raw.push_back(a.data());
    const int code = program::Main(static_cast<int>(raw.size()), raw.data());
    std::fflush(nullptr);
    ::_exit(code);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  program_test::Run r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadWhole(out), ReadWhole(err)};
  fs::remove(out);
  fs::remove(err);
  return r;
}

std::string FreshDir(const std::string& name) {
  const fs::path dir =
      fs::temp_directory_path() / ("redline-replay-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

std::string WriteScript(const std::string& dir, const std::string& text) {
  const std::string path = dir + "/script.txt";
  std::ofstream(path) << text;
  return path;
}

// A race without crashes ends where the player leaves it: the pause screen's
// way out, with the autopilot riding.
constexpr const char* kPauseAndLeave = "at 40 click btnPause\nat 40.5 click btnQuit\n";
// Or the player rides it into the wall, from the race scene itself, by keys.
constexpr const char* kIntoTheWall = "at 0.5 key Up down\nat 4 key Right down\n";

struct RaceCase {
  const char* name;
  const char* variant;
  const char* mode;
  const char* script;  // with the autopilot playing from the title, unless the keys ride
  const char* jitter;  // frames of uneven length, as in a window
  bool keysRide = false;
};

class ReplayRaceTest : public testing::TestWithParam<RaceCase> {};

TEST_P(ReplayRaceTest, TheReplayReportsTheRecordedRace) {
  const RaceCase& c = GetParam();
  const std::string dir = FreshDir(c.name);
  std::vector<std::string> record = {"--headless", "--variant",  c.variant,   "--mode", c.mode,
                                     "--seed",     "3",          "--seconds", "240",    "--report",
                                     "--quiet",    "--data-dir", dir};
  if (c.script) record.insert(record.end(), {"--script", WriteScript(dir, c.script)});
  if (c.keysRide)
    record.insert(record.end(), {"--start-scene", "2"});
  else
    record.push_back("--bot");
  if (c.jitter) record.insert(record.end(), {"--jitter", c.jitter});
  const auto rec = RunProgram(record);
  ASSERT_EQ(rec.code, 0) << rec.err;
  const auto recorded = LastLineJson(rec.out);
  ASSERT_TRUE(recorded.contains("replay")) << "no race was recorded: " << rec.out.substr(0, 2000);
  const auto& kept = recorded["replay"];
  ASSERT_TRUE(kept["saved"].is_string() && !kept["saved"].get<std::string>().empty()) << kept;
  ASSERT_TRUE(kept["race"].is_object()) << kept;
  EXPECT_EQ(kept["race"]["mode"], c.mode);
  // A minute of racing is well under 100 KB.
  const double seconds = kept["race"]["gameTime"].get<double>();
  EXPECT_LT(kept["bytes"].get<double>(), 100'000.0 * std::max(1.0, seconds / 60)) << kept["bytes"];

  // Another folder: the replay needs nothing of the one it was recorded in.
  const std::string file = FreshDir(std::string(c.name) + "-file") + "/race.rlr";
  fs::copy_file(kept["saved"].get<std::string>(), file);
  fs::remove_all(dir);
  const auto play = RunProgram({"--headless", "--replay", file, "--report", "--quiet"});
  ASSERT_EQ(play.code, 0) << play.err;
  const auto played = LastLineJson(play.out);
  EXPECT_EQ(played["variant"], c.variant);
  EXPECT_EQ(played["replay"]["divergedAt"], -1);
  EXPECT_TRUE(played["replay"]["ended"].get<bool>());
  EXPECT_EQ(played["race"].dump(), kept["race"].dump());
}

INSTANTIATE_TEST_SUITE_P(
    EveryMode, ReplayRaceTest,
    testing::Values(RaceCase{"BikeOne", "bike", "One", nullptr, nullptr},
                    RaceCase{"BikeTwo", "bike", "Two", nullptr, nullptr},
                    RaceCase{"BikeTimer", "bike", "Timer", nullptr, nullptr},
                    RaceCase{"BikeNo", "bike", "No", kPauseAndLeave, nullptr},
                    RaceCase{"BikeNoIntoTheWall", "bike", "No", kIntoTheWall, nullptr, true},
                    RaceCase{"CarOne", "car", "One", nullptr, nullptr},
                    RaceCase{"CarTwo", "car", "Two", nullptr, nullptr},
                    RaceCase{"CarTimer", "car", "Timer", nullptr, nullptr},
                    RaceCase{"CarNo", "car", "No", kPauseAndLeave, nullptr},
                    RaceCase{"BikeTimerUnevenFrames", "bike", "Timer", nullptr, "0.6"},
                    RaceCase{"CarOneUnevenFrames", "car", "One", nullptr, "0.6"},
                    RaceCase{"BikeNoUnevenFrames", "bike", "No", kIntoTheWall, "0.6", true},
                    RaceCase{"CarNoUnevenFrames", "car", "No", kPauseAndLeave, "0.6"}),
    [](const testing::TestParamInfo<RaceCase>& info) { return std::string(info.param.name); });

// A file that is not a whole replay of this format: a message, exit code 2,
// no report, and no data folder touched.
TEST(ReplayRefusalTest, WhatIsNotAReplayIsRefusedAndNothingElseHappens) {
  const std::string dir = FreshDir("refusals");
  racing::replay::Replay r;
  r.variant = "bike";
  r.setup.mode = "One";
  r.iterations.resize(3);
  const auto good = racing::replay::Encode(r);
  auto damaged = good;
  damaged[good.size() / 2] ^= 1;
  auto cut = good;
  cut.resize(good.size() / 2);
  auto future = good;
  future[4] = 9;
  auto foreignVariant = r;
  foreignVariant.variant = "boat";
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* says;
    std::vector<std::string> extra;
  };
  const std::string text = "at 1 click btnPlay\n";
  const Case cases[] = {
      {"foreign", std::vector<std::uint8_t>(text.begin(), text.end()), "not a replay", {}},
      {"damaged", damaged, "damaged", {}},
      {"truncated", cut, "cut short", {}},
      {"future", future, "version 9", {}},
      {"another game", racing::replay::Encode(foreignVariant), "(boat)", {}},
      {"another variant", good, "not the car", {"--variant", "car"}},
  };
  for (const Case& c : cases) {
    const std::string file = dir + "/" + c.name + ".rlr";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<long>(c.bytes.size()));
    const std::string data = dir + "/data-" + c.name;
    std::vector<std::string> args = {"--headless", "--replay",   file,
                                     "--report",   "--data-dir", data};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const auto run = RunProgram(args);
    EXPECT_EQ(run.code, 2) << c.name;
    EXPECT_NE(run.err.find("--replay"), std::string::npos) << c.name << ": " << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.name << ": " << run.err;
    EXPECT_EQ(run.out, "") << c.name;
    EXPECT_FALSE(fs::exists(data)) << c.name;
  }
}

// A challenge gives the same road to everyone: its seed, map and mode.
TEST(ChallengeRunTest, TheCodesRaceIsTheSameForEveryone) {
  const std::string code = racing::replay::EncodeChallenge({"car", 1, "Timer", 4242});
  std::string reports[2];
  for (int player = 0; player < 2; ++player) {
    const std::string dir = FreshDir("challenge" + std::to_string(player));
    // Each player has their own run seed: the code's seed decides the road.
    const auto run =
        RunProgram({"--headless", "--challenge", code, "--bot", "--seconds", "240", "--seed",
                    std::to_string(100 + player), "--report", "--quiet", "--data-dir", dir});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto report = LastLineJson(run.out);
    EXPECT_EQ(report["variant"], "car");
    ASSERT_TRUE(report["replay"]["race"].is_object()) << run.out.substr(0, 1500);
    EXPECT_EQ(report["replay"]["race"]["mapId"], 1);
    EXPECT_EQ(report["replay"]["race"]["mode"], "Timer");
    racing::replay::Replay kept;
    ASSERT_TRUE(racing::replay::ReadReplayFile(report["replay"]["saved"], &kept, nullptr));
    EXPECT_EQ(kept.seed, 4242u);
    EXPECT_EQ(kept.challenge, code);
    reports[player] = report["replay"]["race"].dump();
  }
  EXPECT_EQ(reports[0], reports[1]);
}

TEST(ChallengeRunTest, AMistypedCodeIsRefusedWithAMessage) {
  std::string code = racing::replay::EncodeChallenge({"bike", 0, "One", 77});
  code[2] = code[2] == 'A' ? 'B' : 'A';
  const std::string data = FreshDir("typo") + "/data";
  const auto run = RunProgram({"--headless", "--challenge", code, "--data-dir", data});
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.err.find("mistyped"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(data));
}

}  // namespace

namespace {

// The results' WATCH REPLAY: the race runs again in its scene, ends on its
// own results, pays nothing and is not kept a second time.
TEST(WatchReplayTest, TheRaceWatchedAgainEndsOnItsResultsAndPaysNothing) {
  struct Case {
    const char* variant;
    const char* clickAt;  // on the results, after the autopilot's race of seed 1
    const char* endAt;
  };
  for (const Case& c : {Case{"bike", "100", "200"}, Case{"car", "130", "260"}}) {
    SCOPED_TRACE(c.variant);
    const std::string dir = FreshDir(std::string("watch-") + c.variant);
    const std::vector<std::string> common = {"--headless", "--variant", c.variant, "--mode",
                                             "One",        "--bot",     "--seed",  "1",
                                             "--report",   "--quiet"};
    auto once = common;
    once.insert(once.end(), {"--seconds", c.clickAt, "--data-dir", dir + "/once"});
    const auto first = RunProgram(once);
    ASSERT_EQ(first.code, 0) << first.err;
    const auto raced = LastLineJson(first.out);
    ASSERT_TRUE(raced["replay"]["race"].is_object()) << first.out.substr(0, 1000);

    auto twice = common;
    twice.insert(twice.end(),
                 {"--seconds", c.endAt, "--data-dir", dir + "/twice", "--script",
                  WriteScript(dir, std::string("at ") + c.clickAt + " click btnWatchReplay\n")});
    const auto second = RunProgram(twice);
    ASSERT_EQ(second.code, 0) << second.err;
    const auto watched = LastLineJson(second.out);
    EXPECT_EQ(watched["race"].dump(), raced["replay"]["race"].dump());
    const char* profile = std::string(c.variant) == "bike" ? "profile" : "car";
    EXPECT_EQ(watched[profile].dump(), raced[profile].dump()) << "paid twice?";
    std::size_t kept = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir + "/twice/replays")) ++kept;
    EXPECT_EQ(kept, 1u);
    // The results show the race's code.
    const std::string code = watched["texts"]["txtChallengeCode"];
    const auto challenge = racing::replay::DecodeChallenge(code, nullptr);
    ASSERT_TRUE(challenge) << code;
    EXPECT_EQ(challenge->variant, c.variant);
    EXPECT_EQ(challenge->mode, "One");
  }
}

}  // namespace

namespace {

// Watching, the watcher's camera key turns the view and nothing else: the
// race's own camera presses (which steer how the car moves) come back as
// recorded, and the race ends as it did.
TEST(WatcherCameraTest, TheWatchersCameraKeyTurnsTheViewAndNotTheRace) {
  // The rider's presses, recorded with the race; the watcher's, at 8 s of
  // the replay, with a report just after.
  constexpr const char* kRiderPresses =
      "at 20 key C down\nat 20.2 key C up\nat 30 key C down\nat 30.2 key C up\n"
      "at 35 key C down\nat 35.2 key C up\n";
  constexpr const char* kWatcherPress = "at 8 key C down\nat 8.2 key C up\nat 9 report\n";
  struct Case {
    const char* variant;
    const char* seconds;
  };
  for (const Case& c : {Case{"bike", "120"}, Case{"car", "130"}}) {
    SCOPED_TRACE(c.variant);
    const std::string dir = FreshDir(std::string("camera-") + c.variant);
    const auto rec =
        RunProgram({"--headless", "--variant", c.variant, "--mode", "One", "--bot", "--seed", "3",
                    "--seconds", c.seconds, "--report", "--quiet", "--data-dir", dir + "/data",
                    "--script", WriteScript(dir, kRiderPresses)});
    ASSERT_EQ(rec.code, 0) << rec.err;
    const auto recorded = LastLineJson(rec.out);
    ASSERT_TRUE(recorded["replay"]["race"].is_object()) << rec.out.substr(0, 1000);
    const std::string file = recorded["replay"]["saved"];

    const auto watch = [&](const std::string& script) {
      const auto run = RunProgram({"--headless", "--replay", file, "--report", "--quiet",
                                   "--script", WriteScript(dir, script)});
      EXPECT_EQ(run.code, 0) << run.err;
      // The report at 9 s, then the last one.
      std::istringstream lines(run.out);
      std::vector<nlohmann::json> reports;
      for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.front() == '{') reports.push_back(nlohmann::json::parse(line));
      EXPECT_EQ(reports.size(), 2u) << run.out.substr(0, 1000);
      return reports;
    };
    const auto alone = watch("at 9 report\n");
    const auto pressed = watch(kWatcherPress);
    ASSERT_EQ(alone.size(), 2u);
    ASSERT_EQ(pressed.size(), 2u);
    EXPECT_GE(alone[0]["replay"]["view"].get<int>(), 0);
    EXPECT_NE(pressed[0]["replay"]["view"], alone[0]["replay"]["view"]) << "the view turned";
    for (const auto* run : {&alone, &pressed}) {
      EXPECT_EQ((*run)[1]["replay"]["divergedAt"], -1);
      EXPECT_EQ((*run)[1]["race"].dump(), recorded["replay"]["race"].dump());
    }
  }
}

// The best run on the map and mode rides along as a ghost, which the race
// never hears of: a race with a ghost replays as exactly as one without.
TEST(GhostTest, TheBestRunRidesAlongAndTheGKeyPutsItAway) {
  const std::string dir = FreshDir("ghost");
  const auto race = [&](const char* seed, const std::string& script = {}) {
    std::vector<std::string> args = {"--headless", "--variant", "bike",       "--mode",     "One",
                                     "--bot",      "--seed",    seed,         "--seconds",  "120",
                                     "--report",   "--quiet",   "--data-dir", dir + "/data"};
    if (!script.empty()) args.insert(args.end(), {"--script", WriteScript(dir, script)});
    const auto run = RunProgram(args);
    EXPECT_EQ(run.code, 0) << run.err;
    return LastLineJson(run.out);
  };
  const auto first = race("1");
  EXPECT_FALSE(first.contains("ghost")) << "nothing to race against yet";

  const auto second = race("2");
  ASSERT_TRUE(second.contains("ghost")) << second.dump().substr(0, 500);
  EXPECT_TRUE(second["ghost"]["shown"].get<bool>());
  EXPECT_GT(second["ghost"]["samples"].get<int>(), 100);
  const auto play =
      RunProgram({"--headless", "--replay", second["replay"]["saved"], "--report", "--quiet"});
  ASSERT_EQ(play.code, 0) << play.err;
  EXPECT_EQ(LastLineJson(play.out)["race"].dump(), second["replay"]["race"].dump());

  const auto putAway = race("2", "at 30 key G down\nat 30.2 key G up\n");
  EXPECT_FALSE(putAway["ghost"]["shown"].get<bool>());
  // And it stays away: the setting is kept.
  EXPECT_FALSE(race("2").contains("ghost"));
}

}  // namespace

namespace {

// The ranking button opens the runs kept here; Enter watches the best one,
// which ends on its own results.
TEST(RankingsTest, TheBestRunIsWatchedFromTheTable) {
  const std::string dir = FreshDir("rankings");
  const auto first =
      RunProgram({"--headless", "--variant", "bike", "--mode", "One", "--bot", "--seed", "2",
                  "--seconds", "100", "--report", "--quiet", "--data-dir", dir + "/data"});
  ASSERT_EQ(first.code, 0) << first.err;
  // The second race's results: the table holds both races; Enter watches the top one.
  const auto second = RunProgram(
      {"--headless", "--variant", "bike", "--mode", "One", "--bot", "--seed", "1", "--seconds",
       "220", "--report", "--quiet", "--data-dir", dir + "/data", "--script",
       WriteScript(dir, "at 100 click btnRank\nat 101 key Enter down\nat 101.1 key Enter up\n")});
  ASSERT_EQ(second.code, 0) << second.err;
  const auto a = LastLineJson(first.out)["replay"]["race"];
  const auto report = LastLineJson(second.out);
  const auto b = report["replay"]["race"];
  // The first race (seed 2) is the better one, so what ends the run is its replay.
  ASSERT_GT(a["score"].get<double>(), b["score"].get<double>());
  EXPECT_EQ(report["race"].dump(), a.dump());
}

}  // namespace

namespace {

// The map page's challenge field: a mistyped code is refused and can be
// mended; the right one races its road (seed, map, mode) on the player's bike.
TEST(ChallengeFieldTest, ATypedCodeRacesItsRoadAndATypoIsMended) {
  const std::string code = racing::replay::EncodeChallenge({"bike", 2, "Timer", 777});
  std::string typed = code;
  typed.erase(std::remove(typed.begin(), typed.end(), '-'), typed.end());
  std::string script = "at 2 click btnPlay\nat 5 click btnNext\nat 7 click btnChallenge\n";
  double at = 8;
  const auto key = [&](const std::string& name) {
    script += "at " + std::to_string(at) + " key " + name + " down\n";
    script += "at " + std::to_string(at + 0.05) + " key " + name + " up\n";
    at += 0.1;
  };
  // The last symbol wrong first: Enter is refused, Backspace mends it.
  for (std::size_t i = 0; i + 1 < typed.size(); ++i) key(std::string(1, typed[i]));
  key(typed.back() == 'A' ? "B" : "A");
  key("Enter");
  script += "at " + std::to_string(at) + " report\n";
  at += 0.2;
  key("Backspace");
  key(std::string(1, typed.back()));
  key("Enter");
  script += "at 20 report\n";

  const std::string dir = FreshDir("field");
  const auto run =
      RunProgram({"--headless", "--variant", "bike", "--seed", "1", "--seconds", "20.5", "--quiet",
                  "--data-dir", dir + "/data", "--script", WriteScript(dir, script)});
  ASSERT_EQ(run.code, 0) << run.err;
  std::vector<nlohmann::json> reports;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line[0] == '{') reports.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(reports.size(), 2u) << run.out.substr(0, 500);
  EXPECT_EQ(reports[0]["gameState"], "MAP_PANEL") << "a mistyped code races nothing";
  const auto& racing = reports[1];
  EXPECT_EQ(racing["race"]["mapId"], 2);
  EXPECT_EQ(racing["race"]["mode"], "Timer");
  EXPECT_EQ(racing["replay"]["recording"]["seed"], 777);
  EXPECT_EQ(racing["replay"]["recording"]["challenge"], code);
}

}  // namespace

namespace {

// A code for a map the player has not unlocked opens nothing: the car's
// second map is locked on a fresh profile, its first one is not.
TEST(ChallengeFieldTest, ACodeForALockedMapIsRefused) {
  struct Case {
    const char* name;
    int map;
    const char* scene;
  };
  for (const Case& c : {Case{"locked", 1, "Garage"}, Case{"open", 0, "Play0"}}) {
    SCOPED_TRACE(c.name);
    std::string typed = racing::replay::EncodeChallenge({"car", c.map, "One", 5});
    typed.erase(std::remove(typed.begin(), typed.end(), '-'), typed.end());
    std::string script = "at 1 click btnPlay\nat 3 click btnNext\nat 4 click btnChallenge\n";
    double at = 5;
    for (char ch : typed) {
      script += "at " + std::to_string(at) + " key " + ch + " down\n";
      script += "at " + std::to_string(at + 0.05) + " key " + ch + " up\n";
      at += 0.1;
    }
    script += "at " + std::to_string(at) + " key Enter down\n";
    script += "at " + std::to_string(at + 0.05) + " key Enter up\n";
    const std::string dir = FreshDir(std::string("locked-") + c.name);
    const auto run = RunProgram({"--headless", "--variant", "car", "--seed", "1", "--seconds",
                                 std::to_string(at + 2), "--report", "--quiet", "--data-dir",
                                 dir + "/data", "--script", WriteScript(dir, script)});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(LastLineJson(run.out)["activeScene"]["name"], c.scene);
  }
}

}  // namespace

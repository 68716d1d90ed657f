// The replays folder keeps the best run of each map and mode and the last ten
// races, writes whole files or none, and never writes through a link.
#include "racing/replay/replay_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "racing/replay/ranking_table.h"

namespace {

namespace fs = std::filesystem;
using namespace racing::replay;

std::string FreshDir(const std::string& name) {
  const fs::path dir =
      fs::temp_directory_path() / ("redline-replays-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

Replay Race(int map, const std::string& mode, double score, std::int64_t at,
            const std::string& challenge = {}) {
  Replay r;
  r.variant = "bike";
  r.setup.map = map;
  r.setup.mode = mode;
  r.score = score;
  r.recordedAt = at;
  r.challenge = challenge;
  Iteration it;
  it.frameSeconds = it.elapsedSeconds = 1.0 / 60;
  r.iterations.assign(5, it);
  return r;
}

std::multiset<double> KeptScores(const ReplayStore& store) {
  std::multiset<double> s;
  for (const auto& k : store.List()) s.insert(k.replay.score);
  return s;
}

TEST(ReplayStoreTest, KeepsTheBestOfEachMapAndModeAndTheLastTen) {
  ReplayStore store(FreshDir("keep") + "/replays");
  // Map 0 "One": the best (900) comes early and must outlive ten later races.
  // Map 1 "Timer" has one race, early. A daily has its own best.
  ASSERT_FALSE(store.Keep(Race(0, "One", 100, 1000)).empty());
  ASSERT_FALSE(store.Keep(Race(0, "One", 900, 1001)).empty());
  ASSERT_FALSE(store.Keep(Race(1, "Timer", 50, 1002)).empty());
  ASSERT_FALSE(store.Keep(Race(0, "One", 5, 1003, "daily-20270103")).empty());
  for (int i = 0; i < 12; ++i) ASSERT_FALSE(store.Keep(Race(0, "One", 200 + i, 2000 + i)).empty());

  const auto kept = store.List();
  std::multiset<double> expected{900, 50, 5};
  for (int i = 2; i < 12; ++i) expected.insert(200 + i);  // the last ten
  EXPECT_EQ(KeptScores(store), expected);
  EXPECT_EQ(kept.size(), 13u);

  const auto best = store.Best("bike", 0, "One");
  ASSERT_TRUE(best);
  EXPECT_EQ(best->replay.score, 900);
  EXPECT_EQ(best->replay.iterations.size(), 5u);
  EXPECT_EQ(store.Best("bike", 0, "One", "daily-20270103")->replay.score, 5);
  EXPECT_FALSE(store.Best("bike", 3, "One"));
  EXPECT_FALSE(store.Best("car", 0, "One"));
}

// The rankings' runs: the ten best of a map and mode stay, however many
// races came after them; the eleventh best goes once it is out of the last ten.
TEST(ReplayStoreTest, TheTenBestOfAMapAndModeOutliveLaterRaces) {
  ReplayStore store(FreshDir("tenbest") + "/replays");
  for (int i = 0; i < 12; ++i) store.Keep(Race(2, "Two", 100 * (i % 2 ? 12 - i : i + 1), 1 + i));
  for (int i = 0; i < 10; ++i) store.Keep(Race(3, "No", i, 100 + i));
  std::multiset<double> two;
  for (const auto& k : store.List())
    if (k.replay.setup.mode == "Two") two.insert(k.replay.score);
  std::multiset<double> scores;
  for (int i = 0; i < 12; ++i) scores.insert(100 * (i % 2 ? 12 - i : i + 1));
  // The two lowest are gone.
  scores.erase(scores.begin());
  scores.erase(scores.begin());
  EXPECT_EQ(two, scores);
}

TEST(ReplayStoreTest, AWriteThatCannotHappenSaysSoAndThrowsNothing) {
  const std::string root = FreshDir("fail");
  // The replays folder's place is taken by a file, then by a link to a folder.
  std::ofstream(root + "/replays") << "not a folder";
  std::string error;
  EXPECT_TRUE(ReplayStore(root + "/replays").Keep(Race(0, "One", 1, 1), &error).empty());
  EXPECT_FALSE(error.empty());

  fs::create_directories(root + "/elsewhere");
  fs::create_symlink(root + "/elsewhere", root + "/linked");
  error.clear();
  EXPECT_TRUE(ReplayStore(root + "/linked").Keep(Race(0, "One", 1, 1), &error).empty());
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(fs::is_empty(root + "/elsewhere"));
}

TEST(ReplayStoreTest, ALinkAtTheFileNameIsLeftAloneAndNotWrittenThrough) {
  const std::string root = FreshDir("namelink");
  const std::string folder = root + "/replays";
  fs::create_directories(folder);
  std::ofstream(root + "/victim") << "keep me";
  // The name the first race of 1970-01-01 00:00:01 would get.
  fs::create_symlink(root + "/victim", folder + "/race-19700101-000001-00.rlr");
  const std::string path = ReplayStore(folder).Keep(Race(0, "One", 1, 1));
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(fs::path(path).filename(), "race-19700101-000001-01.rlr");
  std::ifstream in(root + "/victim");
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "keep me");
  // No temporary file is left behind.
  for (const auto& e : fs::directory_iterator(folder))
    EXPECT_EQ(e.path().filename().string().find(".part"), std::string::npos);
}

TEST(ReplayStoreTest, ReadingRefusesWhatIsNotAReplayFile) {
  const std::string root = FreshDir("read");
  std::ofstream(root + "/text.rlr") << "hello";
  struct Case {
    const char* name;
    std::string path;
  };
  const Case cases[] = {
      {"missing", root + "/none.rlr"}, {"a folder", root}, {"a text file", root + "/text.rlr"}};
  for (const Case& c : cases) {
    Replay r;
    std::string error;
    EXPECT_FALSE(ReadReplayFile(c.path, &r, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

}  // namespace

namespace {

TEST(RankedRunsTest, TenBestOfTheMapAndModeBestFirstAndTheDayApart) {
  ReplayStore store(FreshDir("ranked") + "/replays");
  for (int i = 0; i < 14; ++i) store.Keep(Race(1, "Timer", 10 * ((i * 5) % 14), 10 + i));
  store.Keep(Race(1, "One", 999, 50));                      // another mode
  store.Keep(Race(2, "Timer", 998, 51));                    // another map
  store.Keep(Race(1, "Timer", 997, 52, "daily-20270103"));  // the day's challenge
  Replay car = Race(1, "Timer", 996, 53);
  car.variant = "car";
  store.Keep(car);

  const auto ranked = racing::replay::RankedRuns(store, "bike", 1, "Timer");
  ASSERT_EQ(ranked.size(), racing::replay::kRankedRuns);
  for (std::size_t i = 0; i < ranked.size(); ++i)
    EXPECT_EQ(ranked[i].replay.score, 130 - 10 * static_cast<double>(i)) << i;

  const auto daily = racing::replay::RankedRuns(store, "bike", 0, "", "daily-20270103");
  ASSERT_EQ(daily.size(), 1u);
  EXPECT_EQ(daily[0].replay.score, 997);
  EXPECT_TRUE(racing::replay::RankedRuns(store, "bike", 3, "Two").empty());
}

}  // namespace

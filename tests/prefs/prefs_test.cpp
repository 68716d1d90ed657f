// The preference store (memory and SQLite file) and the typed facade over it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/player_prefs.h"
#include "platform/log/log.h"
#include "platform/prefs/store.h"

using app::PlayerPrefs;
using platform::Color;
using platform::Prefs;
namespace fs = std::filesystem;

namespace {

// Checks how the store survives on disk and which encodings the PlayerPrefs facade lays over it.
// The facade case runs on the in-memory store without the fixture, while the file cases share a
// folder for each test, the captured log and a search for files set aside. They open the same path
// again to tell what reached the disk from what was only in memory. TearDown switches to memory
// before it deletes the folder, so the store has moved off the file by then.
class PrefsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("redline-prefs-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "prefs.db").string();
    platform::SetLogCapture(
        [this](platform::LogLevel, const std::string& l) { lines.push_back(l); });
  }
  void TearDown() override {
    Prefs::OpenMemory();
    platform::SetLogCapture(nullptr);
    fs::remove_all(dir);
  }
  std::vector<fs::path> Aside() const {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().find(".corrupt-") != std::string::npos &&
          e.path().extension() != ".db-wal" &&
          e.path().string().find("-wal") == std::string::npos &&
          e.path().string().find("-shm") == std::string::npos)
        out.push_back(e.path());
    return out;
  }
  fs::path dir;
  std::string path;
  std::vector<std::string> lines;
};

TEST(PlayerPrefsTest, EncodingsMatchTheStoredFormat) {
  Prefs::OpenMemory();
  PlayerPrefs::SetBool("k", true);
  EXPECT_EQ(PlayerPrefs::GetInt("k"), 0) << "a bool is a string, not an int";
  EXPECT_EQ(PlayerPrefs::GetString("k"), "true");
  EXPECT_TRUE(PlayerPrefs::GetBool("k"));
  EXPECT_TRUE(PlayerPrefs::GetBool("missing", true));
  EXPECT_FALSE(PlayerPrefs::GetBool("missing"));
  PlayerPrefs::SetString("odd", "True");
  EXPECT_FALSE(PlayerPrefs::GetBool("odd", true)) << "only the exact string \"true\" reads true";

  // 16777217 is 2 to the power 24 plus 1, the first whole number a 32-bit float cannot hold, so it
  // comes back one lower.
  PlayerPrefs::SetLong("long", 16777217);
  EXPECT_EQ(PlayerPrefs::GetLong("long", 0), 16777216) << "longs travel as floats";
  PlayerPrefs::SetFloat("neg", -2.9f);
  EXPECT_EQ(PlayerPrefs::GetLong("neg", 0), -2) << "truncated toward zero";
  EXPECT_EQ(PlayerPrefs::GetLong("none", 7), 7);

  const Color co{0.1f, 0.2f, 0.3f, 0.4f};
  // Nothing is stored under this key, so the default comes back whole.
  EXPECT_EQ(PlayerPrefs::GetColor("c", co), co);
  const int before = Prefs::keyCount();
  PlayerPrefs::SetColor("CarOK3", Color{1, 0, 0, 1});
  // A colour becomes four float keys, one per component, each named by the given key plus a
  // suffix.
  EXPECT_EQ(Prefs::keyCount(), before + 4);
  for (const char* k :
       {"CarOK3STR_COLOR_R", "CarOK3STR_COLOR_G", "CarOK3STR_COLOR_B", "CarOK3STR_COLOR_A"})
    EXPECT_TRUE(PlayerPrefs::HasKey(k)) << k;
  EXPECT_FLOAT_EQ(Prefs::GetFloat("CarOK3STR_COLOR_R"), 1.0f);
  EXPECT_EQ(PlayerPrefs::GetColor("CarOK3", co), (Color{1, 0, 0, 1}));

  PlayerPrefs::DeleteKey("k");
  EXPECT_FALSE(PlayerPrefs::HasKey("k"));
  PlayerPrefs::DeleteAll();
  EXPECT_EQ(Prefs::keyCount(), 0);
}

TEST_F(PrefsFileTest, ASavedValueSurvivesAKillAndAnUnsavedOneIsNotWritten) {
  // The child ends without closing the store, so the parent afterwards reads what Save alone put
  // on disk.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Prefs::OpenFile(path);
    Prefs::SetInt("INT_COIN", 345);
    Prefs::SetFloat("FLOAT_VOLUME", 0.5f);
    // The quote, semicolon and dashes would alter an SQL statement glued together from strings;
    // the value has to come back unchanged.
    Prefs::SetString("STR_NAME", "it's; DROP TABLE prefs; --");
    Prefs::Save();
    Prefs::SetInt("INT_UNSAVED", 1);
    _exit(0);  // killed: no close, no save
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  Prefs::OpenFile(path);
  EXPECT_EQ(Prefs::GetInt("INT_COIN"), 345);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("FLOAT_VOLUME"), 0.5f);
  EXPECT_EQ(Prefs::GetString("STR_NAME"), "it's; DROP TABLE prefs; --");
  EXPECT_FALSE(Prefs::HasKey("INT_UNSAVED"));
  Prefs::DeleteKey("INT_COIN");
  Prefs::Save();
  // Opening again reads the file afresh, so the missing key shows that the deletion was saved and
  // not just made in memory.
  Prefs::OpenFile(path);
  EXPECT_FALSE(Prefs::HasKey("INT_COIN"));
  Prefs::DeleteAll();
  Prefs::Save();
  Prefs::OpenFile(path);
  EXPECT_EQ(Prefs::keyCount(), 0);
}

TEST_F(PrefsFileTest, DamagedFilesAreKeptAsideAndTheGameStartsFromWhatCouldBeRead) {
  struct Case {
    const char* name;
    std::string bytes;
    platform::PrefsOpen opened;
    const char* logged;
  };
  std::string truncated;
  {
    Prefs::OpenFile(path);
    for (int i = 0; i < 200; ++i) Prefs::SetString("K" + std::to_string(i), std::string(100, 'x'));
    // Closing before the copy puts the rows in the main file rather than in a -wal beside it.
    Prefs::Close();
    Prefs::OpenMemory();
    std::ifstream in(path, std::ios::binary);
    truncated.assign(std::istreambuf_iterator<char>(in), {});
    truncated.resize(truncated.size() / 3);
    fs::remove(path);
    // A leftover -wal belongs to the removed database and must not meet the next file made at this
    // path.
    fs::remove(path + "-wal");
    fs::remove(path + "-shm");
  }
  // Bytes without an SQLite header give nothing to read, so that file is only moved. The truncated
  // one still begins as a database, so a salvage is tried and finds no rows.
  const Case cases[] = {
      {"garbage", std::string(4096, '\x5a'), platform::PrefsOpen::MovedAside, "moved it to"},
      // Its first third holds the schema and no whole page of rows.
      {"truncated", truncated, platform::PrefsOpen::Salvaged, "the damaged one is at"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      std::ofstream out(path, std::ios::binary);
      out << c.bytes;
    }
    lines.clear();
    EXPECT_EQ(Prefs::OpenFile(path), c.opened);
    EXPECT_EQ(Prefs::keyCount(), 0);
    EXPECT_EQ(Prefs::GetInt("INT_COIN", 300), 300);
    const auto aside = Aside();
    ASSERT_EQ(aside.size(), 1u) << "the damaged file is kept, renamed";
    // An equal size shows that the bytes were kept as they stood, neither cut nor rebuilt.
    EXPECT_EQ(fs::file_size(aside[0]), c.bytes.size());
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find(c.logged), std::string::npos) << lines.back();
    // The fresh store works and persists.
    Prefs::SetInt("INT_COIN", 9);
    Prefs::Save();
    Prefs::OpenFile(path);
    EXPECT_EQ(Prefs::GetInt("INT_COIN"), 9);
    Prefs::OpenMemory();
    // The next case expects exactly one file aside, its own, so this one's files go once the store
    // has left them.
    for (auto& p : fs::directory_iterator(dir)) fs::remove(p.path());
  }
}

TEST_F(PrefsFileTest, AnEmptyFileIsAnEmptyStore) {
  { std::ofstream out(path); }
  Prefs::OpenFile(path);
  EXPECT_EQ(Prefs::keyCount(), 0);
  EXPECT_TRUE(Aside().empty()) << "a zero-length file is a valid empty database";
  Prefs::SetInt("a", 1);
  Prefs::Save();
  Prefs::OpenFile(path);
  EXPECT_EQ(Prefs::GetInt("a"), 1);
}

}  // namespace

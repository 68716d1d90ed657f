#pragma once
// The store's test folder: a player's save written, damaged, locked or read
// in a child process, and what the store logged.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/prefs/store.h"
#include "platform/prefs/store_faults.h"

namespace prefs_test {

using platform::Prefs;
using platform::PrefsOpen;
namespace fs = std::filesystem;
namespace faults = platform::prefs_faults;

class StoreFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("redline-faults-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    path = (dir / "prefs.db").string();
    platform::SetLogCapture(
        [this](platform::LogLevel, const std::string& l) { lines.push_back(l); });
  }
  void TearDown() override {
    faults::Clear();
    Prefs::OpenMemory();
    Prefs::SetBusyWaitMs(3000);
    platform::SetLogCapture(nullptr);
    fs::permissions(dir, fs::perms::owner_all);
    fs::remove_all(dir);
  }

  // A player's save: a balance, a count and a few hundred other keys.
  void WriteSave(int keys = 300) {
    Prefs::OpenFile(path);
    Prefs::SetInt("INT_COINS", 4070);
    Prefs::SetInt("INT_PLAY_COUNT", 12);
    Prefs::SetString("BOOL_VIP_CLUB", "true");
    for (int i = 0; i < keys; ++i) Prefs::SetString("K" + std::to_string(i), std::string(40, 'v'));
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();
    Prefs::OpenMemory();
  }
  void ExpectProgressKept() {
    EXPECT_EQ(Prefs::GetInt("INT_COINS"), 4070);
    EXPECT_EQ(Prefs::GetInt("INT_PLAY_COUNT"), 12);
    EXPECT_EQ(Prefs::GetString("BOOL_VIP_CLUB"), "true");
  }
  std::vector<fs::path> Aside() const {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir)) {
      const std::string name = e.path().filename().string();
      if (name.find(".corrupt-") != std::string::npos && name.find("-wal") == std::string::npos &&
          name.find("-shm") == std::string::npos)
        out.push_back(e.path());
    }
    return out;
  }
  // Runs body in a child process; true when it exited 0.
  static bool InChild(const std::function<bool()>& body) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(body() ? 0 : 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  sqlite3* Raw() {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    return db;
  }
  static void Exec(sqlite3* db, const std::string& sql) {
    char* msg = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &msg), SQLITE_OK) << (msg ? msg : "");
    sqlite3_free(msg);
  }
  int RootPage(const char* name) {
    sqlite3* db = Raw();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = ?;", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, name, -1, SQLITE_STATIC);
    const int page = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return page;
  }
  void Scribble(int page, std::uint32_t seed) {
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(page - 1) * 4096);
    std::uint32_t x = seed;
    for (int i = 0; i < 4096; ++i) {
      x = x * 1664525u + 1013904223u;
      f.put(static_cast<char>(x >> 24));
    }
  }
  bool LogSays(const std::string& words) const {
    for (const auto& l : lines)
      if (l.find(words) != std::string::npos) return true;
    return false;
  }

  fs::path dir;
  std::string path;
  std::vector<std::string> lines;
};

// Another process that takes the save file when told to, and holds it
// until it is killed (at the latest when this goes out of scope). It is
// started before this process opens the file: SQLite's locks must not be
// carried across a fork.
class Holder {
 public:
  Holder(const std::string& path, const std::string& sql) {
    if (::pipe(go_) != 0 || ::pipe(ready_) != 0) return;
    pid_ = ::fork();
    if (pid_ != 0) return;
    char c = 0;
    if (::read(go_[0], &c, 1) != 1) ::_exit(1);
    sqlite3* db = nullptr;
    const bool held = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
                      sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    const char answer = held ? 'y' : 'n';
    if (::write(ready_[1], &answer, 1) != 1) ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  ~Holder() { Release(); }
  // True once the other process holds the file.
  bool Take() {
    char c = 'g', answer = 0;
    return pid_ > 0 && ::write(go_[1], &c, 1) == 1 && ::read(ready_[0], &answer, 1) == 1 &&
           answer == 'y';
  }
  void Release() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
    for (int fd : {go_[0], go_[1], ready_[0], ready_[1]}) ::close(fd);
  }

 private:
  pid_t pid_ = -1;
  int go_[2] = {-1, -1};
  int ready_[2] = {-1, -1};
};

}  // namespace prefs_test

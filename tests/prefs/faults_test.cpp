// The store on a failing machine and against hostile files: each case names
// what must be kept. Nothing here may move a healthy save aside, lose a row
// that can still be read, or report a failed save as done.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/log/log.h"
#include "platform/prefs/folder_lock.h"
#include "platform/prefs/store.h"
#include "platform/prefs/store_faults.h"
#include "prefs/store_fixture.h"

using platform::Prefs;
using platform::PrefsOpen;
namespace fs = std::filesystem;
namespace faults = platform::prefs_faults;

namespace {

using prefs_test::StoreFaults;

// The disk is already full when the store opens, so Ok and Degraded both pass. What must hold is
// that the file stays in place and readable, and that a change made meanwhile waits in memory
// until a save succeeds.
TEST_F(StoreFaults, AFullDiskAtStartKeepsTheSaveWhereItIs) {
  WriteSave();
  faults::Install();
  faults::SetDiskFull(true);
  const PrefsOpen opened = Prefs::OpenFile(path);
  EXPECT_TRUE(opened == PrefsOpen::Ok || opened == PrefsOpen::Degraded) << Prefs::openMessage();
  EXPECT_TRUE(Aside().empty()) << "a healthy save is never moved aside";
  ExpectProgressKept();
  Prefs::SetInt("INT_COINS", 4170);
  EXPECT_FALSE(Prefs::Save());
  EXPECT_FALSE(Prefs::TakeNotice().empty()) << "the player is told";
  EXPECT_GE(Prefs::health().writesFailed, 1);
  EXPECT_FALSE(Prefs::health().lastError.empty());
  faults::SetDiskFull(false);
  // No SetInt comes between the failed save and this one, so the 4170 read after reopening can
  // only be the change kept from the failed attempt.
  EXPECT_TRUE(Prefs::Save()) << "retried once there is room";
  Prefs::Close();
  EXPECT_EQ(Prefs::OpenFile(path), PrefsOpen::Ok);
  EXPECT_EQ(Prefs::GetInt("INT_COINS"), 4170);
  EXPECT_EQ(Prefs::GetInt("INT_PLAY_COUNT"), 12);
}

TEST_F(StoreFaults, AFullDiskDuringPlayIsRetriedAndNothingIsLost) {
  WriteSave();
  faults::Install();
  ASSERT_EQ(Prefs::OpenFile(path), PrefsOpen::Ok);
  ExpectProgressKept();
  faults::SetDiskFull(true);
  Prefs::SetInt("INT_COINS", 4170);
  EXPECT_FALSE(Prefs::Save()) << "a failed save is not reported as done";
  EXPECT_TRUE(Prefs::health().pending);
  EXPECT_EQ(Prefs::health().writesFailed, 1);
  EXPECT_NE(Prefs::TakeNotice(), "");
  // A second change joins the first while that is still pending; the one good save at the end must
  // put both 4170 and 13 on disk.
  Prefs::SetInt("INT_PLAY_COUNT", 13);
  EXPECT_FALSE(Prefs::Save());
  EXPECT_EQ(Prefs::TakeNotice(), "") << "one notice, not one per save";
  EXPECT_EQ(Prefs::GetInt("INT_COINS"), 4170) << "the game plays on";

  faults::SetDiskFull(false);
  EXPECT_TRUE(Prefs::Save()) << "retried once there is room";
  EXPECT_FALSE(Prefs::health().pending);
  Prefs::Close();
  EXPECT_EQ(Prefs::OpenFile(path), PrefsOpen::Ok);
  EXPECT_EQ(Prefs::GetInt("INT_COINS"), 4170);
  EXPECT_EQ(Prefs::GetInt("INT_PLAY_COUNT"), 13);
  EXPECT_TRUE(Aside().empty());
}

TEST_F(StoreFaults, AnIoErrorWhileReadingLeavesTheFileAndWritesNothing) {
  WriteSave();
  faults::Install();
  faults::SetReadErrors(true);
  EXPECT_EQ(Prefs::OpenFile(path), PrefsOpen::Degraded);
  // The fault is lifted before the save, so the refusal below comes from how the store was opened
  // and not from the disk. A save let through would replace the balance on file with 500.
  faults::SetReadErrors(false);
  EXPECT_TRUE(Aside().empty());
  // The game plays on defaults; they must not overwrite the real balance.
  Prefs::SetInt("INT_COINS", 500);
  EXPECT_FALSE(Prefs::Save());
  Prefs::Close();
  EXPECT_EQ(Prefs::OpenFile(path), PrefsOpen::Ok);
  ExpectProgressKept();
}

TEST_F(StoreFaults, ALockedStoreIsWaitedForThenRefusedAndKept) {
  WriteSave();
  sqlite3* other = Raw();
  // In exclusive locking mode SQLite keeps its file locks after COMMIT, so this connection blocks
  // the store until it is closed. The update changes no value.
  Exec(other,
       "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = value; COMMIT;");
  // The lower bound of 0.25 s sits just under this 300 ms wait; the upper one is wide so that a
  // slow machine does not fail the test.
  Prefs::SetBusyWaitMs(300);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Prefs::OpenFile(path), PrefsOpen::Refused);
  const double waited =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GE(waited, 0.25) << "waited for the other program";
  EXPECT_LT(waited, 5.0) << "but not for ever";
  EXPECT_NE(Prefs::openMessage().find("locked by another program"), std::string::npos);
  EXPECT_TRUE(Aside().empty()) << "a busy save is not corrupt";
  Prefs::SetInt("INT_COINS", 1);
  EXPECT_FALSE(Prefs::Save()) << "nothing is written over the other program's file";
  sqlite3_close(other);
  EXPECT_EQ(Prefs::OpenFile(path), PrefsOpen::Ok);
  ExpectProgressKept();
}

// Run as another user when the tests run as root, for whom no folder is read-only.
bool AsUnprivileged(const fs::path& dir) {
  // The group has to go first: once the user is dropped, the process may no longer change its
  // group. Neither can be taken back, so this is called in a forked child.
  if (::geteuid() == 0) return ::setgid(65534) == 0 && ::setuid(65534) == 0;
  // Without write permission on the folder its files can be read, but none can be created, renamed
  // or removed there, and that includes SQLite's -wal and -shm.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  return true;
}

TEST_F(StoreFaults, AReadOnlyFolderIsReadAndLeftAlone) {
  struct Case {
    const char* name;
    bool killedBefore;  // the last run left its -wal and -shm files behind
  };
  for (const Case c : {Case{"closed cleanly", false}, Case{"killed", true}}) {
    SCOPED_TRACE(c.name);
    for (auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
    if (c.killedBefore) {
      // The child leaves without closing, so SQLite gets no chance to fold the -wal into the main
      // file on close. INT_LATE is a new row, which makes it the later proof that the -wal was
      // read.
      ASSERT_TRUE(InChild([&] {
        WriteSave();
        Prefs::OpenFile(path);
        Prefs::SetInt("INT_COINS", 4070);
        Prefs::SetInt("INT_LATE", 1);
        Prefs::Save();
        ::_exit(0);  // no close: the rows are in the -wal
        return true;
      }));
      ASSERT_TRUE(fs::exists(path + "-wal"));
    } else {
      WriteSave();
    }
    // Moving the -wal rows into the main file would change this time, so it also shows that
    // reading them did not write them back.
    const auto before = fs::last_write_time(path);
    EXPECT_TRUE(InChild([&] {
      if (!AsUnprivileged(dir)) return false;
      // The child's findings go to standard error: its expectations are not the parent's.
      auto check = [](bool ok, const char* what) {
        if (!ok) std::fprintf(stderr, "read-only run: %s\n", what);
        return ok;
      };
      // check returns its argument and &= does not short-circuit, so one failed finding does not
      // hide the later ones.
      bool ok = check(Prefs::OpenFile(path) == PrefsOpen::ReadOnly, "opens read-only");
      ok &= check(Prefs::GetInt("INT_COINS") == 4070 && Prefs::GetInt("INT_PLAY_COUNT") == 12,
                  "the progress is read");
      if (c.killedBefore) ok &= check(Prefs::GetInt("INT_LATE") == 1, "the -wal rows are read");
      ok &= check(Prefs::health().readOnly && !Prefs::TakeNotice().empty(), "the player is told");
      Prefs::SetInt("INT_COINS", 1);
      ok &= check(!Prefs::Save() && Prefs::health().pending, "nothing is saved");
      Prefs::Close();
      return ok;
    }));
    // The folder's mode outlives the child, so write permission must be back before the parent can
    // open the store as Ok.
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    EXPECT_EQ(fs::last_write_time(path), before) << "the file is not touched";
    EXPECT_TRUE(Aside().empty());
    EXPECT_EQ(Prefs::OpenFile(path), PrefsOpen::Ok);
    ExpectProgressKept();
    Prefs::Close();
    Prefs::OpenMemory();
  }
}

TEST_F(StoreFaults, DamagedPagesAreFoundAtOpenAndEveryReadableRowIsKept) {
  struct Case {
    const char* name;
    const char* page;  // whose root page is overwritten; null: the file's last page
    bool allRowsKept;  // only the index is hit: every row is still there
  };
  for (const Case c :
       {Case{"key index", "sqlite_autoindex_prefs_1", true}, Case{"last page", nullptr, false}}) {
    SCOPED_TRACE(c.name);
    for (auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
    WriteSave();
    // SQLite numbers pages from 1, so size divided by page size is the last page's number: 40960
    // bytes at 4096 give page 10.
    const int page = c.page ? RootPage(c.page) : static_cast<int>(fs::file_size(path) / 4096);
    ASSERT_GT(page, 1);
    Scribble(page, 7);
    lines.clear();

    EXPECT_EQ(Prefs::OpenFile(path), PrefsOpen::Salvaged);
    ASSERT_EQ(Aside().size(), 1u) << "the damaged file is kept aside";
    EXPECT_TRUE(LogSays("damaged")) << "what happened is logged";
    if (c.allRowsKept) {
      ExpectProgressKept();
      // 303 is the 300 numbered K rows plus three named ones. An index holds nothing that the
      // table lacks, so losing its page costs no row.
      EXPECT_EQ(Prefs::keyCount(), 303);
      EXPECT_TRUE(LogSays("0 known setting(s) lost"));
    } else {
      // The other pages' rows are all there, and the lost keys are named.
      EXPECT_GT(Prefs::keyCount(), 200);
      // The count is worked out from what came back: with 290 keys left the log must say 13 lost,
      // followed by a name beginning with K.
      EXPECT_TRUE(LogSays(std::to_string(303 - Prefs::keyCount()) + " known setting(s) lost: K"));
      EXPECT_EQ(Prefs::GetInt("INT_COINS"), 4070);
    }
    // Saves work from now on, not "malformed" for good.
    Prefs::SetInt("INT_COINS", 4170);
    EXPECT_TRUE(Prefs::Save());
    Prefs::Close();
    EXPECT_EQ(Prefs::OpenFile(path), PrefsOpen::Ok);
    EXPECT_EQ(Prefs::GetInt("INT_COINS"), 4170);
    Prefs::Close();
    Prefs::OpenMemory();
  }
}

TEST_F(StoreFaults, StoredValuesThatDoNotFitReadAsTheDefaultWithOneLogLine) {
  WriteSave(0);
  sqlite3* db = Raw();
  // 1099511627776 is 2 to the 40th, beyond a 32-bit int, and 1e300 is beyond a float. The last two
  // rows are the contrast: they fit and must read as stored.
  Exec(db,
       "INSERT OR REPLACE INTO prefs VALUES ('INT_BIG', 0, 1099511627776), ('INT_TEXT', 0, 'abc'), "
       "('INT_REAL', 0, 2.5), ('FLOAT_TEXT', 1, 'x'), ('FLOAT_HUGE', 1, 1e300), "
       "('STR_BLOB', 2, x'00ff'), ('STR_NULL', 2, NULL), ('ODD_TYPE', 9, 1), ('INT_OK', 0, -7), "
       "('FLOAT_INT', 1, 3);");
  sqlite3_close(db);
  ASSERT_EQ(Prefs::OpenFile(path), PrefsOpen::Ok);
  lines.clear();
  const struct {
    const char* key;
    int asInt;
  } ints[] = {{"INT_BIG", 5}, {"INT_TEXT", 5}, {"INT_REAL", 5}, {"ODD_TYPE", 5}};
  for (const auto& c : ints) {
    EXPECT_EQ(Prefs::GetInt(c.key, 5), c.asInt) << c.key;
    // The second read and HasKey must add no log line: four keys here, two floats and two strings
    // make up the 8 lines expected below.
    EXPECT_EQ(Prefs::GetInt(c.key, 5), c.asInt) << c.key;
    EXPECT_FALSE(Prefs::HasKey(c.key)) << c.key;
  }
  EXPECT_EQ(Prefs::GetFloat("FLOAT_TEXT", 0.5f), 0.5f);
  EXPECT_EQ(Prefs::GetFloat("FLOAT_HUGE", 0.5f), 0.5f);
  EXPECT_EQ(Prefs::GetString("STR_BLOB", "d"), "d");
  EXPECT_EQ(Prefs::GetString("STR_NULL", "d"), "d");
  EXPECT_EQ(lines.size(), 8u) << "one line per bad key, however often it is read";
  EXPECT_EQ(Prefs::GetInt("INT_OK", 5), -7) << "a fitting value reads as stored";
  EXPECT_EQ(Prefs::GetFloat("FLOAT_INT", 0), 3.0f);
  ExpectProgressKept();
}

TEST_F(StoreFaults, ABatchIsOneSaveAndUnsavedWorkIsNotOnDisk) {
  WriteSave(0);
  ASSERT_EQ(Prefs::OpenFile(path), PrefsOpen::Ok);
  // Opening may itself have counted writes, so the batch is measured from here.
  const long before = Prefs::health().writesDone;
  Prefs::BeginBatch();
  Prefs::SetInt("INT_PLAY_COUNT", 13);
  Prefs::Save();
  // A kill here must find neither half on disk.
  EXPECT_TRUE(InChild([&] {
    // A connection of its own, past Prefs, sees what is committed. Reading 12 shows that the Save
    // inside the batch has not reached the file.
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'INT_PLAY_COUNT';", -1, &st,
                       nullptr);
    const bool old = sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) == 12;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return old;
  }));
  Prefs::SetInt("INT_COINS", 4170);
  Prefs::Save();
  Prefs::EndBatch();
  EXPECT_EQ(Prefs::health().writesDone, before + 1);
  Prefs::Close();
  Prefs::OpenFile(path);
  EXPECT_EQ(Prefs::GetInt("INT_PLAY_COUNT"), 13);
  EXPECT_EQ(Prefs::GetInt("INT_COINS"), 4170);
}

TEST_F(StoreFaults, OneFolderHasOneRunningGame) {
  platform::FolderLock first, second;
  ASSERT_EQ(first.Acquire(dir.string()), platform::FolderLock::Result::Held);
  EXPECT_EQ(second.Acquire(dir.string()), platform::FolderLock::Result::TakenByOther);
  EXPECT_EQ(second.holder(), std::to_string(::getpid()));
  // Another process is refused too, and gets the folder once the holder dies.
  EXPECT_TRUE(InChild([&] {
    platform::FolderLock lock;
    return lock.Acquire(dir.string()) == platform::FolderLock::Result::TakenByOther;
  }));
  first.Release();
  // The child reports through this pipe once it holds the lock. Without that byte the parent could
  // try the folder first and win it.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  if (holder == 0) {
    platform::FolderLock lock;
    const char held = lock.Acquire(dir.string()) == platform::FolderLock::Result::Held ? 'y' : 'n';
    if (::write(ready[1], &held, 1) != 1) ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  char held = 0;
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  ASSERT_EQ(held, 'y');
  EXPECT_EQ(second.Acquire(dir.string()), platform::FolderLock::Result::TakenByOther);
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  // SIGKILL runs no destructor, so the release cannot depend on the child's code; the waitpid
  // above makes sure the process has ended before this try.
  EXPECT_EQ(second.Acquire(dir.string()), platform::FolderLock::Result::Held)
      << "a killed holder leaves no stale lock";
}

}  // namespace

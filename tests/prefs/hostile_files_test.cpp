// The save folder against files put there to make the game write elsewhere,
// other processes that hold or change the save, and kills in the middle of a
// repair: nothing outside the folder is written, nothing another process
// wrote is taken back, and no readable row is lost.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/prefs/folder_lock.h"
#include "platform/prefs/store.h"
#include "platform/prefs/store_faults.h"
#include "prefs/store_fixture.h"

namespace {

using platform::FolderLock;
using platform::Prefs;
using platform::PrefsOpen;
using prefs_test::Holder;
using prefs_test::StoreFaults;
namespace fs = std::filesystem;
namespace faults = platform::prefs_faults;

// A file that cannot be opened gives an empty string, not an error, so the comparisons below rest
// on targets that have content.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Replaces whatever the file held. The stream closes on return, so the text is there for the next
// reader. Like any plain open, it writes through a symbolic link.
void Put(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

// Another user's uid for the cases only root can set up.
constexpr uid_t kNobody = 65534;

// Each case puts something else under the lock file's name. The lock must still be granted, with a
// warning saying what was found, and must still shut out a second process, so holding the folder
// cannot depend on writing that file.
TEST_F(StoreFaults, ALockFileThatIsNotTheGamesIsLeftUntouched) {
  const fs::path elsewhere = dir / "elsewhere";
  const fs::path victim = elsewhere / "victim.txt";
  const fs::path data = dir / "data";
  const fs::path lock = data / FolderLock::kFileName;
  struct Case {
    const char* name;
    std::function<void()> make;
    const char* says;
  };
  // The lambdas take the paths by reference and run later, once the folders have been made afresh.
  // This is a vector because one more case is added for root.
  std::vector<Case> cases = {
      {"a link to another file", [&] { fs::create_symlink(victim, lock); }, "symbolic link"},
      {"a link to nowhere", [&] { fs::create_symlink(elsewhere / "new.txt", lock); },
       "symbolic link"},
      {"a second name of another file", [&] { fs::create_hard_link(victim, lock); }, "hard link"},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }, "not a regular file"},
      {"a folder", [&] { fs::create_directory(lock); }, "a folder"},
  };
  if (::geteuid() == 0)
    cases.push_back({"another user's file",
                     [&] {
                       // The text has the form of the game's own lock file, a pid and a newline,
                       // so the owner is what tells the two apart.
                       Put(lock, "12\n");
                       ASSERT_EQ(::chown(lock.c_str(), kNobody, kNobody), 0);
                     },
                     "another user"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // remove_all deletes a link itself and not what it points to. Both folders are made anew so
    // that no case inherits the links or contents of the one before.
    fs::remove_all(data);
    fs::remove_all(elsewhere);
    fs::create_directories(data);
    fs::create_directories(elsewhere);
    Put(victim, "precious\n");
    c.make();
    FolderLock first;
    EXPECT_EQ(first.Acquire(data.string()), FolderLock::Result::Held)
        << "the folder is still the game's";
    EXPECT_NE(first.warning().find(c.says), std::string::npos) << first.warning();
    EXPECT_NE(first.warning().find("left untouched"), std::string::npos) << first.warning();
    EXPECT_EQ(Slurp(victim), "precious\n") << "the file the lock leads to is not written";
    EXPECT_FALSE(fs::exists(elsewhere / "new.txt")) << "nor made";
    EXPECT_TRUE(InChild([&] {
      FolderLock second;
      return second.Acquire(data.string()) == FolderLock::Result::TakenByOther;
    })) << "a second game is still kept out";
  }
}

// Once the name is deleted, a new lock file would be a different file, and a lock on it would not
// clash with one on the old. The refusals must therefore rest on something that outlives the name.
TEST_F(StoreFaults, DeletingTheLockFileDoesNotLetASecondGameIn) {
  FolderLock first;
  ASSERT_EQ(first.Acquire(dir.string()), FolderLock::Result::Held);
  ASSERT_TRUE(fs::remove(dir / FolderLock::kFileName));
  EXPECT_TRUE(InChild([&] {
    FolderLock second;
    return second.Acquire(dir.string()) == FolderLock::Result::TakenByOther;
  })) << "another process";
  FolderLock second;
  EXPECT_EQ(second.Acquire(dir.string()), FolderLock::Result::TakenByOther) << "this process";
  first.Release();
  EXPECT_EQ(second.Acquire(dir.string()), FolderLock::Result::Held);
  EXPECT_EQ(Slurp(dir / FolderLock::kFileName), std::to_string(::getpid()) + "\n");
}

// An SQLite file of another program, outside the data folder.
void WriteTheirs(const fs::path& file) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE theirs (x); INSERT INTO theirs VALUES ('kept');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
}

// The save, SQLite's companion files and the repair's two files are each replaced in turn by a
// link out of the data folder. The store must then refuse to use the save, because writing to such
// a name would write to the target.
TEST_F(StoreFaults, TheSaveIsNeverWrittenThroughALinkOrASecondName) {
  const fs::path elsewhere = dir / "elsewhere";
  const fs::path data = dir / "data";
  const fs::path theirs = elsewhere / "theirs.db";
  const fs::path victim = elsewhere / "victim.txt";
  // Both folders lie under the test's own folder; with path moved into data, elsewhere counts as
  // outside. WriteSave works on path, so this has to come first.
  path = (data / "prefs.db").string();
  struct Case {
    const char* name;
    const char* file;    // what stands in the data folder
    bool saveThere;      // the player's own save is beside it
    bool hard;           // a second name, not a symbolic link
    const char* target;  // "theirs" (a database) or "victim" (a text file)
  };
  const Case cases[] = {
      {"the save, a link to another program's database", "prefs.db", false, false, "theirs"},
      {"the save, a second name of another program's database", "prefs.db", false, true, "theirs"},
      {"the write-ahead log, a link", "prefs.db-wal", true, false, "victim"},
      {"the shared-memory index, a link", "prefs.db-shm", true, false, "victim"},
      {"the rollback journal, a link", "prefs.db-journal", true, false, "victim"},
      {"a repair's rows, a link", "prefs.db.salvage", true, false, "victim"},
      {"a repair's scratch file, a link", "prefs.db.salvage-new", true, false, "victim"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(data);
    fs::remove_all(elsewhere);
    fs::create_directories(data);
    fs::create_directories(elsewhere);
    WriteTheirs(theirs);
    Put(victim, "precious\n");
    // Where prefs.db is itself the link, no save is written, since the name must be free for it.
    // In the other cases the save is written before the link stands, so that writing it does not
    // run into the link.
    if (c.saveThere) WriteSave(10);
    const fs::path target = std::string(c.target) == "theirs" ? theirs : victim;
    const fs::path link = data / c.file;
    if (c.hard)
      fs::create_hard_link(target, link);
    else
      fs::create_symlink(target, link);
    const std::string before = Slurp(target);
    lines.clear();

    EXPECT_EQ(Prefs::OpenFile(path), PrefsOpen::Untouched) << Prefs::openMessage();
    EXPECT_NE(Prefs::openMessage().find(c.file), std::string::npos) << Prefs::openMessage();
    EXPECT_NE(Prefs::openMessage().find("left untouched"), std::string::npos);
    EXPECT_FALSE(Prefs::health().notSaving.empty()) << "the screen says nothing is saved";
    EXPECT_FALSE(Prefs::TakeNotice().empty()) << "and the player is told once";
    EXPECT_TRUE(LogSays(c.file));
    Prefs::SetInt("INT_COINS", 1);
    EXPECT_FALSE(Prefs::Save());
    Prefs::Close();
    Prefs::OpenMemory();
    EXPECT_TRUE(Slurp(target) == before) << "nothing outside the folder is written";
    if (!c.hard) {
      EXPECT_TRUE(fs::is_symlink(link)) << "the link itself is left as it is";
    }

    // Once the link is gone, the save is there as it was.
    fs::remove(link);
    if (c.saveThere) {
      EXPECT_EQ(Prefs::OpenFile(path), PrefsOpen::Ok) << Prefs::openMessage();
      ExpectProgressKept();
      Prefs::Close();
      Prefs::OpenMemory();
    }
  }
}

// A link in the path to the folder is accepted, unlike a link standing in for one of the files
// inside it.
TEST_F(StoreFaults, ADataFolderReachedThroughALinkIsTheSave) {
  fs::create_directories(dir / "real");
  fs::create_symlink(dir / "real", dir / "via");
  path = (dir / "via" / "prefs.db").string();
  WriteSave();
  EXPECT_EQ(Prefs::OpenFile(path), PrefsOpen::Ok) << Prefs::openMessage();
  ExpectProgressKept();
  EXPECT_TRUE(fs::exists(dir / "real" / "prefs.db"));
}

TEST_F(StoreFaults, AnotherUsersSaveIsReadAndNotWritten) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  WriteSave();
  // Root can write to the file whoever owns it, so no write would fail by itself; the refusal has
  // to come from looking at the owner.
  ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
  const std::string before = Slurp(path);
  EXPECT_EQ(Prefs::OpenFile(path), PrefsOpen::ReadOnly) << Prefs::openMessage();
  EXPECT_NE(Prefs::openMessage().find("another user"), std::string::npos) << Prefs::openMessage();
  ExpectProgressKept();
  Prefs::SetInt("INT_COINS", 1);
  EXPECT_FALSE(Prefs::Save());
  Prefs::Close();
  EXPECT_TRUE(Slurp(path) == before) << "the file is not written";
  // A -wal created by root in this place could keep the save's real owner from opening it
  // afterwards.
  EXPECT_FALSE(fs::exists(path + "-wal")) << "no file of root's is left beside it";
  struct stat st {};
  // lstat does not follow a link. An unchanged owner also rules out that the file was replaced by
  // a fresh copy, which would belong to root.
  ASSERT_EQ(::lstat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, kNobody);
}

// Each round kills a child in the middle of a repair, then starts again in the parent on what is
// left. A step or write of 0 means that this trigger is unused.
TEST_F(StoreFaults, ASalvageKilledAtAnyStepLosesNothing) {
  struct Case {
    const char* name;
    int step;          // the salvage step after which the process is killed
    long write;        // or: killed at this write to the store's files
    PrefsOpen opened;  // what the next start makes of it
  };
  // Up to step 4 the repaired rows are not yet in the save's place, so the next start still has
  // repair work to do and says Salvaged. After step 5 the repaired save is there and opens as Ok.
  const Case cases[] = {
      {"while writing the rows it read", 0, 3, PrefsOpen::Salvaged},
      {"the rows written, not yet named", 1, 0, PrefsOpen::Salvaged},
      {"the rows named as the salvage", 2, 0, PrefsOpen::Salvaged},
      {"the damaged file's companions set aside", 3, 0, PrefsOpen::Salvaged},
      {"the damaged file set aside", 4, 0, PrefsOpen::Salvaged},
      {"the rows in the save's place", 5, 0, PrefsOpen::Ok},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    WriteSave();
    Scribble(static_cast<int>(fs::file_size(path) / 4096), 7);
    // Forked by hand and not through InChild, since the parent needs the wait status to see which
    // signal ended the child.
    const pid_t child = ::fork();
    if (child == 0) {
      platform::SetLogCapture([](platform::LogLevel, const std::string&) {});
      faults::Install();
      if (c.write) faults::KillAtWrite(c.write);
      if (c.step) faults::KillAtSalvageStep(c.step);
      Prefs::OpenFile(path);
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Had the kill not fired, the child would have left with status 0 and the round would prove
    // nothing about an interrupted repair.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the kill came";

    lines.clear();
    EXPECT_EQ(Prefs::OpenFile(path), c.opened) << Prefs::openMessage();
    EXPECT_EQ(Prefs::GetInt("INT_COINS"), 4070) << Prefs::openMessage();
    EXPECT_GT(Prefs::keyCount(), 200);
    if (c.opened == PrefsOpen::Salvaged) {
      EXPECT_TRUE(LogSays("damaged")) << "the start says what it did";
    }
    // A restart that set the damaged file aside a second time would leave two here.
    EXPECT_EQ(Aside().size(), 1u) << "the damaged file is kept, once";
    EXPECT_FALSE(fs::exists(path + ".salvage"));
    EXPECT_FALSE(fs::exists(path + ".salvage-new"));
    Prefs::SetInt("INT_COINS", 4170);
    EXPECT_TRUE(Prefs::Save());
    Prefs::Close();
    EXPECT_EQ(Prefs::OpenFile(path), PrefsOpen::Ok);
    EXPECT_EQ(Prefs::GetInt("INT_COINS"), 4170);
    Prefs::Close();
    Prefs::OpenMemory();
  }
}

TEST_F(StoreFaults, AStartFindingOnlyTheSalvagedRowsPutsThemBack) {
  // What an earlier build left when killed between its renames: the rows
  // in prefs.db.salvage, the damaged file aside, no save.
  WriteSave();
  // The whole healthy database moves to the salvage name, so the full 303 keys must come back.
  fs::rename(path, path + ".salvage");
  // This text is no database, so the rows read below cannot have come from it.
  Put(path + ".corrupt-1", "the remains of a save");
  lines.clear();
  EXPECT_EQ(Prefs::OpenFile(path), PrefsOpen::Salvaged) << Prefs::openMessage();
  ExpectProgressKept();
  EXPECT_EQ(Prefs::keyCount(), 303);
  EXPECT_NE(Prefs::openMessage().find("cut short"), std::string::npos) << Prefs::openMessage();
  EXPECT_FALSE(fs::exists(path + ".salvage"));
}

// Damage of this kind breaks the table's tree, so following it from the root no longer reaches
// each row. The rows have to be found by looking at the pages themselves, without mistaking freed
// pages for live ones.
TEST_F(StoreFaults, ASalvageReadsTheRowsLeftOnTheFilesPages) {
  struct Case {
    const char* name;
    bool cut;       // the file loses its second half
    bool rootGone;  // the table's root page is zeroed
    int deleted;    // keys deleted before the damage: their freed pages must not bring them back
  };
  const Case cases[] = {
      {"cut short in the middle", true, false, 0},
      {"its table's root page zeroed", false, true, 0},
      {"its root page zeroed after most keys were deleted", false, true, 1000},
  };
  constexpr int kRows = 1400;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    WriteSave(kRows);
    if (c.deleted) {
      // As an SQLite built without secure deletion leaves them: freed pages
      // still hold their old rows.
      sqlite3* db = Raw();
      // With 1000 of 1400 deleted, K400 to K1399 go and K0 to K399 stay; LIKE spares the INT_
      // keys. The checkpoint moves the changes into the main file and empties the -wal, which
      // could otherwise hold newer copies of the pages damaged below.
      Exec(db,
           "PRAGMA secure_delete=OFF; DELETE FROM prefs WHERE key LIKE 'K%' AND "
           "CAST(substr(key, 2) AS INTEGER) >= " +
               std::to_string(kRows - c.deleted) + "; PRAGMA wal_checkpoint(TRUNCATE);");
      sqlite3_close(db);
    }
    const auto pages = static_cast<int>(fs::file_size(path) / 4096);
    ASSERT_GT(pages, 20);
    // The cut falls on a page boundary: 51 pages become 25 whole ones.
    if (c.cut) fs::resize_file(path, static_cast<std::uintmax_t>(pages / 2) * 4096);
    if (c.rootGone) {
      const int root = RootPage("prefs");
      ASSERT_GT(root, 1);
      std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
      // Page n begins at (n - 1) * 4096, so page 2 begins at byte 4096.
      f.seekp(static_cast<std::streamoff>(root - 1) * 4096);
      f << std::string(4096, '\0');
    }
    lines.clear();
    EXPECT_EQ(Prefs::OpenFile(path), PrefsOpen::Salvaged) << Prefs::openMessage();
    EXPECT_EQ(Prefs::GetInt("INT_COINS"), 4070) << Prefs::openMessage();
    EXPECT_EQ(Prefs::GetInt("INT_PLAY_COUNT"), 12);
    if (c.rootGone) {
      // 1400 + 3 gives 1403 keys, or 403 after 1000 deletions. More than 403 would mean that rows
      // on freed pages were taken for live ones.
      EXPECT_EQ(Prefs::keyCount(), kRows + 3 - c.deleted)
          << "every leaf is whole: every row is kept, and no deleted one comes back";
      EXPECT_EQ(Prefs::HasKey("K" + std::to_string(kRows - 1)), c.deleted == 0);
    } else {
      EXPECT_GT(Prefs::keyCount(), kRows / 3) << "the rows of the half that is left";
    }
    EXPECT_EQ(Prefs::GetString("K0"), std::string(40, 'v'));
    Prefs::Close();
    EXPECT_EQ(Prefs::OpenFile(path), PrefsOpen::Ok) << "the rows are in the fresh file";
    EXPECT_EQ(Prefs::GetInt("INT_COINS"), 4070);
    Prefs::Close();
    Prefs::OpenMemory();
  }
}

TEST_F(StoreFaults, AnOutsideLockHoldsNoSaveLongerThanAFrame) {
  struct Case {
    const char* name;
    const char* sql;
  };
  const Case cases[] = {
      {"a writer in the middle of its transaction",
       "BEGIN IMMEDIATE; UPDATE prefs SET value = value WHERE key = 'K0';"},
      {"an exclusive transaction, nothing written yet", "BEGIN EXCLUSIVE;"},
  };
  WriteSave(10);
  int coins = 4070;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The other program takes its lock only after the store has opened; taken earlier, the lock
    // would be met by the open and not by the save under test.
    Holder other(path, c.sql);
    ASSERT_EQ(Prefs::OpenFile(path), PrefsOpen::Ok);
    ASSERT_TRUE(other.Take()) << "the other program holds the file";

    // The value is new each round, 4071 and then 4072, so the final read can tell whether the last
    // round's change landed.
    Prefs::SetInt("INT_COINS", ++coins);
    const auto start = std::chrono::steady_clock::now();
    const bool saved = Prefs::Save();
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(saved);
    // 1/60 s is about 16.7 ms. A save that sat waiting for the lock would overrun it, so it has to
    // give up quickly and leave the change pending.
    EXPECT_LT(took, 1.0 / 60) << "the save took " << took * 1000 << " ms of a frame";
    EXPECT_TRUE(Prefs::health().pending) << "the change is kept";
    EXPECT_NE(Prefs::health().lastError.find("locked"), std::string::npos)
        << Prefs::health().lastError;

    other.Release();
    EXPECT_TRUE(Prefs::Save()) << "the change lands once the lock is gone";
    EXPECT_FALSE(Prefs::health().pending);
    Prefs::Close();
    Prefs::OpenMemory();
  }
  EXPECT_EQ(Prefs::OpenFile(path), PrefsOpen::Ok);
  EXPECT_EQ(Prefs::GetInt("INT_COINS"), coins);
}

// Another process writes to the save while this run has it open. A key it did not touch still
// saves; the first save that would overwrite its value fails, and from then on this run writes
// nothing.
TEST_F(StoreFaults, ASaveNeverTakesBackWhatAnotherProcessWrote) {
  struct Case {
    const char* name;
    const char* theirs;             // what the other process writes
    std::function<void()> thisRun;  // what this run then saves
    const char* key;                // the key whose value must stay theirs
    int kept;
  };
  const Case cases[] = {
      {"a balance raised elsewhere", "UPDATE prefs SET value = 4892 WHERE key = 'INT_COINS';",
       [] { Prefs::SetInt("INT_COINS", 4080); }, "INT_COINS", 4892},
      {"a balance raised elsewhere, then a reset here",
       "UPDATE prefs SET value = 4892 WHERE key = 'INT_COINS';", [] { Prefs::DeleteAll(); },
       "INT_COINS", 4892},
      {"a key made elsewhere", "INSERT INTO prefs VALUES ('INT_DIAMOND', 0, 30);",
       [] { Prefs::SetInt("INT_DIAMOND", 5); }, "INT_DIAMOND", 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    WriteSave(10);
    ASSERT_EQ(Prefs::OpenFile(path), PrefsOpen::Ok);
    Prefs::SetInt("INT_PLAY_COUNT", 13);
    ASSERT_TRUE(Prefs::Save());
    sqlite3* other = Raw();
    Exec(other, c.theirs);
    sqlite3_close(other);

    // A key nobody else touched is saved as ever.
    Prefs::SetInt("INT_PLAY_COUNT", 14);
    // The other process changed a different key, so 14 goes through, and 14 is what must be on
    // file at the end.
    EXPECT_TRUE(Prefs::Save());
    // Takes any notice already waiting, so that the one checked below belongs to the failed save.
    Prefs::TakeNotice();
    c.thisRun();
    EXPECT_FALSE(Prefs::Save());
    EXPECT_NE(Prefs::health().lastError.find(c.key), std::string::npos)
        << Prefs::health().lastError;
    EXPECT_FALSE(Prefs::health().notSaving.empty());
    EXPECT_FALSE(Prefs::TakeNotice().empty()) << "the player is told";
    EXPECT_TRUE(LogSays(c.key));
    Prefs::SetInt("INT_PLAY_COUNT", 15);
    EXPECT_FALSE(Prefs::Save()) << "nor is anything written later in the run";
    Prefs::Close();
    EXPECT_EQ(Prefs::OpenFile(path), PrefsOpen::Ok);
    // Read through a fresh open, after this run's own values are gone. In the reset case the 14
    // below also shows that DeleteAll removed nothing from the file.
    EXPECT_EQ(Prefs::GetInt(c.key), c.kept);
    EXPECT_EQ(Prefs::GetInt("INT_PLAY_COUNT"), 14);
    Prefs::Close();
    Prefs::OpenMemory();
  }
}

// The view offers the columns key, type and value, so a plain query on it would succeed and yield
// 99 coins. The store has to check what kind of object bears the name, and not just whether it can
// be read.
TEST_F(StoreFaults, APrefsThatIsNotATableIsLeftAloneWithAMessage) {
  const struct {
    const char* name;
    const char* schema;
    const char* says;
  } cases[] = {
      {"a view",
       "CREATE TABLE theirs (k, t, v); INSERT INTO theirs VALUES ('INT_COINS', 0, 99); "
       "CREATE VIEW prefs AS SELECT k AS key, t AS type, v AS value FROM theirs;",
       "view named prefs"},
      {"an index", "CREATE TABLE theirs (k); CREATE INDEX prefs ON theirs (k);",
       "index named prefs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    sqlite3* db = Raw();
    Exec(db, c.schema);
    // Closed before the bytes are recorded, so a later difference cannot be this connection's
    // doing.
    sqlite3_close(db);
    const std::string before = Slurp(path);
    lines.clear();
    EXPECT_EQ(Prefs::OpenFile(path), PrefsOpen::Untouched) << Prefs::openMessage();
    EXPECT_NE(Prefs::openMessage().find(c.says), std::string::npos) << Prefs::openMessage();
    EXPECT_TRUE(LogSays(c.says));
    Prefs::SetInt("INT_COINS", 1);
    EXPECT_FALSE(Prefs::Save());
    Prefs::Close();
    Prefs::OpenMemory();
    EXPECT_TRUE(Slurp(path) == before) << "the other program's file is not changed";
    EXPECT_TRUE(Aside().empty()) << "nor moved";
  }
}

}  // namespace

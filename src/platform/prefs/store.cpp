// The preference store: values in memory, written to an SQLite file.
//
// Sections, in order:
//   1. State            the values, what changed, what the file held when last read
//   2. SQLite steps     connections, statements, what an error means for the file
//   3. The folder       which files may be written, the resolved path, syncing
//   4. Fresh files      setting a damaged file aside, writing rows into a new one
//   5. Endings          each way an open can end: read-only, refused, untouched,
//                       degraded, started afresh, salvaged
//   6. Interrupted salvage  finishing what a killed salvage left
//   7. Opening          the steps of one attempt, and OpenFile around them
//   8. Values           get, set, delete, batches
//   9. Saving           the write, and the check against other writers
#include "platform/prefs/store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <variant>
#include <vector>

#include "platform/log/log.h"
#include "platform/prefs/own_file.h"
#include "platform/prefs/store_faults.h"
#include "platform/prefs/store_rows.h"

namespace platform {

namespace {
namespace fs = std::filesystem;
using prefs_rows::Row;
using prefs_rows::Unreadable;
using prefs_rows::Value;

// ---------------------------------------------------------------------------
// 1. State
// ---------------------------------------------------------------------------

struct State {
  std::map<std::string, Value> values;
  std::set<std::string> dirty;
  std::set<std::string> deleted;
  bool deleteAll = false;
  // What the file held for each key when this run last read or wrote it: a
  // save that finds something else there leaves it (another process wrote it).
  std::map<std::string, Value> onDisk;
  sqlite3* db = nullptr;
  std::string path;
  std::string openMessage;
  // The load stopped early: what was not read must not be overwritten by
  // values the game made up in its place, so this run writes nothing.
  bool loadIncomplete = false;
  // While above 0, Save only sets saveWanted; the EndBatch that brings it back to 0 does the
  // writing.
  int batchDepth = 0;
  bool saveWanted = false;
  PrefsHealth health;
  std::string notice;
  // Set by the first failed save that is announced and cleared by the next good one, so a row of
  // failures gives the player one message.
  bool failureNoticed = false;
};
State& S() {
  static State s;
  return s;
}
// Read when a connection is opened, so a new value does not reach one that is already open. It
// lives outside State and therefore survives the reset at each open.
int& BusyWaitMs() {
  static int ms = 3000;
  return ms;
}

// There is one slot: a newer text replaces one the game has not taken yet.
void Notice(State& s, const std::string& text) {
  s.notice = text;
}

// Nothing more is written this run; `why` is the player's short reason.
void StopSaving(State& s, const std::string& why) {
  if (s.health.notSaving.empty()) s.health.notSaving = why;
}

// The rows read, into memory; `inFile` when the file holds them as read.
void Adopt(State& s, const std::vector<Row>& rows, bool inFile = true) {
  for (const Row& r : rows) {
    s.values[r.key] = r.value;
    if (inFile) s.onDisk[r.key] = r.value;
  }
}

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "value);";

// ---------------------------------------------------------------------------
// 2. SQLite steps
// ---------------------------------------------------------------------------

// What an SQLite error means for the player's file.
enum class Trouble { None, NotADatabase, Damaged, Busy, ReadOnly, Io };
// Connections report extended codes, whose low byte is the primary code. SQLITE_BUSY_SNAPSHOT, for
// example, is 517, and 517 & 0xff is 5, SQLITE_BUSY.
Trouble Classify(int rc) {
  switch (rc & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
      return Trouble::None;
    case SQLITE_NOTADB:
      return Trouble::NotADatabase;
    case SQLITE_CORRUPT:
      return Trouble::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Trouble::Busy;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return Trouble::ReadOnly;
    default:  // I/O errors, a full disk, no memory, cannot open: not the file's fault
      return Trouble::Io;
  }
}

// Only SQLITE_OK counts as ok here. SQLITE_DONE would read as a failure, so code that steps a
// statement must not store it in rc.
struct Step {
  int rc = SQLITE_OK;
  std::string error;
  bool ok() const { return rc == SQLITE_OK; }
};
// SQLite allocates the message, so it is copied before being freed; freeing a null one does
// nothing.
Step Exec(sqlite3* db, const char* sql) {
  char* msg = nullptr;
  Step s;
  s.rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
  if (s.rc != SQLITE_OK) s.error = msg ? msg : sqlite3_errstr(s.rc);
  sqlite3_free(msg);
  return s;
}

// Every connection refuses a link at the end of its path (the folder's own
// path is resolved first, so only a link inside the folder is refused).
sqlite3* OpenDb(const std::string& path, int flags, int waitMs, Step* step) {
  sqlite3* db = nullptr;
  step->rc =
      sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_NOFOLLOW, prefs_faults::VfsName());
  if (step->rc != SQLITE_OK) {
    step->error = db ? sqlite3_errmsg(db) : sqlite3_errstr(step->rc);
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, waitMs);
  return db;
}

// The integrity check's verdict: empty when sound.
Step CheckIntegrity(sqlite3* db, std::string* problems) {
  // Bad news comes in two ways and callers must look at both: rc says the check itself could not
  // finish, while problems collects what it found, at most 8 messages, joined with "; ".
  sqlite3_stmt* st = nullptr;
  Step s;
  s.rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(8);", -1, &st, nullptr);
  if (s.rc != SQLITE_OK) {
    s.error = sqlite3_errmsg(db);
    return s;
  }
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    const std::string line = t ? t : "";
    if (line == "ok") continue;
    if (!problems->empty()) *problems += "; ";
    *problems += line;
  }
  if (rc != SQLITE_DONE) {
    s.rc = rc;
    s.error = sqlite3_errmsg(db);
  }
  sqlite3_finalize(st);
  return s;
}

// What the schema calls prefs: "table", "view", "index", "trigger", or ""
// when nothing is (names are the same in any case to SQLite).
Step PrefsObject(sqlite3* db, std::string* kind) {
  sqlite3_stmt* st = nullptr;
  Step s;
  s.rc = sqlite3_prepare_v2(
      db,
      "SELECT type FROM sqlite_master WHERE name = 'prefs' COLLATE NOCASE ORDER BY type = 'table';",
      -1, &st, nullptr);
  if (s.rc == SQLITE_OK) {
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      *kind = t ? t : "?";
    }
    if (rc != SQLITE_DONE) s.rc = rc;
  }
  if (s.rc != SQLITE_OK) s.error = sqlite3_errmsg(db);
  sqlite3_finalize(st);
  return s;
}

// ---------------------------------------------------------------------------
// 3. The folder
// ---------------------------------------------------------------------------

constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};
// A salvage's rows while they are written, and once written and synced.
constexpr const char* kScratch = ".salvage-new";
constexpr const char* kSalvaged = ".salvage";

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// The folder resolved (a data folder may well live behind a link), the file
// name kept: SQLite then refuses a link only where the save file itself is.
std::string Resolved(const std::string& path) {
  const fs::path p(path);
  std::error_code ec;
  const fs::path parent = p.parent_path().empty() ? fs::path(".") : p.parent_path();
  fs::create_directories(parent, ec);
  const fs::path real = fs::canonical(parent, ec);
  if (ec) return path;
  return (real / p.filename()).string();
}

bool Writable(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  const std::string dir = parent.empty() ? "." : parent.string();
  if (::access(dir.c_str(), W_OK) != 0) return false;
  if (Exists(path) && ::access(path.c_str(), W_OK) != 0) return false;
  return true;
}

// A rename is on disk once its folder is synced.
void SyncFolder(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  const int fd = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool Rename(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  return !ec;
}

// Each file the store reads or writes in the folder, and what stands there.
struct FolderFiles {
  std::string unsafe;     // a file that is not the game's: the save is left alone
  std::string otherUser;  // another user's file: read, not written
};
FolderFiles CheckFiles(const std::string& path) {
  FolderFiles out;
  std::vector<std::string> names = {path};
  for (const char* suffix : kCompanions) names.push_back(path + suffix);
  for (const char* suffix : {kScratch, kSalvaged}) {
    names.push_back(path + suffix);
    for (const char* companion : kCompanions) names.push_back(path + suffix + companion);
  }
  for (const std::string& name : names) {
    const own_file::Verdict v = own_file::Check(name);
    if (v.why.empty()) continue;
    const std::string text = fs::path(name).filename().string() + " is " + v.why;
    if (!v.otherUser && out.unsafe.empty()) out.unsafe = text;
    if (v.otherUser && out.otherUser.empty()) out.otherUser = text;
  }
  return out;
}

// The file's bytes, for the page scan of a salvage (the save is small; a
// huge file is read as far as a save could reach).
std::string ReadBytes(const std::string& path) {
  constexpr std::size_t kMax = 64u << 20;
  std::string bytes;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return bytes;
  char buf[1 << 16];
  ssize_t n;
  while (bytes.size() < kMax && (n = ::read(fd, buf, sizeof buf)) > 0)
    bytes.append(buf, static_cast<std::size_t>(n));
  ::close(fd);
  return bytes;
}

// ---------------------------------------------------------------------------
// 4. Fresh files
// ---------------------------------------------------------------------------

std::string Stamp() {
  return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count());
}

// Sets the file at path aside as path.corrupt-<time>, its companions first:
// a -wal left behind would be applied to whatever file takes the name next.
// Renames never follow a link. False when something could not be moved;
// *aside is the new name ("" when there was nothing to move).
bool MoveAside(const std::string& path, std::string* aside, bool salvaging) {
  std::string to = path + ".corrupt-" + Stamp();
  for (int n = 1; Exists(to); ++n) to = path + ".corrupt-" + Stamp() + "-" + std::to_string(n);
  aside->clear();
  for (const char* suffix : kCompanions)
    if (Exists(path + suffix) && !Rename(path + suffix, to + suffix)) return false;
  if (salvaging) prefs_faults::NoteSalvageStep(3);
  if (Exists(path)) {
    if (!Rename(path, to)) return false;
    *aside = to;
  }
  SyncFolder(path);
  if (salvaging) prefs_faults::NoteSalvageStep(4);
  return true;
}

void RemoveWithCompanions(const std::string& path) {
  std::error_code ec;
  fs::remove(path, ec);
  for (const char* suffix : kCompanions) fs::remove(path + suffix, ec);
}

// Prepares a connection for use: WAL, the table. Read-only connections only
// need the table to be there.
Step Prepare(sqlite3* db, bool readOnly) {
  if (readOnly) return {};
  Step s = Exec(db, "PRAGMA journal_mode=WAL;");
  if (!s.ok()) return s;
  // The result is ignored on purpose of use: the store works at either setting, while a failed WAL
  // switch or table creation is returned to the caller.
  Exec(db, "PRAGMA synchronous=NORMAL;");
  return Exec(db, kCreateTable);
}

// Writes rows into a new file at path (replacing any) as one transaction,
// synced and whole when this returns: no -wal beside it to lose in a rename.
Step WriteFresh(const std::string& path, const std::vector<Row>& rows) {
  RemoveWithCompanions(path);
  Step s;
  sqlite3* db = OpenDb(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, BusyWaitMs(), &s);
  if (!db) return s;
  s = Exec(db, "PRAGMA journal_mode=DELETE;");
  if (s.ok()) s = Exec(db, "PRAGMA synchronous=FULL;");
  if (s.ok()) s = Exec(db, kCreateTable);
  if (s.ok()) s = Exec(db, "BEGIN IMMEDIATE;");
  if (s.ok()) {
    s.rc = prefs_rows::Insert(db, rows);
    if (s.rc != SQLITE_OK) s.error = sqlite3_errmsg(db);
  }
  if (s.ok()) s = Exec(db, "COMMIT;");
  if (!s.ok()) Exec(db, "ROLLBACK;");
  if (sqlite3_close(db) != SQLITE_OK && s.ok()) s.rc = SQLITE_IOERR;
  if (!s.ok()) RemoveWithCompanions(path);
  return s;
}

// In a URI '?' starts the parameters, '#' a fragment and '%' an escape, so these are escaped:
// "/a#b" becomes "file:/a%23b?immutable=1". With immutable set, SQLite takes no locks and does not
// look at the WAL.
std::string ImmutableUri(const std::string& path) {
  std::string uri = "file:";
  for (char c : path) {
    if (c == '?' || c == '#' || c == '%') {
      static const char* hex = "0123456789ABCDEF";
      uri += '%';
      uri += hex[(static_cast<unsigned char>(c) >> 4) & 15];
      uri += hex[static_cast<unsigned char>(c) & 15];
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

// ---------------------------------------------------------------------------
// 5. Endings
// ---------------------------------------------------------------------------

Step ReadOnlyLoad(State& s, const std::string& target, int flags, std::vector<Row>* rows) {
  Step step;
  s.db = OpenDb(target, flags, BusyWaitMs(), &step);
  if (!s.db) return step;
  std::string kind;
  step = PrefsObject(s.db, &kind);
  if (step.ok() && !kind.empty() && kind != "table") {
    step.rc = SQLITE_ERROR;
    step.error = "prefs is a " + kind + ", not a table";
  } else if (step.ok()) {
    step.rc = prefs_rows::ReadAll(s.db, rows);
    // A file without the table yet reads as empty.
    if ((step.rc & 0xff) == SQLITE_ERROR && kind.empty()) step.rc = SQLITE_OK;
    if (step.rc != SQLITE_OK) step.error = sqlite3_errmsg(s.db);
  }
  if (!step.ok()) {
    sqlite3_close(s.db);
    s.db = nullptr;
    rows->clear();
  }
  return step;
}

// `makeNoFiles`: the folder may be writable (to root), but the save is
// another user's: no -wal or -shm of ours is left beside it.
PrefsOpen OpenReadOnly(State& s, const std::string& why,
                       const std::string& banner = "read-only data folder",
                       bool makeNoFiles = false) {
  std::vector<Row> rows;
  Step step;
  if (!makeNoFiles || (Exists(s.path + "-wal") && Exists(s.path + "-shm")))
    step = ReadOnlyLoad(s, s.path, SQLITE_OPEN_READONLY, &rows);
  else
    step.rc = SQLITE_CANTOPEN;  // read as it lies, below
  if (!step.ok()) {
    // A WAL file closed cleanly has no -shm, and none can be made in a
    // read-only folder: nobody can be writing it, so read it as it lies.
    std::error_code ec;
    const bool walLeft = fs::exists(s.path + "-wal", ec) && fs::file_size(s.path + "-wal", ec) > 0;
    step = ReadOnlyLoad(s, ImmutableUri(s.path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, &rows);
    if (step.ok() && walLeft) step.error = "the changes of a run that was killed could not be read";
  }
  Adopt(s, rows);
  s.health.readOnly = true;
  StopSaving(s, banner);
  if (!step.ok()) s.loadIncomplete = true;
  s.openMessage =
      "The data folder cannot be written (" + why + "): progress is read from " + s.path +
      " but nothing will be saved" +
      (step.error.empty() ? "" : " (and part of it could not be read: " + step.error + ")");
  LogWarning(s.openMessage);
  Notice(s, "Read-only data folder: progress will not be saved");
  return PrefsOpen::ReadOnly;
}

// Lets go of the file and of what was read from it, and saves nothing more.
void LetGoUnsaved(State& s, const std::string& why) {
  if (s.db) sqlite3_close(s.db);
  s.db = nullptr;
  s.values.clear();
  s.onDisk.clear();
  s.health.readOnly = true;
  s.loadIncomplete = true;
  StopSaving(s, why);
}

PrefsOpen Refuse(State& s, const std::string& error) {
  LetGoUnsaved(s, "the save file is locked by another program");
  s.openMessage = "The save file " + s.path + " is locked by another program (" + error +
                  "); close it and start the game again";
  LogError(s.openMessage);
  return PrefsOpen::Refused;
}

// Something that is not the game's stands where the save belongs: neither
// read (a link leads out of the folder) nor written.
PrefsOpen LeaveUntouched(State& s, const std::string& what, const std::string& banner) {
  LetGoUnsaved(s, banner);
  s.openMessage = "In the data folder " + fs::path(s.path).parent_path().string() + ", " + what +
                  ": it is left untouched; playing on defaults and nothing will be saved "
                  "(move it away to play on your save)";
  LogError(s.openMessage);
  Notice(s, "Your save is not opened (" + banner + "): progress will not be saved");
  return PrefsOpen::Untouched;
}

PrefsOpen Degrade(State& s, const std::string& error, bool complete) {
  s.loadIncomplete = !complete;
  s.health.lastError = error;
  if (complete) {
    s.openMessage = "The save file " + s.path + " cannot be written now (" + error +
                    "); playing on, saves will be tried again";
    Notice(s, "Progress cannot be saved right now: " + error);
  } else {
    StopSaving(s, "the save could not be read whole");
    s.openMessage = "The save file " + s.path + " could not be read (" + error +
                    "); it is left as it is and this run saves nothing";
    Notice(s, "Your progress could not be read: this run will not be saved");
  }
  LogError(s.openMessage);
  return PrefsOpen::Degraded;
}

PrefsOpen StartFresh(State& s, const std::string& why) {
  if (s.db) sqlite3_close(s.db);
  s.db = nullptr;
  s.values.clear();
  s.onDisk.clear();
  std::string aside;
  if (!MoveAside(s.path, &aside, false) || aside.empty()) {
    s.loadIncomplete = true;
    StopSaving(s, "the save file is unusable");
    s.openMessage = "Preferences store " + s.path + " is unusable (" + why +
                    ") and cannot be moved aside; playing with defaults, nothing will be saved";
    LogError(s.openMessage);
    return PrefsOpen::Degraded;
  }
  s.openMessage = "Preferences store " + s.path + " was not a database (" + why +
                  "); moved it to " + aside + " and started with defaults";
  LogError(s.openMessage);
  Step step;
  s.db = OpenDb(s.path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, BusyWaitMs(), &step);
  if (s.db) step = Prepare(s.db, false);
  if (!step.ok()) {
    LogError("Preferences store " + s.path + " cannot be created (" + step.error +
             "); saves will be tried again");
    s.health.lastError = step.error;
  }
  return PrefsOpen::MovedAside;
}

std::string LostText(const prefs_rows::Salvaged& salvaged) {
  std::string lost = std::to_string(salvaged.lostKeys.size()) + " known setting(s) lost";
  for (size_t i = 0; i < salvaged.lostKeys.size() && i < 20; ++i)
    lost += (i ? ", " : ": ") + salvaged.lostKeys[i];
  if (salvaged.unreadableRanges > 0)
    lost +=
        "; " + std::to_string(salvaged.unreadableRanges) + " damaged stretch(es) of rows skipped";
  if (salvaged.fromPages > 0)
    lost += "; " + std::to_string(salvaged.fromPages) +
            " setting(s) read from pages the table no longer reaches";
  return lost;
}

// Copies what can still be read of a damaged file into a fresh one. Every
// step leaves the rows somewhere a start finds them: first in a scratch file
// (the damaged one untouched), then as path.salvage, whole and synced (a
// start that finds it finishes the job), and last in the file's place.
PrefsOpen Salvage(State& s, const std::string& problems) {
  const prefs_rows::Salvaged salvaged = prefs_rows::SalvageAll(s.db, ReadBytes(s.path));
  sqlite3_close(s.db);
  s.db = nullptr;
  Adopt(s, salvaged.rows, false);
  const std::string lost = LostText(salvaged);
  const std::string scratch = s.path + kScratch;
  const std::string fresh = s.path + kSalvaged;
  Step written = WriteFresh(scratch, salvaged.rows);
  if (written.ok()) prefs_faults::NoteSalvageStep(1);
  if (written.ok() && !Rename(scratch, fresh)) written = {SQLITE_IOERR, std::strerror(errno)};
  if (!written.ok()) {
    // Nowhere to put the rescue: play on it, and leave the damaged file untouched.
    RemoveWithCompanions(scratch);
    s.loadIncomplete = true;
    StopSaving(s, "the save is damaged and cannot be repaired now");
    s.openMessage = "The save file " + s.path + " is damaged (" + problems + "); " +
                    std::to_string(salvaged.rows.size()) +
                    " setting(s) read, but no fresh file can be written (" + written.error +
                    "): nothing will be saved this run; " + lost;
    LogError(s.openMessage);
    Notice(s, "Your save is damaged and cannot be repaired now: this run will not be saved");
    return PrefsOpen::Degraded;
  }
  SyncFolder(s.path);
  prefs_faults::NoteSalvageStep(2);
  std::string aside;
  if (!MoveAside(s.path, &aside, true) || !Rename(fresh, s.path)) {
    s.loadIncomplete = true;
    StopSaving(s, "the save is damaged and cannot be repaired now");
    s.openMessage = "The save file " + s.path + " is damaged (" + problems +
                    ") and cannot be replaced; its readable rows are kept in " + fresh +
                    ", which the next start puts in its place; nothing will be saved this run";
    LogError(s.openMessage);
    return PrefsOpen::Degraded;
  }
  SyncFolder(s.path);
  prefs_faults::NoteSalvageStep(5);
  s.openMessage = "The save file " + s.path + " was damaged (" + problems + "): kept " +
                  std::to_string(salvaged.rows.size()) + " setting(s) in a fresh file, the " +
                  "damaged one is at " + aside + "; " + lost;
  LogError(s.openMessage);
  for (const Row& r : salvaged.rows)
    if (!std::holds_alternative<Unreadable>(r.value)) s.onDisk[r.key] = r.value;
  Step step;
  s.db = OpenDb(s.path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, BusyWaitMs(), &step);
  if (s.db) step = Prepare(s.db, false);
  if (!step.ok()) s.health.lastError = step.error;
  return PrefsOpen::Salvaged;
}

// ---------------------------------------------------------------------------
// 6. Interrupted salvage
// ---------------------------------------------------------------------------

// A salvage killed between its steps: a scratch file is unfinished (the
// damaged file is still in place and is salvaged again); path.salvage is
// whole, so it takes the file's place, the damaged file (if still there)
// going aside. Returns what was done, for the log ("" when nothing was).
std::string FinishSalvage(const std::string& path) {
  if (Exists(path + kScratch)) RemoveWithCompanions(path + kScratch);
  const std::string fresh = path + kSalvaged;
  if (!Exists(fresh)) return "";
  std::string aside;
  if (!MoveAside(path, &aside, false) || !Rename(fresh, path))
    return "A repair of the save file " + path + " was cut short and cannot be finished (" +
           std::strerror(errno) + "); its rows are kept in " + fresh;
  SyncFolder(path);
  return "A repair of the save file " + path +
         " was cut short; finished it: the rows it had read from the damaged file are in "
         "place again" +
         (aside.empty() ? "" : ", and the damaged file is at " + aside);
}

// ---------------------------------------------------------------------------
// 7. Opening
// ---------------------------------------------------------------------------

// The shared-memory index beside a WAL file could not be made or grown.
bool ShmTrouble(int rc) {
  // Compares whole extended codes, unlike Classify, which would see only a general I/O error in
  // these.
  return rc == SQLITE_IOERR_SHMSIZE || rc == SQLITE_IOERR_SHMMAP || rc == SQLITE_IOERR_SHMOPEN ||
         rc == SQLITE_IOERR_SHMLOCK;
}

// One attempt at opening; each step either ends the open (with the value to
// return) or lets the next one run.
class Attempt {
 public:
  Attempt(State& s, bool exclusive, bool* retry) : s_(s), exclusive_(exclusive), retry_(retry) {}

  PrefsOpen Run() {
    if (auto r = Connect()) return *r;
    if (auto r = CheckTableKind()) return *r;
    if (auto r = PrepareTable()) return *r;
    if (auto r = CheckWhole()) return *r;
    return LoadRows();
  }

 private:
  using Ending = std::optional<PrefsOpen>;

  // No room for the WAL's shared-memory index: the caller tries once more
  // with the index in memory.
  bool Again(int rc) {
    if (exclusive_ || !ShmTrouble(rc)) return false;
    *retry_ = true;
    return true;
  }

  // What a failed step means, where it settles the open.
  Ending Troubled(const Step& st) {
    switch (Classify(st.rc)) {
      case Trouble::NotADatabase:
        return StartFresh(s_, st.error);
      case Trouble::Busy:
        return Refuse(s_, st.error);
      case Trouble::ReadOnly:
        sqlite3_close(s_.db);
        s_.db = nullptr;
        return OpenReadOnly(s_, st.error);
      case Trouble::None:
      case Trouble::Damaged:
      case Trouble::Io:
        return std::nullopt;  // for the step itself to handle
    }
    return std::nullopt;
  }

  // Rows read despite an I/O error: kept, and the open degraded.
  Ending DegradeAfter(const Step& st, bool noTableIsFine) {
    std::vector<Row> rows;
    const int rc = prefs_rows::ReadAll(s_.db, &rows);
    Adopt(s_, rows);
    if (Again(st.rc) || Again(rc)) return PrefsOpen::Degraded;
    const bool noTable = noTableIsFine && (rc & 0xff) == SQLITE_ERROR;
    return Degrade(s_, st.error, rc == SQLITE_OK || noTable);
  }

  Ending Connect() {
    Step step;
    s_.db = OpenDb(s_.path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, BusyWaitMs(), &step);
    if (!s_.db) {
      if (Classify(step.rc) == Trouble::Busy) return Refuse(s_, step.error);
      return Degrade(s_, step.error, !Exists(s_.path));
    }
    if (sqlite3_db_readonly(s_.db, "main") == 1) {
      sqlite3_close(s_.db);
      s_.db = nullptr;
      return OpenReadOnly(s_, "the file is read-only");
    }
    if (exclusive_) Exec(s_.db, "PRAGMA locking_mode=EXCLUSIVE;");
    return std::nullopt;
  }

  // A view (or an index, a trigger) named prefs: another program's file.
  // It is not read (a view can be made to run for ever) nor written.
  Ending CheckTableKind() {
    std::string kind;
    const Step step = PrefsObject(s_.db, &kind);
    if (auto r = Troubled(step)) return r;
    if (!step.ok() || kind.empty() || kind == "table") return std::nullopt;
    return LeaveUntouched(s_,
                          "the save file holds a " + kind + " named prefs, not this game's table",
                          "the save file is not this game's");
  }

  // A garbage file opens fine; the first statements are what fail on it.
  Ending PrepareTable() {
    const Step step = Prepare(s_.db, false);
    if (auto r = Troubled(step)) return r;
    // A full disk can refuse the switch to WAL or a new table; the rows can
    // usually still be read.
    if (Classify(step.rc) == Trouble::Io) return DegradeAfter(step, true);
    return std::nullopt;
  }

  Ending CheckWhole() {
    std::string problems;
    const Step checked = CheckIntegrity(s_.db, &problems);
    if (auto r = Troubled(checked)) return r;
    if (Classify(checked.rc) == Trouble::Damaged || !problems.empty())
      return Salvage(s_, problems.empty() ? checked.error : problems);
    if (Classify(checked.rc) == Trouble::Io) return DegradeAfter(checked, false);
    return std::nullopt;
  }

  PrefsOpen LoadRows() {
    std::vector<Row> rows;
    const int rc = prefs_rows::ReadAll(s_.db, &rows);
    if (Classify(rc) == Trouble::Damaged) return Salvage(s_, sqlite3_errmsg(s_.db));
    if (Classify(rc) == Trouble::Busy) return Refuse(s_, sqlite3_errmsg(s_.db));
    Adopt(s_, rows);
    if (Again(rc)) return PrefsOpen::Degraded;
    if (rc != SQLITE_OK) return Degrade(s_, sqlite3_errmsg(s_.db), false);
    return PrefsOpen::Ok;
  }

  State& s_;
  bool exclusive_;
  bool* retry_;
};

PrefsOpen OpenAttempt(std::string path, bool exclusive, bool* retry) {
  auto& s = S();
  if (s.db) sqlite3_close(s.db);
  s = State{};
  s.path = std::move(path);
  return Attempt(s, exclusive, retry).Run();
}

// What stands in the folder decides whether the file is opened at all.
std::optional<PrefsOpen> CheckFolder(State& s) {
  const FolderFiles files = CheckFiles(s.path);
  if (!files.unsafe.empty()) {
    const std::string& why = files.unsafe;
    const char* banner =
        why.find("symbolic link") != std::string::npos ? "a link is in the save folder"
        : why.find("hard link") != std::string::npos   ? "the save file has a second name"
                                                       : "the save file is not a plain file";
    return LeaveUntouched(s, why, banner);
  }
  if (!files.otherUser.empty())
    return OpenReadOnly(s, files.otherUser, "the save is another user's", true);
  if (!Writable(s.path)) return OpenReadOnly(s, "no write permission");
  return std::nullopt;
}
}  // namespace

PrefsOpen Prefs::OpenFile(const std::string& given) {
  Close();
  auto& s = S();
  s = State{};
  s.path = Resolved(given);
  if (auto r = CheckFolder(s)) return *r;
  const std::string finished = FinishSalvage(s.path);
  bool retry = false;
  PrefsOpen opened = OpenAttempt(s.path, false, &retry);
  if (retry) {
    // No room for the shared-memory index of the WAL file (a full disk): this
    // run has the folder to itself, so the index can live in memory instead.
    opened = OpenAttempt(s.path, true, &retry);
  }
  if (!finished.empty()) {
    LogError(finished);
    S().openMessage = finished + (S().openMessage.empty() ? "" : "; " + S().openMessage);
    if (opened == PrefsOpen::Ok) opened = PrefsOpen::Salvaged;
  }
  // From here on the store is used from the frame loop.
  if (S().db) sqlite3_busy_timeout(S().db, kSaveWaitMs);
  return opened;
}

// The fresh State has an empty path, which is how Save knows a memory store.
void Prefs::OpenMemory() {
  Close();
  S() = State{};
}

void Prefs::Close() {
  auto& s = S();
  if (s.db) {
    s.batchDepth = 0;
    // The last save may wait for a lock: no frame is waiting on it.
    sqlite3_busy_timeout(s.db, BusyWaitMs());
    Save();
    sqlite3_close(s.db);
    s.db = nullptr;
  }
}

const std::string& Prefs::path() {
  return S().path;
}
const std::string& Prefs::openMessage() {
  return S().openMessage;
}

// ---------------------------------------------------------------------------
// 8. Values
// ---------------------------------------------------------------------------

namespace {
// Unreadable entries stay in the map but count as absent. Save writes only dirty keys, so their
// rows remain in the file until the game sets or deletes them.
bool Readable(const Value& v) {
  return !std::holds_alternative<Unreadable>(v);
}
}  // namespace

bool Prefs::HasKey(const std::string& key) {
  auto& s = S();
  auto it = s.values.find(key);
  return it != s.values.end() && Readable(it->second);
}

namespace {
// Marks the key even if the value is unchanged, and replaces an old value of another type.
void Put(const std::string& key, Value v) {
  auto& s = S();
  s.values[key] = std::move(v);
  s.dirty.insert(key);
  s.deleted.erase(key);
  s.health.pending = true;
}
// The stored type must match exactly; nothing is converted. After SetInt("volume", 3),
// GetFloat("volume", 0.5f) gives 0.5.
template <class T>
T Get(const std::string& key, const T& fallback) {
  auto& s = S();
  auto it = s.values.find(key);
  if (it == s.values.end()) return fallback;
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  if (auto* bad = std::get_if<Unreadable>(&it->second); bad && !bad->logged) {
    // The mark sits in the entry itself, so each unreadable value is logged once however often it
    // is read.
    bad->logged = true;
    LogWarning("Stored " + key + " " + bad->why + "; reading it as the default");
  }
  return fallback;
}
}  // namespace

void Prefs::SetInt(const std::string& key, int value) {
  Put(key, value);
}
void Prefs::SetFloat(const std::string& key, float value) {
  Put(key, value);
}
void Prefs::SetString(const std::string& key, const std::string& value) {
  Put(key, value);
}
int Prefs::GetInt(const std::string& key, int d) {
  return Get<int>(key, d);
}
float Prefs::GetFloat(const std::string& key, float d) {
  return Get<float>(key, d);
}
std::string Prefs::GetString(const std::string& key, const std::string& d) {
  return Get<std::string>(key, d);
}

// The key is noted even when the map does not hold it; deleting a row that is not there does no
// harm.
void Prefs::DeleteKey(const std::string& key) {
  auto& s = S();
  s.values.erase(key);
  s.dirty.erase(key);
  s.deleted.insert(key);
  s.health.pending = true;
}

// Earlier marks are dropped because deleteAll covers them. Keys set afterwards become dirty again
// and are inserted after the table is emptied, so DeleteAll, SetInt("a", 1) and Save leave just
// "a".
void Prefs::DeleteAll() {
  auto& s = S();
  s.values.clear();
  s.dirty.clear();
  s.deleted.clear();
  s.deleteAll = true;
  s.health.pending = true;
}

int Prefs::keyCount() {
  int n = 0;
  for (const auto& [k, v] : S().values) n += Readable(v);
  return n;
}

void Prefs::BeginBatch() {
  ++S().batchDepth;
}

// Batches nest: after two BeginBatch calls and a Save, the first EndBatch lowers the depth to 1
// and the second writes. An EndBatch without a batch does nothing. The result of the late save
// shows only in health().
void Prefs::EndBatch() {
  auto& s = S();
  if (s.batchDepth > 0 && --s.batchDepth == 0 && s.saveWanted) {
    s.saveWanted = false;
    Save();
  }
}

const PrefsHealth& Prefs::health() {
  return S().health;
}

// The swap empties the slot, so each notice is handed out once.
std::string Prefs::TakeNotice() {
  std::string out;
  out.swap(S().notice);
  return out;
}

void Prefs::SetBusyWaitMs(int ms) {
  BusyWaitMs() = ms;
}

// ---------------------------------------------------------------------------
// 9. Saving
// ---------------------------------------------------------------------------

namespace {
bool Same(const Value& a, const Value& b) {
  if (a.index() != b.index()) return false;
  if (auto* x = std::get_if<int>(&a)) return *x == std::get<int>(b);
  if (auto* x = std::get_if<float>(&a)) return *x == std::get<float>(b);
  if (auto* x = std::get_if<std::string>(&a)) return *x == std::get<std::string>(b);
  return std::get<Unreadable>(a).why == std::get<Unreadable>(b).why;
}

std::string Describe(const Value* v) {
  if (!v) return "nothing";
  if (auto* x = std::get_if<int>(v)) return std::to_string(*x);
  if (auto* x = std::get_if<float>(v)) return std::to_string(*x);
  if (auto* x = std::get_if<std::string>(v))
    return "\"" + (x->size() > 40 ? x->substr(0, 40) + "..." : *x) + "\"";
  return "an unreadable value";
}

// Inside the save's transaction: a key this save would write or delete whose
// row is no longer what this run last saw there. Another process (a second
// game, a tool) wrote it, and its value must not be overwritten: a balance
// raised there would go back. "" when every key is as this run left it.
std::string ChangedElsewhere(State& s, Step* step) {
  std::set<std::string> keys(s.dirty.begin(), s.dirty.end());
  keys.insert(s.deleted.begin(), s.deleted.end());
  if (s.deleteAll) {
    std::vector<Row> rows;
    step->rc = prefs_rows::ReadAll(s.db, &rows);
    for (const Row& r : rows) keys.insert(r.key);
    for (const auto& [key, v] : s.onDisk) keys.insert(key);
  }
  for (const std::string& key : keys) {
    if (!step->ok()) break;
    Value now;
    const bool there = prefs_rows::ReadOne(s.db, key, &now, &step->rc);
    if (!step->ok()) break;
    auto known = s.onDisk.find(key);
    const Value* before = known == s.onDisk.end() ? nullptr : &known->second;
    if (there == (before != nullptr) && (!there || Same(now, *before))) continue;
    return key + " was " + Describe(before) + " when this run last read or wrote it and is now " +
           Describe(there ? &now : nullptr);
  }
  if (!step->ok()) step->error = sqlite3_errmsg(s.db);
  return "";
}

// After the rows are written, still inside the transaction: what the file
// now holds for the keys this save wrote, as the next save will find it.
Step Written(State& s, std::map<std::string, Value>* onDisk) {
  Step step;
  if (s.deleteAll) onDisk->clear();
  for (const auto& key : s.deleted) onDisk->erase(key);
  for (const auto& key : s.dirty) {
    Value now;
    if (prefs_rows::ReadOne(s.db, key, &now, &step.rc))
      (*onDisk)[key] = std::move(now);
    else
      onDisk->erase(key);
    if (!step.ok()) {
      step.error = sqlite3_errmsg(s.db);
      break;
    }
  }
  return step;
}

// This run's changes, inside its transaction.
Step WriteChanges(State& s) {
  Step step;
  if (s.deleteAll) step = Exec(s.db, "DELETE FROM prefs;");
  if (!step.ok()) return step;
  std::vector<std::string> deleted(s.deleted.begin(), s.deleted.end());
  std::vector<Row> rows;
  for (const auto& key : s.dirty)
    if (auto it = s.values.find(key); it != s.values.end()) rows.push_back({key, it->second});
  step.rc = prefs_rows::Delete(s.db, deleted);
  if (step.rc == SQLITE_OK) step.rc = prefs_rows::Insert(s.db, rows);
  if (step.rc != SQLITE_OK) step.error = sqlite3_errmsg(s.db);
  return step;
}

// Another process wrote what this run would overwrite: its values stay, and
// this run, whose values were made from what it read before, writes nothing.
bool LeaveTheOtherWritersValues(State& s, const std::string& changed) {
  StopSaving(s, "another game changed the save");
  const std::string why = "another process changed the save file while this run played (" +
                          changed + "); its values are kept and this run saves nothing more";
  LogError("The save file " + s.path + ": " + why);
  s.failureNoticed = true;
  Notice(s, "Another game changed your save: this run's progress is no longer saved");
  ++s.health.writesFailed;
  s.health.lastError = why;
  return false;
}
}  // namespace

bool Prefs::Save() {
  auto& s = S();
  if (s.batchDepth > 0) {
    s.saveWanted = true;
    return true;
  }
  const bool anything = !s.dirty.empty() || !s.deleted.empty() || s.deleteAll;
  if (s.path.empty()) {  // a memory store
    s.dirty.clear();
    s.deleted.clear();
    s.deleteAll = false;
    s.health.pending = false;
    return true;
  }
  if (!anything) return true;
  auto fail = [&](const std::string& error) {
    ++s.health.writesFailed;
    s.health.lastError = error;
    if (!s.failureNoticed && !s.health.readOnly && !s.loadIncomplete) {
      s.failureNoticed = true;
      Notice(s, "Progress could not be saved: " + error);
    }
    LogError("Preferences could not be saved: " + error);
    return false;
  };
  // Every way of opening that writes nothing says why in notSaving.
  if (!s.health.notSaving.empty()) return fail("not saving: " + s.health.notSaving);
  if (s.health.readOnly || s.loadIncomplete) return fail("this run saves nothing");
  if (!s.db) {
    // The file could not be opened before; perhaps it can now.
    Step step;
    s.db = OpenDb(s.path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, kSaveWaitMs, &step);
    if (!s.db) return fail(step.error);
  }
  // Another program's lock is not waited out here, in a frame: the changes
  // stay pending and the next save (or the retry a few seconds on) takes them.
  Step step = Exec(s.db, "BEGIN IMMEDIATE;");
  if (!step.ok() && Classify(step.rc) == Trouble::Busy)
    return fail("the save file is locked by another program (" + step.error +
                "); it is tried again shortly");
  if (!step.ok()) return fail(step.error);
  // The table may be missing when the file was made on a full disk.
  step = Exec(s.db, kCreateTable);
  std::string changed;
  if (step.ok()) changed = ChangedElsewhere(s, &step);
  if (step.ok() && !changed.empty()) {
    Exec(s.db, "ROLLBACK;");
    return LeaveTheOtherWritersValues(s, changed);
  }
  if (step.ok()) step = WriteChanges(s);
  std::map<std::string, Value> onDisk = s.onDisk;
  if (step.ok()) step = Written(s, &onDisk);
  if (step.ok()) step = Exec(s.db, "COMMIT;");
  if (!step.ok()) {
    Exec(s.db, "ROLLBACK;");
    return fail(step.error);
  }
  s.onDisk = std::move(onDisk);
  s.dirty.clear();
  s.deleted.clear();
  s.deleteAll = false;
  s.health.pending = false;
  ++s.health.writesDone;
  prefs_faults::NoteCommit();
  if (s.failureNoticed) {
    s.failureNoticed = false;
    Notice(s, "Progress saved again");
    LogInfo("Preferences saved again after earlier failures");
  }
  return true;
}

}  // namespace platform

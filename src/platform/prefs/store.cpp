/*
 * Keeps the game's settings in a map in memory and mirrors them to one SQLite table. Opening a
 * file loads its rows into the map; getters and setters then touch only the map, and setters also
 * mark the keys they change. Save writes the marked keys in one transaction and drops the marks
 * only after the commit, so a failed save can be repeated. A file that cannot be opened or read
 * normally leads to a read-only, refused, degraded, fresh or salvaged start, and a file not read
 * whole is barred from writing. The calls share one static State without a lock, so they must not
 * overlap across threads.
 */
#include "platform/prefs/store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <variant>
#include <vector>

#include "platform/log/log.h"
#include "platform/prefs/store_faults.h"
#include "platform/prefs/store_rows.h"

namespace platform {

namespace {
namespace fs = std::filesystem;
using prefs_rows::Row;
using prefs_rows::Unreadable;
using prefs_rows::Value;

// A key is in dirty or in deleted, not both: Put and DeleteKey each take it out of the other set.
// An empty path means a memory store; a path with a null db means the file is not open, and Save
// may try to open it.
struct State {
  std::map<std::string, Value> values;
  std::set<std::string> dirty;
  std::set<std::string> deleted;
  bool deleteAll = false;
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

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "value);";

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

// The folder must be writable as well as the file, because SQLite creates its journal or WAL files
// beside the database. A file that does not exist yet passes if its folder does.
bool Writable(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  const std::string dir = parent.empty() ? "." : parent.string();
  if (::access(dir.c_str(), W_OK) != 0) return false;
  std::error_code ec;
  if (fs::exists(path, ec) && ::access(path.c_str(), W_OK) != 0) return false;
  return true;
}

// Returns an open connection that the caller must close, or null with the reason in step.
sqlite3* OpenDb(const std::string& path, int flags, Step* step) {
  sqlite3* db = nullptr;
  step->rc = sqlite3_open_v2(path.c_str(), &db, flags, prefs_faults::VfsName());
  if (step->rc != SQLITE_OK) {
    // A failed open usually still yields a handle. It holds the error text, so the text is copied
    // first, and the handle has to be closed all the same.
    step->error = db ? sqlite3_errmsg(db) : sqlite3_errstr(step->rc);
    sqlite3_close(db);
    return nullptr;
  }
  // Without extended codes ShmTrouble could not tell a failed shared-memory index from other I/O
  // errors.
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, BusyWaitMs());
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

std::string Stamp() {
  return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count());
}

// Returns the new path, or "" when the main file could not be moved and is still in place. The
// connection must be closed before this. The stamp counts whole seconds, so a second move within
// second 100 goes to ".corrupt-100-1" instead of replacing ".corrupt-100".
std::string MoveAside(const std::string& path) {
  std::string aside = path + ".corrupt-" + Stamp();
  std::error_code ec;
  for (int n = 1; fs::exists(aside, ec); ++n)
    aside = path + ".corrupt-" + Stamp() + "-" + std::to_string(n);
  fs::rename(path, aside, ec);
  if (ec) return "";
  // The side files go along under the matching new name: SQLite then finds them beside the old
  // database, and a stale WAL does not lie next to the new one. Failing to move them is not
  // counted as a failure.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::error_code ignored;
    if (fs::exists(path + suffix, ignored)) fs::rename(path + suffix, aside + suffix, ignored);
  }
  return aside;
}

// There is one slot: a newer text replaces one the game has not taken yet.
void Notice(State& s, const std::string& text) {
  s.notice = text;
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

// Writes rows into a fresh file at path (replacing any), as one transaction.
Step WriteFresh(const std::string& path, const std::vector<Row>& rows) {
  std::error_code ec;
  // Old side files are removed too, since a leftover WAL or journal would not belong to the new
  // database.
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(path + suffix, ec);
  Step s;
  sqlite3* db = OpenDb(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &s);
  if (!db) return s;
  s = Exec(db, "PRAGMA journal_mode=WAL;");
  if (s.ok()) s = Exec(db, kCreateTable);
  if (s.ok()) s = Exec(db, "BEGIN IMMEDIATE;");
  if (s.ok()) {
    s.rc = prefs_rows::Insert(db, rows);
    if (s.rc != SQLITE_OK) s.error = sqlite3_errmsg(db);
  }
  if (s.ok()) s = Exec(db, "COMMIT;");
  if (!s.ok()) Exec(db, "ROLLBACK;");
  // Salvage renames the main file alone, so the rows must have left the WAL by then. Closing the
  // last connection folds the WAL in, which is why a failed close counts as a failed write.
  if (sqlite3_close(db) != SQLITE_OK && s.ok()) s.rc = SQLITE_IOERR;
  if (!s.ok())
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path + suffix, ec);
  return s;
}

void Adopt(State& s, const std::vector<Row>& rows) {
  for (const Row& r : rows) s.values[r.key] = r.value;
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

// On success s.db stays open. On failure it is closed and nulled and the rows are emptied, so a
// second try starts clean and no half-read set is adopted.
Step ReadOnlyLoad(State& s, const std::string& target, int flags, std::vector<Row>* rows) {
  Step step;
  s.db = OpenDb(target, flags, &step);
  if (!s.db) return step;
  step.rc = prefs_rows::ReadAll(s.db, rows);
  // A file without the table yet reads as empty.
  if ((step.rc & 0xff) == SQLITE_ERROR &&
      sqlite3_errmsg(s.db) == std::string("no such table: prefs"))
    step.rc = SQLITE_OK;
  if (step.rc != SQLITE_OK) {
    step.error = sqlite3_errmsg(s.db);
    sqlite3_close(s.db);
    s.db = nullptr;
    rows->clear();
  }
  return step;
}

PrefsOpen OpenReadOnly(State& s, const std::string& why) {
  std::vector<Row> rows;
  Step step = ReadOnlyLoad(s, s.path, SQLITE_OPEN_READONLY, &rows);
  if (!step.ok()) {
    // A WAL file closed cleanly has no -shm, and none can be made in a
    // read-only folder: nobody can be writing it, so read it as it lies.
    std::error_code ec;
    const bool walLeft = fs::exists(s.path + "-wal", ec) && fs::file_size(s.path + "-wal", ec) > 0;
    step = ReadOnlyLoad(s, ImmutableUri(s.path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, &rows);
    // The immutable read skips the WAL, so changes still in it are missing. Only the error text is
    // set: rc stays SQLITE_OK and the rows that were read are kept.
    if (step.ok() && walLeft) step.error = "the changes of a run that was killed could not be read";
  }
  Adopt(s, rows);
  s.health.readOnly = true;
  if (!step.ok()) s.loadIncomplete = true;
  s.openMessage =
      "The data folder cannot be written (" + why + "): progress is read from " + s.path +
      " but nothing will be saved" +
      (step.error.empty() ? "" : " (and part of it could not be read: " + step.error + ")");
  LogWarning(s.openMessage);
  Notice(s, "Read-only data folder: progress will not be saved");
  return PrefsOpen::ReadOnly;
}

// Used when another connection still holds the file after the busy wait. The values are dropped
// and both flags that stop Save are set, so nothing made up in this run can reach the file.
PrefsOpen Refuse(State& s, const std::string& error) {
  if (s.db) sqlite3_close(s.db);
  s.db = nullptr;
  s.values.clear();
  s.health.readOnly = true;
  s.loadIncomplete = true;
  s.openMessage = "The save file " + s.path + " is locked by another program (" + error +
                  "); close it and start the game again";
  LogError(s.openMessage);
  return PrefsOpen::Refused;
}

// complete means that whatever the file holds is already in s.values, or that it holds nothing.
// Only then may later saves go ahead. The connection is left as it is; if it is null, Save opens a
// new one.
PrefsOpen Degrade(State& s, const std::string& error, bool complete) {
  s.loadIncomplete = !complete;
  s.health.lastError = error;
  if (complete) {
    s.openMessage = "The save file " + s.path + " cannot be written now (" + error +
                    "); playing on, saves will be tried again";
    Notice(s, "Progress cannot be saved right now: " + error);
  } else {
    s.openMessage = "The save file " + s.path + " could not be read (" + error +
                    "); it is left as it is and this run saves nothing";
    Notice(s, "Your progress could not be read: this run will not be saved");
  }
  LogError(s.openMessage);
  return PrefsOpen::Degraded;
}

// The file is closed before it is renamed, and a new one is made only once the old one has been
// moved. If the move fails, the old file stays and saving is barred.
PrefsOpen StartFresh(State& s, const std::string& why) {
  if (s.db) sqlite3_close(s.db);
  s.db = nullptr;
  s.values.clear();
  const std::string aside = MoveAside(s.path);
  if (aside.empty()) {
    s.loadIncomplete = true;
    s.openMessage = "Preferences store " + s.path + " is unusable (" + why +
                    ") and cannot be moved aside; playing with defaults, nothing will be saved";
    LogError(s.openMessage);
    return PrefsOpen::Degraded;
  }
  s.openMessage = "Preferences store " + s.path + " was not a database (" + why +
                  "); moved it to " + aside + " and started with defaults";
  LogError(s.openMessage);
  Step step;
  s.db = OpenDb(s.path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &step);
  if (s.db) step = Prepare(s.db, false);
  // Still reported as MovedAside: with loadIncomplete unset, Save opens the file again if needed
  // and creates the table itself.
  if (!step.ok()) {
    LogError("Preferences store " + s.path + " cannot be created (" + step.error +
             "); saves will be tried again");
    s.health.lastError = step.error;
  }
  return PrefsOpen::MovedAside;
}

// Copies what can still be read of a damaged file into a fresh one.
PrefsOpen Salvage(State& s, const std::string& problems) {
  // The order protects the data: read through the damaged connection, close it, write the rescue
  // to a separate file, and only then move the damaged file away and put the fresh one in its
  // place.
  prefs_rows::Salvaged salvaged = prefs_rows::SalvageAll(s.db);
  sqlite3_close(s.db);
  s.db = nullptr;
  const std::string fresh = s.path + ".salvage";
  const Step written = WriteFresh(fresh, salvaged.rows);
  Adopt(s, salvaged.rows);
  std::string lost = std::to_string(salvaged.lostKeys.size()) + " known setting(s) lost";
  // Names at most 20 keys, while the count before them is complete: with 25 lost, the message says
  // 25 and lists 20.
  for (size_t i = 0; i < salvaged.lostKeys.size() && i < 20; ++i)
    lost += (i ? ", " : ": ") + salvaged.lostKeys[i];
  if (salvaged.unreadableRanges > 0)
    lost +=
        "; " + std::to_string(salvaged.unreadableRanges) + " damaged stretch(es) of rows skipped";
  if (!written.ok()) {
    // Nowhere to put the rescue: play on it, and leave the damaged file untouched.
    s.loadIncomplete = true;
    s.openMessage = "The save file " + s.path + " is damaged (" + problems + "); " +
                    std::to_string(salvaged.rows.size()) +
                    " setting(s) read, but no fresh file can be written (" + written.error +
                    "): nothing will be saved this run; " + lost;
    LogError(s.openMessage);
    Notice(s, "Your save is damaged and cannot be repaired now: this run will not be saved");
    return PrefsOpen::Degraded;
  }
  const std::string aside = MoveAside(s.path);
  std::error_code ec;
  // The rename runs only if the damaged file has left the path; the comma then makes ec the value
  // that is tested.
  if (aside.empty() || (fs::rename(fresh, s.path, ec), ec)) {
    fs::remove(fresh, ec);
    s.loadIncomplete = true;
    s.openMessage = "The save file " + s.path + " is damaged (" + problems +
                    ") and cannot be replaced; nothing will be saved this run";
    LogError(s.openMessage);
    return PrefsOpen::Degraded;
  }
  s.openMessage = "The save file " + s.path + " was damaged (" + problems + "): kept " +
                  std::to_string(salvaged.rows.size()) + " setting(s) in a fresh file, the " +
                  "damaged one is at " + aside + "; " + lost;
  LogError(s.openMessage);
  Step step;
  s.db = OpenDb(s.path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &step);
  if (s.db) step = Prepare(s.db, false);
  if (!step.ok()) s.health.lastError = step.error;
  return PrefsOpen::Salvaged;
}
}  // namespace

namespace {
// The shared-memory index beside a WAL file could not be made or grown.
bool ShmTrouble(int rc) {
  // Compares whole extended codes, unlike Classify, which would see only a general I/O error in
  // these.
  return rc == SQLITE_IOERR_SHMSIZE || rc == SQLITE_IOERR_SHMMAP || rc == SQLITE_IOERR_SHMOPEN ||
         rc == SQLITE_IOERR_SHMLOCK;
}

// Close comes first because it saves and closes the previous store, which the reset of State would
// otherwise forget. When *retry is set, the returned value means nothing and the caller must open
// again.
PrefsOpen OpenAttempt(const std::string& path, bool exclusive, bool* retry) {
  Prefs::Close();
  auto& s = S();
  s = State{};
  s.path = path;
  std::error_code ec;
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  if (!Writable(path)) return OpenReadOnly(s, "no write permission");

  Step step;
  s.db = OpenDb(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &step);
  if (!s.db) {
    if (Classify(step.rc) == Trouble::Busy) return Refuse(s, step.error);
    // When no file exists there is nothing unread to protect, so the load counts as complete and
    // saves may be tried later.
    return Degrade(s, step.error, fs::exists(path, ec) ? false : true);
  }
  // SQLite can open a file read-only although writing was asked for, and reports success; this is
  // where that shows.
  if (sqlite3_db_readonly(s.db, "main") == 1) {
    sqlite3_close(s.db);
    s.db = nullptr;
    return OpenReadOnly(s, "the file is read-only");
  }
  // Must come before the first use of the WAL, which Prepare makes: in exclusive mode SQLite then
  // keeps the WAL index in its own memory and needs no -shm file.
  if (exclusive) Exec(s.db, "PRAGMA locking_mode=EXCLUSIVE;");
  // Asks for a second attempt only from the first one, so OpenFile cannot go round more than
  // twice.
  auto again = [&](int rc) {
    if (exclusive || !ShmTrouble(rc)) return false;
    *retry = true;
    return true;
  };

  // Deals with the troubles that end the open in the same way at each stage. An empty result means
  // either no trouble, or damage and I/O errors, which the caller must still check for.
  auto troubled = [&](const Step& st) -> std::optional<PrefsOpen> {
    switch (Classify(st.rc)) {
      case Trouble::None:
        return std::nullopt;
      case Trouble::NotADatabase:
        return StartFresh(s, st.error);
      case Trouble::Busy:
        return Refuse(s, st.error);
      case Trouble::ReadOnly:
        sqlite3_close(s.db);
        s.db = nullptr;
        return OpenReadOnly(s, st.error);
      case Trouble::Damaged:
      case Trouble::Io:
        return std::nullopt;  // handled by the caller
    }
    return std::nullopt;
  };

  // A garbage file opens fine; the first statements are what fail on it.
  step = Prepare(s.db, false);
  if (auto r = troubled(step)) return *r;
  // Damage found by Prepare does not return here; it goes on to the integrity check, which leads
  // to Salvage.
  const Trouble prepared = Classify(step.rc);
  if (prepared == Trouble::Io) {
    // A full disk can refuse the switch to WAL or a new table; the rows can
    // usually still be read.
    std::vector<Row> rows;
    const int rc = prefs_rows::ReadAll(s.db, &rows);
    Adopt(s, rows);
    // A plain SQLITE_ERROR is taken to mean that the table is not there yet, so the file has no
    // rows and later saves are allowed.
    const bool noTable = (rc & 0xff) == SQLITE_ERROR;
    // Tested before Degrade, so that an attempt about to be repeated leaves no error in the log.
    // The rows adopted above vanish with the State reset of the next attempt.
    if (again(step.rc) || again(rc)) return PrefsOpen::Degraded;
    return Degrade(s, step.error, rc == SQLITE_OK || noTable);
  }

  std::string problems;
  Step checked = CheckIntegrity(s.db, &problems);
  if (auto r = troubled(checked)) return *r;
  // Damage may stop the check with an error or be listed by a check that ran to its end.
  if (Classify(checked.rc) == Trouble::Damaged || !problems.empty())
    return Salvage(s, problems.empty() ? checked.error : problems);
  if (Classify(checked.rc) == Trouble::Io) {
    std::vector<Row> rows;
    const int rc = prefs_rows::ReadAll(s.db, &rows);
    Adopt(s, rows);
    if (again(checked.rc) || again(rc)) return PrefsOpen::Degraded;
    return Degrade(s, checked.error, rc == SQLITE_OK);
  }

  std::vector<Row> rows;
  const int rc = prefs_rows::ReadAll(s.db, &rows);
  if (Classify(rc) == Trouble::Damaged) return Salvage(s, sqlite3_errmsg(s.db));
  if (Classify(rc) == Trouble::Busy) return Refuse(s, sqlite3_errmsg(s.db));
  Adopt(s, rows);
  if (again(rc)) return PrefsOpen::Degraded;
  // The rows read so far stay usable for this run, but passing false bars saving, so the unread
  // ones are not overwritten.
  if (rc != SQLITE_OK) return Degrade(s, sqlite3_errmsg(s.db), false);
  return PrefsOpen::Ok;
}
}  // namespace

PrefsOpen Prefs::OpenFile(const std::string& path) {
  bool retry = false;
  const PrefsOpen first = OpenAttempt(path, false, &retry);
  if (!retry) return first;
  // No room for the shared-memory index of the WAL file (a full disk): this
  // run has the folder to itself, so the index can live in memory instead.
  if (S().db) sqlite3_close(S().db);
  // With db null, the Close at the start of the next attempt neither saves nor closes this handle
  // a second time.
  S().db = nullptr;
  return OpenAttempt(path, true, &retry);
}

// The fresh State has an empty path, which is how Save knows a memory store.
void Prefs::OpenMemory() {
  Close();
  S() = State{};
}

void Prefs::Close() {
  auto& s = S();
  if (s.db) {
    // An open batch would make the Save below merely note the wish, and the changes would be lost
    // with the connection.
    s.batchDepth = 0;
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

// Inside a batch true means put off, not written. Otherwise false means that nothing reached the
// file and the marks are kept, so a later call tries the same changes again.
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
    // Stores that cannot save at all in this run get no notice from here, only the log line and
    // the health counters.
    if (!s.failureNoticed && !s.health.readOnly && !s.loadIncomplete) {
      s.failureNoticed = true;
      Notice(s, "Progress could not be saved: " + error);
    }
    LogError("Preferences could not be saved: " + error);
    return false;
  };
  if (s.health.readOnly) return fail("the data folder is read-only");
  if (s.loadIncomplete) return fail("the save could not be read whole, so it is left untouched");
  if (!s.db) {
    // The file could not be opened before; perhaps it can now.
    Step step;
    s.db = OpenDb(s.path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &step);
    if (!s.db) return fail(step.error);
  }
  // Takes the write lock at once, so a file busy elsewhere fails here, before any row has been
  // touched.
  Step step = Exec(s.db, "BEGIN IMMEDIATE;");
  if (!step.ok()) return fail(step.error);
  // The table may be missing when the file was made on a full disk.
  step = Exec(s.db, kCreateTable);
  // Has to run before the inserts, or it would wipe the values set since DeleteAll.
  if (step.ok() && s.deleteAll) step = Exec(s.db, "DELETE FROM prefs;");
  if (step.ok()) {
    std::vector<std::string> deleted(s.deleted.begin(), s.deleted.end());
    std::vector<Row> rows;
    for (const auto& key : s.dirty)
      if (auto it = s.values.find(key); it != s.values.end()) rows.push_back({key, it->second});
    step.rc = prefs_rows::Delete(s.db, deleted);
    if (step.rc == SQLITE_OK) step.rc = prefs_rows::Insert(s.db, rows);
    if (step.rc != SQLITE_OK) step.error = sqlite3_errmsg(s.db);
  }
  if (step.ok()) step = Exec(s.db, "COMMIT;");
  if (!step.ok()) {
    // Also ends the transaction; left open, it would make the next BEGIN on this connection fail.
    Exec(s.db, "ROLLBACK;");
    return fail(step.error);
  }
  // Reached only after the commit: clearing the marks any earlier would lose the changes if a
  // later statement failed.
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

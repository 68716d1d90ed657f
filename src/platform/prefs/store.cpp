#include "platform/prefs/store.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <variant>

#include "platform/log/log.h"

namespace platform {

namespace {
namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;  // index is the stored type

struct State {
  std::map<std::string, Value> values;
  std::set<std::string> dirty;
  std::set<std::string> deleted;
  bool deleteAll = false;
  sqlite3* db = nullptr;
  std::string path;
};
State& S() {
  static State s;
  return s;
}

bool Exec(sqlite3* db, const char* sql, std::string* error = nullptr) {
  char* msg = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
  if (rc != SQLITE_OK && error) *error = msg ? msg : sqlite3_errstr(rc);
  sqlite3_free(msg);
  return rc == SQLITE_OK;
}

// Opens and reads the whole store; false with a reason when the file cannot serve.
bool OpenAndLoad(const std::string& path, sqlite3** out, std::map<std::string, Value>* values,
                 std::string* error) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    *error = db ? sqlite3_errmsg(db) : "cannot open";
    sqlite3_close(db);
    return false;
  }
  sqlite3_busy_timeout(db, 1000);
  // A garbage file opens fine; the first statements are what fail on it.
  if (!Exec(db, "PRAGMA journal_mode=WAL;", error) ||
      !Exec(db, "PRAGMA synchronous=NORMAL;", error) ||
      !Exec(db,
            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
            "type INTEGER NOT NULL, value);",
            error)) {
    sqlite3_close(db);
    return false;
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs;", -1, &st, nullptr) !=
      SQLITE_OK) {
    *error = sqlite3_errmsg(db);
    sqlite3_close(db);
    return false;
  }
  int rc;
  int skipped = 0;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    if (!k) continue;
    switch (sqlite3_column_int(st, 1)) {
      case 0:
        (*values)[k] = sqlite3_column_int(st, 2);
        break;
      case 1:
        (*values)[k] = static_cast<float>(sqlite3_column_double(st, 2));
        break;
      case 2: {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        (*values)[k] = std::string(t ? t : "");
        break;
      }
      default:
        ++skipped;
    }
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) {
    *error = sqlite3_errmsg(db);
    sqlite3_close(db);
    values->clear();
    return false;
  }
  if (skipped) LogWarning("Preferences: skipped " + std::to_string(skipped) + " unreadable rows");
  *out = db;
  return true;
}

std::string MoveAside(const std::string& path) {
  const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
  const std::string aside = path + ".corrupt-" + std::to_string(stamp);
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) return "";
  for (const char* suffix : {"-wal", "-shm"}) {
    std::error_code ignored;
    if (fs::exists(path + suffix, ignored)) fs::rename(path + suffix, aside + suffix, ignored);
  }
  return aside;
}
}  // namespace

void Prefs::OpenFile(const std::string& path) {
  Close();
  auto& s = S();
  s = State{};
  s.path = path;
  std::error_code ec;
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  std::string error;
  if (OpenAndLoad(path, &s.db, &s.values, &error)) return;
  const std::string aside = MoveAside(path);
  if (aside.empty()) {
    LogError("Preferences store " + path + " is unusable (" + error +
             ") and cannot be moved aside; playing with defaults, nothing will be saved");
    s.values.clear();
    return;
  }
  LogError("Preferences store " + path + " was unreadable (" + error + "); moved it to " + aside +
           " and started with defaults");
  s.values.clear();
  if (!OpenAndLoad(path, &s.db, &s.values, &error))
    LogError("Preferences store " + path + " cannot be created (" + error +
             "); nothing will be saved");
}

void Prefs::OpenMemory() {
  Close();
  S() = State{};
}

void Prefs::Close() {
  auto& s = S();
  if (s.db) {
    Save();
    sqlite3_close(s.db);
    s.db = nullptr;
  }
}

const std::string& Prefs::path() { return S().path; }

bool Prefs::HasKey(const std::string& key) { return S().values.count(key) > 0; }

namespace {
void Put(const std::string& key, Value v) {
  auto& s = S();
  s.values[key] = std::move(v);
  s.dirty.insert(key);
  s.deleted.erase(key);
}
template <class T>
T Get(const std::string& key, const T& fallback) {
  auto& s = S();
  auto it = s.values.find(key);
  if (it == s.values.end()) return fallback;
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  return fallback;
}
}  // namespace

void Prefs::SetInt(const std::string& key, int value) { Put(key, value); }
void Prefs::SetFloat(const std::string& key, float value) { Put(key, value); }
void Prefs::SetString(const std::string& key, const std::string& value) { Put(key, value); }
int Prefs::GetInt(const std::string& key, int d) { return Get<int>(key, d); }
float Prefs::GetFloat(const std::string& key, float d) { return Get<float>(key, d); }
std::string Prefs::GetString(const std::string& key, const std::string& d) {
  return Get<std::string>(key, d);
}

void Prefs::DeleteKey(const std::string& key) {
  auto& s = S();
  s.values.erase(key);
  s.dirty.erase(key);
  s.deleted.insert(key);
}

void Prefs::DeleteAll() {
  auto& s = S();
  s.values.clear();
  s.dirty.clear();
  s.deleted.clear();
  s.deleteAll = true;
}

int Prefs::keyCount() { return static_cast<int>(S().values.size()); }

void Prefs::Save() {
  auto& s = S();
  if (!s.db) {
    s.dirty.clear();
    s.deleted.clear();
    s.deleteAll = false;
    return;
  }
  if (s.dirty.empty() && s.deleted.empty() && !s.deleteAll) return;
  std::string error;
  if (!Exec(s.db, "BEGIN IMMEDIATE;", &error)) {
    LogError("Preferences could not be saved: " + error);
    return;
  }
  bool ok = true;
  if (s.deleteAll) ok = Exec(s.db, "DELETE FROM prefs;", &error);
  sqlite3_stmt* del = nullptr;
  sqlite3_stmt* put = nullptr;
  ok = ok && sqlite3_prepare_v2(s.db, "DELETE FROM prefs WHERE key = ?;", -1, &del, nullptr) ==
                 SQLITE_OK;
  ok = ok && sqlite3_prepare_v2(s.db,
                                "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?, ?, ?);",
                                -1, &put, nullptr) == SQLITE_OK;
  for (const auto& key : s.deleted) {
    if (!ok) break;
    sqlite3_bind_text(del, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    ok = sqlite3_step(del) == SQLITE_DONE;
    sqlite3_reset(del);
  }
  for (const auto& key : s.dirty) {
    if (!ok) break;
    auto it = s.values.find(key);
    if (it == s.values.end()) continue;
    sqlite3_bind_text(put, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(put, 2, static_cast<int>(it->second.index()));
    if (auto* i = std::get_if<int>(&it->second)) sqlite3_bind_int(put, 3, *i);
    if (auto* f = std::get_if<float>(&it->second)) sqlite3_bind_double(put, 3, *f);
    if (auto* t = std::get_if<std::string>(&it->second))
      sqlite3_bind_text(put, 3, t->c_str(), static_cast<int>(t->size()), SQLITE_TRANSIENT);
    ok = sqlite3_step(put) == SQLITE_DONE;
    sqlite3_reset(put);
  }
  if (!ok && error.empty()) error = sqlite3_errmsg(s.db);
  sqlite3_finalize(del);
  sqlite3_finalize(put);
  if (ok && Exec(s.db, "COMMIT;", &error)) {
    s.dirty.clear();
    s.deleted.clear();
    s.deleteAll = false;
  } else {
    Exec(s.db, "ROLLBACK;");
    LogError("Preferences could not be saved: " + error);
  }
}

}  // namespace platform

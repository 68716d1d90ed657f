/*
 * Turns stored (key, type, value) triples into typed rows and back, and rescues rows from a
 * damaged table. MakeRow builds the rows for all read paths and keeps one with a bad value as
 * Unreadable, so its key can still be named. SalvageAll reads the table from both ends, then
 * single row ids from the key index and the gap, and at last the raw pages. Insert and Delete open
 * no transaction: what they wrote before an error stays unless the caller rolls it back.
 */
#include "platform/prefs/store_rows.h"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>

#include "platform/prefs/store_pages.h"

namespace platform::prefs_rows {

namespace {

// Row ids probed one by one between the two ends a damaged scan reached.
constexpr sqlite3_int64 kMaxBlindProbes = 100000;
constexpr sqlite3_int64 kNearProbes = 1000;

Field ColumnField(sqlite3_stmt* st, int i) {
  Field f;
  f.kind = sqlite3_column_type(st, i);
  if (f.kind == SQLITE_INTEGER) f.i = sqlite3_column_int64(st, i);
  if (f.kind == SQLITE_FLOAT) f.d = sqlite3_column_double(st, i);
  if (f.kind == SQLITE_TEXT || f.kind == SQLITE_BLOB) {
    const auto* t = static_cast<const char*>(sqlite3_column_blob(st, i));
    // An empty value may come as a null pointer. The length comes from SQLite, so zero bytes
    // inside the text are kept.
    f.text.assign(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(st, i)));
  }
  return f;
}

// Columns: key, type, value starting at `first`.
bool ParseRow(sqlite3_stmt* st, int first, Row* out) {
  // Without a key there is no row; a bad type or value is left for MakeRow to record.
  if (sqlite3_column_type(st, first) == SQLITE_NULL) return false;
  const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, first));
  if (!k) return false;
  return MakeRow(std::string(k, static_cast<size_t>(sqlite3_column_bytes(st, first))),
                 ColumnField(st, first + 1), ColumnField(st, first + 2), out);
}

// Steps a statement of (rowid, key, type, value) rows; returns the final result.
int Scan(sqlite3_stmt* st, std::map<sqlite3_int64, Row>* rows, sqlite3_int64* lastRowid) {
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    // Noted before the row is parsed, so rows that give nothing count too; SalvageAll uses it as
    // the edge of the damage.
    const sqlite3_int64 id = sqlite3_column_int64(st, 0);
    *lastRowid = id;
    Row row;
    if (ParseRow(st, 1, &row)) rows->emplace(id, std::move(row));
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int RunScan(sqlite3* db, const char* sql, sqlite3_int64 bound, std::map<sqlite3_int64, Row>* rows,
            sqlite3_int64* lastRowid) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  // lastRowid is left alone here, and also when no row comes, which is how SalvageAll knows that
  // an end was not reached.
  if (rc != SQLITE_OK) return rc;
  sqlite3_bind_int64(st, 1, bound);
  rc = Scan(st, rows, lastRowid);
  sqlite3_finalize(st);
  return rc;
}

}  // namespace

// Gives true in every case, also for a value it cannot use. The types 0, 1 and 2 stand for int,
// float and string, and Insert writes the variant's index() as the type, so the order of the
// alternatives is part of the file format.
bool MakeRow(std::string key, const Field& type, const Field& value, Row* out) {
  out->key = std::move(key);
  if (type.kind != SQLITE_INTEGER) {
    out->value = Unreadable{"has no readable type"};
    return true;
  }
  switch (type.i) {
    case 0: {
      if (value.kind != SQLITE_INTEGER) {
        out->value = Unreadable{"is not a whole number"};
        break;
      }
      const sqlite3_int64 v = value.i;
      // 3000000000 is reported as unreadable; a cast would turn it into another number.
      if (v < std::numeric_limits<std::int32_t>::min() ||
          v > std::numeric_limits<std::int32_t>::max()) {
        out->value = Unreadable{"= " + std::to_string(v) + " does not fit in 32 bits"};
        break;
      }
      out->value = static_cast<int>(v);
      break;
    }
    case 1: {
      if (value.kind != SQLITE_INTEGER && value.kind != SQLITE_FLOAT) {
        out->value = Unreadable{"is not a number"};
        break;
      }
      const double v = value.kind == SQLITE_FLOAT ? value.d : static_cast<double>(value.i);
      // Tested as a double, since converting 1e39 to a float is undefined.
      if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) {
        out->value = Unreadable{"is out of the range of a float"};
        break;
      }
      out->value = static_cast<float>(v);
      break;
    }
    case 2: {
      if (value.kind != SQLITE_TEXT) {
        out->value = Unreadable{"is not text"};
        break;
      }
      out->value = value.text;
      break;
    }
    default:
      out->value = Unreadable{"has an unknown type"};
  }
  return true;
}

// False with *rc at SQLITE_OK means no row was found; another *rc means the lookup itself failed.
// *out changes only when there is a row.
bool ReadOne(sqlite3* db, const std::string& key, Value* out, int* rc) {
  sqlite3_stmt* st = nullptr;
  *rc =
      sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs WHERE key = ?;", -1, &st, nullptr);
  if (*rc != SQLITE_OK) return false;
  sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  const int step = sqlite3_step(st);
  Row row;
  const bool found = step == SQLITE_ROW && ParseRow(st, 0, &row);
  *rc = step == SQLITE_ROW || step == SQLITE_DONE ? SQLITE_OK : step;
  // Ends the life of the column pointers, so ParseRow has to have copied the row by now.
  sqlite3_finalize(st);
  if (found) *out = std::move(row.value);
  return found;
}

// Rows read before an error stay in *rows, so the list is complete only when the result is
// SQLITE_OK.
int ReadAll(sqlite3* db, std::vector<Row>* rows) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs;", -1, &st, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    Row row;
    if (ParseRow(st, 0, &row)) rows->push_back(std::move(row));
  }
  sqlite3_finalize(st);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

Salvaged SalvageAll(sqlite3* db, const std::string& fileBytes) {
  Salvaged out;
  std::map<sqlite3_int64, Row> byRowid;

  // From the front until the damage, then from the back until the damage.
  sqlite3_int64 front = std::numeric_limits<sqlite3_int64>::min();
  // front goes in by value as the bound and by address as the result, so it ends on the last id
  // read.
  const int frontRc = RunScan(
      db, "SELECT rowid, key, type, value FROM prefs NOT INDEXED WHERE rowid > ? ORDER BY rowid;",
      front, &byRowid, &front);
  sqlite3_int64 back = std::numeric_limits<sqlite3_int64>::max();
  // A first pass that reached the end needs no second. The result of the second is not used: it is
  // expected to stop at the far side of the damage, and back holds how far it came.
  if (frontRc != SQLITE_OK) {
    ++out.unreadableRanges;
    RunScan(db,
            "SELECT rowid, key, type, value FROM prefs NOT INDEXED WHERE rowid < ? "
            "ORDER BY rowid DESC;",
            back, &byRowid, &back);
  }

  // The key index names every row; it may still be whole when the table is not.
  std::map<std::string, sqlite3_int64> indexed;
  // Both columns come from the index, so this query does not need the table's pages. If it fails,
  // indexed keeps what it has and the other steps go on.
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, rowid FROM prefs INDEXED BY sqlite_autoindex_prefs_1;",
                         -1, &st, nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      if (k) indexed.emplace(k, sqlite3_column_int64(st, 1));
    }
    sqlite3_finalize(st);
  }

  // Rows between the two ends: by the ids the index gives, then blindly.
  std::set<sqlite3_int64> probes;
  for (const auto& [key, id] : indexed)
    if (!byRowid.count(id)) probes.insert(id);
  // Only between two ends actually reached (row ids start at 1 in this table).
  constexpr sqlite3_int64 kNone = std::numeric_limits<sqlite3_int64>::min();
  const sqlite3_int64 from = front == kNone ? 0 : front;
  // With no far end reached, the ids just past the damage are the likely ones.
  const sqlite3_int64 to =
      back == std::numeric_limits<sqlite3_int64>::max() ? from + kNearProbes : back;
  // With 40 reached from the front and 60 from the back, ids 41 to 59 are tried; with no far end,
  // 41 to 1039. A gap wider than 100000 is left to the ids from the index.
  if (frontRc != SQLITE_OK && from >= 0 && to > from && to - from <= kMaxBlindProbes)
    for (sqlite3_int64 id = from + 1; id < to; ++id)
      if (!byRowid.count(id)) probes.insert(id);
  if (!probes.empty() &&
      sqlite3_prepare_v2(db, "SELECT rowid, key, type, value FROM prefs WHERE rowid = ?;", -1, &st,
                         nullptr) == SQLITE_OK) {
    for (sqlite3_int64 id : probes) {
      sqlite3_bind_int64(st, 1, id);
      if (sqlite3_step(st) == SQLITE_ROW) {
        Row row;
        if (ParseRow(st, 1, &row)) byRowid.emplace(id, std::move(row));
      }
      // Needed before the next bind, after a row as well as after an error, which ends this probe
      // only.
      sqlite3_reset(st);
    }
    sqlite3_finalize(st);
  }

  // Unreadable rows count as seen too, so the page scan brings no second version of their key.
  std::set<std::string> seen;
  for (auto& [id, row] : byRowid)
    if (seen.insert(row.key).second) out.rows.push_back(std::move(row));

  // What SQLite could not reach may still lie on the file's leaf pages. A
  // key found both ways keeps SQLite's row (it also sees the -wal); a key on
  // two pages keeps its newest row (a replaced row gets a higher id).
  std::map<std::string, prefs_pages::Found> scanned;
  for (auto& f : prefs_pages::ScanLeaves(fileBytes)) {
    if (seen.count(f.row.key)) continue;
    auto it = scanned.find(f.row.key);
    if (it == scanned.end() || it->second.rowid < f.rowid) scanned[f.row.key] = std::move(f);
  }
  for (auto& [key, f] : scanned) {
    seen.insert(key);
    out.rows.push_back(std::move(f.row));
    ++out.fromPages;
  }
  // Named by the index, yet no source gave a row.
  for (const auto& [key, id] : indexed)
    if (!seen.count(key)) out.lostKeys.push_back(key);
  return out;
}

int Insert(sqlite3* db, const std::vector<Row>& rows) {
  sqlite3_stmt* put = nullptr;
  int rc = sqlite3_prepare_v2(
      db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?, ?, ?);", -1, &put, nullptr);
  if (rc != SQLITE_OK) return rc;
  for (const Row& r : rows) {
    if (std::holds_alternative<Unreadable>(r.value)) continue;
    sqlite3_bind_text(put, 1, r.key.data(), static_cast<int>(r.key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(put, 2, static_cast<int>(r.value.index()));
    if (auto* i = std::get_if<int>(&r.value)) sqlite3_bind_int(put, 3, *i);
    if (auto* f = std::get_if<float>(&r.value)) sqlite3_bind_double(put, 3, *f);
    if (auto* t = std::get_if<std::string>(&r.value))
      sqlite3_bind_text(put, 3, t->data(), static_cast<int>(t->size()), SQLITE_TRANSIENT);
    rc = sqlite3_step(put);
    sqlite3_reset(put);
    // A finished write steps to SQLITE_DONE, which is turned into SQLITE_OK so that callers can
    // test for one success code.
    if (rc != SQLITE_DONE) break;
    rc = SQLITE_OK;
  }
  sqlite3_finalize(put);
  return rc;
}

int Delete(sqlite3* db, const std::vector<std::string>& keys) {
  if (keys.empty()) return SQLITE_OK;
  sqlite3_stmt* del = nullptr;
  int rc = sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?;", -1, &del, nullptr);
  if (rc != SQLITE_OK) return rc;
  for (const auto& key : keys) {
    sqlite3_bind_text(del, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    rc = sqlite3_step(del);
    sqlite3_reset(del);
    // A key with no row also steps to SQLITE_DONE and counts as deleted.
    if (rc != SQLITE_DONE) break;
    rc = SQLITE_OK;
  }
  sqlite3_finalize(del);
  return rc;
}

}  // namespace platform::prefs_rows

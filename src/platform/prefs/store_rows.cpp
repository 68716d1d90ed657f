/*
 * Moves rows between the prefs table and typed values. ReadAll, for a healthy file, stops at the
 * first error, while SalvageAll works around damage and gathers what it can from several passes;
 * both decode through ParseRow, so a value is judged the same way in either. Insert and Delete
 * write rows back and stop at the first failure. Neither opens a transaction, so all-or-nothing
 * depends on one the caller holds.
 */
#include "platform/prefs/store_rows.h"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>

namespace platform::prefs_rows {

namespace {

// Row ids probed one by one between the two ends a damaged scan reached.
constexpr sqlite3_int64 kMaxBlindProbes = 100000;
// Length of the blind search when the backward scan gave no row: after a last good id of 40, ids
// 41 to 1039 are tried.
constexpr sqlite3_int64 kNearProbes = 1000;

// Columns: key, type, value starting at `first`.
bool ParseRow(sqlite3_stmt* st, int first, Row* out) {
  // False means there is no usable key and the row is dropped. A bad type or value still returns
  // true with Unreadable, so the key is not forgotten.
  if (sqlite3_column_type(st, first) == SQLITE_NULL) return false;
  const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, first));
  if (!k) return false;
  out->key.assign(k, static_cast<size_t>(sqlite3_column_bytes(st, first)));
  // Taken before the value is converted, since sqlite3_column_type is undefined after a
  // conversion.
  const int kind = sqlite3_column_type(st, first + 2);
  if (sqlite3_column_type(st, first + 1) != SQLITE_INTEGER) {
    out->value = Unreadable{"has no readable type"};
    return true;
  }
  switch (sqlite3_column_int64(st, first + 1)) {
    case 0: {
      if (kind != SQLITE_INTEGER) {
        out->value = Unreadable{"is not a whole number"};
        break;
      }
      const sqlite3_int64 v = sqlite3_column_int64(st, first + 2);
      // Checked in 64 bits before narrowing: 2147483648 becomes Unreadable instead of wrapping to
      // a negative number.
      if (v < std::numeric_limits<std::int32_t>::min() ||
          v > std::numeric_limits<std::int32_t>::max()) {
        out->value = Unreadable{"= " + std::to_string(v) + " does not fit in 32 bits"};
        break;
      }
      out->value = static_cast<int>(v);
      break;
    }
    case 1: {
      // A value stored as an integer is accepted too, so 3 reads as 3.0.
      if (kind != SQLITE_INTEGER && kind != SQLITE_FLOAT) {
        out->value = Unreadable{"is not a number"};
        break;
      }
      const double v = sqlite3_column_double(st, first + 2);
      // Tested as a double, because converting one beyond float range, such as 1e39, is undefined.
      if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) {
        out->value = Unreadable{"is out of the range of a float"};
        break;
      }
      out->value = static_cast<float>(v);
      break;
    }
    case 2: {
      if (kind != SQLITE_TEXT) {
        out->value = Unreadable{"is not text"};
        break;
      }
      const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, first + 2));
      out->value =
          std::string(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(st, first + 2)));
      break;
    }
    default:
      out->value = Unreadable{"has an unknown type"};
  }
  return true;
}

// Steps a statement of (rowid, key, type, value) rows; returns the final result.
int Scan(sqlite3_stmt* st, std::map<sqlite3_int64, Row>* rows, sqlite3_int64* lastRowid) {
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    // Recorded before parsing, so a row without a usable key still moves the end that the scan
    // reached.
    const sqlite3_int64 id = sqlite3_column_int64(st, 0);
    *lastRowid = id;
    Row row;
    if (ParseRow(st, 1, &row)) rows->emplace(id, std::move(row));
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The bound is passed by value, so the caller can give the same variable as bound and lastRowid.
// If the prepare fails, that variable keeps its starting value, which SalvageAll reads as "no row
// reached".
int RunScan(sqlite3* db, const char* sql, sqlite3_int64 bound, std::map<sqlite3_int64, Row>* rows,
            sqlite3_int64* lastRowid) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  if (rc != SQLITE_OK) return rc;
  sqlite3_bind_int64(st, 1, bound);
  rc = Scan(st, rows, lastRowid);
  sqlite3_finalize(st);
  return rc;
}

}  // namespace

// On an error the rows read so far stay in the vector beside the returned code.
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

// Gives no error code; losses show in unreadableRanges and lostKeys. With ids 1 to 100 and damage
// over 41 to 60, the forward scan ends at 40, the backward one at 61, and the ids between are
// probed singly.
Salvaged SalvageAll(sqlite3* db) {
  Salvaged out;
  std::map<sqlite3_int64, Row> byRowid;

  // From the front until the damage, then from the back until the damage.
  sqlite3_int64 front = std::numeric_limits<sqlite3_int64>::min();
  // NOT INDEXED makes SQLite walk the table itself, so a damaged key index cannot stop this scan.
  const int frontRc = RunScan(
      db, "SELECT rowid, key, type, value FROM prefs NOT INDEXED WHERE rowid > ? ORDER BY rowid;",
      front, &byRowid, &front);
  sqlite3_int64 back = std::numeric_limits<sqlite3_int64>::max();
  if (frontRc != SQLITE_OK) {
    ++out.unreadableRanges;
    RunScan(db,
            "SELECT rowid, key, type, value FROM prefs NOT INDEXED WHERE rowid < ? "
            "ORDER BY rowid DESC;",
            back, &byRowid, &back);
  }

  // The key index names every row; it may still be whole when the table is not.
  std::map<std::string, sqlite3_int64> indexed;
  // Key and rowid both come from the index, so this needs no table pages. If the index is missing
  // the prepare fails and the map stays empty; an error midway keeps the keys already read.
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
  // Done even after a complete forward scan, to look up any id the index lists but the scan did
  // not return.
  for (const auto& [key, id] : indexed)
    if (!byRowid.count(id)) probes.insert(id);
  // Only between two ends actually reached (row ids start at 1 in this table).
  constexpr sqlite3_int64 kNone = std::numeric_limits<sqlite3_int64>::min();
  const sqlite3_int64 from = front == kNone ? 0 : front;
  // With no far end reached, the ids just past the damage are the likely ones.
  const sqlite3_int64 to =
      back == std::numeric_limits<sqlite3_int64>::max() ? from + kNearProbes : back;
  // The first tests also keep the subtraction from overflowing. A gap wider than the limit is not
  // walked, leaving only the ids from the index.
  if (frontRc != SQLITE_OK && from >= 0 && to > from && to - from <= kMaxBlindProbes)
    for (sqlite3_int64 id = from + 1; id < to; ++id)
      if (!byRowid.count(id)) probes.insert(id);
  // A lookup by id reads only the pages on its own path, so it can reach rows beyond a page that
  // stopped a scan.
  if (!probes.empty() &&
      sqlite3_prepare_v2(db, "SELECT rowid, key, type, value FROM prefs WHERE rowid = ?;", -1, &st,
                         nullptr) == SQLITE_OK) {
    for (sqlite3_int64 id : probes) {
      sqlite3_bind_int64(st, 1, id);
      if (sqlite3_step(st) == SQLITE_ROW) {
        Row row;
        if (ParseRow(st, 1, &row)) byRowid.emplace(id, std::move(row));
      }
      sqlite3_reset(st);
    }
    sqlite3_finalize(st);
  }

  // The map runs in row id order, so when two rows share a key the lowest id wins.
  std::set<std::string> seen;
  for (auto& [id, row] : byRowid)
    if (seen.insert(row.key).second) out.rows.push_back(std::move(row));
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
    // Skipped, so a row already stored under this key is left as it is.
    if (std::holds_alternative<Unreadable>(r.value)) continue;
    sqlite3_bind_text(put, 1, r.key.data(), static_cast<int>(r.key.size()), SQLITE_TRANSIENT);
    // The variant index is the stored type, so int, float and string must keep positions 0, 1 and
    // 2, which ParseRow expects.
    sqlite3_bind_int(put, 2, static_cast<int>(r.value.index()));
    if (auto* i = std::get_if<int>(&r.value)) sqlite3_bind_int(put, 3, *i);
    if (auto* f = std::get_if<float>(&r.value)) sqlite3_bind_double(put, 3, *f);
    if (auto* t = std::get_if<std::string>(&r.value))
      sqlite3_bind_text(put, 3, t->data(), static_cast<int>(t->size()), SQLITE_TRANSIENT);
    rc = sqlite3_step(put);
    sqlite3_reset(put);
    if (rc != SQLITE_DONE) break;
    // Turns SQLITE_DONE into the success code callers test for.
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
  // A key that is not in the table is no error: the statement still ends with SQLITE_DONE.
  for (const auto& key : keys) {
    sqlite3_bind_text(del, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    rc = sqlite3_step(del);
    sqlite3_reset(del);
    if (rc != SQLITE_DONE) break;
    rc = SQLITE_OK;
  }
  sqlite3_finalize(del);
  return rc;
}

}  // namespace platform::prefs_rows

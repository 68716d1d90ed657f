#pragma once
// The rows of the preference table, read and written. A stored value is
// trusted no further than its declared type: a number that does not fit, a
// type that does not match, reads as unreadable (the key then yields the
// caller's default), never as garbage.

#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace platform::prefs_rows {

struct Unreadable {
  std::string why;  // "is not a whole number", "does not fit in 32 bits", ...
  bool logged = false;
};
// The index is the stored type (0 int, 1 float, 2 string).
using Value = std::variant<int, float, std::string, Unreadable>;

struct Row {
  std::string key;
  Value value;
};

// One stored column, as SQLite typed it (SQLITE_INTEGER, SQLITE_FLOAT,
// SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL; text and blobs in `text`).
struct Field {
  int kind = 5;  // SQLITE_NULL (this header leaves sqlite3.h out)
  long long i = 0;
  double d = 0;
  std::string text;
};
// The row a key, its declared type and its value make (always true: a value
// that does not match its type becomes Unreadable).
bool MakeRow(std::string key, const Field& type, const Field& value, Row* out);

// The stored value of one key; false when the table has no such row (or on
// an error, with *rc set).
bool ReadOne(sqlite3* db, const std::string& key, Value* out, int* rc);

// Reads every row; returns the SQLite result (SQLITE_OK when all were read,
// the rows before the failure otherwise). A missing table is SQLITE_ERROR.
int ReadAll(sqlite3* db, std::vector<Row>* rows);

// What a damaged file still gives.
struct Salvaged {
  std::vector<Row> rows;              // every row that could be read, by key
  std::vector<std::string> lostKeys;  // keys the index knows whose row is gone
  int unreadableRanges = 0;           // stretches of the table that failed to read
  int fromPages = 0;                  // rows only the scan of the file's pages found
};
// Reads through SQLite what the damage left, then takes from the file's own
// bytes (when given) the rows on table pages SQLite can no longer reach: a
// file cut short, a table whose root page is gone.
Salvaged SalvageAll(sqlite3* db, const std::string& fileBytes = {});

// Within the caller's transaction. Unreadable values are not written.
int Insert(sqlite3* db, const std::vector<Row>& rows);
int Delete(sqlite3* db, const std::vector<std::string>& keys);

}  // namespace platform::prefs_rows

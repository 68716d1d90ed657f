// The preference store's row reader, on rows of any declared type and value
// and on files damaged anywhere: a value reads as what it was written as, or
// as unreadable; a damaged file reads what it can and is salvaged; never a
// crash, a hang or garbage. The scan of the file's leaf pages reads the
// same damaged bytes.
//
// Input: a row count, then per row a key, a declared type and a value (its
// kind and bytes); whatever is left overwrites bytes of the file's image.
#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/prefs/store_rows.h"

namespace {
using platform::prefs_rows::Row;
using platform::prefs_rows::Unreadable;

struct Reader {
  const std::uint8_t* p;
  std::size_t n;
  std::uint8_t Byte() {
    if (!n) return 0;
    --n;
    return *p++;
  }
  std::string Bytes(std::size_t len) {
    len = std::min(len, n);
    std::string s(reinterpret_cast<const char*>(p), len);
    p += len;
    n -= len;
    return s;
  }
  std::uint64_t Word() {
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | Byte();
    return v;
  }
};

struct Written {
  int type;
  int kind;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB, SQLITE_NULL
  std::int64_t i = 0;
  double d = 0;
  std::string text;
};

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// What the reader must make of a value written this way.
void CheckRow(const Row& row, const Written& w) {
  const auto* bad = std::get_if<Unreadable>(&row.value);
  switch (w.type) {
    case 0:
      if (w.kind == SQLITE_INTEGER && w.i >= INT32_MIN && w.i <= INT32_MAX) {
        if (std::get<int>(row.value) != w.i) std::abort();
      } else if (!bad) {
        std::abort();
      }
      break;
    case 1:
      if ((w.kind == SQLITE_FLOAT && std::isfinite(w.d) && std::fabs(w.d) <= FLT_MAX) ||
          w.kind == SQLITE_INTEGER) {
        if (bad && w.kind == SQLITE_FLOAT) std::abort();
        if (!bad && !std::isfinite(std::get<float>(row.value))) std::abort();
      } else if (!bad) {
        std::abort();
      }
      break;
    case 2:
      if (w.kind == SQLITE_TEXT) {
        if (std::get<std::string>(row.value) != w.text) std::abort();
      } else if (!bad) {
        std::abort();
      }
      break;
    default:
      if (!bad) std::abort();
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Reader in{data, size};
  sqlite3* db = nullptr;
  if (sqlite3_open(":memory:", &db) != SQLITE_OK) std::abort();
  Exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);");
  std::map<std::string, Written> written;
  sqlite3_stmt* put = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES (?, ?, ?);", -1, &put, nullptr);
  const int rows = in.Byte() % 64;
  for (int r = 0; r < rows; ++r) {
    std::string key = in.Bytes(in.Byte() % 24);
    if (key.empty()) key = "K" + std::to_string(r);
    Written w;
    const std::uint8_t t = in.Byte();
    w.type = t < 200 ? t % 3 : t;
    const int kinds[] = {SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB, SQLITE_NULL};
    w.kind = kinds[in.Byte() % 5];
    sqlite3_bind_text(put, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(put, 2, w.type);
    const std::uint64_t bits = in.Word();
    if (w.kind == SQLITE_INTEGER) {
      w.i = static_cast<std::int64_t>(bits);
      // Small values too, not only the huge ones random words give.
      if (bits & 1) w.i = static_cast<std::int32_t>(bits >> 16) >> (bits >> 59);
      sqlite3_bind_int64(put, 3, w.i);
    } else if (w.kind == SQLITE_FLOAT) {
      std::memcpy(&w.d, &bits, sizeof w.d);
      sqlite3_bind_double(put, 3, w.d);
      if (std::isnan(w.d)) w.kind = SQLITE_NULL;  // SQLite stores NaN as NULL
    } else if (w.kind == SQLITE_TEXT) {
      w.text = in.Bytes(bits % 40);
      sqlite3_bind_text(put, 3, w.text.data(), static_cast<int>(w.text.size()), SQLITE_TRANSIENT);
    } else if (w.kind == SQLITE_BLOB) {
      const std::string blob = in.Bytes(bits % 40);
      sqlite3_bind_blob(put, 3, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
    } else {
      sqlite3_bind_null(put, 3);
    }
    if (sqlite3_step(put) == SQLITE_DONE) written[key] = w;
    sqlite3_reset(put);
  }
  sqlite3_finalize(put);

  // Undamaged: every row reads back as the rules say.
  std::vector<Row> read;
  if (platform::prefs_rows::ReadAll(db, &read) != SQLITE_OK) std::abort();
  if (read.size() != written.size()) std::abort();
  for (const Row& row : read) {
    auto it = written.find(row.key);
    if (it == written.end()) std::abort();
    CheckRow(row, it->second);
  }

  // Damaged: the rest of the input scribbles over the file's image.
  sqlite3_int64 imageSize = 0;
  unsigned char* image = sqlite3_serialize(db, "main", &imageSize, 0);
  sqlite3_close(db);
  if (!image || imageSize <= 0) {
    sqlite3_free(image);
    return 0;
  }
  while (in.n >= 3) {
    const std::size_t at = ((static_cast<std::size_t>(in.Byte()) << 8) | in.Byte()) % imageSize;
    image[at] = in.Byte();
  }
  // The page scan reads the same bytes SQLite is given (before SQLite may
  // take them over).
  const std::string bytes(reinterpret_cast<const char*>(image), static_cast<size_t>(imageSize));
  sqlite3* damaged = nullptr;
  sqlite3_open(":memory:", &damaged);
  if (sqlite3_deserialize(damaged, "main", image, imageSize, imageSize,
                          SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) !=
      SQLITE_OK) {
    sqlite3_close(damaged);
    return 0;
  }
  read.clear();
  platform::prefs_rows::ReadAll(damaged, &read);
  const auto salvaged = platform::prefs_rows::SalvageAll(damaged, bytes);
  for (const Row& row : salvaged.rows)
    if (std::holds_alternative<int>(row.value) || std::holds_alternative<float>(row.value))
      if (const float* f = std::get_if<float>(&row.value); f && !std::isfinite(*f)) std::abort();
  sqlite3_close(damaged);
  return 0;
}

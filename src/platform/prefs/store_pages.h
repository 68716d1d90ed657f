#pragma once
// The rows of the preference table read straight from a database file's
// bytes, page by page, without SQLite's tree: what is left of a file cut
// short, or of one whose table root page is gone, can still be read from the
// table's leaf pages. Every length and offset in the bytes is checked; a
// damaged page gives nothing, never a crash.

#include <string>
#include <vector>

#include "platform/prefs/store_rows.h"

namespace platform::prefs_pages {

struct Found {
  long long rowid = 0;
  prefs_rows::Row row;
};

// Every row of the table's shape (three columns: a text key, a whole-number
// type, a value) on a table leaf page of the file, freelist pages left out.
std::vector<Found> ScanLeaves(const std::string& fileBytes);

}  // namespace platform::prefs_pages

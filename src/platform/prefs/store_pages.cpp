/*
 * Recovers preference rows from raw SQLite pages. ReadLayout works out the page size and the freed
 * pages; ScanLeaves then walks the other whole pages, takes the table leaves and follows their
 * cell pointers. Payload joins a cell's bytes with its overflow chain, and ParseRecord splits them
 * into three columns for MakeRow. A bad cell or page is skipped and the scan goes on. Offsets have
 * to be checked before the bytes are touched, since the input is expected to be damaged.
 */
#include "platform/prefs/store_pages.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>

namespace platform::prefs_pages {

namespace {
using prefs_rows::Field;

constexpr int kTableLeaf = 0x0D;
constexpr std::uint8_t kMagic[] = "SQLite format 3";
// A value spread over more overflow pages than this is not one of ours.
constexpr int kMaxOverflowPages = 1024;

struct Bytes {
  const std::uint8_t* p;
  std::size_t n;
};

// Big-endian, as SQLite stores its numbers: 0x10 0x00 gives 4096.
std::uint32_t Be(const std::uint8_t* p, int width) {
  std::uint32_t v = 0;
  for (int i = 0; i < width; ++i) v = (v << 8) | p[i];
  return v;
}

// A varint at `at` below `end`; false when it runs past it.
bool Varint(const std::uint8_t* data, std::size_t end, std::size_t* at, std::uint64_t* out) {
  std::uint64_t v = 0;
  for (int i = 0; i < 9; ++i) {
    if (*at >= end) return false;
    const std::uint8_t b = data[(*at)++];
    // Eight bytes carry 7 bits each and the ninth all 8, 64 in total. 0x81 0x00 reads as 1, then 1
    // * 128 + 0 = 128.
    if (i == 8) {
      *out = (v << 8) | b;
      return true;
    }
    v = (v << 7) | (b & 0x7f);
    if (!(b & 0x80)) {
      *out = v;
      return true;
    }
  }
  return false;
}

// The page size default stands when the header is missing or names an impossible size.
struct Layout {
  std::size_t pageSize = 4096;
  std::size_t usable = 4096;
  std::size_t pages = 0;
  std::set<std::uint32_t> freePages;
};

Layout ReadLayout(Bytes file) {
  Layout l;
  if (file.n >= 100 && std::memcmp(file.p, kMagic, sizeof kMagic) == 0) {
    std::size_t size = Be(file.p + 16, 2);
    // 65536 does not fit in two bytes and is stored as 1.
    if (size == 1) size = 65536;
    if (size >= 512 && size <= 65536 && (size & (size - 1)) == 0) l.pageSize = size;
    const std::size_t reserved = file.p[20];
    l.usable = l.pageSize > reserved + 480 ? l.pageSize - reserved : l.pageSize;
  } else {
    l.usable = l.pageSize;
  }
  // Whole pages only: 10000 bytes at 4096 make 2, and the cut third page is not read.
  l.pages = file.n / l.pageSize;
  if (file.n < 100 || std::memcmp(file.p, kMagic, sizeof kMagic) != 0) return l;
  // Freed pages still hold the rows they had: old values, deleted keys.
  std::uint32_t trunk = Be(file.p + 32, 4);
  // A trunk page holds the next trunk's number, a count and that many page numbers. A damaged
  // chain may point outside the file or back into itself; the bounds, the guard and the failed
  // insert each end it.
  for (std::size_t guard = 0; trunk != 0 && trunk <= l.pages && guard < l.pages; ++guard) {
    if (!l.freePages.insert(trunk).second) break;
    const std::uint8_t* t = file.p + (trunk - 1) * l.pageSize;
    const std::uint32_t count = Be(t + 4, 4);
    for (std::uint32_t i = 0; i < count && 8 + 4 * (i + 1) <= l.usable; ++i)
      l.freePages.insert(Be(t + 8 + 4 * i, 4));
    trunk = Be(t, 4);
  }
  return l;
}

// The whole payload of a cell: its local part, then its overflow chain.
bool Payload(Bytes file, const Layout& l, const std::uint8_t* page, std::size_t at,
             std::uint64_t size, std::string* out) {
  // SQLite's rule for how much stays on the leaf. With 4096 usable bytes x is 4061 and m is 489. A
  // payload of 5000 gives k = 489 + 4511 % 4092 = 908, which fits, so 908 bytes are local and 4092
  // fill one overflow page. When k is above x, only m bytes stay.
  const std::size_t x = l.usable - 35;
  std::size_t local = size;
  if (size > x) {
    const std::size_t m = ((l.usable - 12) * 32 / 255) - 23;
    const std::size_t k = m + ((size - m) % (l.usable - 4));
    local = k <= x ? k : m;
  }
  if (at + local > l.usable) return false;
  out->assign(reinterpret_cast<const char*>(page + at), local);
  if (local == size) return true;
  if (at + local + 4 > l.usable) return false;
  std::uint32_t next = Be(page + at + local, 4);
  for (int n = 0; out->size() < size; ++n) {
    // A chain that ends early or leaves the file gives false, so a shortened value never passes
    // for a whole one.
    if (n >= kMaxOverflowPages || next == 0 || next > l.pages) return false;
    const std::uint8_t* o = file.p + (next - 1) * l.pageSize;
    const std::size_t take = std::min<std::size_t>(l.usable - 4, size - out->size());
    out->append(reinterpret_cast<const char*>(o + 4), take);
    next = Be(o, 4);
  }
  return true;
}

bool Column(const std::string& rec, std::uint64_t type, std::size_t* at, Field* f) {
  const auto* d = reinterpret_cast<const std::uint8_t*>(rec.data());
  static const int kIntWidth[] = {0, 1, 2, 3, 4, 6, 8};
  if (type == 0) {
    f->kind = SQLITE_NULL;
    return true;
  }
  if (type <= 6) {
    const int w = kIntWidth[type];
    if (*at + w > rec.size()) return false;
    std::uint64_t v = 0;
    for (int i = 0; i < w; ++i) v = (v << 8) | d[*at + i];
    // A single byte 0xFF is 255 with its top bit set; filling the upper 56 bits makes it -1.
    // Eight-byte values need no filling, and shifting by 64 would be undefined.
    if (w < 8 && (v >> (w * 8 - 1)) & 1) v |= ~std::uint64_t{0} << (w * 8);  // sign
    f->kind = SQLITE_INTEGER;
    f->i = static_cast<long long>(v);
    *at += w;
    return true;
  }
  if (type == 7) {
    if (*at + 8 > rec.size()) return false;
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | d[*at + i];
    f->kind = SQLITE_FLOAT;
    std::memcpy(&f->d, &v, sizeof v);
    *at += 8;
    return true;
  }
  // The numbers 0 and 1 are held in the type itself and take no bytes.
  if (type == 8 || type == 9) {
    f->kind = SQLITE_INTEGER;
    f->i = type == 9;
    return true;
  }
  if (type < 12) return false;
  // Even types are blobs, odd ones text: 19 is text of (19 - 12) / 2 = 3 bytes.
  const std::uint64_t len = (type - 12) / 2;
  if (len > rec.size() - *at) return false;
  f->kind = type % 2 ? SQLITE_TEXT : SQLITE_BLOB;
  f->text = rec.substr(*at, len);
  *at += len;
  return true;
}

// A record of three columns: text key, whole-number type, any value.
bool ParseRecord(const std::string& rec, prefs_rows::Row* row) {
  const auto* d = reinterpret_cast<const std::uint8_t*>(rec.data());
  std::size_t at = 0;
  std::uint64_t headerSize = 0;
  // The header size counts its own varint, hence the test against at.
  if (!Varint(d, rec.size(), &at, &headerSize) || headerSize > rec.size() || headerSize < at)
    return false;
  std::uint64_t types[3];
  for (auto& t : types)
    if (!Varint(d, headerSize, &at, &t)) return false;
  if (at != headerSize) return false;  // more than three columns: another table's row
  Field key, type, value;
  // Key hp, type 0 and value 5 can be stored as 04 11 08 01 (hex), h, p, 05: the values start at
  // byte 4, take 2, 0 and 1 bytes and end at 7, the record's size.
  std::size_t body = headerSize;
  if (!Column(rec, types[0], &body, &key) || !Column(rec, types[1], &body, &type) ||
      !Column(rec, types[2], &body, &value) || body != rec.size())
    return false;
  if (key.kind != SQLITE_TEXT || type.kind != SQLITE_INTEGER) return false;
  return prefs_rows::MakeRow(key.text, type, value, row);
}
}  // namespace

std::vector<Found> ScanLeaves(const std::string& fileBytes) {
  const Bytes file{reinterpret_cast<const std::uint8_t*>(fileBytes.data()), fileBytes.size()};
  std::vector<Found> out;
  const Layout l = ReadLayout(file);
  if (l.usable < 480) return out;
  // Only text in UTF-8, as the game writes it.
  if (file.n >= 100 && std::memcmp(file.p, kMagic, sizeof kMagic) == 0 && Be(file.p + 56, 4) > 1)
    return out;
  for (std::size_t number = 1; number <= l.pages; ++number) {
    if (l.freePages.count(static_cast<std::uint32_t>(number))) continue;
    const std::uint8_t* page = file.p + (number - 1) * l.pageSize;
    // The first page starts with the 100-byte file header; its cell offsets still count from the
    // start of the page.
    const std::size_t h = number == 1 ? 100 : 0;
    if (page[h] != kTableLeaf) continue;
    const std::size_t cells = Be(page + h + 3, 2);
    if (h + 8 + 2 * cells > l.usable) continue;
    for (std::size_t c = 0; c < cells; ++c) {
      std::size_t at = Be(page + h + 8 + 2 * c, 2);
      if (at < h + 8 + 2 * cells || at >= l.usable) continue;
      std::uint64_t size = 0, rowid = 0;
      if (!Varint(page, l.usable, &at, &size) || !Varint(page, l.usable, &at, &rowid)) continue;
      if (size > 64u * 1024 * 1024) continue;
      std::string record;
      Found f;
      // The leaf does not say which table it belongs to, so the record's shape is the filter.
      if (!Payload(file, l, page, at, size, &record) || !ParseRecord(record, &f.row)) continue;
      f.rowid = static_cast<long long>(rowid);
      out.push_back(std::move(f));
    }
  }
  return out;
}

}  // namespace platform::prefs_pages

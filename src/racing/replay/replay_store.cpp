/*
 * Keeps finished races as files in one folder, reads them back and clears out the old ones. Keep
 * encodes a race, writes it under a temporary name, renames it into place and then calls Prune.
 * List decodes what the folder holds, oldest first, and both Best and Prune build on that order to
 * settle equal scores. No index is held in memory, so the folder itself is the only record.
 */
#include "racing/replay/replay_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "platform/log/log.h"

namespace racing::replay {

namespace {
namespace fs = std::filesystem;
constexpr const char* kSuffix = ".rlr";

// Call it straight after the failure, before another call can change errno.
std::string Errno(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

// The folder, opened without following a link in its own place.
int OpenFolder(const std::string& folder, std::string* error) {
  // Makes only the last part of the path, so the parent has to exist; a folder already there is
  // fine. The caller closes the descriptor returned.
  if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
    *error = Errno("cannot make " + folder);
    return -1;
  }
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) *error = Errno("cannot open " + folder);
  return fd;
}

// One write may take only part: if 6 of 10 bytes go, the next starts at byte 6 with 4 left. An
// interrupted write is tried again.
bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Names sort by time: race-20270103-141502-01.rlr.
std::string FileName(const Replay& r, int serial) {
  // The time is in UTC and whole seconds, so the serial, counted from 0, separates races of the
  // same second. Year 127 and month 0 in utc print as 202701.
  const std::time_t t = static_cast<std::time_t>(r.recordedAt);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char buf[64];
  std::snprintf(buf, sizeof buf, "race-%04d%02d%02d-%02d%02d%02d-%02d%s", utc.tm_year + 1900,
                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, serial, kSuffix);
  return buf;
}

using BestKey = std::tuple<std::string, int, std::string, std::string>;
// The challenge is part of the key, so runs of different challenges do not compete for the same
// best places.
BestKey KeyOf(const Replay& r) {
  return {r.variant, r.setup.map, r.setup.mode, r.challenge};
}
}  // namespace

bool ReadReplayFile(const std::string& path, Replay* out, std::string* error) {
  const auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  // O_NONBLOCK keeps the open from waiting on a pipe with no writer; fstat then looks at the very
  // file that was opened.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return fail(Errno("cannot open " + path));
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail(path + " is not a replay file");
  }
  // Checked before the buffer is allocated, as the size comes from the file.
  if (static_cast<std::uint64_t>(st.st_size) > kMaxFileBytes) {
    ::close(fd);
    return fail(path + " is too large to be a replay");
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  // A file that shrank meanwhile gives fewer bytes than fstat said, and Decode judges what was
  // read.
  bytes.resize(done);
  std::string why;
  if (!Decode(bytes, out, &why)) return fail(path + ": " + why);
  return true;
}

std::string ReplayStore::Keep(const Replay& replay, std::string* error) {
  std::string why;
  const auto fail = [&](const std::string& reason) {
    platform::LogWarning("replay not kept: " + reason);
    if (error) *error = reason;
    return std::string();
  };
  const int dir = OpenFolder(folder_, &why);
  if (dir < 0) return fail(why);
  const std::vector<std::uint8_t> bytes = Encode(replay);
  std::string name;
  for (int serial = 0; serial < 100 && name.empty(); ++serial) {
    const std::string candidate = FileName(replay, serial);
    struct stat st {};
    // Only ENOENT means free; a link, even a dangling one, counts as taken.
    if (::fstatat(dir, candidate.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT)
      name = candidate;
  }
  if (name.empty()) {
    ::close(dir);
    return fail("no free file name in " + folder_);
  }
  // The leading dot and the ending keep List from picking up a half-written file.
  const std::string temp = "." + name + ".part" + std::to_string(::getpid());
  const int fd =
      ::openat(dir, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = Errno("cannot create " + folder_ + "/" + temp);
    ::close(dir);
    return fail(why);
  }
  // The data is flushed before the rename, so the final name does not appear ahead of its
  // contents.
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::renameat(dir, temp.c_str(), dir, name.c_str()) != 0) {
    // The message is made before the clean-up calls, which may change errno.
    why = Errno("cannot write " + folder_ + "/" + name);
    ::unlinkat(dir, temp.c_str(), 0);
    ::close(dir);
    return fail(why);
  }
  ::close(dir);
  Prune(name);
  return folder_ + "/" + name;
}

// A folder that cannot be read gives an empty list.
std::vector<StoredReplay> ReplayStore::List(bool withIterations) const {
  std::vector<StoredReplay> out;
  std::error_code ec;
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder_, ec)) {
    const std::string name = e.path().filename().string();
    if (name.size() > 4 && name[0] != '.' && name.ends_with(kSuffix) && e.is_regular_file(ec) &&
        !e.is_symlink(ec))
      names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    StoredReplay s;
    s.path = folder_ + "/" + name;
    // Files that do not decode are left out, and so Prune never removes them.
    if (!ReadReplayFile(s.path, &s.replay, nullptr)) continue;
    if (!withIterations) s.replay.iterations.clear();
    out.push_back(std::move(s));
  }
  // Oldest first: by the time recorded, then by name.
  std::stable_sort(out.begin(), out.end(), [](const StoredReplay& a, const StoredReplay& b) {
    return a.replay.recordedAt < b.replay.recordedAt;
  });
  return out;
}

std::optional<StoredReplay> ReplayStore::Best(const std::string& variant, int map,
                                              const std::string& mode,
                                              const std::string& challenge) const {
  std::optional<StoredReplay> best;
  for (StoredReplay& s : List(true)) {
    if (KeyOf(s.replay) != BestKey{variant, map, mode, challenge}) continue;
    // Strictly greater, so of equal scores the earliest stays.
    if (!best || s.replay.score > best->replay.score) best = std::move(s);
  }
  return best;
}

// Gathers the paths to keep first: the new file, the latest races and the best of each key. Only
// then is anything removed.
void ReplayStore::Prune(const std::string& keep) {
  const std::vector<StoredReplay> all = List();
  std::set<std::string> kept{folder_ + "/" + keep};
  // The comparison keeps the unsigned subtraction from wrapping. Were the limit 10, 12 races would
  // start at 2 and 4 races at 0.
  for (std::size_t i = all.size() > kLastRacesKept ? all.size() - kLastRacesKept : 0;
       i < all.size(); ++i)
    kept.insert(all[i].path);
  // The best of each map and mode; of equal scores the earlier ranks higher.
  std::map<BestKey, std::vector<const StoredReplay*>> best;
  for (const StoredReplay& s : all) best[KeyOf(s.replay)].push_back(&s);
  for (auto& [key, runs] : best) {
    // The stable sort keeps List's oldest-first order among equal scores.
    std::stable_sort(runs.begin(), runs.end(), [](const StoredReplay* a, const StoredReplay* b) {
      return a->replay.score > b->replay.score;
    });
    for (std::size_t i = 0; i < runs.size() && i < kBestRunsKept; ++i) kept.insert(runs[i]->path);
  }
  for (const StoredReplay& s : all) {
    if (kept.count(s.path)) continue;
    std::error_code ec;
    fs::remove(s.path, ec);
    // A file that could not be removed is only logged; the next Prune lists it again.
    if (ec) platform::LogWarning("Cannot remove the old replay " + s.path + ": " + ec.message());
  }
}

}  // namespace racing::replay

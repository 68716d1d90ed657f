#include "platform/prefs/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/prefs/own_file.h"

namespace platform {

namespace {
// Never follows a link, never waits on a pipe someone put there.
constexpr int kOpenFlags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;

// The pid the holder wrote, when the file is a plain file holding a number
// (its text goes to a terminal: nothing else is passed on).
std::string ReadHolder(int fd) {
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return "";
  char buf[32] = {};
  const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
  std::string text = n > 0 ? std::string(buf, static_cast<size_t>(n)) : "";
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return "";
  return text;
}

std::string ReadHolderAt(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | kOpenFlags);
  std::string holder = ReadHolder(fd);
  if (fd >= 0) ::close(fd);
  return holder;
}
}  // namespace

FolderLock::Result FolderLock::Acquire(const std::string& folder) {
  Release();
  holder_.clear();
  error_.clear();
  warning_.clear();
  const std::string path = folder + "/" + kFileName;

  // The guard: a lock on the folder itself, which no file deleted in it can
  // undo. flock, not fcntl: its lock belongs to this open file, so a second
  // open in the same process is refused as well.
  folderFd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd_ < 0) {
    error_ = folder + ": " + std::strerror(errno);
    return Result::Unavailable;
  }
  if (::flock(folderFd_, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    ::close(folderFd_);
    folderFd_ = -1;
    if (why == EWOULDBLOCK) {
      holder_ = ReadHolderAt(path);
      return Result::TakenByOther;
    }
    // A file system that cannot lock a folder (some network ones): the
    // lock file below is the guard alone.
  }
  const bool folderHeld = folderFd_ >= 0;

  // The lock file: the holder's pid, and the guard where the folder has none.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | kOpenFlags, 0644);
  const bool writable = fd >= 0;
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
    fd = ::open(path.c_str(), O_RDONLY | kOpenFlags);
  std::string foreign;
  if (fd < 0 && errno == ELOOP) foreign = "a symbolic link";
  if (fd < 0 && errno == EISDIR) foreign = "a folder";
  if (fd < 0 && foreign.empty()) {
    // A read-only folder with no lock file in it: the folder's lock will do.
    if (folderHeld) return Result::Held;
    error_ = path + ": " + std::strerror(errno);
    return Result::Unavailable;
  }
  struct stat st {};
  if (fd >= 0 && foreign.empty()) {
    if (::fstat(fd, &st) != 0)
      foreign = std::string("not readable (") + std::strerror(errno) + ")";
    else if (writable)
      foreign = own_file::Foreign(st);
    else if (!S_ISREG(st.st_mode))  // only read and locked: any plain file will do
      foreign = "not a regular file";
  }
  if (!foreign.empty()) {
    if (fd >= 0) ::close(fd);
    warning_ = path + " is " + foreign +
               ", not this game's lock file: it is left untouched (remove it to silence this)";
    if (folderHeld) return Result::Held;
    error_ = warning_;
    return Result::Unavailable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    if (why == EWOULDBLOCK) {
      holder_ = ReadHolder(fd);
      ::close(fd);
      Release();
      return Result::TakenByOther;
    }
    ::close(fd);
    if (folderHeld) return Result::Held;
    error_ = path + ": " + std::strerror(why);
    return Result::Unavailable;
  }
  // Who holds it, for the message a second run prints. The file was checked
  // above to be this user's own plain file: nothing else is truncated.
  if (writable) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) {
      const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
      (void)written;
    }
  }
  fileFd_ = fd;
  return Result::Held;
}

void FolderLock::Release() {
  for (int* fd : {&fileFd_, &folderFd_}) {
    if (*fd < 0) continue;
    ::flock(*fd, LOCK_UN);
    ::close(*fd);
    *fd = -1;
  }
}

}  // namespace platform

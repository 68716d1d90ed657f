#include "platform/prefs/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace platform {

FolderLock::Result FolderLock::Acquire(const std::string& folder) {
  Release();
  holder_.clear();
  error_.clear();
  const std::string path = folder + "/" + kFileName;
  // flock, not fcntl: its lock belongs to this open file, so a second open in
  // the same process is refused as well, and it is not dropped when some
  // other descriptor of the file is closed.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error_ = path + ": " + std::strerror(errno);
    return Result::Unavailable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    char buf[32] = {};
    const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    if (n > 0) {
      holder_.assign(buf, static_cast<size_t>(n));
      while (!holder_.empty() && (holder_.back() == '\n' || holder_.back() == ' '))
        holder_.pop_back();
    }
    ::close(fd);
    if (why == EWOULDBLOCK) return Result::TakenByOther;
    error_ = path + ": " + std::strerror(why);
    return Result::Unavailable;
  }
  // Who holds it, for the message a second run prints.
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0) {
    const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    (void)written;
  }
  fd_ = fd;
  return Result::Held;
}

void FolderLock::Release() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

}  // namespace platform

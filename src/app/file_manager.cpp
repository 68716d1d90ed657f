/*
 * Reads, stores and downloads whole files, replacing a target only by renaming a finished
 * temporary over it. Fetch checks a web answer, passes its bytes to WriteWhole on the worker and
 * reports through one callback; DownloadFile wraps that for a routine. WriteWhole and ReadWhole
 * return false with a reason, which SaveNativeFile and ReadFile turn into exceptions. Nothing is
 * kept between calls except the salt and counter that keep temporary names apart.
 */
#include "app/file_manager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>

#include "platform/app/application.h"
#include "platform/image/image_decode.h"
#include "platform/log/log.h"
#include "platform/work/worker.h"

namespace app {

namespace {

// "/data/app/files" gives "/data/app", a text without a slash comes back unchanged, and "/x" gives
// an empty text, which WriteWhole reads as the root folder.
std::string CutAtLastSlash(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(0, slash);
}
std::string Join(const std::string& dir, const std::string& name) {
  return (std::filesystem::path(dir) / name).string();
}
std::string SystemError(const std::string& what, int code) {
  return what + ": " + std::strerror(code);
}

// A name beside the target that nothing has: O_EXCL makes the open fail on
// anything already there, a planted link included, and another name is tried.
int CreateTemporary(const std::string& target, std::string* temp, std::string* error) {
  // Atomic because writes can run on the worker and on the calling thread at once. The salt is
  // drawn once per process, so files left by an earlier run with the same process id are unlikely
  // to be in the way.
  static std::atomic<unsigned> serial{0};
  static const unsigned salt = std::random_device{}();
  for (int attempt = 0; attempt < 16; ++attempt) {
    *temp = target + ".download" + std::to_string(::getpid()) + "-" + std::to_string(salt) + "-" +
            std::to_string(++serial);
    const int fd =
        ::open(temp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) return fd;
    // Only a taken name is worth another attempt; an error such as a missing folder or a full disk
    // would just repeat.
    if (errno != EEXIST) {
      *error = SystemError("cannot create " + *temp, errno);
      return -1;
    }
  }
  *error = "cannot find a free temporary name beside " + target;
  return -1;
}

// An empty vector skips the loop and succeeds, which leaves an empty file.
bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    // write may take fewer bytes than offered: if 4096 of 10000 are accepted, the next call starts
    // at offset 4096.
    const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
    if (n < 0 && errno == EINTR) continue;
    // Zero counts as a failure too, since going on without progress could loop for ever.
    if (n <= 0) return false;
    at += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool FileManager::WriteWhole(const std::string& path, const std::vector<std::uint8_t>& bytes,
                             std::string* error) {
  std::string temp;
  const int fd = CreateTemporary(path, &temp, error);
  if (fd < 0) return false;
  // From here each step runs only while ok holds, so the error reported is that of the first step
  // that failed.
  bool ok = WriteAll(fd, bytes);
  if (!ok) *error = SystemError("cannot write " + temp, errno);
  // On the disk before the rename, so a crash leaves the old file or the new
  // one, never a name for an empty file.
  if (ok && ::fsync(fd) != 0) {
    *error = SystemError("cannot flush " + temp, errno);
    ok = false;
  }
  // Closed even after a failure, so the descriptor does not leak, but its error is reported only
  // when no earlier one was.
  if (::close(fd) != 0 && ok) {
    *error = SystemError("cannot close " + temp, errno);
    ok = false;
  }
  // rename replaces a link at the name with the file; the link's target stays.
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    *error = SystemError("cannot replace " + path, errno);
    ok = false;
  }
  // Whatever failed, the name still holds its old content, and only the temporary has to go.
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  const std::string folder = CutAtLastSlash(path);
  const int dir = ::open(folder.empty() ? "/" : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);  // the rename itself; a failure here loses nothing written
    ::close(dir);
  }
  return true;
}

bool FileManager::ReadWhole(const std::string& path, std::size_t maxBytes,
                            std::vector<std::uint8_t>* bytes, std::string* error) {
  // O_NONBLOCK keeps the open from waiting for a writer when the name is a pipe; the type check
  // below then refuses it. O_NOFOLLOW makes a link at the last part of the path fail with ELOOP.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    *error = errno == ELOOP ? path + " is a link, not a file of ours: not read"
                            : SystemError("cannot open " + path, errno);
    return false;
  }
  struct stat st {};
  bool ok = true;
  // Asked of the open descriptor and not of the path, so the answer is about the very file read
  // below, even if the name is replaced meanwhile.
  if (::fstat(fd, &st) != 0) {
    *error = SystemError("cannot read " + path, errno);
    ok = false;
  } else if (!S_ISREG(st.st_mode)) {
    *error = path + " is not a regular file: not read";
    ok = false;
  } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    *error = path + " is over the size limit of " + std::to_string(maxBytes) + " bytes";
    ok = false;
  }
  if (ok) {
    // The size is fixed here: bytes added to the file later are not read, which also keeps the
    // result within maxBytes.
    bytes->resize(static_cast<std::size_t>(st.st_size));
    std::size_t at = 0;
    while (at < bytes->size()) {
      const ssize_t n = ::read(fd, bytes->data() + at, bytes->size() - at);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        *error = SystemError("cannot read " + path, errno);
        ok = false;
        break;
      }
      if (n == 0) break;  // shorter than it said: keep what is there
      at += static_cast<std::size_t>(n);
    }
    // A file that said 100 bytes but ended after 60 yields 60. After a read error the part already
    // read stays in the vector, so callers must go by the result.
    bytes->resize(at);
  }
  ::close(fd);
  return ok;
}

// The folder is derived from the platform's data path, but the file goes beside that path's last
// part, not inside it. Callers must check for the empty text that a refused name gives.
std::string FileManager::PathForFile(const std::string& filename) const {
  if (filename.empty() || filename == "." || filename == ".." ||
      filename.find_first_of("/\\") != std::string::npos ||
      filename.find('\0') != std::string::npos) {
    platform::LogWarning("Refused a data file name that is not a plain file name: " + filename);
    return "";
  }
  using platform::Application;
  using platform::RuntimePlatform;
  switch (Application::platform()) {
    case RuntimePlatform::IPhone: {
      std::string p = Application::persistentDataPath();
      // Five characters are dropped before the cut: "/app/Documents" becomes "/app/Docu", then
      // "/app", and Documents is joined on again. A path of five characters or fewer leaves a
      // relative "Documents/name".
      p = p.size() > 5 ? p.substr(0, p.size() - 5) : std::string();
      return Join(Join(CutAtLastSlash(p), "Documents"), filename);
    }
    case RuntimePlatform::Android:
      // "/data/x/files" puts the file at "/data/x/name".
      return Join(CutAtLastSlash(Application::persistentDataPath()), filename);
    default:
      return Join(CutAtLastSlash(Application::dataPath()), filename);
  }
}

void FileManager::SaveNativeFile(const std::vector<std::uint8_t>& bytes,
                                 const std::string& path) const {
  std::string error;
  if (!WriteWhole(path, bytes, &error)) throw std::runtime_error(error);
}

std::vector<std::uint8_t> FileManager::ReadFile(const std::string& filePath) const {
  std::vector<std::uint8_t> bytes;
  std::string error;
  // The data folder's files are all small; the cap only stops a planted giant.
  if (!ReadWhole(filePath, std::size_t(1) << 30, &bytes, &error)) throw std::runtime_error(error);
  return bytes;
}

void FileManager::Fetch(std::string url, std::string filePath, std::function<void(bool)> done,
                        platform::WebRequestLimits limits, Expect expect) {
  // Lets every exit below report without testing whether a callback was given.
  auto finish = [done](bool replaced) {
    if (done) done(replaced);
  };
  // PathForFile gives an empty path for a refused name. Here the callback runs before Fetch
  // returns, so callers must be ready for it during the call.
  if (filePath.empty()) {
    platform::LogWarning("Download of " + url + " has no file to go to");
    finish(false);
    return;
  }
  const auto request = platform::WebRequest::Get(url, limits);
  // Everything is captured by value, because this runs after Fetch has returned.
  request->OnDone([url, filePath, expect, finish](const platform::WebRequest& r) {
    const long code = r.responseCode();
    if (!r.error().empty()) {
      platform::LogWarning("Download of " + url + " failed: " + r.error());
      finish(false);
      return;
    }
    // An empty body is refused even with a success code such as 204, so it cannot replace a good
    // file with an empty one.
    if (code < 200 || code > 299 || r.data().empty()) {
      platform::LogWarning("Download of " + url + " gave no file (HTTP " + std::to_string(code) +
                           ", " + std::to_string(r.data().size()) + " bytes)");
      finish(false);
      return;
    }
    if (expect == Expect::Picture &&
        platform::SniffImageType(r.data()) == platform::ImageType::Unknown) {
      // A captive portal's sign-in page, an error page served with 200.
      platform::LogWarning("Download of " + url + " refused: the answer is not a PNG or JPEG (" +
                           std::to_string(r.data().size()) + " bytes)");
      finish(false);
      return;
    }
    // The write and its fsync go to the worker; the result comes back here.
    struct Write {
      std::vector<std::uint8_t> bytes;
      std::string error;
      bool ok = false;
    };
    // Shared by both lambdas: the worker fills in the result and the completion reads it
    // afterwards. The bytes are copied, so the write does not depend on the request staying alive.
    auto write = std::make_shared<Write>();
    write->bytes = r.data();
    platform::Worker::Run(
        [write, filePath] {
          write->ok = WriteWhole(filePath, write->bytes, &write->error);
          // Frees the body as soon as it is written instead of holding it until the completion has
          // run.
          write->bytes = {};
        },
        [write, url, finish] {
          if (!write->ok)
            platform::LogWarning("Download of " + url + " not stored: " + write->error);
          finish(write->ok);
        },
        platform::Worker::AtExit::Finish);
  });
}

platform::Routine FileManager::DownloadFile(std::string url, std::string filePath,
                                            std::function<void(bool)> done,
                                            platform::WebRequestLimits limits, Expect expect) {
  // Held jointly with the callback, which may run after the routine has been destroyed. It turns
  // true on failure as well, so the wait ends either way; the outcome itself is passed only to
  // done.
  auto ended = std::make_shared<bool>(false);
  Fetch(
      std::move(url), std::move(filePath),
      [done, ended](bool replaced) {
        *ended = true;
        if (done) done(replaced);
      },
      limits, expect);
  // Made outside the co_await expression: GCC 12 destroys a lambda made
  // inside one twice, which frees the shared flag under the wait's feet.
  platform::ConditionWait untilEnded = platform::WaitUntil([ended] { return *ended; });
  co_await untilEnded;
}

}  // namespace app

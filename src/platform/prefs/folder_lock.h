#pragma once
// One data folder, one running game: an exclusive lock on a file in the
// folder, held for the life of the run and let go by the system when the
// process ends, however it ends.

#include <string>

namespace platform {

class FolderLock {
 public:
  enum class Result {
    Held,          // this run owns the folder
    TakenByOther,  // another run holds it; holder() says which process
    Unavailable,   // no lock file can be made (a read-only folder: nothing will be written)
  };
  static constexpr const char* kFileName = "redline.lock";

  FolderLock() = default;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() { Release(); }

  Result Acquire(const std::string& folder);
  void Release();
  bool held() const { return fd_ >= 0; }
  // The process id written by the holder, when it could be read ("" otherwise).
  const std::string& holder() const { return holder_; }
  const std::string& error() const { return error_; }

 private:
  int fd_ = -1;
  std::string holder_;
  std::string error_;
};

}  // namespace platform

#pragma once
// One data folder, one running game: an exclusive lock on the folder itself,
// held for the life of the run and let go by the system when the process
// ends, however it ends. Deleting a file in the folder does not let a second
// game in. The file redline.lock beside the save names the holder's process
// for the message a second start prints (and is locked too, where the
// system cannot lock a folder).

#include <string>

namespace platform {

class FolderLock {
 public:
  enum class Result {
    Held,          // this run owns the folder
    TakenByOther,  // another run holds it; holder() says which process
    Unavailable,   // the folder cannot be locked (it cannot be opened or made)
  };
  static constexpr const char* kFileName = "redline.lock";

  FolderLock() = default;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() { Release(); }

  Result Acquire(const std::string& folder);
  void Release();
  bool held() const { return folderFd_ >= 0 || fileFd_ >= 0; }
  // The process id written by the holder, when it could be read ("" otherwise).
  const std::string& holder() const { return holder_; }
  const std::string& error() const { return error_; }
  // Set when redline.lock is something this game must not write (a link, a
  // folder, another user's file): it is left as it is, and this says why.
  const std::string& warning() const { return warning_; }

 private:
  int folderFd_ = -1;
  int fileFd_ = -1;
  std::string holder_;
  std::string error_;
  std::string warning_;
};

}  // namespace platform

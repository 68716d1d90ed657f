#include "platform/prefs/own_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace platform::own_file {

std::string Foreign(const struct stat& st) {
  if (S_ISLNK(st.st_mode)) return "a symbolic link";
  if (S_ISDIR(st.st_mode)) return "a folder";
  if (!S_ISREG(st.st_mode)) return "not a regular file";
  if (st.st_uid != ::geteuid())
    return "owned by another user (uid " + std::to_string(st.st_uid) + ")";
  if (st.st_nlink != 1)
    return "a file with " + std::to_string(st.st_nlink) + " names (a hard link)";
  return "";
}

Verdict Check(const std::string& path) {
  Verdict v;
  struct stat st {};
  // A file that cannot even be looked at is no link to worry about: opening
  // it fails later, with the reason.
  if (::lstat(path.c_str(), &st) != 0) {
    v.exists = errno != ENOENT;
    return v;
  }
  v.exists = true;
  v.why = Foreign(st);
  v.otherUser = S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid != ::geteuid();
  return v;
}

}  // namespace platform::own_file

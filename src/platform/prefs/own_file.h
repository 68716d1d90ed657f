#pragma once
// The files of the data folder are written only when they are plainly the
// game's own: a regular file of this user with one name. A link, a folder, a
// device or another user's file standing where a save file belongs is never
// written (a link could point at any file of the user running the game).

#include <string>

struct stat;

namespace platform::own_file {

// Why a file with this status is not one the game may write; "" when it is.
std::string Foreign(const struct stat& st);

// The same for a path, without following a link at its end.
struct Verdict {
  bool exists = false;
  bool otherUser = false;  // a plain file, but another user's: it may be read, not written
  std::string why;         // "" when the file is the game's own (or not there)
};
Verdict Check(const std::string& path);

}  // namespace platform::own_file

#pragma once
// The replays folder (<data folder>/replays/): each finished race is written
// there, and the folder keeps the ten best runs of every map and mode (and of
// every challenge: the rankings) and the last ten races; the rest are removed.
//
// Files are written beside their final name and renamed over it, created
// afresh (never through a link someone left in the folder), so a reader sees
// a whole replay or none. A write that fails says so in the log and leaves
// the race and the save alone.

#include <optional>
#include <string>
#include <vector>

#include "racing/replay/replay_file.h"

namespace racing::replay {

inline constexpr std::size_t kLastRacesKept = 10;
inline constexpr std::size_t kBestRunsKept = 10;  // of each map and mode

// A replay on disk, with what its header says.
struct StoredReplay {
  std::string path;
  Replay replay;  // without its iterations when listed
};

class ReplayStore {
 public:
  // `folder` is the replays folder itself; it is made when first written to.
  explicit ReplayStore(std::string folder) : folder_(std::move(folder)) {}

  const std::string& folder() const { return folder_; }
  // Writes the replay and applies the keeping rule; the file's path, or
  // empty with the reason in *error.
  std::string Keep(const Replay& replay, std::string* error = nullptr);
  // Every readable replay in the folder, oldest first (unreadable ones are skipped).
  std::vector<StoredReplay> List(bool withIterations = false) const;
  // The best kept run of that map and mode (and challenge), if there is one.
  std::optional<StoredReplay> Best(const std::string& variant, int map, const std::string& mode,
                                   const std::string& challenge = {}) const;

 private:
  void Prune(const std::string& keep);
  std::string folder_;
};

// Reads one replay file: a regular file of at most kMaxFileBytes, decoded.
// False with a sentence for the player in *error.
bool ReadReplayFile(const std::string& path, Replay* out, std::string* error);

}  // namespace racing::replay

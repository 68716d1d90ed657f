#pragma once
// The local rankings (the ranking button on the desktop): per map and mode,
// and for the day's challenge, the ten best kept runs with their date,
// vehicle, score and distance, each one watchable. Drawn over the screens;
// while it is open the screens behind hear nothing.
//
// Keys: Left and Right change the map, Tab the table (modes, then the day's
// challenge), Up and Down the run, Enter watches it, Escape closes. The mouse:
// a tab or a row is a click, CLOSE closes.

#include <functional>
#include <string>
#include <vector>

#include "racing/replay/replay_store.h"

namespace racing::replay {

inline constexpr std::size_t kRankedRuns = 10;

struct RankingOptions {
  std::string variant;
  std::vector<std::string> mapNames;  // by map index
  std::function<std::string(int vehicle)> vehicleName;
  std::function<std::string(double distance)> formatDistance;
  int map = 0;
  std::string mode = "One";
};

// One table: the kept runs of the variant on that map and mode (for the
// day's table, `daily` names the day and the map does not matter), best
// first, at most kRankedRuns.
std::vector<StoredReplay> RankedRuns(const ReplayStore& store, const std::string& variant, int map,
                                     const std::string& mode, const std::string& daily = {});

// Opens the table in the active scene (the store is the data folder's).
void OpenRankings(RankingOptions options);
bool RankingsOpen();

}  // namespace racing::replay

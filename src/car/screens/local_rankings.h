#pragma once
// The ranking button's local table on the desktop (racing/replay/ranking_table.h),
// opened on the current map and mode.

namespace car {

void OpenLocalRankings();
// Android or iOS: the game service shows its own boards there.
bool OnPhone();

}  // namespace car
